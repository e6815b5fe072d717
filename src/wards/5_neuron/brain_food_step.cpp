/*
 * Turns one table of dishes into the menu of a feeding step, and leaves the feeding itself to the
 * base class. A new dish needs only a new row and a larger array size.
 */
#include "wards/5_neuron/brain_food_step.h"

#include "wards/5_neuron/images.h"

namespace quillbee::wards {
namespace {

struct Dish {
  std::string_view portion;
  Size size;
  std::string_view plate;
};
constexpr std::array<Dish, 5> dishes{{{"allmonds.png", {82, 52}, "plate_amonds.png"},
                                      {"cashews.png", {105, 59}, "plate_cashews.png"},
                                      {"peanuts.png", {89, 54}, "plate_peanuts.png"},
                                      {"pumpkin_seeds.png", {96, 57}, "plate_pumpkin.png"},
                                      {"wallnuts.png", {80, 52}, "plate_wallnuts.png"}}};

// The index is a row of the table, and at() throws if there is no such row.
void add_plate(Group& slot, int index) {
  slot.add_image("images/2_alergycrush/bottle_shadow.png", {113, 28}, {.position = Point{0, 41}, .scale = 1.2});
  // Flattened to 0.6 of its height, from 78 to about 47.
  slot.add_image(neuron_image(dishes.at(index).plate), {123, 78}, {.position = Point{0, 25}}).scale.y = 0.6;
}

Menu nut_menu() {
  Menu menu{.add_underlay = add_plate};
  // The portions keep the order of the table, which add_plate relies on too.
  for (const Dish& dish : dishes) menu.portions.push_back({neuron_image(dish.portion), dish.size});
  return menu;
}

}  // namespace

BrainFoodStep::BrainFoodStep(Group& parent, hub::Context& hub)
    : FeedingStep(parent, hub, hub::Department::neuron, nut_menu()) {}

}  // namespace quillbee::wards
