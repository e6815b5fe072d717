/*
 * Swings a node to one side, across to the other and home again, cycle after cycle. A `Wobble`
 * holds the options, the pose to go back to and the state of the run: `turn` starts the transition
 * of the current step, and its end calls `next_step`, which picks the following step or finishes.
 * `shake` drops its `ShakeEffect` at once and leaves the `Wobble` to the running transition.
 */
#include "core/ui_effects.h"
#include "engine/engine.h"

namespace quillbee::core::ui_effects {

// Kept alive by its `ShakeEffect` and by its running transition.
class ShakeEffect::Wobble : public std::enable_shared_from_this<Wobble> {
 public:
  Wobble(Node& target, ShakeOptions shake_options)
      : options(std::move(shake_options)),
        target_(target),
        owner_(options.owner ? *options.owner : target),
        rest_angle_(target.rotation),
        rest_anchor_(target.anchor) {}

  // Declared ahead of the other fields, because the constructor reads `options.owner` to fill
  // `owner_`.
  ShakeOptions options;

  bool running() const { return target_ && target_->transition(options.name).active(); }

  void start() {
    if (!target_) return;
    // A run that is under way, or was stopped with its pose kept, goes on with its own step and
    // amplitude. Shifting the pivot again would move the anchor twice.
    if (!run_) run_ = Run{.amplitude = options.angle, .pivot_shift = shift_pivot()};
    turn();
  }

  void stop(bool keep_pose) {
    if (!target_) return;
    target_->cancel_transition(options.name);
    if (keep_pose || !run_) return;
    target_->rotation = rest_angle_;
    target_->anchor = rest_anchor_;
    // Taking the shift off, instead of restoring a saved position, keeps any move made during the
    // run.
    target_->position -= run_->pivot_shift;
    run_.reset();
  }

 private:
  enum class Step { out, across, home };
  struct Run {
    double amplitude;
    Point pivot_shift;
    Step step = Step::out;
    Millis cycle_time{};
    int cycles_done = 0;
  };

  // Moves the anchor without moving the picture, and answers how far the position had to follow.
  Point shift_pivot() {
    const Size size = target_->size();
    if (size.width == 0 || size.height == 0) return {};
    const Point before = target_->to_parent().origin;
    // The anchor is a fraction of the size: an offset of 20 in a target 100 wide adds 0.2.
    target_->anchor += {options.reference_offset.x / size.width, options.reference_offset.y / size.height};
    const Point shift = before - target_->to_parent().origin;
    target_->position += shift;
    return shift;
  }

  Millis draw_cycle_time() const {
    if (!options.time_max || options.time_max == options.time_min) return options.time_min;
    return Millis{target_->engine().random.between(static_cast<int>(options.time_min.count()),
                                                   static_cast<int>(options.time_max->count()))};
  }

  void turn() {
    const Step step = run_->step;
    if (step == Step::out) run_->cycle_time = draw_cycle_time();
    Tween tween{.rotation = rest_angle_};
    if (step != Step::home) tween.rotation = step == Step::out ? run_->amplitude : -run_->amplitude;
    // A cycle of 500 ms is split into 125, 250 and 125 ms, as the turn across covers both sides; a
    // half shake takes 250 and 250.
    tween.time = run_->cycle_time / (options.half_shake || step == Step::across ? 2 : 4);
    if (const auto index = static_cast<size_t>(step); index < options.easings.size()) {
      tween.easing = options.easings[index];
    }
    target_->cancel_transition(options.name);
    target_->animate(options.name, *target_, std::move(tween), [self = shared_from_this()] { self->next_step(); });
  }

  void next_step() {
    if (run_->step != Step::home) {
      // With an angle of 10 and a factor of 0.2 the turns go to 10, -8, 6.4 and so on, across
      // cycles too.
      run_->amplitude *= 1 - options.angle_decrease_factor;
      run_->step = run_->step == Step::out && !options.half_shake ? Step::across : Step::home;
      // Comes before the callback, so that a stop made there ends the new step as well.
      turn();
      call(options.turn_callback);
    } else if (options.loops == forever || ++run_->cycles_done < options.loops) {
      run_->step = Step::out;
      turn();
    } else {
      // Clears the run before the callback, which can then start a fresh one.
      stop(false);
      call(options.callback);
    }
  }

  // By value, because a callback may replace itself.
  void call(Callback callback) const {  // NOLINT(performance-unnecessary-value-param)
    if (callback && owner_) callback();
  }

  Ref<Node> target_;
  Ref<Owner> owner_;
  double rest_angle_;
  Point rest_anchor_;
  std::optional<Run> run_;
};

ShakeEffect::ShakeEffect(Node& target, ShakeOptions options)
    : wobble_(std::make_shared<Wobble>(target, std::move(options))) {}

void ShakeEffect::start_shake() const { wobble_->start(); }

void ShakeEffect::stop_shake(bool keep_pose) const { wobble_->stop(keep_pose); }

bool ShakeEffect::running() const { return wobble_->running(); }

void ShakeEffect::set_callback(Callback callback) const { wobble_->options.callback = std::move(callback); }

void shake(Node& target, ShakeOptions options) {
  // Runs after the `Wobble` has put the earlier rotation back, and so has the last word with 0.
  options.callback = [&target, callback = std::move(options.callback)] {
    target.rotation = 0;
    if (callback) callback();
  };
  ShakeEffect(target, std::move(options)).start_shake();
}

}  // namespace quillbee::core::ui_effects
