/*
 * Checks what becomes of runtime errors in a release and in a debug run, and that the debug run's
 * object browser can be walked by tapping. Errors are raised on purpose by a timer on the stage,
 * one in each frame.
 */
#include "support/game_test.h"

namespace quillbee::tests {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

class Debugging : public GameTest {
 protected:
  void fail_times(int count) {
    // Announced first, so that the fixture doesn't take these errors for real failures.
    device().expect_error("broken");
    device().engine().stage.every(
        0ms, [] { throw std::runtime_error("broken"); }, count);
    device().advance(count * frame_time);
  }
};

TEST_F(Debugging, AReleaseReportsEveryErrorAndShowsNothing) {
  GameDevice& game = launch({.target = "play", .platform = Platform::android});
  // Plugin calls made during the start would otherwise be counted among the twelve.
  game.events().clear();
  fail_times(12);

  const auto calls = game.events().all<simulator::PluginCalled>();
  ASSERT_EQ(calls.size(), 12);
  EXPECT_THAT(calls.back().args.at(0).get<std::string>(), StartsWith("errorMessage: broken stackTrace: in timer"));
  EXPECT_EQ(game.system().alert(), nullptr);
  EXPECT_THAT(game.texts(">"), IsEmpty());  // neither the console nor the object browser
  EXPECT_FALSE(documents.has("slider_sheet.png"));
}

TEST_F(Debugging, ADebugRunShowsErrorsAndSwallowsTheFirstTen) {
  GameDevice& game = launch({.target = "sorvanti", .debug = true});
  fail_times(10);
  // The number counts down: ten errors run from 9 to 0, and no alert has come up yet.
  EXPECT_EQ(game.texts("RUNTIME ERROR").at(0).text, "> -- RUNTIME ERROR ( 9 ) " + std::string(43, '-'));
  EXPECT_EQ(game.texts("> broken").size(), 10);
  EXPECT_EQ(game.system().alert(), nullptr);

  fail_times(2);
  // The count stops at -1, so the eleventh and the twelfth error both show it, and now the system
  // alert appears.
  EXPECT_EQ(game.texts("( -1 )").size(), 2);
  EXPECT_NE(game.system().alert(), nullptr);
}

TEST_F(Debugging, TheObjectBrowserShowsWhoListensToAnEvent) {
  GameDevice& game = launch({.target = "sorvanti", .debug = true});
  // Each tap opens the entry that holds the next title, so the order matters.
  for (const char* title : {"<°)))>{", "table: runtime", "listeners : key"}) {
    game.tap(game.texts(title).at(0).bounds.centre());
    game.advance(500ms);
  }
  EXPECT_EQ(game.texts("function: game.cpp:").size(), 1);
  // The taps went to the browser and not to the menu beneath it.
  EXPECT_EQ(game.scene(), "menu");
}

}  // namespace
}  // namespace quillbee::tests
