/*
 * Fills the shared feeding step with seven foods, each with its picture, its size and one or two
 * shadows; the feeding itself is left to FeedingStep.
 */
#include "wards/4_bones/calcium_food_step.h"

#include <array>
#include <optional>

#include "wards/4_bones/images.h"

namespace quillbee::wards {
namespace {

struct Shadow {
  Point position;
  // Width and height are scaled apart: the cheese's {0.7, 0.3} makes 138 by 92 into about 97 by
  // 28.
  Point scale;
  double alpha = 0.8;
};

struct Food {
  std::string_view image;
  Size size;
  Shadow shadow;
  std::optional<Shadow> second_shadow;
};

constexpr std::array<Food, 7> foods{{
    {"food_broccoli.png", {87, 93}, {{0, 31}, {0.7, 0.8}}},
    {"food_cheese.png", {94, 82}, {{-1.8, 39}, {0.7, 0.3}, 0.7}},
    {"food_collard.png", {122, 114}, {{0, 54}, {0.9, 0.6}}},
    {"food_eggs.png", {108, 79}, {{-18, 9}, {0.4, 0.4}}, Shadow{{8, 44}, {0.6, 0.4}}},
    {"food_orange.png", {89, 102}, {{15, 29}, {0.4, 0.3}}, Shadow{{-2, 52}, {0.6, 0.4}}},
    {"food_salmon.png", {140, 79}, {{0, 37}, {1, 0.5}}},
    {"food_sardines.png", {156, 111}, {{0.5, 28}, {1, 1}}},
}};

void add_shadow(Group& slot, const Shadow& shadow) {
  Image& image =
      slot.add_image(bones_image("shadow.png"), {138, 92}, {.position = shadow.position, .alpha = shadow.alpha});
  image.scale = shadow.scale;
}

// The index is a place in foods, and fits the portions because calcium_menu() adds them in the
// same order; at() throws if it is out of range.
void add_shadows(Group& slot, int index) {
  const Food& food = foods.at(index);
  add_shadow(slot, food.shadow);
  if (food.second_shadow) add_shadow(slot, *food.second_shadow);
}

Menu calcium_menu() {
  Menu menu{.add_underlay = add_shadows};
  for (const Food& food : foods) menu.portions.push_back({bones_image(food.image), food.size});
  return menu;
}

}  // namespace

CalciumFoodStep::CalciumFoodStep(Group& parent, hub::Context& hub)
    : FeedingStep(parent, hub, hub::Department::bones, calcium_menu()) {}

}  // namespace quillbee::wards
