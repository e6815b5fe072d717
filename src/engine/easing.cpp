/*
 * Turns the elapsed fraction of a change into its progress. Only the "in" form of each family is
 * written out; the "out" and "in_out" forms are derived from it by mirroring. The ends are pinned
 * before a curve is chosen, since a curve need not hit them exactly.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace quillbee {
namespace {

using Curve = double (*)(double);

double quad(double t) { return t * t; }

double sine(double t) { return 1 - std::cos(t * std::numbers::pi / 2); }

// At 0 this is 1/1024 and not 0, which is why `ease` answers for the ends itself.
double expo(double t) { return std::exp2(10 * (t - 1)); }

// Dips below 0 before it rises, to about -0.088 at 0.5, so users of `ease` must cope with progress
// outside 0 to 1.
double back(double t) {
  constexpr double overshoot = 1.70158;
  return t * t * ((overshoot + 1) * t - overshoot);
}

// A ball that drops and bounces three times, played backwards.
double bounce(double t) {
  const double time = (1 - t) * 2.75;
  const auto hop = [time](double top, double height) { return height - (time - top) * (time - top); };
  if (time < 1) return hop(0, 1);
  if (time < 2) return hop(1.5, 0.25);
  if (time < 2.5) return hop(2.25, 0.0625);
  return hop(2.625, 0.015625);
}

double out(Curve curve, double t) { return 1 - curve(1 - t); }

double in_out(Curve curve, double t) { return t < 0.5 ? curve(2 * t) / 2 : 0.5 + out(curve, 2 * t - 1) / 2; }

}  // namespace

double ease(Easing easing, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (easing) {
    case Easing::linear: return t;
    case Easing::in_quad: return quad(t);
    case Easing::out_quad: return out(quad, t);
    case Easing::in_out_quad: return in_out(quad, t);
    case Easing::in_sine: return sine(t);
    case Easing::out_sine: return out(sine, t);
    case Easing::in_out_sine: return in_out(sine, t);
    case Easing::in_expo: return expo(t);
    case Easing::out_expo: return out(expo, t);
    case Easing::in_out_expo: return in_out(expo, t);
    case Easing::in_back: return back(t);
    case Easing::out_back: return out(back, t);
    case Easing::in_out_back: return in_out(back, t);
    case Easing::in_bounce: return bounce(t);
    case Easing::out_bounce: return out(bounce, t);
    case Easing::in_out_bounce: return in_out(bounce, t);
  }
  return t;
}

}  // namespace quillbee
