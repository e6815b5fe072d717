#include "lib_ads/house_ad_positions.h"

// While a house ad is due, the walk goes nowhere else, so it would never get back to where its pass began.
// That is why everything here that can make one due also ends the pass.

namespace quillbee::lib_ads {

void HouseAdPositions::set_xp_counted_mode(bool on) {
  if (on && !xp_counted_mode_) road_map_.starting_id.reset();
  xp_counted_mode_ = on;
}

std::optional<int> HouseAdPositions::due() const {
  const int position = xp_position_counter_ + 1;
  const Hook* hook = road_map_.at(position);
  if (counting() && hook && hook->is_house_ad()) return position;
  return {};
}

bool HouseAdPositions::passes_over(bool in_turn) {
  const Hook& hook = *road_map_.current();
  if (!counting() || !hook.is_house_ad()) return false;
  if (!in_turn) return true;
  if (hook.capped()) give_up_turn();
  return hook.capped();
}

void HouseAdPositions::on_answer(const AdAnswer& answer) {
  const bool house_ad = answer.provider == house_provider;
  if (!answer.success && house_ad && counting()) give_up_turn();
  if (answer.success && !house_ad && xp_counted_mode_ && xp_backfill_mode_) disable_xp_backfill_mode();
}

void HouseAdPositions::on_displayed(const AdAnswer& answer) {
  if (!counting() || answer.provider == house_provider) return;
  ++xp_position_counter_;
  road_map_.starting_id.reset();
}

bool HouseAdPositions::begin_backfill() {
  if (xp_backfill_mode_) return false;
  xp_backfill_mode_ = true;
  road_map_.rewind();
  return true;
}

void HouseAdPositions::end_cycle() {
  xp_position_counter_ = 0;
  xp_backfill_mode_ = false;
}

void HouseAdPositions::give_up_turn() {
  ++xp_position_counter_;
  road_map_.rewind();
}

void HouseAdPositions::disable_xp_backfill_mode() {
  road_map_.clear_caps();
  end_cycle();
}

}  // namespace quillbee::lib_ads
