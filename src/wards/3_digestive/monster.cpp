#include "wards/3_digestive/monster.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "wards/3_digestive/images.h"

namespace quillbee::wards {

Monster::Monster(Group& layer, PhysicsWorld& world, const MonsterKind& own_kind, Point at, double cus_scale)
    : Group(layer),
      kind(own_kind),
      cus_scale_(cus_scale),
      sprite_(add_sprite(digestive_image(fmt::format("sprites/{0}/{0}_{0}.png", kind.sheet)))) {
  place({.position = at, .scale = cus_scale});
  body_ = world.add_body(
      *this, {.shape = Rect::around({}, sprite_.size() * cus_scale), .friction = 0, .fixed_rotation = true});
  // Started first, so that the popping in has the last word on the scale while both run.
  animate_open();
  animate(*this, {.scale = 0.00001, .time = 500ms, .easing = Easing::out_bounce, .mode = TweenMode::from});
  after(1ms * engine().random.between(1, 500), [this] { sprite_.play("open"); });
}

void Monster::animate_open() {
  const Tween breathe_in{
      .x_scale = cus_scale_ - 0.05, .y_scale = cus_scale_ + 0.1, .time = 500ms, .easing = Easing::in_sine};
  animate(*this, breathe_in, [this] {
    animate(*this, {.scale = cus_scale_, .time = 500ms, .easing = Easing::out_sine}, [this] { animate_open(); });
  });
}

void Monster::eat(Callback callback) {
  body_.destroy();
  after(400ms, [this] { sprite_.play("close"); });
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
