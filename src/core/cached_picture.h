#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/image_codec.h"

namespace quillbee::core {

// Whether a downloaded picture is in the documents directory, and whole. A damaged one must count as missing:
// nothing else would ever replace it, and it may be the cross that closes an ad.
inline bool has_cached_picture(const Engine& engine, const std::string& file) {
  return !decode_image(engine.files.read(document(file)).value_or("")).pixels.empty();
}

}  // namespace quillbee::core
