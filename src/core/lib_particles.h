// Three ready-made star effects. Each builds its emitter on first use, and afterwards changes that one.
#pragma once

#include <functional>
#include <optional>

#include "engine/emitter.h"

namespace quillbee::core::lib_particles {

struct Options {
  bool destroy = false;  // deletes the effect, and does nothing else
  bool stop = false;
  std::optional<double> x;
  std::optional<double> y;
  Group* group = nullptr;  // takes the emitter, which is built on the stage
  bool play = false;       // starts it, unless it runs
  bool one_shot = false;

  // Not for `winning_stars`.
  std::function<void(ParticleType&)> properties;  // changes how the stars look and move
  Node* target = nullptr;                         // followed by the emitter
  Point target_offset;

  // Only for `stars`.
  std::optional<double> r;  // the emitter's angle
  double emission_rate = 30;
  bool loop = false;  // counts when the emitter is built
};

// Each answers its emitter, or null when it has deleted it.

// A short sparkle. It follows a target only until the next call without one.
Emitter* stars(Engine& engine, const Options& options);
// A small, steady sparkle.
Emitter* progress_stars(Engine& engine, const Options& options);
// Slow stars that drift over the whole screen.
Emitter* winning_stars(Engine& engine, const Options& options);

}  // namespace quillbee::core::lib_particles
