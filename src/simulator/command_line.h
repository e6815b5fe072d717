#pragma once

#include <optional>
#include <ostream>

#include "simulator/options.h"

namespace quillbee::simulator {

// Nothing when help was asked for, which is then written. Throws `std::invalid_argument` for a bad option or
// value. The locale and the documents directory stay empty unless they are given.
std::optional<Options> parse_command_line(int argc, const char* const* argv, std::ostream& help);

}  // namespace quillbee::simulator
