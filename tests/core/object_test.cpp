#include "core/object.h"

#include "core/hud/loading_dots.h"
#include "core/image_definition.h"
#include "support/core_test.h"

namespace quillbee::core {
namespace {

using testing::ElementsAre;
using Objects = tests::CoreTest;

struct Hooked : Object {
  using Object::Object;
  void on_destroy() override { hook(); }
  void on_pause(bool /*paused*/) override { hook(); }

  Callback hook;
};

TEST_F(Objects, DestroyRunsTheHooksOnceAndLeavesNothingRunning) {
  const EngineStats before = stats();
  std::vector<std::string> calls;
  auto& parent = stage().add<Hooked>(context);
  auto& child = parent.add_layer("back").add<Hooked>(context);
  child.hook = [&] { calls.emplace_back("child"); };
  parent.hook = [&] {
    calls.emplace_back(child.alive() && parent.sound_channel().active() ? "parent, whole" : "parent, too late");
    parent.destroy();
  };
  parent.after("twice", 50ms, [&] { calls.emplace_back("overwritten timer"); });
  parent.after("twice", 50ms, [&] { calls.emplace_back("timer"); });
  parent.play_sound("popup", {.loops = forever, .callback = [&] { calls.emplace_back("sound"); }});

  parent.destroy();
  advance(100ms);
  EXPECT_THAT(calls, ElementsAre("parent, whole", "child"));
  EXPECT_EQ(stats(), before);
}

TEST_F(Objects, ADestroyedObjectStartsNothing) {
  const EngineStats before = stats();
  auto& object = stage().add<Hooked>(context);
  int hooks = 0;
  object.hook = [&] { ++hooks; };
  stage().after(0ms, [&] {
    object.destroy();
    object.destroy();
    object.pause(true);
    object.add_group("things", "front");
    object.play_sound("popup");
    object.after("late", 1s, object.hook);
  });
  advance();
  EXPECT_EQ(hooks, 1);
  EXPECT_EQ(stats(), before);
}

TEST_F(Objects, LayersStackInOrderAndAreNeverReplaced) {
  auto& object = stage().add<Object>(context);
  Group& back = object.add_layer("back");
  Group& group = object.add_group("things", "front");
  EXPECT_EQ(&object.add_layer("back"), &back);
  EXPECT_THAT(object.children(), ElementsAre(&back, group.parent()));
  EXPECT_EQ(&object.add_group("things", "back"), &group);
  EXPECT_EQ(group.parent(), &back);
}

TEST_F(Objects, TheEndOfAnOlderSoundLeavesTheNewOneTracked) {
  auto& object = stage().add<Object>(context);
  int ended = 0;
  object.play_sound("popup", {.loops = forever, .callback = [&] { ++ended; }});
  object.fade_sound(100ms);
  EXPECT_TRUE(object.sound_fading());
  const Playback loop = object.play_sound("no", {.loops = forever});
  advance(200ms);
  EXPECT_EQ(ended, 1);
  object.cancel_sound();
  EXPECT_FALSE(loop.active());

  context.sounds.toggleSound(false);
  EXPECT_FALSE(object.play_sound("no").active());
}

TEST_F(Objects, PauseHoldsAllInsideButWhatIgnoresIt) {
  auto& object = stage().add<Hooked>(context);
  int changes = 0;
  object.hook = [&] { ++changes; };
  object.add_layer("back").add<LoadingDots>(context);
  object.ignore_pause(object.add<LoadingDots>(context));
  Group& mover = object.add_group();
  mover.animate(mover, {.x = 10, .time = 200ms});
  const Playback loop = object.play_sound("no", {.loops = forever});

  object.pause(true);
  object.pause(true);
  advance(100ms);
  EXPECT_EQ(std::tuple(changes, mover.position.x, loop.paused()), std::tuple(1, 0, true));
  EXPECT_EQ(std::pair(nodes().at(0).frame.value(), nodes().at(1).frame.value()), std::pair(1, 3));

  object.pause(false);
  advance(200ms);
  EXPECT_EQ(std::tuple(changes, mover.position.x, loop.paused()), std::tuple(2, 10, false));
  EXPECT_GT(nodes().at(0).frame, 1);
}

TEST_F(Objects, PicturesAreBuiltFromDefinitions) {
  using Definition = ImageDefinition;
  add_image(stage(), {.form = Definition::Animation{"cross_v3/loading.png", "cross_v3/loading.json", "loading"}});
  const Figure& fill = add_image(stage(), {.form = Definition::Fill{"cross_v3/loading.png", {40, 20}, {4, 2}},
                                           .placement = {.anchor = anchors::top_left, .scale = 2},
                                           .scale_y = 3});
  advance(100ms);
  EXPECT_EQ(nodes().at(0).frame, 3);
  EXPECT_EQ(fill.content_bounds(), (Rect{0, 0, 80, 60}));
  EXPECT_EQ(dynamic_cast<const Image&>(fill).tiling.value().scale, Point(0.25, 0.5));
}

}  // namespace
}  // namespace quillbee::core
