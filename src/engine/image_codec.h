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
std::string encode_png(const Bitmap& bitmap);
std::string encode_jpeg(const Bitmap& bitmap);

}  // namespace quillbee
