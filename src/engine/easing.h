#pragma once

namespace quillbee {

enum class Easing {
  linear,
  in_quad,
  out_quad,
  in_out_quad,
  in_sine,
  out_sine,
  in_out_sine,
  in_expo,
  out_expo,
  in_out_expo,
  in_back,
  out_back,
  in_out_back,
  in_bounce,
  out_bounce,
  in_out_bounce,
};

// How far a change has come after the fraction `t` of its time: exactly 0 at 0 and 1 at 1.
double ease(Easing easing, double t);

}  // namespace quillbee
