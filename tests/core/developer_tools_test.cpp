#include "core/developer/console.h"
#include "core/developer/exports.h"
#include "core/developer/layout_tools.h"
#include "core/developer/memory_watch.h"
#include "core/developer/placeholders.h"
#include "core/tools/text_fitting.h"
#include "core/tools/times.h"
#include "engine/image_codec.h"
#include "support/core_test.h"

namespace quillbee::core {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class DeveloperTools : public tests::CoreTest {
 protected:
  DeveloperTools() : CoreTest({.target = "play", .debug = true, .display = {320, 480}}) {}

  std::string stored(const std::string& file) { return engine().files.read(document(file)).value_or("no file"); }
};

TEST_F(DeveloperTools, TheConsoleScrollsUpAndDropsWhatLeavesItsArea) {
  Console console(engine());
  console.print("too early");
  console.start({.height = 60, .terminal = true});
  for (const char* line : {"one", "two", "three"}) console.print(line);
  stage().add<Rectangle>(Size{9, 9});
  console.print(std::string(50, 'w'));  // wraps, and so pushes "one" out
  EXPECT_EQ(texts().size(), 3);
  EXPECT_EQ(texts().front().text, "> two");
  EXPECT_EQ(nodes().back().bounds.bottom, 480);
  EXPECT_NEAR(texts().front().bounds.bottom, texts().at(1).bounds.top, 1e-9);

  console.start();
  EXPECT_THAT(texts(), IsEmpty());
  console.info();
  EXPECT_EQ(log().front(), "> (1699963200): one");
  EXPECT_EQ(log().size(), 4 + 28);
}

TEST_F(DeveloperTools, TheMeterRemembersASlowFrameForThirtyFrames) {
  Millis time{};
  PerformanceOutput output(engine(), [&time] { return time; });
  const auto after_frames = [&](int count, Millis each) {
    for (int i = 0; i < count; ++i) {
      time += each;
      advance();
    }
    return texts().at(0).text.value();
  };
  EXPECT_EQ(&output.create(), &output.create());
  EXPECT_EQ(after_frames(1, 0ms), "0");
  EXPECT_EQ(after_frames(1, 100ms), "FPS: 10 (min: 10)");
  EXPECT_EQ(after_frames(5, 0ms), "FPS: 10 (min: 10)");
  EXPECT_EQ(after_frames(29, 16.7ms), "FPS: 59 (min: 10)");
  EXPECT_EQ(after_frames(1, 16.7ms), "FPS: 59 (min: 59)");
}

TEST_F(DeveloperTools, TheMemoryBarComesAndGoesWhole) {
  const EngineStats before = stats();
  MemoryWatch watch(engine());
  watch.displayMemUsage();
  watch.displayMemUsage();
  watch.monitorMem();
  advance();
  EXPECT_EQ(texts().size(), 9);
  EXPECT_THAT(texts().at(1).text.value(), MatchesRegex("[0-9]+\\.[0-9]{8}"));
  EXPECT_THAT(log(),
              ElementsAre(MatchesRegex(R"(\| MEM: [0-9.]+ - high: [0-9.]+ \| TEX: [0-9.]+ - high: [0-9.]+ \|)")));

  watch.displayMemUsage(true);
  watch.monitorMem(true);
  EXPECT_FALSE(watch.mem_running());
  EXPECT_EQ(stats(), before);
}

TEST_F(DeveloperTools, TheGridIsNumberedUpToAHundredLines) {
  grid(engine(), {160, 1});
  ASSERT_EQ(texts().size(), 3 + 100);
  EXPECT_EQ(std::pair(texts().at(2).text.value(), texts().at(2).position),
            std::pair(std::string("320"), Point(320, 0)));
}

TEST_F(DeveloperTools, ADraggedObjectTellsWhereItIs) {
  Node& box = stage().add_group({.position = Point{100, 100}}).add<Rectangle>(Size{40, 40});
  show_coords(context, box, "box", {1, 2});
  touch(TouchPhase::began, {110, 110});
  touch(TouchPhase::moved, {140, 150});
  EXPECT_EQ(texts("x: 31").size() + texts("y: 42").size() + texts("id: box").size(), 3);
  touch(TouchPhase::ended, {140, 150});
  EXPECT_EQ(box.position, Point(30, 40));
  EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(DeveloperTools, TapsDrawAPolygonThatIsSavedAsAnOutline) {
  Group& group = stage().add_group({.position = Point{100, 100}});
  const Line& line = create_polygon(context, {.group = &group, .filename = "shape"});
  tap({110, 120});
  tap({150, 160});
  EXPECT_EQ(stored("shape.json"), "[10.0,20.0,50.0,60.0]");
  EXPECT_EQ(draw_outline(group, std::array{10., 20., 50., 60.}).content_bounds(), line.content_bounds());
}

TEST_F(DeveloperTools, EachTouchOnTheStripSavesAPicture) {
  screenshotButton(engine());
  for (const Point place : {Point{10, 10}, Point{10, 60}, Point{300, 40}}) tap(place);
  EXPECT_EQ(measure_image(stored("shots_android_2.jpg")), Size(320, 480));
  EXPECT_EQ(log().back(), "taking screenshot: shots_android_2.jpg");
}

TEST_F(DeveloperTools, PlaceholdersReplaceThemselves) {
  BannerPlaceholder banner(context);
  banner.simulateAds();
  EXPECT_THAT(nodes(), IsEmpty());

  context.tivoro_settings.simulateAds = true;
  banner.simulateAds(true);
  int touches = 0;
  banner.simulateAds(stage(), [&](const TouchEvent&) { return ++touches; });
  tap({160, 25});
  EXPECT_EQ(touches, 2);
  for (const bool shown : {true, true, false}) show_loading(context, shown);
  ASSERT_EQ(nodes().size(), 1);
  EXPECT_EQ(nodes().at(0).bounds, (Rect{-20, 0, 340, 50}));
}

TEST_F(DeveloperTools, TimersAreCountedAndListed) {
  stage().every(
      250ms, [] {}, 3);
  print_timers(context);
  list_timers(engine());
  EXPECT_THAT(log(), Contains("timer count: 1"));
  EXPECT_THAT(log(), Contains("period: 250 ms, remaining: 250 ms, firings left: 3, paused: false"));
}

TEST(SkeletonExport, WritesEachAnimationTheListsAndTheRest) {
  const tests::TemporaryDirectory folder;
  folder.write("cat.json", R"({"bones":[1],"animations":{"nap":{},"run":{"events":[{"name":"step"}]}}})");
  tests::TestDevice device({.documents = folder.path(), .resources = folder.path()});
  const Context context(device.engine(), {});

  EXPECT_FALSE(spine_export_animations(context, "dog.json"));
  EXPECT_TRUE(spine_export_animations(context, "cat.json", "bare.json"));
  EXPECT_EQ(folder.read("anim_run.json"), R"({"events":[{"name":"step"}]})");
  EXPECT_EQ(folder.read("_anim_animation_list.json"), R"(["nap","run"])");
  EXPECT_EQ(folder.read("_anim_animation_events.json"), R"([["run","step"]])");
  EXPECT_EQ(folder.read("bare.json"), R"({"bones":[1]})");
}

TEST_F(DeveloperTools, ATrimmedTextLosesWholeCharactersAndKeepsItsEdge) {
  auto& text = stage().add<Text>("ääääääääääääääää");
  const double right = text.content_bounds().right;
  trim_new_text(text, {.width = 500, .suffix = "!"});
  trim_new_text(text, {.width = text.size().width * 3.5 / 16, .align = TextAlign::right, .suffix = "..."});
  EXPECT_EQ(text.text(), "äää...");
  EXPECT_NEAR(text.content_bounds().right, right, 1e-9);
}

TEST(SmallTools, TimesReadAsOnAClock) {
  EXPECT_EQ(formatTime(59s), "0:00:59");
  EXPECT_EQ(formatTime(26h + 3min + 4s), "26:03:04");
}

}  // namespace
}  // namespace quillbee::core
