// Who comes to the reception next, with which disease, and whether an emergency call comes too.
#pragma once

#include <optional>

#include "core/debug_log.h"
#include "engine/clock.h"
#include "hub/department.h"

namespace quillbee::hub {

struct Context;

core::DebugLog reception_log(const Context& hub);

// One of the eight patients, never the one before; kept in `last_patient_id`.
int select_patient(Context& hub);

// Takes a department other than the last one out of the bag. An empty bag is filled with all five, less the
// locked one while the player could not pay for it.
Department select_disease(Context& hub);

// Sets `last_disease_id` for a visit. A run begins with a department that is neither locked nor spared.
Department draw_disease(Context& hub);

// How long after the start of this visit the call rings, if it does. At most three visits in a row have none.
std::optional<Millis> draw_emergency_call(Context& hub);

}  // namespace quillbee::hub
