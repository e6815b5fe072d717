/*
 * Checks the sums that the parental gate asks, its keypad, and which outcome reaches the caller.
 * The fixture switches the gate on before the contexts are built, then opens it and taps its
 * images by file name. Both callbacks append to one string, so a test sees which of them ran and
 * how often.
 */
#include <set>

#include "hub/parental_gate_dialog.h"
#include "hub_parts_test.h"

namespace quillbee::hub {
namespace {

core::Settings with_gate() {
  core::Settings settings;
  settings.parental_gate = true;
  return settings;
}

class ParentalGateTest : public tests::HubPartsTest {
 protected:
  ParentalGateTest() : HubPartsTest(with_gate()) {}

  void ask(ParentalGate& gate) {
    gate.show_dialog({[this] { outcome_ += "passed"; }, [this] { outcome_ += "failed"; }});
  }
  void ask() { ask(hub_.parental_gate); }
  void press(const std::string& name) { tap_image("parental_gate/" + name + ".png"); }
  void type(const std::string& digits) {
    for (const char digit : digits) press(std::string(1, digit));
  }
  // Takes the text drawn last as the digits entered, so a gate has to be open when this is called.
  std::string typed() const { return texts().back().text.value_or(""); }

  std::string outcome_;
};

TEST(GateSum, NeverNeedsACarry) {
  Random random;
  std::set<int> totals;
  for (int i = 0; i < 2000; ++i) {
    const GateSum sum = draw_sum(random);
    // Units from 1 up have to add up to the unit of the total: 14 + 25 gives 4 + 5 = 9 and passes,
    // while 17 + 25 gives 12 against 2 and would fail.
    ASSERT_TRUE(sum.first > 10 && sum.first % 10 > 0 && sum.second % 10 > 0) << sum.first << " + " << sum.second;
    ASSERT_EQ((sum.first % 10) + (sum.second % 10), sum.total() % 10);
    totals.insert(sum.total());
  }
  // The exact number catches a change in the range of the draw; the many rounds are there so that
  // rare totals turn up too.
  EXPECT_EQ(totals.size(), 69);
}

TEST_F(ParentalGateTest, PassesAtOnceInAnEditionWithoutIt) {
  core_.tivoro_settings.parental_gate = false;
  ParentalGate off(core_);
  ask(off);
  EXPECT_EQ(outcome_, "passed");
  EXPECT_TRUE(nodes().empty());
}

TEST_F(ParentalGateTest, TheKeypadTakesTwoDigitsAndTakesThemBack) {
  ask();
  type("123");
  EXPECT_EQ(typed(), "12");
  press("back");
  // A finger that slides from one key to another enters nothing, so the "1" left by the back key
  // stays alone.
  drag(images("/5.png").at(0).position, images("/8.png").at(0).position);
  EXPECT_EQ(typed(), "1");
  press("back");
  // Meets an entry that is already empty and has to leave it usable.
  press("back");
  type("0");
  EXPECT_EQ(typed(), "0");
}

TEST_F(ParentalGateTest, AWrongAnswerIsShakenOffAndTheRightOnePassesOnce) {
  ask();
  // Asking again while the gate is open must not lead to a second "passed" at the end.
  ask();
  EXPECT_TRUE(core_.KEY_EVENT_BLOCKED);
  // The first number is above 10, so 5 can't be the sum.
  type("05");
  press("continue");
  press("cancel");  // nothing reacts during the shake
  advance(450ms);

  type(gate_answer());
  press("continue");
  advance(900ms);
  // The right answer is not reported at once; the callback is still pending after 900ms.
  EXPECT_EQ(outcome_, "");
  advance(2s);
  EXPECT_EQ(outcome_, "passed");
  EXPECT_TRUE(nodes().empty());
  EXPECT_FALSE(core_.KEY_EVENT_BLOCKED);
}

TEST_F(ParentalGateTest, ItsButtonsFailAndTheBackKeyDropsEvenARightAnswer) {
  for (const char* button : {"cancel", "cancel_big"}) {
    ask();
    press(button);
    EXPECT_EQ(std::exchange(outcome_, ""), "failed");
  }

  ask();
  type(gate_answer());
  press("continue");
  EXPECT_FALSE(key("a"));
  EXPECT_TRUE(key("q"));
  advance(2s);
  // Closing by key drops the pending success, and neither callback runs.
  EXPECT_EQ(outcome_, "");
  EXPECT_FALSE(hub_.parental_gate.is_open() || core_.KEY_EVENT_BLOCKED);
}

}  // namespace
}  // namespace quillbee::hub
