/*
 * Drives buttons and scroll views with simulated fingers and checks presses, faces and offsets.
 * Both take the focus question seriously: a button gives up its press when another node takes the
 * focus, and a scroll view can take a touch away from its content. Scrolling tests advance the
 * clock between touches, because the speed at release decides whether the view coasts.
 */
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "support/engine_test.h"

namespace quillbee::tests {
namespace {

using Buttons = EngineTest;

TEST_F(Buttons, ActOnlyWhenEnabledAndReleasedWhereTheyWerePressed) {
  int presses = 0;
  auto& button = stage().add<Button>(LabelFaces{.label = "Go", .size = {100, 40}}, [&] { ++presses; });
  // The button now covers x from 100 to 200 and y from 100 to 140, so (195, 135) is just inside.
  button.place({.position = Point{100, 100}, .anchor = anchors::top_left});

  // Leaving before release, entering after the start and being cancelled must each fail to press.
  drag({150, 120}, {150, 300});
  drag({150, 300}, {150, 120});
  touch(TouchPhase::began, {150, 120});
  touch(TouchPhase::cancelled, {150, 120});
  EXPECT_EQ(presses, 0);

  tap({195, 135});
  button.visible = false;
  // Code can press a hidden button, though not a disabled one.
  button.press();
  EXPECT_EQ(presses, 2);

  button.enabled = false;
  button.visible = true;
  tap({150, 120});
  button.press();
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(engine().touch.focus(), nullptr);
}

TEST_F(Buttons, ComeUpAgainWhenTheFocusIsTakenFromThem) {
  const ImageFaces faces{"images/icon.png", "images/particles/ui_particle_blink.png", {50, 50}};
  stage().add<Button>(faces, [] { FAIL(); }).position = {100, 100};
  touch(TouchPhase::began, {100, 100});
  advance(100ms);
  ASSERT_EQ(images("blink").size(), 1);

  // The release now goes to the new holder, so the button has to put back its normal face without
  // it.
  stage().add_group().take_focus();
  touch(TouchPhase::ended, {100, 100});
  advance();
  EXPECT_TRUE(images("blink").empty());
  EXPECT_EQ(images("icon").size(), 1);
}

// A window of 200 onto content of 600 and a margin of 40: its offsets run from 0 to -440.
class Scrolling : public EngineTest {
 protected:
  Scrolling() { view.position = {100, 100}; }

  ScrollView& view =
      stage().add<ScrollView>(ScrollOptions{.size = {200, 200}, .axis = Axis::horizontal, .margin_after = 40});
  Rectangle& item = view.content().add<Rectangle>(Rect{0, 0, 600, 100});
};

TEST_F(Scrolling, FollowsTheFingerCoastsAndComesToRestWithinItsEnds) {
  touch(TouchPhase::began, {180, 150});
  slide({180, 150}, {120, 100});
  // Holding still before the release takes the speed out, so the view stays at 120 - 180 = -60.
  // The 50 moved downwards are ignored on a horizontal axis.
  advance(200ms);
  touch(TouchPhase::ended, {120, 100});
  advance(1s);
  EXPECT_NEAR(view.offset(), -60, 1e-6);
  EXPECT_NEAR(item.content_bounds().top, 0, 1e-6);

  // The quick drag of 180 leads to -240, and the view coasts the rest of the way to its end at
  // -440.
  drag({190, 150}, {10, 150}, 100ms);
  advance(3s);
  EXPECT_EQ(view.offset(), -440);
}

TEST_F(Scrolling, TakesOverATouchFromItsContent) {
  int heard = 0;
  item.on_touch(item, [&](const TouchEvent& touch) {
    ++heard;
    if (touch.moved()) view.take_touch(touch);
    return true;
  });
  touch(TouchPhase::began, {150, 50});
  touch(TouchPhase::moved, {130, 50});
  touch(TouchPhase::moved, {80, 50});
  // Scrolling counts from the takeover at x = 130, not from the first touch at 150, which would
  // give -70. The item no longer hears the last move.
  EXPECT_EQ(view.offset(), -50);
  EXPECT_EQ(heard, 2);
}

TEST_F(Scrolling, AProgrammedScrollMayPassTheEndAndAlwaysCompletes) {
  int completions = 0;
  // A scroll by code may go beyond the end at -440, and is not drawn back.
  view.scroll_to(-500, 0ms, [&] { ++completions; });
  advance(1s);
  EXPECT_EQ(view.offset(), -500);

  view.scroll_to(0, 1s, [&] { ++completions; });
  advance(500ms);
  // The touch stops the scroll halfway from -500 to 0, yet its completion is still called.
  touch(TouchPhase::began, {100, 150});
  advance(500ms);
  EXPECT_NEAR(view.offset(), -250, 1e-6);
  EXPECT_EQ(completions, 2);
}

TEST_F(Scrolling, HasArrivedWhenItCompletes) {
  // Left empty, the optional would show that the callback never ran.
  std::optional<double> offset;
  view.scroll_to(-300, 50ms, [&] { offset = view.offset(); });
  advance(50ms);
  EXPECT_EQ(offset, -300);
}

}  // namespace
}  // namespace quillbee::tests
