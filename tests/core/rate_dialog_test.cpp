#include "core/database.h"
#include "support/core_test.h"

namespace quillbee::core {
namespace {

using simulator::UrlOpened;

class Rating : public tests::CoreTest {
 protected:
  Rating() : CoreTest({.target = "play", .overrides = {{"rateDialog", true}}}) {
    EXPECT_FALSE(context.utils.rateDialog());  // the first visit of the run
    context.utils.showRateDialog = true;
  }

  bool asks_after(Seconds time) {
    suspend(time);
    return context.utils.rateDialog();
  }
};

TEST_F(Rating, AsksAfterTenMinutesAndThenDailyUntilRated) {
  EXPECT_FALSE(asks_after(600s));
  ASSERT_TRUE(asks_after(1s));
  EXPECT_EQ(system().alert()->title, "Rate Quillbee 4");
  EXPECT_THAT(system().alert()->buttons, testing::ElementsAre("Rate", "Remind me later"));
  EXPECT_EQ(context.utils.loadTable("session.dat")->at("first_day_rate"), 1);
  answer_alert(2);

  EXPECT_FALSE(asks_after(24h - 1s));
  ASSERT_TRUE(asks_after(1s));
  system().dismiss_alert();
  ASSERT_TRUE(asks_after(0s));
  answer_alert(1);
  EXPECT_EQ(events().all<UrlOpened>().at(0).url, context.tivoro_settings.AndroidURL);
  EXPECT_FALSE(asks_after(1000h));
}

TEST_F(Rating, StaysQuietWhenSwitchedOffOrOverADamagedFile) {
  context.tivoro_settings.rateDialog = false;
  EXPECT_FALSE(asks_after(48h));

  context.tivoro_settings.rateDialog = true;
  engine().files.write("options.data", "rate_dialog_choice<=>1~rate_dialog_first_show_date<=>soon~");
  EXPECT_FALSE(asks_after(0s));
}

TEST_F(Rating, WithoutAReviewPageRatingOpensNothingAndStillCounts) {
  context.tivoro_settings.ReviewURL.clear();
  ASSERT_TRUE(asks_after(1h));
  answer_alert(1);
  EXPECT_TRUE(events().all<UrlOpened>().empty());
  EXPECT_EQ(Database(engine()).getRateDialog().value().choice, RateChoice::never_ask);
}

}  // namespace
}  // namespace quillbee::core
