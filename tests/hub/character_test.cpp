/*
 * Builds the hub's characters on a test stage and checks them by the pictures shown, their depths,
 * the sounds heard and the engine counts. A puppet has two heads: the usual one, with its eyes and
 * expressions, and one with the mouth wide open that replaces it. Several tests therefore change
 * heads while something else, such as a blink, is under way. Gloves pass through the hub's left
 * and right slots, which the tests fill before asking a character to put them on.
 */
#include "hub/characters/character.h"

#include <set>

#include "hub/characters/character_mouth.h"
#include "hub_parts_test.h"

namespace quillbee::hub {
namespace {

class CharacterTest : public tests::HubPartsTest {
 protected:
  Character& build(int id) {
    auto& character = stage().add<Character>(hub_, CharacterParams{.id = id});
    character.position = {160, 400};
    return character;
  }
  // For any character but the first, whose files have names of their own.
  bool eyes_open() const { return shows("eyes_1.png") && !shows("eyes_1_closed"); }
};

// The fixture fails on every picture that is missing.
TEST_F(CharacterTest, EveryPuppetHasAllItsPicturesAndLeavesNothingBehind) {
  const EngineStats before = stats();
  for (int id = 1; id <= 10; ++id) {
    // Bodies count from 1. The comparison is made by std::cmp_less_equal because one side is
    // signed and the other is a size.
    for (int body = 1; std::cmp_less_equal(body, get_patient_data(id)->body.image.size()); ++body) {
      Character& character = *new_character(stage(), hub_, {.id = id, .body_id = body, .controls = true});
      EXPECT_EQ(character.body_id, body);
      for (const auto face : {Expression::smile, Expression::sad, Expression::semisad})
        character.mouth_expression(face);
      character.open_eyes(false, true);
      // The eyes are shut once with each head, as the two have pictures of their own.
      character.open_mouth(true);
      character.open_eyes(false, true);
      // This gives 1 to 5 and never 0: id 4 gets glove 5 and id 5 gets glove 1. Both hands are
      // filled because a single glove is not put on.
      hub_.left_glove = hub_.right_glove = static_cast<Glove>(1 + (id % 5));
      for (const auto add : {&Character::add_handgloves, &Character::add_allergy, &Character::add_snot,
                             &Character::add_backpack, &Character::add_helmet, &Character::add_rope,
                             &Character::add_head_bandage, &Character::add_needle_mark, &Character::init_particles}) {
        (character.*add)();
      }
      character.add_hand_bandage(1);
      character.start_blinking(true);
      character.start_waving(true);
      character.wave();
      character.shake_head(
          2, [] { ADD_FAILURE() << "called back after its end"; }, true);
      // The character goes while blinking, waving and shaking its head, and none of these may call
      // back later.
      character.destroy();
    }
  }
  // The wait outlasts a shake of two loops, so a timer that survived its character would have time
  // to fire.
  advance(1500ms);
  EXPECT_EQ(stats(), before);
}

TEST_F(CharacterTest, AnUnknownBodyIsDrawnAndAnUnknownIdBuildsNothing) {
  EXPECT_EQ(new_character(stage(), hub_, {.id = 11}), nullptr);
  EXPECT_TRUE(nodes().empty());

  std::set<int> drawn;
  // If the three bodies are equally likely, 30 draws miss one of them about once in 64,000 runs.
  for (int i = 0; i < 30; ++i) drawn.insert(new_character(stage(), hub_, {.id = 2, .body_id = 7})->body_id);
  EXPECT_EQ(drawn, (std::set{1, 2, 3}));
}

TEST_F(CharacterTest, ThePointsThatWardsAimAtFollowTheRecordWhateverIsWorn) {
  Character& boy = build(1);
  // A scale of 1 lets the expected points be compared in the record's own units.
  boy.set_scale(1);
  boy.mouth_expression(Expression::sad);
  boy.add_head_bandage();
  EXPECT_EQ(boy.head_1().content_position(), Point(150, 45));
  EXPECT_EQ(boy.mouth_1_sad().content_position(), Point(160, 125));
  EXPECT_EQ(boy.mouth_2().content_position(), Point(155, 104));
}

TEST_F(CharacterTest, OneMouthShowsAtATime) {
  Character& girl = build(2);
  girl.add_chickenpox();
  girl.open_mouth(true);
  EXPECT_EQ(images("tooth").size(), 16);
  // The spots belong to the usual head and vanish with it; they return below when an expression
  // closes the mouth.
  EXPECT_FALSE(shows("head_1") || shows("chickenpox") || shows("mouth_open"));

  // The cast holds because the open mouth is up at this point.
  auto& mouth = static_cast<CharacterMouth&>(girl.mouth_2());
  mouth.set_teeth(ToothType::black);
  mouth.set_tooth(3);
  // The teeth run from 1 to 16, so 17 adds nothing and the black one at 3 stays alone.
  mouth.set_tooth(17);
  EXPECT_EQ(images("tooth").size(), 1);

  girl.open_mouth(true, OpenMouth::smile);
  EXPECT_TRUE(shows("mouth_open") && !shows("c_mouth"));

  girl.mouth_expression(Expression::sad);
  girl.mouth_expression(Expression::smile);
  ASSERT_EQ(images("mouth_").size(), 1);
  EXPECT_TRUE(shows("mouth_1_smile"));
  EXPECT_EQ(images("chickenpox").size(), 5);
}

TEST_F(CharacterTest, ADoctorIgnoresWhatOnlyPatientsCanDo) {
  Character& doctor = build(10);
  const size_t parts = nodes().size();
  // Both gloves are given, so a missing one cannot be the reason that nothing is added.
  hub_.left_glove = hub_.right_glove = Glove::red;
  doctor.open_mouth(true);
  doctor.mouth_expression(Expression::sad);
  doctor.add_chickenpox();
  doctor.add_handgloves();
  EXPECT_EQ(nodes().size(), parts);
  EXPECT_TRUE(shows("mouth_1.png"));
}

TEST_F(CharacterTest, BlinksByItselfUntilStopped) {
  Character& girl = build(2);
  // Equal bounds leave no room for chance: the eyes shut after one second and again about a second
  // after reopening.
  girl.start_blinking(true, 1000ms, 1000ms);
  advance(1100ms);
  EXPECT_FALSE(eyes_open());
  advance(200ms);
  EXPECT_TRUE(eyes_open());
  advance(800ms);
  // Stopped in mid-blink, the eyes stay shut; stopping does not open them.
  girl.start_blinking(false);
  advance(3s);
  EXPECT_FALSE(eyes_open());
  EXPECT_EQ(times_heard("blink_eye"), 2);
}

TEST_F(CharacterTest, AMouthOpenedDuringABlinkDoesNotLeaveTheOtherHeadAsleep) {
  Character& girl = build(2);
  girl.blink_eyes();
  // The heads change while the eyes are shut, so the reopening has to reach the hidden head too.
  girl.open_mouth(true);
  advance(300ms);
  girl.open_mouth(false);
  EXPECT_TRUE(eyes_open());
}

TEST_F(CharacterTest, TouchedEyesShutThenBlinkOnceMoreAndGoOnBlinking) {
  build(2).start_blinking(true);
  const Point eyes = images("eyes_1.png").at(0).position;
  touch(TouchPhase::began, eyes);
  advance(50ms);
  // The finger is lifted away from the eyes, and the release must count all the same.
  touch(TouchPhase::ended, {0, 0});
  // Measured from the release, the eyes are shut at 100 ms, open at 200, shut again at 400 and
  // open at 600.
  for (const auto& [wait, open] : {std::pair{100ms, false}, {100ms, true}, {200ms, false}, {200ms, true}}) {
    advance(wait);
    EXPECT_EQ(eyes_open(), open) << now().count();
  }
  EXPECT_TRUE(advance_until([&] { return !eyes_open(); }, 6s));
}

TEST_F(CharacterTest, TheFirstShakeFixesTheLoopsAndALaterOneOnlyReplacesTheCallback) {
  Character& boy = build(4);
  const Point head = boy.head_1().content_position();
  std::string calls;
  boy.shake_head(2, [&] { calls += 'a'; });
  advance(100ms);
  EXPECT_NE(boy.head_1().content_position(), head);
  // The shake under way keeps its timing and its single sound, but 'a' is forgotten in favour of
  // 'b'.
  boy.shake_head(2, [&] { calls += 'b'; });
  advance(1050ms);
  EXPECT_EQ(calls, "b");
  EXPECT_EQ(times_heard("no"), 1);
  EXPECT_LT(distance(boy.head_1().content_position(), head), 0.001);

  // Five loops are asked for, yet the shake ends in the time of the first two.
  boy.shake_head(5, [&] { calls += 'c'; });
  advance(1150ms);
  EXPECT_EQ(calls, "bc");
}

TEST_F(CharacterTest, TheRescuerTurnsRedUnderHisHelmetAndCalmsDown) {
  Character& rescuer = build(9);
  rescuer.add_helmet();
  rescuer.open_eyes(false);
  EXPECT_GT(depth_of("helmet"), depth_of("eyes_1_closed"));
  rescuer.open_eyes(true);

  bool calm = false;
  rescuer.swear([&] { calm = true; });
  // The red head takes the place of the usual one instead of covering it, and has to slip in
  // beneath the eyes and the helmet.
  ASSERT_EQ(images("head_1").size(), 1);
  EXPECT_LT(depth_of("c0_head_1"), depth_of("eyes_1"));
  EXPECT_LT(depth_of("eyes_1"), depth_of("helmet"));
  advance(1150ms);
  // The leading slash keeps the red "c0_head_1" from matching as the usual head.
  EXPECT_TRUE(calm && shows("/head_1.png") && !shows("c0_head"));
  EXPECT_EQ(times_heard("no"), 0);
}

TEST_F(CharacterTest, GlovesGoOnOnlyAsAPairAndStayOverTheHands) {
  Character& girl = build(2);
  hub_.left_glove = Glove::orange;
  girl.add_handgloves();
  EXPECT_FALSE(shows("gloves"));
  // A glove without its partner stays in the hub, while a pair is used up.
  EXPECT_TRUE(hub_.left_glove);

  hub_.right_glove = Glove::white;
  girl.add_handgloves();
  EXPECT_FALSE(hub_.left_glove || hub_.right_glove);
  EXPECT_EQ(images("exit_orange").at(0).node->scale, Point(1.28, 1.28));
  // The negative x scale mirrors the picture for the other hand.
  EXPECT_EQ(images("exit_white").at(0).node->scale, Point(-1.28, 1.28));
  girl.blink_eyes();
  // The depth is checked after a blink, since changing pictures must not bring the arm above the
  // glove.
  EXPECT_GT(depth_of("exit_orange"), depth_of("arm_right"));
}

TEST_F(CharacterTest, CriesUntilHushed) {
  Character& girl = build(2);
  girl.cry(true);
  advance(500ms);
  // The reference is used again after the hush, so the emitter itself must live on while its tears
  // disappear.
  const Emitter& tears = *engine().particles.find_emitter("QB_E_TEAR_LEFT");
  EXPECT_GT(tears.particle_count(), 0);
  EXPECT_EQ(times_heard("cry_girl"), 1);

  girl.cry(false, true);
  advance(500ms);
  EXPECT_EQ(tears.particle_count(), 0);
  EXPECT_EQ(stats().channels, 0);
}

TEST_F(CharacterTest, ATouchBringsBackTheBubbleUnlessMuted) {
  Character& boy = build(4);
  Group& bubble = stage().add_group({.visible = false});
  boy.dialog_reference = {bubble, [&](bool shown) { bubble.visible = shown; }};
  tap_image("body");
  // A character starts out muted, so the first tap does nothing.
  EXPECT_FALSE(bubble.visible);
  boy.mute(false);
  tap_image("body");
  EXPECT_TRUE(bubble.visible);
}

}  // namespace
}  // namespace quillbee::hub
