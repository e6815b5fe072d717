/*
 * Keeps the star count in memory and mirrors it to a file. Changes run through `store`, which sets
 * the count and then saves it. `unsaved_` remembers a write that failed: the next load then keeps
 * the count in memory and tries the write again.
 */
#include "hub/stars/star_store.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/context.h"
#include "core/debug_log.h"
#include "engine/engine.h"

namespace quillbee::hub {
namespace {

constexpr const char* file_name = "coins.dat";

int to_count(double number) {
  using Limits = std::numeric_limits<int>;
  // Clamped before the cast, because a double outside the range of int has no defined result
  // there. Fractions are cut off: 12.7 becomes 12.
  return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

// Nothing when the file is missing or damaged.
std::optional<int> stored_count(const core::TableFiles& files) {
  const auto table = files.loadTable(file_name);
  if (!table || !table->is_object()) return std::nullopt;
  const auto coins = table->find("coins");
  // A sound table without the key counts as 0 stars, not as damage, so it does not bring the
  // starting count.
  if (coins == table->end()) return 0;
  if (!coins->is_number()) return std::nullopt;
  return to_count(coins->get<double>());
}

}  // namespace

int StarStore::_load_coins() {
  // After a failed write the file is behind, and reading it would take back stars that the player has seen.
  if (!unsaved_) {
    const auto stored = stored_count(core_.utils);
    coins_ = stored.value_or(starting_coins);
    // Nothing readable was found, so the save below writes the starting count.
    unsaved_ = !stored;
  }
  if (unsaved_) _save_coins();
  log("Loading coins: ", coins_);
  return coins_;
}

void StarStore::_save_coins() {
  log("Saving coins:  ", coins_);
  unsaved_ = !core_.utils.saveTable({{"coins", coins_}}, file_name);
}

int StarStore::get_coins() const {
  log("Current coins: ", coins_);
  return coins_;
}

int StarStore::set_coins(int count) {
  log("Setting coins: ", count);
  return store(count);
}

int StarStore::give_coins(int count) {
  log("Giving coins:  ", count);
  // The sum is made in double, as it can exceed int: 999,999 + 2,147,483,647 is clamped to the
  // largest int and then cut to 999,999.
  return store(std::min(to_count(static_cast<double>(coins_) + count), max_coins));
}

int StarStore::take_coins(int count) {
  log("Taking coins:  ", count);
  return store(std::max(to_count(static_cast<double>(coins_) - count), 0));
}

int StarStore::store(int count) {
  coins_ = count;
  _save_coins();
  return coins_;
}

// Has to run before a star display is built, since the display reads `text_nudge` once, in its
// constructor.
void StarStore::init() {
  _load_coins();
  const Platform platform = core_.engine.system.info().platform;
  if (platform != Platform::simulator) text_nudge_ = platform == Platform::android ? 2 : 4;
}

void StarStore::log(std::string_view message, int count) const {
  if (debug) core::DebugLog(core_, "LIB_COINS")("{}{}", message, count);
}

}  // namespace quillbee::hub
