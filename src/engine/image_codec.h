#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/texture.h"

namespace quillbee {

// In pixels, from the header of a PNG or JPEG file; nothing for anything else, or for an absurd size.
std::optional<Size> measure_image(std::string_view file_contents);
// Empty when the file is damaged.
Bitmap decode_image(std::string_view file_contents);
// For a file from outside: whether it is a whole picture of no more than so many pixels across and down, and
// takes no more memory or time to decode than one of its size should.
bool is_sound_image(std::string_view file_contents, double longest_side);
std::string encode_png(const Bitmap& bitmap);
std::string encode_jpeg(const Bitmap& bitmap);

}  // namespace quillbee
