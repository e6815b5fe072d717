#pragma once

#include <functional>

#include "engine/group.h"
#include "engine/physics.h"
#include "wards/4_bones/thrower.h"

namespace quillbee::wards {

enum class ItemKind { gold1, gold2, gold3, gold4, bomb };

// A piece of bone or a coffee bomb. It passes through all that it meets, and is thrown again and again.
class ThrownItem : public Group {
 public:
  // Called when a contact begins and when it ends, until the item is caught or hidden.
  using Collision = std::function<void(ThrownItem& item, const Node& other)>;

  ThrownItem(Group& parent, PhysicsWorld& world, ItemKind kind, Collision collision);

  const ItemKind type;
  bool picked = false;  // caught

  bool bomb() const { return type == ItemKind::bomb; }
  // Begins a new flight, to which nothing of the last one applies.
  void reset(const Throw& flight);
  void kick(Point blast);
  // In place of any ending that it was given before.
  void end_after(Millis delay, Callback ending);
  // Hides it, and takes it out of the way on the next frame.
  void park();

 private:
  void add_look();

  Ref<Body> body_;
  Timer ending_;
  bool met_anything_ = false;  // in this flight
};

}  // namespace quillbee::wards
