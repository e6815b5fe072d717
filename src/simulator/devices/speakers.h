#pragma once

#include <memory>

#include "engine/device/speaker.h"

namespace quillbee::simulator {

// Plays nothing, and reads no more of a sound than its length.
std::unique_ptr<Speaker> make_silent_speaker();
// The desktop's sound card, of which a process opens one; null when there is none.
std::unique_ptr<Speaker> open_sound_card();

}  // namespace quillbee::simulator
