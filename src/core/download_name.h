#pragma once

#include <string_view>

namespace quillbee::core {

// Whether a name that a server has chosen may become that of a file in the documents directory: it has to stay in
// its folder, and must not replace one of the game's own records.
bool is_safe_download_name(std::string_view name);

}  // namespace quillbee::core
