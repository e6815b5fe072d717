/*
 * Builds a ledge as a group of shelf, spikes and glint, laid out for the right wall. Mirroring the
 * group serves the left wall, and takes the spot that hurts along with the picture.
 */
#include "wards/6_cave/ledge.h"

#include <array>

#include "engine/engine.h"
#include "wards/6_cave/images.h"
#include "wards/common/animation.h"

namespace quillbee::wards {
namespace {

// On a ledge of the right wall.
struct Spikes {
  std::string_view image;
  Size size;
  Point position;
  Point injury_centre;
};
constexpr std::array<Spikes, 3> spike_kinds{{
    {"spikes_1.png", {49, 49}, {-65, -50}, {-72, -48}},
    {"spikes_2.png", {58, 66}, {-55, -58}, {-63, -60}},
    {"spikes_3.png", {95, 66}, {-40, -55}, {-70, -55}},
}};

constexpr double distance_from_middle = 110;

// The bone ward's sparkle, which here never stops.
void add_glint(Group& ledge, Point at) {
  Sprite& glint = add_animation(ledge, "images/4_bones/sparkle_sparkle.png", {.loop_count = 0}, {.position = at});
  glint.blend = Blend::add;
  glint.play();
}

}  // namespace

Ledge::Ledge(Group& layer, Side own_side, double y) : Group(layer), side(own_side) {
  position = {Screen::centre.x + distance_from_middle * sign(side), y};
  // Spikes at -65 end up 45 from the middle on either wall: 110 - 65 on the right, -110 + 65 on
  // the left.
  scale.x = sign(side);
  add_image(cave_image("shelf.png"), {156, 99});

  const Spikes& spikes = engine().random.pick(spike_kinds);
  add_image(cave_image(spikes.image), spikes.size, {.position = spikes.position});
  // With the radius of 35, a circle around -72 reaches to within 3 of the middle.
  injury_centre_ = spikes.injury_centre;

  add_glint(*this, spikes.position - Point{10, 10});
}

}  // namespace quillbee::wards
