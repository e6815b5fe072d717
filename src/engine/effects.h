// How a picture's pixels are changed and combined with what lies below.
#pragma once

#include <array>
#include <map>
#include <string>
#include <variant>

#include "engine/color.h"

namespace quillbee {

enum class Blend { normal, add, multiply };

// The picture's brightness in one colour; the colour's alpha is the strength.
struct Monotone {
  Color color;
};

// Gaussian; the width of the kernel in the picture's plain pixels, across and down.
struct Blur {
  double horizontal = 8;
  double vertical = 8;
};

// A fragment filter. The kernel is GLSL ES that defines `vec4 filter_pixel(vec2 uv)`, the premultiplied colour
// at a point of the picture (both coordinates from 0 to 1), before the tint and the alpha. It may use
// `vec4 picture(vec2 uv)`, `float time` (running time in seconds) and `vec4 parameters`.
struct FilterDefinition {
  struct Parameter {
    std::string name;
    double initial = 0;
    double min = 0;
    double max = 1;
  };

  std::string name;
  std::string kernel;
  bool time_dependent = false;
  std::array<Parameter, 4> parameters;
};

// A filter of `Engine::filters` by its name. Parameters that are not given keep their initial values, the
// others are held within their ranges; an unknown filter changes nothing.
struct Filter {
  std::string name;
  std::map<std::string, double> parameters;
};

using Effect = std::variant<std::monostate, Monotone, Blur, Filter>;

}  // namespace quillbee
