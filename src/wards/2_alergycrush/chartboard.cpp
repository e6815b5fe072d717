/*
 * Draws a chart with a row for each allergen to cure, and fills a row's bar as pieces of that
 * flavour are destroyed. draw_allergies picks the flavours, the constructor turns them into
 * targets, and check_if_destroyed advances the bars and shows the ticks that all_done reads. No
 * other record says that a row is done.
 */
#include "wards/2_alergycrush/chartboard.h"

#include <algorithm>

#include "core/tools/chance.h"
#include "wards/2_alergycrush/images.h"

namespace quillbee::wards {
namespace {

// Short of 1, which twenty shares need not add up to exactly.
constexpr double done_value = 0.98;

// Two rows sit at 25 and 65, three at 10, 45 and 80.
double row_y(int row, size_t rows) { return rows == 2 ? 25 + 40 * row : 10 + 35 * row; }

}  // namespace

std::vector<Flavour> draw_allergies(Random& random) {
  const int to_cure = random.between(2, 3);
  auto allergies = allergens;
  core::shuffle_array(random, allergies);
  // Taking the head of a shuffled copy gives two or three flavours without drawing one twice.
  return {allergies.begin(), allergies.begin() + to_cure};
}

Chartboard::Chartboard(Group& parent, core::Context& core, const std::vector<Flavour>& allergies)
    : Object(parent, core) {
  add_image(allergy_image("chart_bg.png"), {307, 232});
  for (int row = 0; const Flavour allergen : allergies) {
    targets_.push_back(add_target(allergen, row_y(row++, allergies.size())));
  }
}

Chartboard::Target Chartboard::add_target(Flavour allergen, double y) {
  const Point icon{-100, y};
  const Point box{95, y};
  add_image(allergy_image("chart_circle.png"), {30, 30}, {.position = icon});
  add_image(allergy_image("chart_checkbox.png"), {19, 19}, {.position = box});
  Image& tick = add_image(allergy_image("board_marker_1.png"), {30, 23}, {.position = box, .visible = false});
  add_image(allergen_image("candy", allergen), {28, 28}, {.position = icon});

  const std::string fill = allergy_image(fmt::format("ambulance_progress_bar_5{}.png", allergen_id(allergen)));
  auto& bar = add<WardProgressBar>(ProgressBarOptions{.position = {0, y}, .fill = fill, .glide_time = 500ms});
  return {allergen, &bar, &tick};
}

void Chartboard::check_if_destroyed(Flavour flavour) {
  const auto target = std::ranges::find(targets_, flavour, &Target::allergen);
  if (target == targets_.end()) return;
  // With a goal of twenty, 19 shares make 0.95 and fall short, and the twentieth passes 0.98. The
  // tick is tested too, so that the sound plays once per row.
  if (target->bar->update(1.0 / candy_goal) < done_value || target->tick->visible) return;
  target->tick->visible = true;
  context().sounds.play_sound("board_checked");
}

bool Chartboard::all_done() const {
  return std::ranges::all_of(targets_, [](const Target& target) { return target.tick->visible; });
}

}  // namespace quillbee::wards
