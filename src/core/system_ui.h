#pragma once

#include <string_view>

#include "core/debug_log.h"
#include "engine/owner.h"

namespace quillbee::core {

// Asks for immersive mode to be set again.
struct SetAndroidSystemUiVisibility {
  static constexpr std::string_view event_name = "setAndroidSystemUiVisibility";
};

// Keeps Android's bars hidden: the system brings them back after every resume and every native alert.
class SystemUi : private Owner {
 public:
  explicit SystemUi(const Context& context);

 private:
  void set_immersive_mode() const;

  DebugLog log_;
};

}  // namespace quillbee::core
