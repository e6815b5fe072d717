/*
 * Plays lists of key frames as chains of named transitions on a node. Each effect turns its frame
 * values into tweens, and the finished chain is shared by the transitions' end callbacks, each of
 * which starts the next step. Stopping cancels the transition by its name, and the rest of the
 * chain goes with it.
 */
#include "core/ui_effects.h"

#include "core/object.h"

namespace quillbee::core::ui_effects {
namespace {

struct Step {
  Tween tween;
  Callback callback;
};

struct Chain {
  std::vector<Step> steps;
  bool loop;
  std::string name;
  Callback callback;
  // Tested before a callback runs: once the owner is gone the steps still play, but call nobody.
  Ref<Owner> owner;
};

// `index` must name an existing step, which is why `run_key_frames` turns an empty list away.
void run_step(Node& target, const std::shared_ptr<const Chain>& chain, size_t index) {
  target.cancel_transition(chain->name);
  target.animate(chain->name, target, chain->steps[index].tween, [&target, chain, index] {
    const Callback& step_callback = chain->steps[index].callback;
    if (index + 1 < chain->steps.size()) {
      // The next step is started first, so that the callback can stop or replace the effect.
      run_step(target, chain, index + 1);
      if (step_callback && chain->owner) step_callback();
    } else if (chain->loop) {
      // A looping chain never gets to its final callback.
      run_step(target, chain, 0);
    } else if (chain->callback && chain->owner) {
      chain->owner->after(0ms, chain->callback);
    }
  });
}

// Only objects know whether this is a debug run, so the nearest one around the target speaks for it.
void report_no_frames(const Node& target) {
  for (const Node* node = &target; node; node = node->parent()) {
    if (const auto* object = dynamic_cast<const Object*>(node)) {
      return DebugLog(object->context(), "UI EFFECTS", DebugLog::Style::untimed)("Times table not provided!");
    }
  }
}

// `to_tween` says what a key frame's value does to the target.
void run_key_frames(Node& target, auto options, auto to_tween) {
  if (options.frames.empty()) return report_no_frames(target);
  Chain chain{.loop = options.loop,
              .name = std::move(options.name),
              .callback = std::move(options.callback),
              .owner = options.owner ? *options.owner : target};
  for (auto& frame : options.frames) {
    Tween tween = to_tween(frame.value);
    // `to_tween` fills in only what changes; the time and the easing come from the frame.
    tween.time = frame.time;
    tween.easing = frame.easing;
    chain.steps.push_back({std::move(tween), std::move(frame.step_callback)});
  }
  run_step(target, std::make_shared<const Chain>(std::move(chain)), 0);
}

}  // namespace

void bounce(Node& target, BounceOptions options) {
  // Checked here too, before `run_key_frames` does it, so that an effect without frames neither
  // shows nor rescales the target.
  if (options.frames.empty()) return report_no_frames(target);
  if (options.start_scale) target.scale = *options.start_scale;
  target.visible = true;
  // Copies the flags, because the options are moved away below. Flipped, a frame of {1.2, 0.9}
  // gives an x scale of -1.2 and a y scale of 0.9; a fixed axis stays out of the tween.
  const auto to_tween = [flipped = options.flipped, x_fixed = options.x_fixed, y_fixed = options.y_fixed](Scale scale) {
    Tween tween;
    if (!x_fixed) tween.x_scale = flipped ? -scale.x : scale.x;
    if (!y_fixed) tween.y_scale = scale.y;
    return tween;
  };
  run_key_frames(target, std::move(options), to_tween);
}

void bouncexy(Node& target, BounceXyOptions options) {
  // With offsets, {10, 0} and then {-10, 0} go right and come back.
  const TweenMode mode = options.fixed ? TweenMode::to : TweenMode::by;
  run_key_frames(target, std::move(options), [mode](Point point) { return Tween{.position = point, .mode = mode}; });
}

void bounce_alpha(Node& target, BounceAlphaOptions options) {
  run_key_frames(target, std::move(options), [](double alpha) { return Tween{.alpha = alpha}; });
}

void button_press_bounce(Node& target, Callback action, std::string name) {
  bounce(target, {.frames = {{100ms, 1.2}, {50ms, 0.9}, {50ms, 1.1}, {50ms, 0.95}, {50ms, 1}},
                  .name = std::move(name),
                  .callback = std::move(action)});
}

void stop(Node& target, std::string_view name, Callback callback) {
  target.cancel_transition(name);
  if (callback) target.after(0ms, std::move(callback));
}

void stop_bounce(Node& target, Scale end_scale, std::string_view name, Callback callback) {
  // The callback is only scheduled here, so it finds the scale already set.
  stop(target, name, std::move(callback));
  target.scale = end_scale;
}

void stop_shake(Node& target, std::string_view name, Callback callback) {
  stop(target, name, std::move(callback));
  target.rotation = 0;
}

}  // namespace quillbee::core::ui_effects
