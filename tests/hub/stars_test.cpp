/*
 * Checks the star count from its file up to the dialogs that show or ask for stars. The store
 * keeps the count in memory and writes it to "coins.dat"; the display changes it through the
 * store, at once or when a flying star lands. The tests therefore compare the shown text, the file
 * and the store at chosen moments. The dialogs report through callbacks, gathered in one string
 * that shows both the order and the number of answers.
 */
#include <filesystem>

#include "hub/stars/coins_dialog.h"
#include "hub/stars/coins_display.h"
#include "hub/stars/price_dialog.h"
#include "hub_parts_test.h"

namespace quillbee::hub {
namespace {

class StarsTest : public tests::HubPartsTest {
 protected:
  std::string file() { return engine().files.read(document("coins.dat")).value_or("none"); }
  std::string shown_count() const { return texts().at(0).text.value_or(""); }
  Rect icon() const { return images("credits_star_1").at(0).bounds; }

  // Opens a dialog with a price of 3 over the given count and lets 800ms pass before any tap. The
  // returned reference turns false once the dialog is gone, which the tests use to see it close.
  Ref<CoinsDialog> ask_for_three_with(int stars) {
    store_.set_coins(stars);
    auto& dialog = stage().add<CoinsDialog>(hub_, CoinsDialogOptions{.price = 3,
                                                                     .confirm_callback = [this] { answers_ += "yes"; },
                                                                     .cancel_callback = [this] { answers_ += "no"; }});
    advance(800ms);
    return dialog;
  }

  StarStore& store_ = hub_.lib_coins;
  std::string answers_;
};

TEST_F(StarsTest, ADamagedFileCountsAsMissingAndASoundOneIsLeftAlone) {
  const std::string fresh = R"({"coins":10})";
  EXPECT_EQ(store_._load_coins(), 10);
  EXPECT_EQ(file(), fresh);

  // Broken JSON, a wrong top-level type and a count that is no number all bring back the starting
  // count of 10 and a rewritten file.
  for (const char* damaged : {"", "{\"coi", "[4]", "4", R"({"coins":"4"})", R"({"coins":{}})"}) {
    engine().files.write("coins.dat", damaged);
    EXPECT_EQ(store_._load_coins(), 10) << damaged;
    EXPECT_EQ(file(), fresh);
  }
  // An object without a count is sound and means 0, not 10. Loading neither limits the value nor
  // rewrites the file, so -2 stays -2.
  for (const auto& [sound, count] : {std::pair{"{}", 0}, {R"({"coins":-2})", -2}, {R"({"coins":2e6})", 2'000'000}}) {
    engine().files.write("coins.dat", sound);
    EXPECT_EQ(store_._load_coins(), count);
    EXPECT_EQ(file(), sound);
  }
}

TEST_F(StarsTest, TheCountStaysBetweenZeroAndItsCap) {
  // Far beyond what an int holds; adding to it has to end at the cap instead of overflowing.
  engine().files.write("coins.dat", R"({"coins":1e30})");
  store_._load_coins();
  EXPECT_EQ(store_.give_coins(5), 999'999);
  store_.set_coins(2);
  // 2 - 3 stops at 0, and the file gets that 0 as well.
  EXPECT_EQ(store_.take_coins(3), 0);
  EXPECT_EQ(file(), R"({"coins":0})");
}

TEST_F(StarsTest, AStarThatCouldNotBeWrittenSurvivesTheNextLoad) {
  store_._load_coins();
  const auto path = engine().files.path(document("coins.dat"));
  std::filesystem::remove(path);
  // A directory in the file's place makes the write fail, so the eleventh star exists in memory
  // alone.
  std::filesystem::create_directory(path);
  store_.give_coins();
  std::filesystem::remove(path);
  // The path is empty again, yet the load must return the unsaved 11 instead of the starting 10,
  // and write it out.
  EXPECT_EQ(store_._load_coins(), 11);
  EXPECT_EQ(file(), R"({"coins":11})");
}

TEST_F(StarsTest, TheIconKeepsItsPlaceWhateverTheCount) {
  CoinsDisplay& display = new_coins_display(stage(), hub_);
  const double left = core_.utils.visible().left + 10;
  EXPECT_EQ(shown_count(), "10");
  display.take_coins(3);
  EXPECT_EQ(shown_count(), "7");
  EXPECT_NEAR(icon().left, left, 0.001);
  // Without animation there is nothing to wait for, hence 0ms. The sum 7 + 2,000,000 is cut to the
  // cap, and the six digits must not push the icon from its place.
  EXPECT_EQ(display.add_coins(2'000'000), 0ms);
  EXPECT_EQ(shown_count(), "999999");
  EXPECT_NEAR(icon().left, left, 0.001);
}

// The frame hangs 20 below the top of what the player can see, a notch or not.
class NotchedStarsTest : public tests::HubPartsTest, public testing::WithParamInterface<int> {
 protected:
  NotchedStarsTest() : HubPartsTest({}, {.display = {.width = 720, .height = 1408, .unsafe_top = GetParam()}}) {}
};

TEST_P(NotchedStarsTest, TheDisplayHangsBelowTheNotch) {
  new_coins_display(stage(), hub_);
  const Rect frame = images("credits_status-bg").at(0).bounds;
  EXPECT_NEAR(frame.top, engine().screen.safe.top + 20, 0.001);
  // The notch is given in pixels and the frame is measured in stage units, so the notch is divided
  // by the pixels per unit.
  EXPECT_NEAR(frame.top, core_.utils.visible().top + 20 + GetParam() / engine().screen.pixels_per_unit, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Screens, NotchedStarsTest, testing::Values(0, 110));

TEST_F(StarsTest, AStarCountsWhenItLandsOnADisplayThatSlidesBackIn) {
  CoinsDisplay& display = new_coins_display(stage(), hub_);
  const Point home = icon().centre();
  display.show(false);
  advance(200ms);
  // A second hide in the middle of the slide must not add to the distance: the icon still ends 155
  // left of its home.
  display.show(false);
  advance(400ms);
  EXPECT_NEAR(icon().centre().x, home.x - 155, 0.001);

  display.show();
  // The star is sent while the display is still sliding in. The returned time is longer than the
  // flight, which is over after 850ms + 100ms at the latest.
  EXPECT_EQ(display.add_coins(1, {.animation = true}), 1300ms);
  ASSERT_TRUE(advance_until([&] { return distance(images("credits_star_3").at(0).position, home) < 20; }, 850ms));
  // Close to its goal the star is not counted yet; the file changes on landing, not on departure.
  EXPECT_EQ(file(), R"({"coins":10})");
  advance(100ms);
  EXPECT_FALSE(shows("credits_star_3"));
  EXPECT_EQ(shown_count(), "11");
  EXPECT_EQ(file(), R"({"coins":11})");
}

TEST_F(StarsTest, AStarOnItsWayIsCollectedOnceOrForgoneWithTheDisplay) {
  const int nodes_before = stats().nodes;
  // The waits interrupt the star at different points of its way, the first one shortly after the
  // start.
  for (const Millis wait : {20ms, 300ms, 320ms, 600ms, 1000ms}) {
    store_.set_coins(0);
    CoinsDisplay& display = new_coins_display(stage(), hub_);
    display.add_coins(1, {.animation = true});
    advance(wait);
    display.collect_flying_star();
    // The second call finds nothing left to collect, so the count stays at 1.
    display.collect_flying_star();
    advance(1s);
    EXPECT_EQ(store_._load_coins(), 1) << wait.count();

    display.add_coins(1, {.animation = true});
    advance(wait / 2);
    // Destroying the display in mid-flight gives the star up: the count doesn't rise to 2, and the
    // node count returns to where it began.
    display.destroy();
    advance(1s);
    EXPECT_EQ(store_._load_coins(), 1) << wait.count();
    EXPECT_EQ(stats().nodes, nodes_before);
  }
}

TEST_F(StarsTest, TheDialogConfirmsOnceAndTakesNothingItself) {
  const auto dialog = ask_for_three_with(3);
  tap_image("button-confirm");
  // Once confirmed, the dialog ignores further taps on either button while it closes.
  tap_image("button-confirm");
  tap_image("button-cancel");
  advance(400ms);
  EXPECT_EQ(answers_, "yes");
  EXPECT_FALSE(dialog);
  // Paying is left to the confirm callback, so the three stars are still there.
  EXPECT_EQ(store_.get_coins(), 3);
}

TEST_F(StarsTest, WithTooFewStarsOnlyCancelWorksAndNothingBelowIsTouched) {
  // Lies beneath the dialog over the whole visible area and would add "below" to the answers if a
  // touch came through.
  stage().add<Rectangle>(core_.utils.visible()).on_touch(stage(), [&](const TouchEvent&) {
    answers_ += "below";
    return true;
  });
  const auto dialog = ask_for_three_with(2);
  tap_image("button-confirm_13");
  // A tap beside the buttons neither closes the dialog nor reaches the rectangle.
  tap({5, 5});
  advance(400ms);
  EXPECT_TRUE(dialog);
  tap_image("button-cancel");
  advance(400ms);
  EXPECT_EQ(answers_, "no");
  EXPECT_FALSE(dialog);
}

TEST_F(StarsTest, ThePriceBubbleComesAndGoes) {
  auto& bubble = stage().add<PriceDialog>(hub_);
  bubble.show(true);
  // The bubble doesn't appear at once; it is seen at 1900ms and gone again by 2200ms.
  EXPECT_FALSE(bubble.visible);
  advance(1900ms);
  EXPECT_TRUE(bubble.visible);
  advance(300ms);
  EXPECT_FALSE(bubble.visible);
}

}  // namespace
}  // namespace quillbee::hub
