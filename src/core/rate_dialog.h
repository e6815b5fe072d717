#pragma once

#include "engine/device/system.h"
#include "engine/owner.h"

namespace quillbee::core {

struct Context;

// Now and then asks the player to rate the game in the store.
class RateDialog {
 public:
  explicit RateDialog(Context& context);

  // Off until the reception's second visit, so that a run never begins with the question.
  bool showRateDialog = false;

  // Asks if the time has come, and tells whether it did.
  bool rateDialog();

 private:
  bool fire_first_start_rule();
  void store_answer(AlertAnswer answer);

  Context& context_;
  Owner alert_owner_;
};

}  // namespace quillbee::core
