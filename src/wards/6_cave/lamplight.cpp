/*
 * Lights a stretch of the cave around the rescuer. The height given to the constructor holds until
 * follow_light() starts a frame listener that moves the whole group.
 */
#include "wards/6_cave/lamplight.h"

#include "engine/engine.h"
#include "wards/6_cave/images.h"

namespace quillbee::wards {
namespace {

constexpr Size light_size{360, 859};
constexpr Size darkness_size{360, 627};
// From the light's centre to that of a darkness whose edge meets it.
constexpr double edge_to_edge = (light_size.height + darkness_size.height) / 2;

}  // namespace

Lamplight::Lamplight(Group& layer, double y)
    : Group(layer), darkness_(add_darkness(light_size.height)), darkness1_(add_darkness(-light_size.height)) {
  position = {Screen::centre.x, y};
  add_image(cave_image("light.png"), light_size).to_back();
}

Image& Lamplight::add_darkness(double offset) {
  return add_image(cave_image("darknes.png"), darkness_size, {.position = Point{0, offset}});
}

void Lamplight::follow_light(const Node& bearer) {
  // The constructor puts the centres 859 apart; (859 + 627) / 2 = 743 closes a gap of 116 on
  // either side.
  darkness_.position.y = edge_to_edge;
  darkness1_.position.y = -edge_to_edge;
  // The bearer is held by reference, so it has to outlive the listener.
  follower_ = each_frame([this, &bearer] { position.y = bearer.content_position().y + 100; });
}

}  // namespace quillbee::wards
