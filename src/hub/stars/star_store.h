#pragma once

#include <string_view>

namespace quillbee::core {
struct Context;
}

namespace quillbee::hub {

// The player's stars, which every name here calls coins. Each change is written to "coins.dat" at once, and
// each operation answers the count after it.
class StarStore {
 public:
  static constexpr int max_coins = 999'999;
  static constexpr int starting_coins = 10;

  explicit StarStore(core::Context& core) : core_(core) {}

  // Reads the file; a missing or damaged one is replaced by one with the starting count.
  int _load_coins();
  // From memory: 0 until the first load.
  int get_coins() const;
  int set_coins(int count = 0);
  int give_coins(int count = 1);
  // Stops at 0; whether the player has enough is the caller's question.
  int take_coins(int count = 1);

  // Loads the count, and adapts the star display's digits to the way the device sets its fonts.
  void init();
  double text_nudge() const { return text_nudge_; }

  bool debug = false;  // adds every operation to the debug log

 private:
  void _save_coins();
  int store(int count);
  void log(std::string_view message, int count) const;

  core::Context& core_;
  int coins_ = 0;
  bool unsaved_ = false;
  double text_nudge_ = 2;
};

}  // namespace quillbee::hub
