#pragma once

#include <string>

#include "engine/clock.h"

namespace quillbee::core {

// Such as "1:02:03".
std::string formatTime(Seconds time);
// How far local time is ahead of UTC at that moment.
Seconds get_timezone(Seconds wall_time);

}  // namespace quillbee::core
