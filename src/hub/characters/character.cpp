// How a puppet is put together, and what its body does.
#include "hub/characters/character.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "hub/characters/character_controls.h"
#include "hub/characters/character_mouth.h"
#include "hub/characters/head.h"
#include "hub/context.h"

namespace quillbee::hub {
namespace {

// Turns a missing record into an exception, since the character keeps a reference and cannot hold
// null.
const CharacterRecord& record_of(int id) {
  const CharacterRecord* record = get_patient_data(id);
  if (!record) throw std::invalid_argument(fmt::format("there is no character {}", id));
  return *record;
}

// Doctors have two bodies, so a wish for 3 is dropped and one of the two is drawn.
int choose_body(const BodyPart& body, std::optional<int> wished, Random& random) {
  const int variants = static_cast<int>(body.image.size());
  return wished && *wished >= 1 && *wished <= variants ? *wished : random.between(1, variants);
}

// The top right corner leaves the switch for the final return, which also serves a value outside
// the enum.
Point anchor_of(ArmAnchor corner) {
  switch (corner) {
    case ArmAnchor::top_left: return anchors::top_left;
    case ArmAnchor::bottom_left: return anchors::bottom_left;
    case ArmAnchor::bottom_right: return anchors::bottom_right;
    case ArmAnchor::top_right: break;
  }
  return anchors::top_right;
}

}  // namespace

// Looks the id up first, because the constructor would throw where this has to answer null.
Character* new_character(Group& parent, Context& hub, const CharacterParams& params) {
  return get_patient_data(params.id) ? &parent.add<Character>(hub, params) : nullptr;
}

// The id, the record and the body are initialised in the order of their declaration, and each
// needs the one before it. The parts are then laid out in unscaled units, with the scale set last.
Character::Character(Group& parent, Context& hub, const CharacterParams& params)
    : Object(parent, hub.core),
      id(params.id),
      data(record_of(id)),
      body_id(choose_body(data.body, params.body_id, engine().random)),
      hub_(hub),
      back_(add_group()),
      front_(add_group()),
      front_rope_(add_group()) {
  log_("Creating character {} with body {}", id, body_id);
  // Hangs from its top edge at minus its height, which puts the feet on the origin. Variants count
  // from 1, hence the index less one.
  body_ = &front_.add_image(folder() + std::string(data.body.image[body_id - 1]), {data.body.width, data.body.height},
                            {.position = body_top(), .anchor = anchors::top});
  if (data.head_2) add_open_head(*data.head_2);
  head_1_group_ = &add_head(data.head_1.part, data.eyes_1, data.eyes_1_closed);
  mouth_expression(Expression::normal);
  if (const auto& arm = data.arm_left) arm_left_ = &add_arm(arm->part, arm->group, anchor_of(arm->ref));
  if (const auto& arm = data.arm_right) arm_right_ = &add_arm(arm->part, arm->group, anchors::top_left);
  if (params.controls) add_character_controls(*this);
  set_scale(data.scale);
}

std::string Character::folder() const { return fmt::format("images/characters/char_{}/", id); }

Head& Character::add_head(const ImagePart& head, const ImagePart& eyes, const ImagePart& eyes_closed) {
  auto& added = back_.add<Head>(folder(), Head::Parts{head, eyes, eyes_closed}, body_top());
  // Returning true marks the touch as handled, so it does not travel on to the character's own
  // listener.
  added.eyes().on_touch(*this, [this, &added](const TouchEvent& touch) {
    touch_eyes(added.eyes(), touch);
    return true;
  });
  return added;
}

// Runs only for records with an open head. For the doctors the pointers set here stay null, so
// code that uses them must check first.
void Character::add_open_head(const ImagePart& head) {
  head_2_group_ = &add_head(head, data.eyes_2, data.eyes_2_closed);
  // The character starts with its mouth closed, so the other head is the one to be seen.
  head_2_group_->visible = false;
  head_2_group_->add_pupil(data.eyeball_left);
  head_2_group_->add_pupil(data.eyeball_right);

  const Point mouth{data.mouth_2.offset_x, data.mouth_2.offset_y};
  mouth_2_ = &head_2_group_->add<CharacterMouth>();
  mouth_2_->position = mouth;
  mouth_smile_ =
      &head_2_group_->add_image(mouth_file("mouth_open.png"), {58, 30}, {.position = mouth, .visible = false});
}

Image& Character::add_arm(const ImagePart& arm, ArmLayer group, Point arm_anchor) {
  // The offset counts from the body's top: the first patient's left arm, 56 below a top at -241,
  // is pinned at y = -185.
  return arm_layer(group).add_image(folder() + std::string(arm.image), size_of(arm),
                                    {.position = body_top() + offset_of(arm), .anchor = arm_anchor});
}

// The order matters: gloves and plasters come last, or the arms would cover them.
void Character::raise_arms() {
  if (arm_left_) arm_left_->to_front();
  if (arm_right_) arm_right_->to_front();
  for (Node* node : on_arms_) node->to_front();
}

void Character::set_pos(std::optional<double> x, std::optional<double> y) {
  position = {x.value_or(position.x), y.value_or(position.y)};
}

void Character::lay(bool laying) {
  laying_down_ = laying;
  for (Image* part : {body_, arm_left_, arm_right_}) {
    if (part) part->visible = !laying;
  }
}

void Character::wave(int loops) {
  // The arm's image exists exactly when the record has the part, so this check also covers the
  // pointer used below.
  if (!data.arm_left) return;
  const LeftArmPart& arm = *data.arm_left;
  if (!wave_) {
    wave_.emplace(
        *arm_left_,
        core::ui_effects::ShakeOptions{
            .angle = arm.shake_angle, .loops = loops, .reference_offset = {arm.shake_offset_x, arm.shake_offset_y}});
  }
  if (!wave_->running()) wave_->start_shake();
}

// Works as a chain of single timers: each one waves, then calls this again, which draws a fresh
// pause.
void Character::start_waving(bool on, Millis min, Millis max) {
  // Cancelled even when switching on, so that a second call does not run beside the earlier chain.
  wave_timer_.cancel();
  if (!on) return;
  wave_timer_ = after(draw_pause(min, max), [this, min, max] {
    wave();
    start_waving(true, min, max);
  });
}

void Character::shake_head(int loops, Callback callback, bool silent) {
  raise_arms();
  if (!head_shake_) {
    const Point neck{data.head_1.shake_offset_x, data.head_1.shake_offset_y};
    head_shake_.emplace(*head_1_group_,
                        core::ui_effects::ShakeOptions{.angle = 5, .loops = loops, .reference_offset = neck});
  }
  // Set before the check for a running shake; after it, a call made during a shake would lose its
  // callback.
  head_shake_->set_callback(std::move(callback));
  if (head_shake_->running()) return;
  // Comes after that check, so the sound is not repeated in the middle of a shake.
  if (!silent) context().sounds.play_sound("no");
  head_shake_->start_shake();
}

void Character::mute(bool muted) {
  if (muted) return remove_touch_listener();
  on_touch(*this, [this](const TouchEvent& touch) {
    const auto& [dialog, show] = dialog_reference;
    // Only the finger going down counts, and only while a bubble exists but is hidden. Other
    // touches are still taken, without effect.
    if (touch.began() && dialog && !dialog->visible && show) show(true);
    return true;
  });
}

Millis Character::draw_pause(Millis min, Millis max) const {
  // The random range is in whole milliseconds, so fractions in the limits are cut off.
  return Millis(engine().random.between(static_cast<int>(min.count()), static_cast<int>(max.count())));
}

void Character::on_destroy() { engine().particles.clean_up(); }

}  // namespace quillbee::hub
