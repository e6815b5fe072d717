#pragma once

#include <functional>

#include "engine/task.h"

namespace quillbee::services {

// The parental gate, which belongs to the hub.
struct Gate {
  // The callback may run long after its caller has left the screen.
  std::function<void(Callback success_callback)> show_dialog;
  std::function<bool()> is_open;
};

}  // namespace quillbee::services
