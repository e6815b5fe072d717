#pragma once

#include "engine/group.h"
#include "engine/physics.h"

namespace quillbee::wards {

// An unseen body that never moves.
inline Node& add_wall(Group& layer, PhysicsWorld& world, Point centre, Size extent) {
  Group& wall = layer.add_group({.position = centre});
  world.add_body(wall, {.type = BodyOptions::Type::fixed, .shape = Rect::around({}, extent)});
  return wall;
}

}  // namespace quillbee::wards
