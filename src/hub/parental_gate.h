#pragma once

#include "engine/lifetime.h"
#include "engine/task.h"

namespace quillbee {
class Node;
namespace core {
struct Context;
}
}  // namespace quillbee

namespace quillbee::hub {

// The panel outlives every scene: wrap callbacks that touch anything shorter-lived in `Owner::guarded`.
struct GateRequest {
  Callback success_callback;
  Callback fail_callback;  // cancel or close was pressed; the device's back key calls neither
};

// The grown-up check in front of every link that leads out of the game.
class ParentalGate {
 public:
  explicit ParentalGate(core::Context& core);

  // Asks a sum on a panel above every scene, or succeeds at once in an edition without the gate. A request
  // made while a panel is open is dropped.
  void show_dialog(GateRequest request);
  bool is_open() const { return static_cast<bool>(panel_); }

 private:
  Ref<Node> new_dialog(GateRequest request);

  core::Context& core_;
  bool parental_gate_on_;
  Ref<Node> panel_;
};

}  // namespace quillbee::hub
