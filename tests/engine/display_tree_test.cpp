/*
 * Tests the display tree: how places pass through nested groups, how children are ordered and
 * moved, and above all what happens when callbacks destroy things. Destroying a node takes its
 * children, timers and listeners with it, and the tests compare stats() before and after to see
 * that nothing stays. Two tables arm one kind of callback after another and let it destroy its
 * owner; a node must stay in memory until its handler has returned, whereas a module is gone at
 * once.
 */
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "support/engine_test.h"

namespace quillbee::tests {
namespace {

using testing::ElementsAre;
using DisplayTree = EngineTest;

// Rotation brings small rounding errors, so points are compared with a tolerance.
MATCHER_P(IsNear, expected, "") { return distance(arg, expected) < 1e-6; }

TEST_F(DisplayTree, PositionsPassThroughRotationMirroringAndHiddenParents) {
  Group& outer = stage().add_group({.position = Point{100, 100}, .rotation = 90, .visible = false});
  Group& inner = outer.add_group({.position = Point{10, 0}});
  inner.scale = {-2, 1};
  auto& box = inner.add<Rectangle>(Size{20, 10});
  box.place({.position = Point{5, 0}, .anchor = anchors::top_left});

  // The box's place (5, 0) becomes (-10, 0) by the scale and (0, 0) by the inner offset, which is
  // the outer group's own (100, 100).
  EXPECT_THAT(box.content_position(), IsNear(Point(100, 100)));
  // Without an argument this gives the centre, (15, 5) in the inner group. The scale makes it
  // (-30, 5), the offset (-20, 5), the quarter turn (-5, -20), and the outer position (95, 80).
  EXPECT_THAT(box.local_to_content(), IsNear(Point(95, 80)));
  EXPECT_THAT(box.content_to_local({95, 80}), IsNear(Point(0, 0)));
}

TEST_F(DisplayTree, AGroupIsAnchoredByAllThatItHolds) {
  Group& group = stage().add_group({.position = Point{200, 200}, .anchor = anchors::bottom_right});
  group.anchor_children = true;
  auto& first = group.add<Rectangle>(Size{40, 20});
  // The group's bottom right corner is put at (200, 200). The child reaches 20 across and 10 down
  // from its centre, which therefore lies at (180, 190).
  EXPECT_THAT(first.local_to_content(), IsNear(Point(180, 190)));

  group.add<Rectangle>(Size{100, 10}).place({.rotation = 90, .visible = false});
  group.add_group({.position = Point{500, 500}});
  // The turned rectangle reaches 50 down, so the child moves up to 150. It counts although it is
  // hidden, but the empty group far away does not.
  EXPECT_THAT(first.local_to_content(), IsNear(Point(180, 150)));
}

TEST_F(DisplayTree, InsertingReordersAndReparentsAndKeepsLocalValues) {
  Group& one = stage().add_group();
  Group& other = stage().add_group({.position = Point{50, 0}});
  Group& a = one.add_group({.position = Point{1, 2}});
  Group& b = one.add_group();
  Group& c = one.add_group();
  a.to_front();
  c.to_back();
  // The list runs from back to front: a, b, c becomes b, c, a and then c, b, a.
  EXPECT_THAT(one.children(), ElementsAre(&c, &b, &a));

  other.insert(a);
  EXPECT_THAT(one.children(), ElementsAre(&c, &b));
  // The local (1, 2) is kept, so the group moves on the screen by the 50 of its new parent.
  EXPECT_EQ(a.content_position(), Point(51, 2));
  // The group would become its own ancestor, so this is refused.
  EXPECT_THROW(a.insert(other), std::logic_error);
}

struct Hooked : Group {
  Hooked(Group& parent, Callback callback) : Group(parent), hook(std::move(callback)) {}
  void on_destroy() override { hook(); }

  Callback hook;
};

TEST_F(DisplayTree, HooksRunOnceFromTheOutsideInEvenWhenTheyDestroyTheirAncestors) {
  const int before = stats().nodes;
  for (const bool outer_first : {true, false}) {
    std::string order;
    auto& outer = stage().add<Hooked>([&] { order += 'o'; });
    auto& middle = outer.add<Hooked>([&] {
      order += 'm';
      // Asks for the destruction of an ancestor from inside a hook. When the outer group started
      // it, this must change nothing; when the middle one did, the outer group's destruction
      // begins here, in the middle of the other.
      outer.destroy();
    });
    middle.add<Hooked>([&] { order += 'i'; });
    outer.add<Hooked>([&] { order += 's'; });
    const Ref<Group> watch = middle;

    (outer_first ? outer : middle).destroy();
    // From the outside the order is outer, middle, inner, sibling. Started at the middle, its hook
    // runs first and destroys the outer group, whose hook and other child follow, and the inner
    // one comes last.
    EXPECT_EQ(order, outer_first ? "omis" : "mosi");
    EXPECT_EQ(stats().nodes, before);
    // A Ref turns false when its node is destroyed, and using it then throws instead of reaching a
    // dead node.
    EXPECT_FALSE(watch);
    EXPECT_THROW(watch->to_front(), std::logic_error);
  }
}

TEST_F(DisplayTree, AConstructorThatThrowsLeavesNothingBehind) {
  struct Broken : Group {
    explicit Broken(Group& parent) : Group(parent) {
      // The nested groups and the timer already exist when the constructor throws. If the timer
      // outlived the failure, it would fail the test in the next frame.
      add_group().add_group().after(0ms, [] { FAIL(); });
      throw std::runtime_error("half built");
    }
  };
  const EngineStats before = stats();
  EXPECT_THROW(stage().add<Broken>(), std::runtime_error);
  advance();
  EXPECT_EQ(stats(), before);
}

// Asks twice to be told when the sound ends, and stops it.
void stop_a_sound_told_twice(const Owner& owner, const Callback& act) {
  Audio& audio = owner.engine().audio;
  const Playback playback = audio.play(audio.load("sounds/lift_open.ogg").value());
  // Both completions are pending when the first one runs, so the second must be dropped if the
  // first has ended the owner.
  playback.on_complete(owner, act);
  playback.on_complete(owner, act);
  playback.stop();
}

TEST_F(DisplayTree, AnyKindOfHandlerMayDestroyItsOwnNode) {
  using Arm = std::function<void(Group&, Callback)>;
  // Some rows hand over act twice, as a start or step hook and again as the completion. The count
  // of one then shows that the destruction in the hook also cancels the completion.
  const std::map<std::string, Arm> kinds = {
      {"timer", [](Group& node, Callback act) { node.every(0ms, act); }},
      {"start hook", [](Group& node, Callback act) { node.animate(node, {.x = 1, .on_start = act}, act); }},
      {"step hook", [](Group& node, Callback act) { node.animate(node, {.on_step = [act](double) { act(); }}, act); }},
      {"button", [](Group& node, Callback act) { node.add<Button>(LabelFaces{}, act).press(); }},
      {"sound", [](Group& node, Callback act) { stop_a_sound_told_twice(node, act); }},
      {"completion", [](Group& node, Callback act) { node.animate(node, {.x = 1, .time = 0ms}, act); }},
      {"frame", [](Group& node, Callback act) { node.each_frame(act); }},
      {"key", [](Group& node, Callback act) { node.listen<KeyEvent>([act](const KeyEvent&) { act(); }); }},
      {"alert",
       [this](Group& node, Callback act) {
         engine().show_alert(node, {.buttons = {"OK"}}, [act](AlertAnswer) { act(); });
         answer_alert(1);
       }},
      {"request",
       [](Group& node, Callback act) {
         node.engine().http.get(node, {.url = "https://ads.maker.invalid/"}, [act](const HttpResponse&) { act(); });
       }},
      {"plugin event",
       [this](Group& node, Callback act) {
         node.listen<PluginEvent>([act](const PluginEvent&) { act(); });
         plugins().report({{"name", "AdmobEvent"}});
       }},
      {"scroll", [](Group& node, Callback act) { node.add<ScrollView>(ScrollOptions{}).scroll_to(-10, 0ms, act); }},
      {"touch",
       [](Group& node, Callback act) {
         // Focus is taken before act, so that the node is destroyed while it still holds it.
         node.add<Rectangle>(Size{100, 100}).on_touch(node, [&node, act](const TouchEvent&) {
           node.take_focus();
           act();
           return false;
         });
       }},
  };
  const EngineStats before = stats();
  for (const auto& [kind, arm] : kinds) {
    int calls = 0;
    Group& owner = stage().add_group();
    Group& node = owner.add_group();
    // Lets the handler ask whether the node's memory still exists after the node has been
    // destroyed.
    const Lifetime memory = node.lifetime();
    arm(node, [&] {
      ++calls;
      // Destroys the parent, so the node goes as part of a larger branch and not by a call of its
      // own.
      owner.destroy();
      ASSERT_TRUE(memory.in_memory()) << "freed under its handler";
      // The rest of a handler may still use its node, so writing here must do no harm. A timer set
      // on a destroyed node must not fire, or the count would reach 2.
      node.position.x = 5;
      node.add_group().after(0ms, [&] { ++calls; });
    });
    // Each row gets the same tap, key and second of time; a row that does not listen for one of
    // them ignores it.
    tap({0, 0});
    key("back");
    advance(1s);
    EXPECT_EQ(calls, 1) << kind;
    // Equal counts show that the handler's kind left nothing running, even though a group was
    // added after the destruction.
    EXPECT_EQ(stats(), before) << kind;
  }
}

// A module is freed at once, not late, so nothing may touch it once its own callback has ended it.
TEST_F(DisplayTree, AModuleMayEndItselfFromAnyOfItsCallbacks) {
  using Arm = std::function<void(Owner&, Callback)>;
  const std::map<std::string, Arm> kinds = {
      {"timer", [](Owner& module, Callback act) { module.every(0ms, act); }},
      {"transition",
       [this](Owner& module, Callback act) {
         // Start hook and completion share one callback, and a second transition waits behind
         // them, so three calls could come but one may.
         module.animate(stage(), {.time = 0ms, .on_start = act}, act);
         module.animate(stage(), {.time = 0ms}, act);
       }},
      {"frame", [](Owner& module, Callback act) { module.each_frame(act); }},
      {"key", [](Owner& module, Callback act) { module.listen<KeyEvent>([act](const KeyEvent&) { act(); }); }},
      {"request",
       [](Owner& module, Callback act) {
         // Two requests are open at once; the answer to the second must find no one to call.
         for (int twice = 0; twice < 2; ++twice) {
           module.engine().http.get(module, {.url = "https://ads.maker.invalid/"}, [act](const auto&) { act(); });
         }
       }},
      {"sound", [](Owner& module, Callback act) { stop_a_sound_told_twice(module, act); }},
      {"alert",
       [this](Owner& module, Callback act) {
         engine().show_alert(module, {.buttons = {"OK"}}, [act](AlertAnswer) { act(); });
         answer_alert(1);
       }},
  };
  const EngineStats before = stats();
  for (const auto& [kind, arm] : kinds) {
    int calls = 0;
    auto module = std::make_unique<Owner>(engine());
    arm(*module, [&] {
      ++calls;
      // Deletes the module while one of its own handlers is still on the stack. Whatever runs the
      // handlers must not look at the module again after this call.
      module.reset();
    });
    key("back");
    advance(1s);
    EXPECT_EQ(calls, 1) << kind;
    EXPECT_EQ(stats(), before) << kind;
  }
}

TEST_F(DisplayTree, AnErrorEndsOnlyItsOwnCallback) {
  // Announces the error beforehand, since this test causes it on purpose.
  expect_error("broken");
  bool went_on = false;
  stage().after(0ms, [] { throw std::runtime_error("broken"); });
  // Due in the same frame as the timer that throws and set after it, so it runs only if the error
  // is caught around each single callback.
  stage().after(0ms, [&] { went_on = true; });
  advance();
  EXPECT_TRUE(went_on);
}

}  // namespace
}  // namespace quillbee::tests
