#pragma once

#include "engine/node.h"
#include "lib_ads/house/creative_template.h"

namespace quillbee::lib_ads::house {

// Sets the node's anchor and position. `view` is the ad's rectangle, in content coordinates.
void place_item(Node& node, const ItemPlacement& placement, const Rect& view);
void apply_custom_params(Node& node, const CustomParams& params);

}  // namespace quillbee::lib_ads::house
