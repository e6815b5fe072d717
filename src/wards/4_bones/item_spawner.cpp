/*
 * A repeating timer starts volleys, and each volley books its items 50 ms apart. An item comes
 * from the pool of its kind, or is built when that pool is empty, and then gets a fresh throw.
 * Once recycled it waits, hidden, under a group of its own.
 */
#include "wards/4_bones/item_spawner.h"

#include "engine/engine.h"

namespace quillbee::wards {
namespace {

constexpr int bomb_chance = 20;
// Whole-number division: 1 + 20 / 8 is 3.
constexpr int largest_volley = 1 + bomb_chance / 8;

}  // namespace

ItemSpawner::ItemSpawner(Group& flight_layer, PhysicsWorld& world, core::Context& core, ThrownItem::Collision collision)
    : Owner(core.engine),
      flight_layer_(flight_layer),
      recycled_(flight_layer.add_group({.visible = false})),
      world_(world),
      sounds_(core.sounds),
      collision_(std::move(collision)),
      thrower_(core.engine.random, core.utils.visible().size()),
      volleys_(every(700ms, [this] { throw_volley(); })) {}

void ItemSpawner::throw_volley() {
  volleys_.set_period(Millis{engine().random.between(500, 700)});
  const int count = engine().random.between(1, largest_volley);
  for (int index = 0; index < count; ++index) after(10ms + 50ms * index, [this] { add_item(); });
}

void ItemSpawner::add_item() {
  const ItemKind kind = draw_kind();
  ThrownItem* item = item_pools_[kind].take();
  // The list keeps each item ever built, flying or not, so that kick_all can find it.
  if (!item) item = items_.emplace_back(&flight_layer_.add<ThrownItem>(world_, kind, collision_));
  if (!item->bomb()) sounds_.play_random("bone_fly");
  item->reset(thrower_.next_throw());
  flight_layer_.insert(*item);
}

ItemKind ItemSpawner::draw_kind() {
  // A draw of 19 is a bomb, a draw of 20 is not.
  if (engine().random.between(1, 100) < bomb_chance) return ItemKind::bomb;
  return engine().random.pick(std::array{ItemKind::gold1, ItemKind::gold2, ItemKind::gold3, ItemKind::gold4});
}

void ItemSpawner::recycle_object(ThrownItem& item) {
  // Without this check an item that is reported twice could be taken for two throws at once.
  if (!item_pools_[item.type].put(item)) return;
  item.park();
  recycled_.insert(item);
}

void ItemSpawner::kick_all(Point blast) {
  for (ThrownItem* item : items_) {
    if (item->parent() != &flight_layer_) continue;
    item->kick(blast);
    item->end_after(1000ms, [this, item] { recycle_object(*item); });
  }
}

}  // namespace quillbee::wards
