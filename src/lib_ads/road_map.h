#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "lib_ads/ad_events.h"
#include "lib_ads/hook.h"

namespace quillbee::lib_ads {

// The waterfall of one unit: its hooks in order of priority, and how far the walk over them has come.
// A pass runs from the position where it began until the walk is back there. Positions count from 1.
struct RoadMap {
  RoadMap() = default;
  explicit RoadMap(std::vector<Hook> unsorted);

  std::vector<Hook> hooks;
  int counter = 0;                       // the current position; 0 is none
  std::optional<int> starting_id;        // where the pass began; unset between passes
  std::optional<std::string> listen_to;  // the provider whose answer is awaited
  std::optional<std::string> last_provider_shown;
  std::deque<int> skipped;    // positions put off until the end of the pass
  bool skipped_mode = false;  // while those are being tried

  // Null when there is no such position.
  const Hook* at(int position) const;
  const Hook* current() const { return at(counter); }
  // The current hook, if it has an ad. While a load is under way its `success` is still that of the last one.
  const Hook* loaded() const;
  bool any_capped() const;

  int following() const { return counter < std::ssize(hooks) ? counter + 1 : 1; }
  // Makes a position the current one or, at the end of the pass, the first that was put off.
  // False when the pass is over and none is left.
  bool move_to(int next);
  // Abandons the pass: the next step begins a new one at the first hook.
  void rewind();
  // Begins a new cycle, in which every hook may show up to its cap again.
  void reset();
  void clear_caps();

  // Whether the current hook failed less than `rest` ago.
  bool resting(Seconds now, Millis rest) const;
  // Whether the current hook is capped, resting, or must not follow its own provider; the last is put off.
  bool passes_over(Seconds now, Millis rest);

  // Notes the outcome of a load on the current hook, if there is one. A fill ends the pass.
  void record(bool success, Seconds now);
  // The same, only for the answer that is awaited; false for any other.
  bool accept(const AdAnswer& answer, Seconds now);
  // Counts a show of one of `hooks` against its cap and that of its group.
  void count_show(const Hook& shown);
};

// For a developer to read.
Json to_record(const RoadMap& road_map);

}  // namespace quillbee::lib_ads
