#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/group.h"

namespace quillbee::wards {

// One kind of piece into which an enemy bursts.
struct BurstPiece {
  std::vector<std::string> images;  // each piece shows one of them
  Size size;
  double speed_variation = 10;
  double scale_start = 0.2;
  double scale_max = 1;
  int count = 1;  // in one burst
};

// For each enemy colour, a spray of the pieces of its body.
class ColourBurstEmitters {
 public:
  using Pieces = std::function<std::vector<BurstPiece>(const std::string& colour)>;

  ColourBurstEmitters(Group& layer, std::vector<std::string> colours, Pieces pieces)
      : layer_(layer), colours_(std::move(colours)), pieces_(std::move(pieces)) {}

  // A colour that is not one of the step's is an error.
  void burst(std::string_view colour, Point at);

 private:
  void build_emitters();

  Group& layer_;
  std::vector<std::string> colours_;
  Pieces pieces_;
};

}  // namespace quillbee::wards
