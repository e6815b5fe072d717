#pragma once

#include <array>
#include <string_view>

#include "engine/group.h"
#include "engine/physics.h"

namespace quillbee::wards {

// From a monster's centre.
inline constexpr Point usual_mouth{0, 20};

struct MonsterKind {
  std::string_view sheet;
  std::string_view colour;  // of its pill and of the pieces into which it bursts
  Point mouth = usual_mouth;
};

inline constexpr std::array<MonsterKind, 5> monster_kinds{
    {{"blue", "blue"}, {"green", "green"}, {"purple", "purple"}, {"red", "red", {0, 0}}, {"yellow", "orange"}}};

std::string sheet_file(const MonsterKind& kind);

// A tummy monster. It pops in, opens its mouth and floats about, breathing.
class Monster : public Group {
 public:
  Monster(Group& layer, PhysicsWorld& world, const MonsterKind& own_kind, Point at, double cus_scale);

  const MonsterKind& kind;

  // Stops where it is, waits for the pill to arrive and closes its mouth on it.
  void eat(Callback callback);
  // Refuses a pill, and opens again a little later.
  void close_mouth();
  // Does nothing while it eats.
  void push(Point velocity);

 private:
  void animate_open();

  const double cus_scale_;
  Sprite& sprite_;
  Ref<Body> body_;
};

}  // namespace quillbee::wards
