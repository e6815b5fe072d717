// The simulator's reports as the script driver writes them.
#pragma once

#include "engine/engine.h"
#include "simulator/event_log.h"
#include "simulator/node_report.h"

namespace quillbee::simulator {

// To three decimals, and a whole number without any.
Json rounded(double number);

Json describe(const NodeReport& node);
Json describe(const LoggedEvent& event);
Json describe(const EngineStats& stats);

}  // namespace quillbee::simulator
