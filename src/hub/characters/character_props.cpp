// What the scenes put on a character: spots, gloves, the rescuer's gear and bandages.
#include <fmt/format.h>

#include <array>

#include "engine/engine.h"
#include "hub/characters/character.h"
#include "hub/characters/head.h"
#include "hub/context.h"

namespace quillbee::hub {
namespace {

// One scale serves both hands; the right glove gets it negated in x.
struct GlovePoints {
  Point left;
  Point right;
  double scale = 1;
};

// By patient. Spots and noses are placed from the centre of the closed-mouth head, gloves from the feet.
// clang-format off
constexpr std::array<std::array<Point, 5>, 8> disease_spot_points{{
    {{{-62, 82}, {-45, 63}, {60, 58}, {75, 84}, {-0.5, -45}}},
    {{{-19, 86}, {-27, 112}, {85, 95}, {100, 116}, {51, 14}}},
    {{{-50, 13}, {-67, 44}, {37, 15}, {54, 45}, {-11, -64}}},
    {{{-63, 49}, {-48, 75}, {72, 45}, {62, 74}, {4, -23}}},
    {{{-47, 46}, {-46, 72}, {41, 46}, {55, 69}, {5, -33}}},
    {{{-78, 79}, {-42, 67}, {43, 70}, {59, 91}, {-15, -38}}},
    {{{-43, 63}, {-51, 92}, {51, 67}, {75, 90}, {7.8, -1.5}}},
    {{{-63, 88}, {-47, 53}, {40, 60}, {69, 83}, {11.5, -12.5}}},
}};

// Row id - 1 belongs to the patient, as in the other tables here, so a new patient needs a row in
// each of them.
constexpr std::array<GlovePoints, 8> glove_points{{
    {{-70.5, -111.8}, {62.9, -114.2}, 1.1},
    {{-74.6, -149.8}, {74.2, -148.8}, 1.28},
    {{-76, -140.4}, {70.9, -139.8}, 1.2},
    {{-66.6, -118.8}, {62.9, -118.6}, 1.2},
    {{-69.9, -115.5}, {63, -116.2}, 1.1},
    {{-77.4, -147.3}, {74.6, -149.5}, 1.25},
    {{-67, -114.4}, {68, -116.6}, 1.1},
    {{-69.8, -111.5}, {66, -111}, 1},
}};

constexpr std::array<Point, 8> snot_points{{
    {13, 65.3}, {47, 106}, {-2.8, 28.3}, {15, 56}, {-5, 56.9}, {-6, 73}, {6.1, 62.7}, {5.2, 62},
}};
// clang-format on

std::string prop_file(std::string_view name) { return fmt::format("images/characters/{}", name); }

// From the body's top centre.
Point backpack_offset(int id, int body_id) {
  // The body matters only for patients 2 and 6. Patient 2 gets (-6, 59) on body 3 but falls
  // through to the common (-8, 67) on another body.
  if (id == 7) return {-6, 60};
  if (id == 2 && body_id == 3) return {-6, 59};
  if (id == 6) return {-8, body_id == 3 ? 69 : 72};
  if (id == 8) return {-8, 63};
  return {-8, 67};
}

}  // namespace

// Returns the spots in the order of the table, so that callers can pick one by its index; for
// anyone but a patient the list is empty. The id is used as a row number, and at() throws if
// is_patient ever lets through one beyond the table.
std::vector<Image*> Character::add_spots() {
  std::vector<Image*> spots;
  if (!is_patient(id)) return spots;
  for (const Point point : disease_spot_points.at(id - 1)) {
    Image& spot = head_1_group_->add_image("images/1_chickenpox/chickenpox_12.png", {8, 8}, {.position = point});
    spot.color = colors::red;
    spots.push_back(&spot);
  }
  return spots;
}

void Character::add_chickenpox() {
  const auto spots = add_spots();
  // The third spot is made slightly transparent; the check is needed because at() would throw on
  // the empty list of a non-patient.
  if (!spots.empty()) spots.at(2)->alpha = 0.8;
}

void Character::add_allergy() {
  // Every spot draws its own faintness: a draw of 3 gives an alpha of 0.3.
  for (Image* spot : add_spots()) spot->alpha = engine().random.between(1, 5) / 10.0;
}

void Character::add_snot() {
  if (is_patient(id)) head_1_group_->add_image(prop_file("snot.png"), {6, 14}, {.position = snot_points.at(id - 1)});
}

void Character::add_handgloves() {
  // Gloves go on only as a pair: if either colour is missing, neither is put on and the stored one
  // is kept.
  if (!is_patient(id) || !hub_.left_glove || !hub_.right_glove) return;
  const GlovePoints& points = glove_points.at(id - 1);
  const auto put_on = [&](std::string_view name, Glove color, const auto& arm, Point hand) -> Image& {
    log_("{} {}", name, static_cast<int>(color));
    // The glove goes into the same layer as its arm, so that it is not drawn apart from it;
    // without an arm record it goes in front.
    Image& glove = arm_layer(arm ? arm->group : ArmLayer::front)
                       .add_image(prop_file(fmt::format("gloves_exit_{}_1.png", glove_color(color))), {27, 50},
                                  {.position = hand, .scale = points.scale});
    on_arms_.push_back(&glove);
    return glove;
  };
  put_on("left_glove", *hub_.left_glove, data.arm_left, points.left);
  // The same picture serves both hands, and a negative x scale mirrors it: 1.1 becomes -1.1, with
  // the height unchanged.
  put_on("right_glove", *hub_.right_glove, data.arm_right, points.right).scale.x *= -1;
  // The colours are used up here, so another call puts on nothing until both have been chosen
  // again.
  hub_.left_glove.reset();
  hub_.right_glove.reset();
}

void Character::add_helmet() {
  Head& head = *head_1_group_;
  // Both pictures are registered as headgear because the closed eyes may be added to the head
  // later and would otherwise cover them. The glow comes second, and raising the headgear in this
  // order keeps it over the helmet.
  head.wear(head.add_image(prop_file("helmet.png"), {167, 144}, {.position = Point{0, -30}, .scale = 0.9}));
  head.wear(head.add_image(prop_file("light_glow.png"), {215, 215}, {.position = Point{0, -60}}));
}

void Character::add_rope() {
  front_rope_.add_image(prop_file("belt_1.png"), {113, 392},
                        {.position = body_top() + Point{-18, 30}, .scale = 0.85, .rotation = -28});
  if (arm_left_) arm_left_->rotation = 5;
}

void Character::add_backpack() {
  // Both parts share one position, so the order alone decides that bag_1 is drawn over bag_2.
  for (const char* name : {"bag_2.png", "bag_1.png"}) {
    front_.add_image(prop_file(name), {103, 123}, {.position = body_top() + backpack_offset(id, body_id)});
  }
}

void Character::add_head_bandage() {
  if (!data.bandage) return;
  head_1_group_->add_image(fmt::format("images/2_brain/3_step/{}", data.bandage->image), size_of(*data.bandage),
                           {.position = offset_of(*data.bandage)});
}

// Must run before add_hand_bandage, which takes its place from this mark. A character without a
// right arm gets no mark, and so no bandage either.
void Character::add_needle_mark() {
  if (!arm_right_) return;
  const Point spot = arm_right_->position + Point{data.infusion.offset_x, data.infusion.offset_y};
  infusion_mark_ = &front_.add_image(prop_file("red_sign.png"), {11, 15}, {.position = spot});
  on_arms_.push_back(infusion_mark_);
}

// The kind is the number in the picture's file name. The bandage is added over the mark, which
// stays in place beneath it.
void Character::add_hand_bandage(int kind) {
  if (!infusion_mark_) return;
  on_arms_.push_back(&front_.add_image(fmt::format("images/5_infection/gaze_{}.png", kind), {29, 41},
                                       {.position = infusion_mark_->position, .scale = 0.4, .rotation = -20}));
}

}  // namespace quillbee::hub
