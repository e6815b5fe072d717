/*
 * Lets the player carry a breathing mask from the assistant's hand to the patient's mouth. The
 * mask follows the finger and glides back when let go, but once it enters the circle around the
 * mouth it fits itself to the face. That brings in the respirator, whose button starts the
 * breathing sound and wins the step.
 */
#include "wards/2_alergycrush/respirator_step.h"

#include "wards/2_alergycrush/images.h"
#include "wards/common/drag.h"

namespace quillbee::wards {
namespace {

// The middle of the cup; the rest of the picture is hose.
constexpr Point cup_anchor{0.12, 0.5};
// Any further and the end of the hose would show.
constexpr double leftmost_x = Screen::centre.x - 80;
constexpr Point resp_mask_pos{263, 314};
// Fits the cup to each patient's face.
constexpr std::array<Point, 8> mask_offsets{{{0, 0}, {-2, 0}, {-6, 0}, {-2, 0}, {-9, 0}, {-9, 3}, {-3, 1}, {-5, 0}}};

}  // namespace

RespiratorStep::RespiratorStep(Group& parent, hub::Context& hub)
    : Step(parent, hub,
           {.department = hub::Department::allergycrush, .number = 1, .dim_delay = 4500ms, .show_delay = 5000ms}),
      respirator_(layers_.tools.add<Respirator>(context())) {
  add_backdrop("images/bg1.png");
  place_patient();
  respirator_.place({.position = Point{screen_.right - 100, screen_.bottom - 80}, .visible = false});

  // Anchored at the cup, so every position given to the mask is where the middle of the cup goes,
  // and the test against the mouth measures from there.
  resp_mask_ = &layers_.middle.add_image(allergy_image("respirator.png"), {396, 111}, {.anchor = cup_anchor});
  make_draggable(*resp_mask_, {.on_grab = [this](Point finger) { pick_up(finger); },
                               .on_move = [this](Point finger) { drag_to(finger); },
                               .on_release = [this](Point) { let_go(); }});
  assistant_hand_ = &layers_.middle.add<core::AssistantHand>(context());
  assistant_hand_->position = Screen::centre + Point{214, 170};
  assistant_hand_->pickup(*resp_mask_, {.offset = {0, 25}});
  assistant_hand_->show(true);
  add_hud();
}

void RespiratorStep::place_patient() {
  const Point bed = Screen::centre + Point{0, 30};
  layers_.back.add_image("images/bed.png", {256, 401}, {.position = bed});

  hub::Character& patient = add_patient({.position = bed + Point{0, 150}, .scale = 0.7});
  patient.add_allergy();
  patient.mouth_expression(hub::Expression::sad);
  mouth_circle_ = drop_circle(patient.mouth_1_sad(), {}, 50);
}

void RespiratorStep::pick_up(Point finger) {
  // The mask returns to the layer first, as the finger's position is meant for that layer.
  layers_.middle.insert(*resp_mask_);
  resp_mask_->position = finger;
  assistant_hand_->show(false);
  // Without this a mask caught on its way back would be pulled by both the glide and the finger.
  cancel_transition("return_mask");
  sounds_.buttonSound();
}

// The mask puts itself on as soon as it nears the mouth, with the finger still down.
void RespiratorStep::drag_to(Point finger) {
  // Beyond the limit x keeps its last value while y goes on following, so the mask slides up and
  // down along an invisible wall.
  if (finger.x > leftmost_x) resp_mask_->position.x = finger.x;
  resp_mask_->position.y = finger.y;
  if (mouth_circle_.contains(resp_mask_->position)) put_on();
}

void RespiratorStep::let_go() {
  assistant_hand_->show(true);
  // The transition is named so that pick_up() can cancel it.
  animate("return_mask", *resp_mask_, {.position = resp_mask_pos, .time = 1000ms, .easing = Easing::out_sine});
}

void RespiratorStep::put_on() {
  // Dragging ends first: a further move inside the circle would call put_on() again, and a release
  // would start the way back.
  make_undraggable(*resp_mask_);
  // For the sixth patient the offset of (-9, 3) puts the cup 9 left of and 28 below the centre of
  // the circle.
  const Point on_face = mouth_circle_.centre + Point{0, 25} + for_patient(mask_offsets);
  animate(*resp_mask_, {.position = on_face, .time = 500ms, .easing = Easing::out_sine}, [this] {
    sounds_.play_sound("alergy_mask_snap");
    bring_respirator();
  });
}

void RespiratorStep::bring_respirator() {
  // The screen is taller than wide, so this is well beyond its right edge.
  const double start_x = screen_.bottom + 200;
  respirator_.visible = true;
  // The tween runs from start_x to the place set in the constructor, and the button is offered
  // only on arrival.
  animate(respirator_, {.x = start_x, .time = 1000ms, .easing = Easing::in_out_sine, .mode = TweenMode::from},
          [this] { respirator_.offer_button([this] { breathe(); }); });
  after(600ms, [this] { sounds_.play_sound("board_whoosh"); });
}

void RespiratorStep::breathe() {
  // The loop has no end of its own; the handle is kept so that on_destroy() can fade it out.
  resp_loop_ = sounds_.play_sound("respirator_loop", {.loops = forever});
  win();
}

}  // namespace quillbee::wards
