#pragma once

#include <optional>
#include <string>

#include "engine/group.h"

namespace quillbee::core {

struct ThumbMaskOptions {
  double scale = 1;
  std::optional<double> scale_x;  // in place of `scale`
  std::optional<double> scale_y;
  Point offset;
};

// Masks the group with the picture of that name and ".png", in place of any mask that it had.
void set_thumb_mask(Group& group, const std::string& mask_name, const ThumbMaskOptions& options = {});

}  // namespace quillbee::core
