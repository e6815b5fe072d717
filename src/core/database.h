#pragma once

#include <optional>

#include "engine/clock.h"
#include "engine/device/plugins.h"

namespace quillbee {
class Engine;
}

namespace quillbee::core {

enum class RateChoice { ask_later = 1, never_ask = 2 };

struct RateDialogRecord {
  RateChoice choice;
  Seconds date;  // the next question is counted from it
};

// The dates in "options.data". Every call reads the file anew.
class Database {
 public:
  explicit Database(const Engine& engine) : engine_(engine) {}

  // Makes the file, with "ask later" from now, unless it exists.
  void create() const;

  void setRateDialog(RateChoice choice, Seconds date) const;
  // Nothing unless both the choice and the date can be read.
  std::optional<RateDialogRecord> getRateDialog() const;
  void setGift(Seconds date) const;
  std::optional<Seconds> getGift() const;

 private:
  Json load() const;
  void update(const Json& changes) const;

  const Engine& engine_;
};

}  // namespace quillbee::core
