// Key-frame animations and wobbles for any node.
//
// An effect keeps its running transition on its target under a name: `target.transition(name).active()` tells
// whether it runs, and a new effect under that name replaces it, callback and all. Effects end with their
// target. Their callbacks belong to the target too, unless the options name another `owner`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace quillbee::core::ui_effects {

// One number for both axes, or one for each.
struct Scale : Point {
  constexpr Scale(Number auto both) : Point(both, both) {}  // NOLINT(google-explicit-constructor)
  constexpr Scale(Number auto across, Number auto down) : Point(across, down) {}
};

template <typename Value>
struct KeyFrame {
  Millis time;
  Value value;  // reached at the end of `time`
  Easing easing = Easing::linear;
  Callback step_callback;  // at its end, unless it is the last
};

struct BounceOptions {
  std::vector<KeyFrame<Scale>> frames;  // {{100ms, 1.2}, {50ms, {0.9, 1.1}, Easing::out_quad}}
  bool loop = false;
  std::optional<Scale> start_scale;
  bool flipped = false;  // for a mirrored target: the horizontal values count negative
  bool x_fixed = false;  // leaves that axis alone
  bool y_fixed = false;
  std::string name = "bounce";
  Callback callback;  // one frame after the end
  Owner* owner = nullptr;
};

struct BounceXyOptions {
  std::vector<KeyFrame<Point>> frames;  // offsets from where each key frame begins
  bool loop = false;
  bool fixed = false;  // the values are positions instead
  std::string name = "bounce";
  Callback callback;
  Owner* owner = nullptr;
};

struct BounceAlphaOptions {
  std::vector<KeyFrame<double>> frames;
  bool loop = false;
  std::string name = "bounce";
  Callback callback;
  Owner* owner = nullptr;
};

// Also shows the target.
void bounce(Node& target, BounceOptions options);
void bouncexy(Node& target, BounceXyOptions options);
void bounce_alpha(Node& target, BounceAlphaOptions options);
// What every button does when it is pressed: 300 ms of bounce, then its action.
void button_press_bounce(Node& target, Callback action = {}, std::string name = "bounce");

// Ends any effect where it is. Its own callback never runs; this one does, on the next frame.
void stop(Node& target, std::string_view name = "bounce", Callback callback = {});
// The same, and sets the scale.
void stop_bounce(Node& target, Scale end_scale = 1, std::string_view name = "bounce", Callback callback = {});
// The same, and sets the rotation to 0.
void stop_shake(Node& target, std::string_view name = "shake", Callback callback = {});

// One cycle turns the target to `angle`, to minus `angle` and back to where it was.
struct ShakeOptions {
  double angle = 10;
  Millis time_min = 500ms;  // of a cycle, drawn anew for each
  std::optional<Millis> time_max;
  int loops = forever;
  bool half_shake = false;           // leaves out the turn to minus `angle`
  double angle_decrease_factor = 0;  // the part of the angle that is lost after each turn
  Point reference_offset;            // moves the pivot away from the anchor point, in the target's units
  std::vector<Easing> easings;       // of the three steps of a cycle
  std::string name = "shake";
  Callback turn_callback;  // whenever it turns round
  Callback callback;       // at once at the end
  Owner* owner = nullptr;
};

// Ends at rotation 0, whatever the rotation was before.
void shake(Node& target, ShakeOptions options);

// A shake that stays with its target and can be run again and again. Each run ends at the rotation that the
// target had when the effect was added.
class ShakeEffect {
 public:
  ShakeEffect(Node& target, ShakeOptions options);

  // During a run it starts the current step again.
  void start_shake() const;
  void stop_shake(bool keep_pose = false) const;
  bool running() const;
  // Replaces the callback, also of a run that is under way.
  void set_callback(Callback callback) const;

 private:
  class Wobble;
  std::shared_ptr<Wobble> wobble_;
};

inline ShakeEffect add_shake_effect(Node& target, ShakeOptions options) { return {target, std::move(options)}; }

}  // namespace quillbee::core::ui_effects
