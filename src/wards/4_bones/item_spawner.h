#pragma once

#include <map>
#include <vector>

#include "core/context.h"
#include "wards/4_bones/pool.h"
#include "wards/4_bones/thrown_item.h"

namespace quillbee::wards {

// Throws volleys of bone pieces and bombs into a layer, and keeps those that have landed for later throws.
class ItemSpawner : private Owner {
 public:
  ItemSpawner(Group& flight_layer, PhysicsWorld& world, core::Context& core, ThrownItem::Collision collision);

  // Holds the throwing, even within a volley. What is in the air flies on.
  void set_paused(bool paused) { set_tasks_paused(paused); }
  // Does nothing with an item that is back already.
  void recycle_object(ThrownItem& item);
  // Blows away all that is in flight; it is gone a second later.
  void kick_all(Point blast);

 private:
  void throw_volley();
  void add_item();
  ItemKind draw_kind();

  Group& flight_layer_;
  Group& recycled_;
  PhysicsWorld& world_;
  core::Sounds& sounds_;
  ThrownItem::Collision collision_;
  Thrower thrower_;
  std::vector<ThrownItem*> items_;
  std::map<ItemKind, Pool<ThrownItem>> item_pools_;
  Timer volleys_;
};

}  // namespace quillbee::wards
