#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/figure.h"

namespace quillbee::simulator {

// One image, sprite, text or shape as it is on the screen, in content coordinates.
struct NodeReport {
  const Figure* node = nullptr;  // good until the game next runs
  Rect bounds;
  Point position;    // of its anchor point
  double alpha = 1;  // with that of its ancestors
  std::optional<std::string> image;
  std::optional<std::string> sequence;
  std::optional<int> frame;  // within the sequence, from 1
  std::optional<std::string> text;
};

// Bottom to top, without those that are hidden or faded out entirely.
std::vector<NodeReport> report_nodes(const Node& root);

}  // namespace quillbee::simulator
