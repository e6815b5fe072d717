#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/group.h"
#include "engine/sprite.h"

namespace quillbee::wards {

// How a game plays a sheet, where the sheet's own data file does not say it all.
struct Animation {
  std::string_view sequences;  // a data file in the sheet's folder, in place of the sheet's own
  std::optional<Millis> time;  // of one pass
  std::optional<int> loop_count;
};

// Not yet playing.
Sprite& add_animation(Group& parent, const std::string& sheet, const Animation& animation,
                      const Placement& placement = {});

}  // namespace quillbee::wards
