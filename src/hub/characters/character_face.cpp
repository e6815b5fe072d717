// A character's mouths, eyes and angry face.
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "hub/characters/character.h"
#include "hub/characters/character_mouth.h"
#include "hub/characters/eye.h"
#include "hub/characters/head.h"

namespace quillbee::hub {
namespace {

constexpr Millis blink_time = 200ms;

// An empty result means that the character has no picture for this expression. The normal mouth is
// handled after the switch because its record holds more than the picture, so the part has to be
// taken out of it first.
std::optional<ImagePart> closed_mouth(const CharacterRecord& record, Expression expression) {
  switch (expression) {
    case Expression::smile: return record.mouth_1_smile;
    case Expression::sad: return record.mouth_1_sad;
    case Expression::semisad: return record.mouth_1_semisad;
    case Expression::normal: break;
  }
  return record.mouth_1 ? std::optional(record.mouth_1->part) : std::nullopt;
}

}  // namespace

Image& Character::head_1() const { return head_1_group_->picture(); }

// The sad mouth must have been made already: at() does not create an entry, while mouth_expression
// does so on first use.
Node& Character::mouth_1_sad() const { return *closed_mouths_.at(Expression::sad); }

Node& Character::mouth_2() const {
  if (!mouth_2_) throw std::logic_error("this character cannot open its mouth");
  return *mouth_2_;
}

// The second head is reached only when the first is hidden, and open_mouth hides the first only if
// there is a second.
Head& Character::shown_head() const { return head_1_group_->visible ? *head_1_group_ : *head_2_group_; }

// Without a second head nothing changes. With one, both of its mouths are used unchecked, so they
// must exist whenever that head does.
void Character::open_mouth(bool open, OpenMouth mode) {
  if (!head_2_group_) return;
  head_1_group_->visible = !open;
  head_2_group_->visible = open;
  mouth_2_->visible = mode == OpenMouth::teeth;
  mouth_smile_->visible = mode == OpenMouth::smile;
}

void Character::mouth_expression(Expression expression) {
  // This is looked up before the mouth is closed, so an expression without a picture leaves even
  // an open mouth as it was.
  const auto part = closed_mouth(data, expression);
  if (!part) return;
  open_mouth(false);
  if (!closed_mouths_.contains(expression)) closed_mouths_[expression] = &head_1_group_->add_part(*part);
  for (const auto& [kind, mouth] : closed_mouths_) mouth->visible = kind == expression;
}

void Character::look_at(Node* target) {
  if (!head_2_group_) return;
  for (Eye* pupil : head_2_group_->pupils()) {
    pupil->swap_target(Eye::Follow::target, target);
    // Dropping the target only stops the following, and the pupil would stay turned to where the
    // node last was.
    if (!target) pupil->center_eye();
  }
}

void Character::open_eyes(bool open, bool silent) {
  if (!open && !silent) context().sounds.play_sound("blink_eye");
  shown_head().show_eyes(open);
  raise_arms();
}

// A new blink replaces one still waiting to reopen, and the callback of the replaced one is not
// called.
void Character::blink_eyes(Millis closed_for, Callback callback) {
  reopen_timer_.cancel();
  open_eyes(false);
  reopen_timer_ = after(closed_for, [this, &head = shown_head(), callback = std::move(callback)] {
    head.show_eyes(true);  // the mouth may have opened or closed meanwhile, and this head must not stay asleep
    open_eyes(true);
    if (callback) callback();
  });
}

void Character::start_blinking(bool on, Millis min, Millis max) {
  blink_timer_.cancel();
  // Stopping in the middle of a blink also drops its reopening, so the eyes then stay shut until
  // something calls open_eyes.
  if (!on) return reopen_timer_.cancel();
  blink_timer_ = after(draw_pause(min, max), [this, min, max] {
    blink_eyes();
    // Each round sets up the next one with a freshly drawn pause, so the blinking goes on until it
    // is turned off.
    start_blinking(true, min, max);
  });
}

void Character::touch_eyes(Node& eyes, const TouchEvent& touch) {
  if (touch.began()) {
    eyes.take_focus();
    if (blink_timer_.active()) {
      was_blinking_ = true;
      start_blinking(false);
    }
    eyes_touch_time_ = touch.time;
    open_eyes(false);
  } else if (touch.finished() && eyes.has_focus()) {
    eyes.release_focus();
    blinking_timer_.cancel();
    const Millis held = touch.time - eyes_touch_time_;
    // Even a short tap keeps the eyes shut for 200 ms: held for 50 ms, they wait 150 more; held
    // for 300 ms, the negative rest is raised to zero.
    blinking_timer_ = after(std::max(Millis{}, blink_time - held), [this] { reopen_touched_eyes(); });
  }
}

// A second blink follows 200 ms after the eyes open.
void Character::reopen_touched_eyes() {
  open_eyes(true);
  blinking_timer_ = after(blink_time, [this] { blink_eyes(); });
  if (was_blinking_) start_blinking(true);
}

void Character::tremble(bool on, Millis time) {
  // Closing the eyes must come first, since it is what creates the lids to be shaken. If they have
  // never been closed, stopping finds no lids and returns.
  open_eyes(!on);
  Image* lids = shown_head().eyes_closed();
  if (!lids) return;
  if (on) {
    core::ui_effects::bounce(*lids, {.frames = {{time, 1.05}, {time, 1}}, .loop = true, .x_fixed = true});
  } else {
    core::ui_effects::stop_bounce(*lids);
  }
}

void Character::swear(Callback callback) {
  if (angry_heads_.empty()) {
    for (const char* file : {"c0_head_12.png", "c0_head_13.png", "c0_head_14.png"}) {
      Image& head = head_1_group_->add_image(folder() + file, head_1().size());
      head.effect = Monotone{colors::red};
      angry_heads_.push_back(&head);
    }
  }
  const auto show_only = [this](const Image* shown) {
    head_1().visible = shown == &head_1();
    for (Image* head : angry_heads_) head->visible = head == shown;
  };
  show_only(engine().random.pick(angry_heads_));
  // The angry heads were added after the eyes and would cover them.
  head_1_group_->raise_eyes();

  const auto calm_down = [this, show_only, callback = std::move(callback)] {
    // Without a callback the angry face stays on.
    if (!callback) return;
    show_only(&head_1());
    callback();
  };
  shake_head(2, calm_down, /*silent=*/true);
}

}  // namespace quillbee::hub
