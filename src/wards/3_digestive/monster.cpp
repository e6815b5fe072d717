/*
 * Builds a monster from a sprite and a physics body, and times its mouth. The body floats it about
 * until eat() destroys that body, after which push() has no effect. The mouth moves on timers, so
 * eat() and close_mouth() return before it has finished.
 */
#include "wards/3_digestive/monster.h"

#include <fmt/format.h>

#include "core/ui_effects.h"
#include "engine/engine.h"
#include "wards/3_digestive/images.h"
#include "wards/common/pop_in.h"

namespace quillbee::wards {

std::string sheet_file(const MonsterKind& kind) {
  return digestive_image(fmt::format("sprites/{0}/{0}_{0}.png", kind.sheet));
}

Monster::Monster(Group& layer, PhysicsWorld& world, const MonsterKind& own_kind, Point at, double cus_scale)
    : Group(layer), kind(own_kind), cus_scale_(cus_scale), sprite_(add_sprite(sheet_file(kind))) {
  place({.position = at, .scale = cus_scale});
  body_ = world.add_body(
      *this, {.shape = Rect::around({}, sprite_.size() * cus_scale), .friction = 0, .fixed_rotation = true});
  // Started first, so that the popping in has the last word on the scale while both run.
  animate_open();
  pop_in(*this, 500ms, Easing::out_bounce);
  after(Millis{engine().random.between(1, 500)}, [this] { sprite_.play("open"); });
}

void Monster::animate_open() {
  // At a cus_scale_ of 0.8 it breathes between 0.75 wide by 0.9 tall and 0.8 both ways, once a
  // second.
  core::ui_effects::bounce(*this, {.frames = {{500ms, {cus_scale_ - 0.05, cus_scale_ + 0.1}, Easing::in_sine},
                                              {500ms, cus_scale_, Easing::out_sine}},
                                   .loop = true});
}

void Monster::eat(Callback callback) {
  body_.destroy();
  after(400ms, [this] { sprite_.play("close"); });
  // Counted from the call, so it comes 200 ms after the mouth begins to close.
  after(600ms, std::move(callback));
}

void Monster::close_mouth() {
  sprite_.play("close");
  after(500ms, [this] { sprite_.play("open"); });
}

void Monster::push(Point velocity) {
  if (body_) body_->set_velocity(velocity);
}

}  // namespace quillbee::wards
