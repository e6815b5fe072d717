#pragma once

#include <functional>

#include "engine/task.h"

namespace quillbee::core {

// The parental gate, which belongs to the hub, as the start-up hands it to the folders below that.
struct Gate {
  // The callback may run long after its caller has left the screen.
  std::function<void(Callback success_callback)> show_dialog;
  std::function<bool()> is_open;
};

}  // namespace quillbee::core
