#include "core/lib_particles.h"
#include "core/osd.h"
#include "core/sprite_sheets_def.h"
#include "core/ui/caption_button.h"
#include "core/ui/label.h"
#include "support/core_test.h"

namespace quillbee::core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Decorations = tests::CoreTest;

constexpr const char* face = "images/interface/menu_close_11.png";
constexpr const char* held_face = "images/interface/menu_close_12.png";

TEST_F(Decorations, EachCopyOfAMessagePopsInDriftsAndGoes) {
  const EngineStats before = stats();
  osd::show(engine(), {.text = "+1", .position = {100, 200}, .cnt = 2, .cnt_delay = 400ms});
  advance(2 * frame_time + 300ms);
  ASSERT_EQ(texts("+1").size(), 1);
  EXPECT_NEAR(texts().at(0).position.y, 175, 0.01);
  EXPECT_EQ(texts().at(0).alpha, 1);

  advance(200ms);
  ASSERT_EQ(texts("+1").size(), 2);
  EXPECT_NEAR(texts().at(0).alpha, 0.4, 0.01);
  advance(500ms);
  EXPECT_EQ(stats(), before);
}

TEST_F(Decorations, DestroyEndsShownAndPendingMessages) {
  osd::show(engine(), {.image = face, .fixed = true, .cnt = 3, .cnt_delay = 400ms});
  advance(300ms);
  EXPECT_EQ(nodes().at(0).bounds, Rect::around({}, {100, 100}));
  osd::destroy(engine());
  advance(200ms);
  EXPECT_THAT(nodes(), IsEmpty());
}

TEST_F(Decorations, ACaptionHasAShadowAndUsuallyAnOutline) {
  auto& button = ui::newButton(stage(), {.defaultSrc = face, .default_size = {40, 40}, .text = "Go", .offset = 4});
  button.text("Stop");
  EXPECT_EQ(std::pair(texts().size(), texts("Stop").size()), std::pair(10UL, 10UL));
  EXPECT_EQ(std::pair(texts().front().position, texts().back().position), std::pair(Point(3, 6), Point(0, 4)));

  ui::newButton(stage(), {.defaultSrc = face, .text = "Plain", .outlined = false});
  EXPECT_EQ(texts("Plain").size(), 2);
}

TEST_F(Decorations, AButtonIsReleasedOnceAndOnlyWithinItsBounds) {
  int releases = 0;
  ui::newButton(stage(), {.defaultSrc = face,
                          .default_size = {40, 40},
                          .overSrc = held_face,
                          .over_size = {40, 40},
                          .onRelease = [&](const TouchEvent&) { return ++releases; }});
  touch(TouchPhase::began, {});
  EXPECT_EQ(images("menu_close").at(0).image, held_face);
  touch(TouchPhase::moved, {50, 0});
  EXPECT_EQ(images("menu_close").at(0).image, face);
  touch(TouchPhase::ended, {50, 0});
  EXPECT_EQ(releases, 0);
  tap({});
  tap({});
  EXPECT_EQ(releases, 1);
}

TEST_F(Decorations, AButtonWithOnEventReportsEveryPressAndRelease) {
  std::vector<std::string> heard;
  const auto note = [&](const ui::ButtonEvent& event) {
    heard.push_back(event.id.value() + (event.phase == ui::ButtonEvent::Phase::press ? " down" : " up"));
    return true;
  };
  ui::newButton(stage(), {.defaultSrc = face, .default_size = {40, 40}, .onEvent = note, .id = "a"});
  tap({});
  tap({});
  EXPECT_THAT(heard, ElementsAre("a down", "a up", "a down", "a up"));
}

TEST_F(Decorations, ALabelStaysAlignedWhenItsTextChanges) {
  for (const auto& [align, anchor, x] : {std::tuple{TextAlign::left, anchors::top_left, 10},
                                         {TextAlign::center, anchors::top, 110},
                                         {TextAlign::right, anchors::top_right, 210}}) {
    ui::newLabel(stage(), {.bounds = Rect::at({10, 20}, {200, 50}), .text = "a", .align = align}).text("longer");
    EXPECT_LT(distance(texts("longer").back().bounds.point_at(anchor), {x, 20}), 1e-9) << x;
  }
}

TEST_F(Decorations, EachStarEffectSendsAtItsRateUntilItIsDeleted) {
  for (const auto& [effect, count] : {std::pair{&lib_particles::stars, 15},
                                      {&lib_particles::progress_stars, 50},
                                      {&lib_particles::winning_stars, 15}}) {
    const EngineStats before = stats();
    const Emitter* emitter = effect(engine(), {.x = 160, .y = 240, .play = true});
    advance(300ms);
    EXPECT_EQ(effect(engine(), {.play = true}), emitter);
    advance(700ms);
    EXPECT_EQ(emitter->particle_count(), count);
    EXPECT_EQ(emitter->position, Point(160, 240));
    EXPECT_EQ(effect(engine(), {.destroy = true}), nullptr);
    EXPECT_EQ(stats(), before);
  }
}

TEST_F(Decorations, StarsFollowATargetUntilACallWithoutOne) {
  Group& target = stage().add_group({.position = Point{100, 100}});
  const Emitter* emitter = lib_particles::stars(
      engine(), {.play = true, .one_shot = true, .target = &target, .target_offset = {0, 5}, .emission_rate = 7});
  EXPECT_EQ(std::pair(emitter->position, emitter->particle_count()), std::pair(Point(100, 105), 7));

  lib_particles::stars(engine(), {.properties = [](ParticleType& type) { type.life_time = 0ms; }, .loop = true});
  target.position = {};
  advance();
  EXPECT_EQ(std::tuple(emitter->position, emitter->particle_count(), emitter->loop),
            std::tuple(Point(100, 105), 0, false));
}

TEST_F(Decorations, EverySheetHoldsItsFramesAndAllThatItsSequencesPlay) {
  namespace def = sprite_sheets_def;
  for (const auto& [sheet, sequences, frame_count, sequence_count] :
       {std::tuple{def::getComputerSheetData(engine()), def::getComputerSequences(engine()), 3, 2},
        {def::getBrickBreakerSheetData(engine()), def::getBrickBreakerSequences(engine()), 43, 8},
        {def::getBubblesSheetData(engine()), def::getBubblesSequences(engine()), 5, 2},
        {def::getHelicopterSheetData(engine()), def::getHelicopterSequences(engine()), 6, 1},
        {def::getFireSheetData(engine()), def::getFireSequences(engine()), 18, 2}}) {
    EXPECT_EQ(sheet.frames.size(), frame_count);
    EXPECT_EQ(sequences.size(), sequence_count);
    const Rect whole = Rect::at({}, sheet.sheet_size);
    for (const Rect& frame : sheet.frames) EXPECT_EQ(whole.united(frame), whole);
    for (const Sequence& sequence : sequences) EXPECT_LE(std::ranges::max(sequence.frames), frame_count);
  }
}

}  // namespace
}  // namespace quillbee::core
