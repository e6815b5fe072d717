/*
 * Gives a group a picture mask, where a scale for one axis overrides the common one: scale 1 with
 * scale_x 2 gives {2, 1}.
 */
#include "core/tools/thumb_mask.h"

namespace quillbee::core {

void set_thumb_mask(Group& group, const std::string& mask_name, const ThumbMaskOptions& options) {
  const Point scale{options.scale_x.value_or(options.scale), options.scale_y.value_or(options.scale)};
  group.set_mask(mask_name + ".png", options.offset, scale);
}

}  // namespace quillbee::core
