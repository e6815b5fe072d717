// What a driver compiles code for. It does so when it first meets a combination, which stalls that frame for tens
// of milliseconds, so every combination that the game draws with is shown to it at the launch.
#pragma once

#include <compare>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "simulator/gl/batches.h"
#include "simulator/gl/programs.h"

namespace quillbee::simulator {

// A driver tells pictures apart by which of their sides are powers of two.
struct PictureKind {
  bool power_of_two_width = false;
  bool power_of_two_height = false;

  static PictureKind of(Size pixels);
  // The sides of a small picture of this kind.
  Size sample_size() const;

  auto operator<=>(const PictureKind&) const = default;
};

// All of a draw that a driver compiles code for: the shader, the blending, and how each texture is read.
struct Pipeline {
  Recipe recipe;
  Mixing mixing = Mixing::over;
  Sampling sampling;               // of the picture, where the recipe has one
  PictureKind picture;             // likewise
  std::vector<PictureKind> masks;  // one for each of the recipe's limits that is a mask

  auto operator<=>(const Pipeline&) const = default;
};

// Every pipeline that the game draws with. Whatever else it draws with stalls a frame when it first does.
std::vector<Pipeline> game_pipelines();

// For a developer, on one line.
std::string describe(const Pipeline& pipeline);

}  // namespace quillbee::simulator
