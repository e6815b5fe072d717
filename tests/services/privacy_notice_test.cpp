/*
 * Follows the privacy notice from the server's reply to the banner, the question it asks and the
 * page it opens. A test serves a reply, launches, and looks at the banner, the requests made and
 * the file that marks the notice as seen. That file decides whether a later launch asks again, so
 * tests that launch repeatedly either rely on it or remove it first.
 */
#include "support/online_test.h"

namespace quillbee::services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Stands for the banner as a whole: where this picture is shown, the banner is up.
constexpr const char* close_button = "gdpr_notice/cancel.png";

class PrivacyNoticeTest : public tests::OnlineTest {
 protected:
  // Runs until a banner would have faded in.
  void launch_with(const Json& reply, simulator::Options options = {}) {
    serve(notice_path, reply);
    launch_online(std::move(options)).advance(100ms);
  }
  // Checks the marker in the documents, not the screen; a banner can be up while this is still
  // false.
  bool seen() const { return documents.has("gdpr_notice.json"); }
  void tap_notice() { device().tap(device().texts("Notice").at(0).position); }
  lib_ads::LibAds& ads() { return *device().game().hub().lib_ads; }
};

TEST_F(PrivacyNoticeTest, ComesOncePerInstallationAndHidesTheAdBannerMeanwhile) {
  launch_with({{"t", "Notice"}});
  device().advance(5s);
  EXPECT_TRUE(ads().keep_banner_hidden);
  tap_image(close_button);
  tap_notice();  // while it fades
  device().advance(100ms);
  EXPECT_FALSE(shows(close_button));
  EXPECT_FALSE(ads().keep_banner_hidden);
  EXPECT_EQ(device().system().alert(), nullptr);

  launch_with({{"t", "Notice"}});
  EXPECT_FALSE(shows(close_button));
  // One request for two launches: the second finds the notice marked as seen and does not ask.
  EXPECT_THAT(asked(notice_path),
              ElementsAre("/get_gdpr_config.php?store=play&app=quillbee4&bid=com.tivoro.premium.quillbee4&fv=0"));
}

TEST_F(PrivacyNoticeTest, LinesKeepTheirPlacesAndShrinkTogether) {
  // The reply holds a backslash and an n, not a real line break, and the notice splits there. The
  // empty second line draws no text but keeps its place.
  launch_with({{"t", "Notice\\n\\nNotice " + std::string(80, 'W')}, {"y", 20}});
  const auto lines = device().texts("Notice");
  ASSERT_THAT(lines, SizeIs(2));
  const Rect screen = device().engine().screen.visible();
  // The lines sit 13 apart, so the first and third are 26 apart: -14.5 and +11.5 around the middle
  // of a banner 49 high that starts 20 below the top.
  const double middle = screen.top + 20 + 49.0 / 2;
  EXPECT_NEAR(lines[0].position.y, middle - 14.5, 0.01);
  EXPECT_NEAR(lines[1].position.y, middle + 11.5, 0.01);
  // The long line is shrunk to the screen width less 30, and the short one takes the same scale
  // although it would fit.
  EXPECT_NEAR(lines[1].bounds.width(), screen.width() - 30, 0.01);
  EXPECT_EQ(lines[0].node->scale, lines[1].node->scale);
}

TEST_F(PrivacyNoticeTest, AnErrorReplyIsNoAnswerButOutsideTheEuIs) {
  launch_with({{"error", "try later"}});
  EXPECT_FALSE(shows(close_button));
  EXPECT_FALSE(seen());

  device().go_to("menu");
  device().advance(1s);
  EXPECT_THAT(asked(notice_path), SizeIs(1)) << "one question a run";

  // Text "e" shows no banner yet counts as an answer. No opening is reported either, despite "n":
  // the total stays at two requests.
  launch_with({{"t", "e"}, {"n", 1}});
  EXPECT_FALSE(shows(close_button));
  EXPECT_TRUE(seen());
  EXPECT_THAT(asked(notice_path), SizeIs(2));
}

TEST_F(PrivacyNoticeTest, ATapOffersTheServedPageOnlyIfItIsOnTheWeb) {
  for (const std::string page : {"https://example.invalid/privacy", "tel:0900123", "file:///etc/passwd"}) {
    // Without this the second and third launches would find the notice seen and show nothing.
    std::filesystem::remove(documents.path() / "gdpr_notice.json");
    launch_with({{"t", "Notice"}, {"pp", page}});
    tap_notice();
    // The first choice opens nothing and leaves the banner up for another tap; the second opens
    // the page. Addresses that are not on the web give way to the policy address from the
    // settings.
    device().answer_alert(1);
    device().advance();
    EXPECT_THAT(opened_pages(), IsEmpty());
    tap_notice();
    device().answer_alert(2);
    device().advance();
    EXPECT_THAT(opened_pages(),
                ElementsAre(page.starts_with("https") ? page : device().core().tivoro_settings.privacy_policy_url));
  }
}

TEST_F(PrivacyNoticeTest, TheGateAndTheQuestionOutliveABannerThatTimesOut) {
  launch_with({{"t", "Notice"}, {"ttc", 500}, {"pp", "https://example.invalid/"}},
              {.overrides = {{"parental_gate", true}}});
  tap_notice();
  device().advance();
  EXPECT_EQ(device().nodes().back().text, "Notice") << "above the gate";
  // The banner's 500 ms run out while the gate is still waiting. The page address has to outlast
  // the banner for the last check to hold.
  device().advance(500ms);
  EXPECT_FALSE(shows(close_button));

  pass_gate();
  device().answer_alert(2);
  device().advance();
  EXPECT_THAT(opened_pages(), ElementsAre("https://example.invalid/"));
}

TEST_F(PrivacyNoticeTest, ReportsOpeningAndClosingAndGoesWithTheMenu) {
  launch_with({{"t", "Notice"}, {"n", 1}});
  EXPECT_TRUE(seen());
  tap_image("button_start.png");
  device().advance(1s);
  EXPECT_FALSE(shows(close_button));
  // With "n" set, opening and closing are each reported; here it is leaving the menu that closes
  // the banner.
  EXPECT_THAT(asked(notice_path), ElementsAre(testing::EndsWith("&fv=0"), testing::EndsWith("&fv=0&action=open"),
                                              testing::EndsWith("&fv=0&action=close")));
}

TEST_F(PrivacyNoticeTest, ANewAnswerReplacesTheBannerThatIsUp) {
  launch_with({{"t", "Notice"}, {"n", 1}});
  serve(notice_path, {{"t", "Second notice"}, {"n", 1}});
  // Asks directly, since the game itself puts the question once a run.
  device().game().hub().services->lib_gdpr_notice.get_remote_data();
  device().advance(100ms);

  EXPECT_THAT(device().texts("Second notice"), SizeIs(1));
  EXPECT_THAT(device().texts("Notice"), IsEmpty());
  EXPECT_THAT(device().images(close_button), SizeIs(1));
  EXPECT_TRUE(ads().keep_banner_hidden);  // given back by the old banner, hidden again by the new one
  EXPECT_THAT(asked(notice_path),
              ElementsAre(testing::EndsWith("&fv=0"), testing::EndsWith("&action=open"), testing::EndsWith("&fv=0"),
                          testing::EndsWith("&action=close"), testing::EndsWith("&action=open")));
}

TEST_F(PrivacyNoticeTest, ItsReportCountsEvenIfTheBannerHasGoneBeforeTheAnswer) {
  serve(notice_path, {{"t", "Notice"}, {"n", 1}});
  // Built by hand so that the test can stop at the moment the report has been sent and its answer
  // has not yet arrived.
  tests::GameDevice game({.target = "play", .documents = documents.path(), .services = server.url()});
  const auto reported = [&game] {
    return std::ranges::any_of(game.events().all<simulator::HttpRequested>(),
                               [](const auto& request) { return request.url.ends_with("&action=open"); });
  };
  ASSERT_TRUE(game.advance_until(reported));
  game.game().hub().services->lib_gdpr_notice.destroy();
  ASSERT_FALSE(seen());
  game.advance();
  EXPECT_TRUE(seen());
}

TEST_F(PrivacyNoticeTest, IsNotSeenUntilItsReportGetsThrough) {
  server.handle(notice_path, [](const tests::LoopbackServer::Request& request) {
    // The question has no action and is answered in full; the reports that carry one are cut off.
    return tests::LoopbackServer::Reply{.body = R"({"t":"Notice","n":1})", .cut_off = request.query.contains("action")};
  });
  launch_online().advance(1s);
  EXPECT_TRUE(shows(close_button));
  EXPECT_FALSE(seen());
}

}  // namespace
}  // namespace quillbee::services
