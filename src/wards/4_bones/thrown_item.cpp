/*
 * Wraps a picture and a weightless sensor body into one item that can be flown repeatedly.
 * Contacts reach the owner's callback only while the item is visible, not picked and has met
 * something in this flight. A single timer holds whatever is to happen at the end, so booking a
 * new ending or a new flight replaces the old one.
 */
#include "wards/4_bones/thrown_item.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "wards/4_bones/images.h"

namespace quillbee::wards {
namespace {

constexpr double parking_y = 1000;

}  // namespace

ThrownItem::ThrownItem(Group& parent, PhysicsWorld& world, ItemKind kind, Collision collision)
    : Group(parent), type(kind) {
  add_look();
  body_ = world.add_body(*this, {.shape = Circle{.radius = 14},
                                 .density = 0,
                                 .friction = 0,
                                 .bounce = 0,
                                 .sensor = true,
                                 .gravity_scale = bomb() ? 0.9 : 1});
  body_->on_contact(*this, [this, collision = std::move(collision)](const Contact& contact) {
    // An item that is thrown again at once still hears of the end of its last flight's contact.
    if (contact.phase == Contact::Phase::began) met_anything_ = true;
    if (met_anything_ && visible && !picked) collision(*this, contact.other);
  });
}

void ThrownItem::add_look() {
  if (bomb()) return add_sprite(bones_image("bomb.png"), {.position = Point{8, -2}}).play();
  const Size image_size = type == ItemKind::gold4 ? Size{35, 35} : Size{40, 34};
  // The kinds count from 0 and the files from 1, so gold1 loads gold1.png.
  add_image(bones_image(fmt::format("gold{}.png", static_cast<int>(type) + 1)), image_size);
}

void ThrownItem::reset(const Throw& flight) {
  // Without this, the move that park has booked could pull the item down to parking_y in its new
  // flight.
  ending_.cancel();
  picked = met_anything_ = false;
  place({.position = flight.start, .rotation = engine().random.between(1, 360), .visible = true});
  body_->set_spin(engine().random.between(60, 120));
  body_->set_velocity(flight.velocity);
}

void ThrownItem::kick(Point blast) { body_->apply_force(kick_force(position, blast), blast); }

void ThrownItem::end_after(Millis delay, Callback ending) {
  ending_.cancel();
  ending_ = after(delay, std::move(ending));
}

void ThrownItem::park() {
  visible = false;
  body_->set_velocity({});
  // Goes through the shared timer, so it also replaces the ending that a kick has booked.
  end_after(0ms, [this] { position.y = parking_y; });
}

}  // namespace quillbee::wards
