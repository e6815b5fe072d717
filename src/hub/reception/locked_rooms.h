#pragma once

#include <set>

#include "hub/department.h"

namespace quillbee::core {
struct Context;
}

namespace quillbee::hub {

using LockedRooms = std::set<Department>;

// Never locked, and never what the first patient of a run needs.
inline constexpr Department spared_department = Department::digestive;

// The stars that open a locked department for one visit.
inline constexpr int unlock_price = 3;

// The one department that is locked today, or none while `lockedItems` is off. The first call of a calendar
// day draws another one than the day before and keeps it in "lrooms.dat".
LockedRooms get_locked_rooms(core::Context& core);

}  // namespace quillbee::hub
