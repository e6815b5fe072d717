/*
 * Checks the grid arithmetic on its own, then drives the simulated game from the menu button
 * through the grid to the store page. Tests first set what the loopback server answers and then
 * launch, because a launch may already ask for the list. A second launch within a test keeps the
 * documents and with them the cached list; a later clock or a long suspension makes that list
 * stale. Time is simulated, so the advances between taps and checks are part of the cases.
 */
#include "crosspromo_test.h"

#include <numeric>

#include "services/context.h"
#include "services/crosspromo/grid_layout.h"
#include "services/remote_config.h"

namespace quillbee::services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using tests::CrosspromoTest;

// Late enough for a launch to ask for the list again although one is cached; a relaunch on the
// same clock makes no request.
constexpr Seconds next_day = tests::test_clock + 25h;

TEST(GridLayout, CentresItsColumnsAndNeverEnlargesAnIcon) {
  const GridLayout phone({360, 640}, 320);
  EXPECT_EQ(phone.columns(), 4);
  EXPECT_DOUBLE_EQ(phone.icon_scale(), 60.0 / 96);
  // Four columns, 75 apart, are centred on 180: the first lies at 180 - 1.5 * 75 = 67.5 and the
  // fourth at 292.5. Cell 7 ends the second row, 91.25 below the first.
  EXPECT_EQ(phone.cell_centre(0), Point(67.5, 105.625));
  EXPECT_EQ(phone.cell_centre(7), Point(292.5, 196.875));

  const GridLayout wide({900, 320}, 900);
  EXPECT_EQ(wide.columns(), 6);
  EXPECT_EQ(wide.icon_scale(), 1);
}

TEST_F(CrosspromoTest, TheButtonWaitsForRemoteConfiguration) {
  // Replaces the fixture's answer with one that lacks "mg", so nothing turns the button on.
  serve(config_path, {{"success", true}});
  launch_online().advance(1s);
  EXPECT_FALSE(shows("more_tivoro_games.png"));
  EXPECT_THAT(asked(list_path), IsEmpty());
}

TEST_F(CrosspromoTest, AFirstVisitFetchesTheIconsOnlyForTheScreenAndATapOpensTheStore) {
  serve_games(games({1, 2, 3}));
  launch_online().advance(1s);
  // Nothing is cached yet, hence version 0. The launch fetches the list alone; the icons follow
  // when the screen opens, without a second request for the list.
  EXPECT_THAT(asked(list_path), ElementsAre("/list.php?store=play&app=quillbee4&version=0"));
  EXPECT_FALSE(documents.has("game1-hd.png"));
  EXPECT_FALSE(shows("new_mini.png"));

  open_grid();
  EXPECT_EQ(documents.read("game3-hd.png"), icon());
  EXPECT_THAT(device().images("download_button.png"), SizeIs(3));
  EXPECT_THAT(asked(list_path), SizeIs(1));

  tap_image("game2.png");
  tap_image("game3.png");  // while the first one bounces
  device().advance(1s);
  EXPECT_THAT(opened_pages(), ElementsAre("https://store.invalid/2"));

  tap_image("close_button.png");
  device().advance(1s);
  EXPECT_FALSE(is_open());
}

TEST_F(CrosspromoTest, ACoarseScreenTakesThePlainIcons) {
  serve_games(games({1}));
  launch_online({.display = {.width = 320, .height = 480}});
  open_grid();
  EXPECT_TRUE(documents.has("game1.png"));
  EXPECT_FALSE(documents.has("game1-hd.png"));
}

TEST_F(CrosspromoTest, TheBackKeyClosesOnlyTheScreenAndEndsABounce) {
  serve_games(games({1}));
  launch_online();
  open_grid();
  tap_image("game1.png");
  // The bounce would have ended within the time that passes here, so an empty page list shows that
  // closing the screen cancelled the tap.
  close_screen();
  device().advance(1s);
  EXPECT_FALSE(is_open());
  EXPECT_THAT(opened_pages(), IsEmpty());
  EXPECT_EQ(device().system().alert(), nullptr);

  device().key("back");
  EXPECT_NE(device().system().alert(), nullptr) << "the menu has the key again";
}

TEST_F(CrosspromoTest, TheGateGuardsTheStoreAndTakesTheBackKeyFirst) {
  serve_games(games({1}));
  launch_online({.overrides = {{"parental_gate", true}}});
  open_grid();
  tap_image("game1.png");
  device().advance(500ms);
  // This back press goes to the gate, which disappears while the grid stays open. The next one,
  // after the gate has been passed, closes the grid.
  close_screen();
  EXPECT_FALSE(shows("parental_gate/"));
  ASSERT_TRUE(is_open());
  EXPECT_THAT(opened_pages(), IsEmpty());

  tap_image("game1.png");
  device().advance(500ms);
  pass_gate();
  EXPECT_THAT(opened_pages(), ElementsAre("https://store.invalid/1"));
  device().advance();
  close_screen();
  EXPECT_FALSE(is_open());
  EXPECT_EQ(device().system().alert(), nullptr);
}

TEST_F(CrosspromoTest, ALongListScrollsWithoutOpeningAnythingAndKeepsItsOrderInTheCache) {
  std::vector<int> ids(36);
  std::iota(ids.begin(), ids.end(), 1);
  serve_games(games(ids));
  launch_online();
  open_grid();
  // Same clock, same documents: this grid is built from the cache, so the server has still seen
  // one request for the list.
  launch_online();
  open_grid();
  EXPECT_THAT(asked(list_path), SizeIs(1));
  EXPECT_EQ(device().images("game").back().image, "game36.png");

  // The drag starts on an icon, where a plain tap would open the store.
  const Point start = device().images("game21.png").at(0).position;
  device().drag(start, start - Point{0, 400});
  device().advance(1s);
  EXPECT_LT(device().images("game36.png").at(0).bounds.bottom, device().engine().screen.visible().bottom);
  EXPECT_THAT(opened_pages(), IsEmpty());
}

TEST_F(CrosspromoTest, TheNextDaysNewGameIsBadgedUntilTheGridHasShownIt) {
  serve_games(games({1, 2}));
  launch_online();
  open_grid();

  serve_games(games({3, 1, 2}), 8);
  launch_online({.clock = next_day});
  EXPECT_THAT(asked(list_path).back(), testing::EndsWith("version=7"));
  EXPECT_TRUE(shows("new_mini.png"));
  open_grid();
  // Of the three cells one carries the badge and the other two the download button.
  EXPECT_THAT(device().images("new_big.png"), SizeIs(1));
  EXPECT_THAT(device().images("download_button.png"), SizeIs(2));
  close_screen();
  EXPECT_FALSE(shows("new_mini.png"));

  open_grid();
  EXPECT_FALSE(shows("new_big.png"));
}

TEST_F(CrosspromoTest, AListThatChangesUnderTheGridDoesNotRedirectItsCells) {
  serve_games(games({1, 2}));
  launch_online();
  open_grid();

  // The same games in the opposite order: a cell that looked its game up by index when tapped
  // would now open store page 2.
  serve_games(games({2, 1}));
  device().suspend(25h);
  device().game().hub().services->lib_crosspromo_v3.catalogue().load_in_background();
  device().advance(100ms);
  ASSERT_THAT(asked(list_path), SizeIs(2));
  tap_image("game1.png");
  device().advance(500ms);
  EXPECT_THAT(opened_pages(), ElementsAre("https://store.invalid/1"));
}

TEST_F(CrosspromoTest, AFailedBackgroundLoadDoesNotKeepTheScreenWaiting) {
  // No list is served yet, so the fixture's wildcard handler answers 404.
  launch_online();
  ASSERT_THAT(asked(list_path), SizeIs(1));
  serve_games(games({1}));
  open_grid();
  EXPECT_TRUE(shows("game1.png"));
}

TEST_F(CrosspromoTest, AfterTwentyFailedRefreshesTheOldListIsShown) {
  serve_games(games({1}));
  launch_online();
  open_grid();

  server.serve(list_path, {.body = "<html>", .status = 503});
  launch_online({.clock = next_day});
  open_grid();
  EXPECT_TRUE(shows("game1.png"));
  // One request from the first launch and twenty failed ones on the next day.
  EXPECT_THAT(asked(list_path), SizeIs(1 + 20));
}

TEST_F(CrosspromoTest, ABadIconIsNotKeptAndIsFetchedAgainNextTime) {
  serve_games(games({1}));
  launch_online();
  const std::string path = "/new_icons/game1-hd.png";
  using Reply = tests::LoopbackServer::Reply;
  // A real picture under status 404, a picture cut short, and a complete reply that is no picture.
  // If one were stored, a later visit could take it for a finished icon.
  for (const Reply& bad : {Reply{.body = icon(), .status = 404}, Reply{.body = icon(), .cut_off = true},
                           Reply{.body = "<html>Sign in to this network</html>"}}) {
    server.serve(path, bad);
    open_screen();
    device().advance(1s);
    EXPECT_FALSE(documents.has("game1-hd.png"));
    close_screen();
  }
  server.serve(path, {.body = icon()});
  open_grid();
}

TEST_F(CrosspromoTest, WithoutAnAnswerTheBuiltInListComesAfterTenSeconds) {
  const tests::TemporaryDirectory resources;
  const std::filesystem::path shipped = simulator::Options().resources;
  // Links every shipped resource except cross_v3, which is copied: writing the test's list through
  // a link would change the shipped directory.
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    if (entry.path().filename() != "cross_v3") create_symlink(entry, resources.path() / entry.path().filename());
  }
  copy(shipped / "cross_v3", resources.path() / "cross_v3");
  resources.write("cross_v3/crosspromo_v3_play.json", games({9}).dump());
  resources.write("cross_v3/game9.png", icon());

  launch_online({.resources = resources.path()});
  open_screen();
  // open_screen() has already let 700 ms pass since the tap, so the two checks fall at about 9.7
  // and 10.7 seconds, either side of the ten.
  device().advance(9s);
  EXPECT_TRUE(shows("loading.png"));
  device().advance(1s);
  EXPECT_TRUE(shows("cross_v3/game9.png"));
  EXPECT_FALSE(shows("loading.png"));
  EXPECT_FALSE(documents.has("crosspromo_v3.json"));
}

TEST_F(CrosspromoTest, AButtonThatIsSwitchedOffUnderAFingerLetsGoOfTheTouches) {
  launch_online().advance(1s);
  tap_image("more_tivoro_games.png");
  // Arrives while the tapped button still bounces. If the vanished button held on to the touches,
  // the start button below would not react.
  device().engine().events.dispatch(RemoteConfigEvent{.more_tivoro_games = false});
  device().advance(1s);
  EXPECT_FALSE(shows("more_tivoro_games.png"));
  EXPECT_FALSE(is_open());

  tap_image("button_start.png");
  EXPECT_TRUE(device().advance_until([this] { return device().scene() == "scene_reception"; }, 2s));
}

TEST_F(CrosspromoTest, TheScreenGoesWithTheMenu) {
  launch_online();
  open_screen();
  device().go_to("scene_reception");
  device().advance(1s);
  EXPECT_FALSE(is_open());
  EXPECT_FALSE(device().core().KEY_EVENT_BLOCKED);
}

}  // namespace
}  // namespace quillbee::services
