/*
 * Builds the floor and two children as one group, so that moving the group carries them all. A
 * child's number selects both its size and its pictures.
 */
#include "wards/6_cave/cave_floor.h"

#include <fmt/format.h>

#include "core/tools/chance.h"
#include "engine/engine.h"
#include "wards/6_cave/images.h"

namespace quillbee::wards {
namespace {

constexpr std::array<Size, 8> child_sizes{
    {{26, 50}, {29, 59}, {23, 47}, {27, 54}, {42, 55}, {29, 58}, {27, 62}, {30, 55}}};

std::string child_image(std::string_view mood, int id) {
  return cave_image(fmt::format("victims/{}_{}.png", mood, id));
}

}  // namespace

// Ids start at 1 and the table at 0, so id 1 takes {26, 50}; at() throws for an id outside 1 to 8.
LostChild::LostChild(Group& parent, int id, Point feet)
    : Image(parent, child_image("sad", id), child_sizes.at(id - 1)), id_(id) {
  place({.position = feet, .anchor = anchors::bottom});
}

void LostChild::cheer_up() { set_file(child_image("happy", id_)); }

CaveFloor::CaveFloor(Group& layer, const Rect& screen) : Group(layer) {
  position.y = screen.bottom + 100;
  // Everything is placed as if the group were already at y 0, so it meets the screen's bottom edge
  // once it gets there.
  const Point base = screen.point_at(anchors::bottom);
  add_image(cave_image("floor.png"), {275, 146}, {.position = base, .anchor = anchors::bottom}).scale = {1.15, 1.1};

  const int first = engine().random.between(1, child_sizes.size());
  const int second = core::different_random(engine().random, 1, child_sizes.size(), first);
  lost_ = {&add<LostChild>(first, base + Point{40, -8}), &add<LostChild>(second, base + Point{-40, -13})};
}

}  // namespace quillbee::wards
