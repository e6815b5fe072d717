/*
 * Follows scene changes through a diary, in which each DiaryScene notes its hooks, and through
 * screenshots and engine counts. The fixture registers the scenes "one" and "two" and brings up
 * "one" before a test begins. A touch asks for "two"; the old scene is destroyed before the new
 * one is built, and "did show" comes when the fade is over. HastyScene puts this order under
 * strain by destroying itself inside a hook.
 */
#include "support/engine_test.h"

namespace quillbee::tests {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

// Red as the first scene and blue as any later one; a touch leads to "two".
class DiaryScene : public Group, public Scene {
 public:
  // The manager's current name must already be that of the new scene while it is being built,
  // since the scene learns its own name here. The diary is kept by reference and has to outlive
  // the scene.
  DiaryScene(Group& parent, Diary& diary) : Group(parent), diary_(diary), name_(engine().scenes.current_name()) {
    const std::string& previous = engine().scenes.previous_name();
    write("built after '" + previous + "'");
    add<Rectangle>(engine().screen.whole, previous.empty() ? colors::red : Color{0, 0, 1});
    on_touch(*this, [this](const TouchEvent&) {
      // A refused request leaves no entry, so the diary tells which ones were taken.
      if (engine().scenes.change("two", SceneEffect::cross_fade, 100ms)) write("asked");
      return true;
    });
  }

  void will_show() override { write("will show"); }
  void did_show() override { write("did show"); }
  void will_hide() override { write("will hide"); }

 private:
  void on_destroy() override { write("destroyed"); }
  void write(const std::string& what) { diary_.push_back(name_ + " " + what); }

  Diary& diary_;
  std::string name_;
};

// Destroys itself in one of its phases, and asks for "one" in the same breath.
struct Hasty {
  std::string phase;
};

class HastyScene : public Group, public Scene {
 public:
  HastyScene(Group& parent, const Hasty& hasty) : Group(parent), phase_(hasty.phase) {
    add<Rectangle>(engine().screen.whole, colors::white);
  }

  void will_show() override { leave_in("will show"); }
  void did_show() override { leave_in("did show"); }
  void will_hide() override { leave_in("will hide"); }

 private:
  // The hook's name is compared with the chosen one, so the scene leaves in a single phase. The
  // request follows destroy() directly, before the hook returns.
  void leave_in(const std::string& phase) {
    if (phase != phase_) return;
    destroy();
    engine().scenes.change("one", SceneEffect::cross_fade, 100ms);
  }

  std::string phase_;
};

class Scenes : public EngineTest {
 protected:
  Scenes() {
    engine().scenes.add<DiaryScene>("one", diary);
    engine().scenes.add<DiaryScene>("two", diary);
    engine().scenes.change("one", SceneEffect::none, 0ms);
    advance();
    // The entries of the first change are dropped, so that a test sees just its own.
    diary.clear();
  }

  Diary diary;
};

TEST_F(Scenes, TheOldOneIsGoneBeforeTheNewOneIsBuiltAndASecondRequestIsIgnored) {
  const EngineStats before = stats();
  tap({10, 10});
  EXPECT_THAT(diary,
              ElementsAre("one asked", "one will hide", "one destroyed", "two built after 'one'", "two will show"));
  advance(100ms);
  EXPECT_EQ(diary.back(), "two did show");
  // "two" is the same class as "one" and holds the same parts, so equal counts mean that nothing
  // of the old scene remains.
  EXPECT_EQ(stats(), before);
  EXPECT_THROW(engine().scenes.change("three", SceneEffect::none, 0ms), std::invalid_argument);
}

TEST_F(Scenes, TheFadeStartsFromTheOldPictureAndNeverDims) {
  touch(TouchPhase::began, {10, 10});
  // At 0, 50 and 100 ms of the fade, red falls from 255 through 128 to 0 while blue takes up the
  // rest. Their sum stays at 255; fading through black would show up as a dip halfway.
  for (const int red : {255, 128, 0}) {
    const Bitmap picture = screenshot();
    EXPECT_NEAR(picture.pixels[0], red, 2);
    EXPECT_NEAR(picture.pixels[2], 255 - red, 2);
    advance(50ms);
  }
}

TEST_F(Scenes, APhaseMayDestroyItsOwnScene) {
  const EngineStats before = stats();
  const std::array<Hasty, 3> scenes{{{"will show"}, {"did show"}, {"will hide"}}};
  for (const Hasty& hasty : scenes) {
    const std::string& phase = hasty.phase;
    // Each scene is registered under the name of the phase in which it leaves.
    engine().scenes.add<HastyScene>(phase, hasty);
    diary.clear();
    ASSERT_TRUE(engine().scenes.change(phase, SceneEffect::cross_fade, 100ms)) << phase;
    // For "did show" these 200 ms hold two changes of 100 ms: the one to the scene and the one it
    // asks for itself.
    advance(200ms);
    // Only from "did show" is the scene's own request taken: the others come while a change is under way.
    if (phase != "did show") EXPECT_TRUE(engine().scenes.change("one", SceneEffect::cross_fade, 100ms)) << phase;
    advance(200ms);
    EXPECT_THAT(diary, testing::Contains("one built after '" + phase + "'")) << phase;
    EXPECT_EQ(engine().scenes.current_name(), "one");
    EXPECT_EQ(stats(), before) << phase;
  }
}

}  // namespace
}  // namespace quillbee::tests
