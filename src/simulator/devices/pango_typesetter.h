#pragma once

#include <memory>

#include "engine/device/typesetter.h"

namespace quillbee::simulator {

// The desktop's fonts, which are not looked at before the first text is measured.
std::unique_ptr<Typesetter> make_pango_typesetter();

}  // namespace quillbee::simulator
