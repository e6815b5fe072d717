/*
 * Fills a pull-out shelf with syrup bottles, one stand in each slot. The base class gets its slot
 * count from the list of syrups, and the constructor then builds a Stand for each, so an index
 * means the same in syrups, slots and stands_. take_out() and put_back() switch a stand between
 * its two states and share slide_cap() for the moving cap.
 */
#include "wards/3_digestive/syrup_shelf.h"

#include <fmt/format.h>

#include <array>

#include "wards/3_digestive/images.h"

namespace quillbee::wards {
namespace {

constexpr std::array syrups{"chamomile", "ginger", "juniper", "mint", "1000"};
constexpr Point cap_on_bottle{0, -53};
constexpr Point cap_on_table{50, 60};

std::string glass_file(bool pouring) {
  return digestive_image(pouring ? "syrupe_bottle_powring.png" : "syrupe_bottle_vertical.png");
}

ShelfOptions with_syrup_layout(ShelfOptions options) {
  // Only the layout is overwritten here; whatever else the caller set in the options is passed on.
  options.slot_count = syrups.size();
  options.spacing = 120;
  options.slot_y = 80;
  return options;
}

Image& add_shadow(Group& slot, const Placement& placement) {
  return slot.add_image("images/2_alergycrush/bottle_shadow.png", {96.05, 23.8}, placement);
}

}  // namespace

SyrupBottle::SyrupBottle(Group& parent, int own_slot, double label_scale)
    : Group(parent), slot(own_slot), glass_(add_image(glass_file(false), {69, 109})) {
  add_image(digestive_image(fmt::format("syrup_{}.png", syrups.at(slot))), {53, 61}, {.scale = label_scale});
}

void SyrupBottle::set_pouring(bool pouring) { glass_.set_file(glass_file(pouring)); }

SyrupShelf::SyrupShelf(Group& layer, core::Context& core, ShelfOptions actions)
    : PullOutShelf(layer, core, with_syrup_layout(std::move(actions))) {
  for (int index = 0; index < std::ssize(syrups); ++index) add_stand(index);
}

void SyrupShelf::add_stand(int index) {
  Group& holder = slot(index);
  // Braced initialisers run in order, so the shadows are added before the bottle, and the cap
  // comes last.
  stands_.push_back(
      {.bottle_shadow = add_shadow(holder, {.position = Point{0, 47}}),
       .cap_shadow = add_shadow(holder, {.position = Point{50, 70}, .scale = 0.6, .alpha = 0.7, .visible = false}),
       .bottle = holder.add<SyrupBottle>(index, 0.9),
       .cap = holder.add_image(digestive_image("syrup_cap.png"), {47, 28}, {.position = cap_on_bottle})});
  stands_.back().bottle_shadow.scale.x = 0.8;
}

void SyrupShelf::take_out(int index) {
  Stand& stand = stands_.at(index);
  stand.bottle.visible = stand.bottle_shadow.visible = false;
  // The shadow waits for the cap to land. The callback refers into stands_, whose elements must
  // therefore stay put during a slide.
  slide_cap(stand, cap_on_table, [&stand] { stand.cap_shadow.visible = true; });
}

void SyrupShelf::put_back(int index) {
  Stand& stand = stands_.at(index);
  stand.bottle.visible = stand.bottle_shadow.visible = true;
  stand.cap_shadow.visible = false;
  slide_cap(stand, cap_on_bottle);
}

void SyrupShelf::slide_cap(Stand& stand, Point to, Callback on_arrival) {
  // Without this, a bottle put back within 200 ms would have two slides pulling at its cap.
  stand.cap_slide.cancel();
  stand.cap_slide =
      animate(stand.cap, {.position = to, .time = 200ms, .easing = Easing::out_sine}, std::move(on_arrival));
}

}  // namespace quillbee::wards
