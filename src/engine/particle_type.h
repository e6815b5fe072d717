#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/effects.h"
#include "engine/geometry.h"

namespace quillbee {

// Where around its emitter a particle is born; `emission_radius` gives the size.
enum class EmissionShape {
  point,  // the radius is not used
  line,   // across the emitter's direction
  ring,
  disc,
};

// How one kind of particle looks and moves. Speeds and rates are per second and angles in degrees. A
// variation adds a random amount from 0 up to itself; that of the direction is centred on the emitter's.
struct ParticleType {
  std::vector<std::string> images;  // each particle shows one of them
  Size size;                        // a negative height turns the picture upside down
  Blend blend = Blend::normal;
  Millis life_time = 2000ms;

  EmissionShape emission_shape = EmissionShape::point;
  double emission_radius = 0;

  double velocity_start = 0;  // content units
  double velocity_variation = 0;
  double direction_variation = 0;
  double weight = 0;  // 1 falls at 600 units per second squared

  double rotation_start = 0;
  double rotation_variation = 0;
  double rotation_change = 0;  // the spin, either way round
  double rotation_change_variation = 0;
  bool use_emitter_rotation = false;  // adds the emitter's rotation at birth
  bool auto_orientation = false;      // the picture's top points along the flight

  double alpha_start = 1;
  double alpha_variation = 0;
  double fade_in_speed = 0;   // until the fade-out begins
  double fade_out_speed = 0;  // negative; a particle that has faded out is gone
  Millis fade_out_delay{};

  double scale_start = 1;
  double scale_variation = 0;
  double scale_in_speed = 0;
  double scale_max = 100;

  bool kill_outside_screen = false;
  std::optional<Rect> drawing_area;  // in content coordinates; outside it a particle lives on unseen
};

}  // namespace quillbee
