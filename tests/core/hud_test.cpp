#include "core/hud/assistant_hand.h"
#include "core/hud/navigation.h"
#include "core/hud/progressbar.h"
#include "core/hud/toggle.h"
#include "support/core_test.h"

namespace quillbee::core {
namespace {

using enum NavigationKey;

class Hud : public tests::CoreTest {
 protected:
  Hud() : CoreTest({.display = {640, 1280}}) {}

  Navigation& add_navigation() {
    return stage().add<Navigation>(
        context, std::vector<NavigationEntry>{{back_button, [this] { ++backs; }}, {next_button, [this] { ++nexts; }}});
  }

  int backs = 0;
  int nexts = 0;
};

TEST_F(Hud, ANavigationButtonActsOnceAfterItsBounce) {
  const Navigation& navigation = add_navigation();
  EXPECT_EQ(navigation.button(back_button).content_bounds(), (Rect{10, 493, 67, 550}));
  EXPECT_EQ(navigation.button(next_button).content_bounds(), (Rect{253, 493, 310, 550}));

  tap({280, 520});
  advance(100ms);
  tap({280, 520});
  navigation.disable_button(next_button);
  EXPECT_EQ(nexts, 0);
  advance(1s);
  EXPECT_EQ(std::pair(backs, nexts), std::pair(0, 1));
  EXPECT_EQ(events().all<SoundEvent>().size(), 1);
  EXPECT_EQ(context.last_button_pressed, "button_next");
  EXPECT_TRUE(navigation.button(next_button).enabled);
}

TEST_F(Hud, DestroyingTheNavigationDropsAPress) {
  Navigation& navigation = add_navigation();
  tap({30, 520});
  advance(300ms);
  navigation.destroy();
  advance(1s);
  EXPECT_EQ(backs, 0);
}

TEST_F(Hud, AToggleFlipsWhenTheFingerComesDown) {
  const ToggleView picture{.image = "images/interface/menu_close_11.png", .size = Size{40, 40}};
  for (const ToggleView& view : {picture, ToggleView{.text = "Music"}}) {
    std::vector<bool> reported;
    const auto report = [&reported](Toggle& flipped) { reported.push_back(flipped.state()); };
    auto& toggle = stage().add<Toggle>(ToggleOptions{.on = view, .off = view, .callback = report});
    touch(TouchPhase::began, {0, 2});
    EXPECT_FALSE(toggle.state());
    touch(TouchPhase::ended, {0, 2});
    toggle.setEnabled(false);
    tap({0, 2});
    toggle.setState(true);
    toggle.setState(true, true);
    EXPECT_THAT(reported, testing::ElementsAre(false, true));
    toggle.destroy();
  }
}

TEST_F(Hud, TheHandFetchesAToolAndCarriesItOutOfView) {
  auto& hand = stage().add<AssistantHand>(context);
  hand.position = {360, 400};
  hand.show(true, {.animate = false});
  Node& tool = stage().add_group({.position = Point{5, 5}}).add<Disc>(10);
  int held = 0;
  hand.pickup(tool, {.animate = true, .callback = [&] { held += 10; }});
  hand.pickup(tool, {.animate = true, .callback = [&] { ++held; }, .offset = {0, 25}});
  advance(500ms - frame_time);
  EXPECT_LT(distance(tool.content_position(), {253, 296}), 15);
  advance();
  EXPECT_EQ(tool.content_position(), Point(253, 296));
  EXPECT_EQ(held, 1);

  hand.show(false);
  advance(500ms);
  EXPECT_GT(tool.content_bounds().left, context.utils.visible().right);
}

TEST_F(Hud, TheProgressbarHangsFromItsTopCentreAndBoundsItsScore) {
  auto& bar = stage().add<Progressbar>(context, 4);
  bar.position = {160, 20};
  EXPECT_EQ(bar.content_bounds(), (Rect{128.5, 20, 191.5, 45}));
  for (const auto& [score, lit] : {std::pair{-3, 0U}, {9, 4U}, {3, 3U}}) {
    EXPECT_EQ(bar.update(score), lit == 4);
    EXPECT_EQ(images("indicator_12").size(), lit);
    EXPECT_EQ(images("indicator_11").size(), 4 - lit);
  }
}

}  // namespace
}  // namespace quillbee::core
