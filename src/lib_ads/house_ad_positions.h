#pragma once

#include "lib_ads/road_map.h"

namespace quillbee::lib_ads {

// Keeps the house ads to their places among the interstitials: the one at position k shows as the k-th ad of a
// cycle. After a pass without any fill, one backfill pass tries them like all other hooks.
class HouseAdPositions {
 public:
  explicit HouseAdPositions(RoadMap& road_map) : road_map_(road_map) {}

  bool get_xp_counted_mode() const { return xp_counted_mode_; }
  // Off, house ads take their turn by priority.
  void set_xp_counted_mode(bool on);

  // The position of the house ad whose turn it is.
  std::optional<int> due() const;
  // Whether the walk must leave the current hook because it is a house ad out of turn, or capped in its turn.
  bool passes_over(bool in_turn);

  void on_answer(const AdAnswer& answer);
  void on_displayed(const AdAnswer& answer);

  // False when the pass that has just ended was the backfill pass.
  bool begin_backfill();
  void end_cycle();

 private:
  bool counting() const { return xp_counted_mode_ && !xp_backfill_mode_; }
  void give_up_turn();
  void disable_xp_backfill_mode();

  RoadMap& road_map_;
  bool xp_counted_mode_ = true;
  bool xp_backfill_mode_ = false;
  int xp_position_counter_ = 0;  // the other networks' ads and the turns given up, in this cycle
};

}  // namespace quillbee::lib_ads
