/*
 * Checks which nodes hear a touch or key, in what order, and who can stop it. Listeners add their
 * letters to one string, so a result such as "uglb!" is the path of the touch. Later nodes lie on
 * top; a touch climbs from a node to its parents, goes on to what lies beneath, and ends with the
 * stage's listener unless someone handles it. The focus overrides this path.
 */
#include "support/engine_test.h"

namespace quillbee::tests {
namespace {

class Touch : public EngineTest {
 protected:
  static Rectangle& square(Group& parent) { return parent.add<Rectangle>(Rect{0, 0, 100, 100}); }

  // Notes its letter at the beginning of each touch.
  void listen(Node& node, char letter, bool handles = false) {
    node.on_touch(node, [=, this](const TouchEvent& touch) {
      if (touch.began()) heard += letter;
      return handles;
    });
  }

  // Reading the string also empties it, so each call tells of its own tap alone.
  std::string hearers(Point point = {50, 50}) {
    tap(point);
    return std::exchange(heard, {});
  }

  std::string heard;
};

TEST_F(Touch, GoesTopmostFirstAndUpToParentsUntilItIsHandled) {
  Rectangle& bottom = square(stage());
  Group& group = stage().add_group();
  listen(bottom, 'b');
  listen(group, 'g');
  listen(square(group), 'l');
  listen(square(group), 'u');
  // The topmost square has no listener and must not block those below.
  square(stage());
  stage().listen<TouchEvent>([this](const TouchEvent& touch) { heard += touch.began() ? "!" : ""; });
  // The group is heard once, after its upper child, although the touch hits both children.
  EXPECT_EQ(hearers(), "uglb!");
  EXPECT_EQ(hearers({150, 50}), "!");

  listen(group, 'G', true);
  // G handles the touch, so neither the lower squares nor the stage's listener hears it.
  EXPECT_EQ(hearers(), "uG");
}

TEST_F(Touch, ReachesWhatIsSeenTransparentOrFlaggedAndStopsAtAClip) {
  Group& group = stage().add_group();
  Rectangle& node = square(group);
  listen(node, 'x');
  // A transparent colour still takes touches, while an alpha of 0 does not. The hit_testable flag
  // outweighs both the alpha and being hidden.
  node.color = colors::transparent;
  EXPECT_EQ(hearers(), "x");
  node.alpha = 0;
  EXPECT_EQ(hearers(), "");
  node.visible = false;
  node.hit_testable = true;
  EXPECT_EQ(hearers(), "x");

  // The clip of 60 by 60 shuts out (50, 50) but not (20, 20), as a window centred on the group's
  // origin does, reaching 30 each way.
  group.clip = Size{60, 60};
  EXPECT_EQ(hearers(), "");
  EXPECT_EQ(hearers({20, 20}), "x");
}

TEST_F(Touch, TheFocusSwallowsEveryTouchUntilItsHolderGoes) {
  listen(square(stage()), 'x');
  Group& holder = stage().add_group();
  // With the focus but no listener, the holder still keeps the touch from the square. It needs no
  // area of its own to be hit.
  holder.take_focus();
  EXPECT_EQ(hearers(), "");
  listen(holder, 'h');
  EXPECT_EQ(hearers({300, 300}), "h");
  holder.destroy();
  EXPECT_EQ(hearers(), "x");
}

TEST_F(Touch, CarriesItsStartAndIsCancelledByASuspend) {
  Rectangle& node = square(stage());
  TouchEvent last;
  node.on_touch(node, [&](const TouchEvent& touch) {
    node.take_focus();
    last = touch;
    return true;
  });
  touch(TouchPhase::began, {10, 10});
  advance(500ms);
  touch(TouchPhase::moved, {200, 300});
  // No finger is lifted: the suspend itself ends the touch, with the last position known.
  suspend(1s);
  EXPECT_EQ(last.phase, TouchPhase::cancelled);
  EXPECT_EQ(last.start, Point(10, 10));
  EXPECT_EQ(last.position, Point(200, 300));
  EXPECT_EQ(last.time, 500ms);
}

TEST_F(Touch, ANewFingerCancelsTheLastAndCodeMayTouchAHiddenNode) {
  Rectangle& node = square(stage());
  std::vector<TouchPhase> phases;
  node.on_touch(node, [&](const TouchEvent& touch) {
    phases.push_back(touch.phase);
    return true;
  });
  touch(TouchPhase::began, {10, 10});
  touch(TouchPhase::began, {20, 20});
  node.visible = false;
  // Sent directly, the touch reaches the hidden node, whereas the ordinary one after it adds no
  // further phase.
  EXPECT_TRUE(node.send_touch({.phase = TouchPhase::ended, .position = {20, 20}}));
  touch(TouchPhase::ended, {20, 20});

  using enum TouchPhase;
  EXPECT_THAT(phases, testing::ElementsAre(began, cancelled, began, ended));
}

TEST_F(Touch, KeyListenersRunInOrderUntilOneConsumesAndLateOnesWait) {
  const auto hear = [this](char letter, bool consumes) {
    stage().listen<KeyEvent>([=, this](const KeyEvent&) {
      heard += letter;
      return consumes;
    });
  };
  hear('a', false);
  // The new listener is added while the key is being handed round, so it misses "down" and
  // consumes "up". The second one added during "up" waits in turn, which leaves "aab".
  stage().listen<KeyEvent>([&](const KeyEvent&) { hear('b', true); });
  EXPECT_FALSE(engine().key("back", KeyPhase::down));
  EXPECT_TRUE(engine().key("back", KeyPhase::up));
  EXPECT_EQ(heard, "aab");
}

}  // namespace
}  // namespace quillbee::tests
