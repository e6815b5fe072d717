// Bytes that are not UTF-8 count as one replacement character each.
#pragma once

#include <string>
#include <string_view>

namespace quillbee {

std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view characters);

}  // namespace quillbee
