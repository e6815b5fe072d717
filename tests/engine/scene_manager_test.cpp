#include "support/engine_test.h"

namespace quillbee::tests {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

// Red as the first scene and blue as any later one; a touch leads to "two".
class DiaryScene : public Group, public Scene {
 public:
  DiaryScene(Group& parent, Diary& diary) : Group(parent), diary_(diary), name_(engine().scenes.current_name()) {
    const std::string& previous = engine().scenes.previous_name();
    write("built after '" + previous + "'");
    add<Rectangle>(engine().screen.whole, previous.empty() ? colors::red : Color{0, 0, 1});
    on_touch(*this, [this](const TouchEvent&) {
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

class Scenes : public EngineTest {
 protected:
  Scenes() {
    engine().scenes.add<DiaryScene>("one", diary);
    engine().scenes.add<DiaryScene>("two", diary);
    engine().scenes.change("one", SceneEffect::none, 0ms);
    advance();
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
  EXPECT_EQ(stats(), before);
  EXPECT_THROW(engine().scenes.change("three", SceneEffect::none, 0ms), std::invalid_argument);
}

TEST_F(Scenes, TheFadeStartsFromTheOldPictureAndNeverDims) {
  touch(TouchPhase::began, {10, 10});
  for (const int red : {255, 128, 0}) {
    const Bitmap picture = screenshot();
    EXPECT_NEAR(picture.pixels[0], red, 2);
    EXPECT_NEAR(picture.pixels[2], 255 - red, 2);
    advance(50ms);
  }
}

}  // namespace
}  // namespace quillbee::tests
