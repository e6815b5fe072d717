/*
 * Puts a sum in front of an action, or runs the action at once when the setting is off.
 */
#include "hub/parental_gate.h"

#include <utility>

#include "core/context.h"
#include "engine/engine.h"
#include "hub/parental_gate_dialog.h"

namespace quillbee::hub {

ParentalGate::ParentalGate(core::Context& core) : core_(core), parental_gate_on_(core.tivoro_settings.parental_gate) {}

void ParentalGate::show_dialog(GateRequest request) {
  // `panel_` counts as empty again once its dialog is gone, which lets the next request through.
  if (!panel_) panel_ = new_dialog(std::move(request));
}

Ref<Node> ParentalGate::new_dialog(GateRequest request) {
  if (parental_gate_on_) {
    Engine& engine = core_.engine;
    return engine.stage.add<ParentalGateDialog>(core_, draw_sum(engine.random), std::move(request));
  }
  // The empty result leaves `panel_` empty, so `is_open` stays false.
  if (request.success_callback) request.success_callback();
  return {};
}

}  // namespace quillbee::hub
