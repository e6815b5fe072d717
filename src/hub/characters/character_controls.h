#pragma once

namespace quillbee::hub {

class Character;

// The developer's panel: three rows of buttons under the puppet's feet, to try its operations by hand.
void add_character_controls(Character& character);

}  // namespace quillbee::hub
