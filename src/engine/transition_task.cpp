/*
 * Moves a node's properties from start values to end values, a step per call of advance_frame.
 * Elapsed time begins at minus the delay, so a single counter covers the wait and the run. Start,
 * steps and completion then follow in that order. The tracks point straight into the target, which
 * must therefore outlive every write through them.
 */
#include "engine/transition_task.h"

#include <cmath>

#include "engine/engine.h"

namespace quillbee {

TransitionTask::TransitionTask(Node& target, Tween tween, Callback on_complete)
    : target_(target),
      target_lifetime_(target.lifetime()),
      tween_(std::move(tween)),
      on_complete_(std::move(on_complete)),
      elapsed_(-tween_.delay) {
  // Done here, not after the delay, so that the node waits out the delay at the given values.
  if (tween_.mode == TweenMode::from && target.alive()) read_start_values();
}

void TransitionTask::read_start_values() {
  const auto track = [this](double& property, std::optional<double> value) {
    if (!value) return;
    switch (tween_.mode) {
      case TweenMode::to: tracks_.push_back({&property, property, *value}); break;
      case TweenMode::by: tracks_.push_back({&property, property, property + *value}); break;
      // An alpha of 1 with a given 0 drops to 0 now, and its track runs from 0 back to 1.
      case TweenMode::from: tracks_.push_back({&property, *value, std::exchange(property, *value)}); break;
    }
  };
  track(target_.position.x, tween_.position ? tween_.position->x : tween_.x);
  track(target_.position.y, tween_.position ? tween_.position->y : tween_.y);
  track(target_.scale.x, tween_.x_scale ? tween_.x_scale : tween_.scale);
  track(target_.scale.y, tween_.y_scale ? tween_.y_scale : tween_.scale);
  track(target_.rotation, tween_.rotation);
  track(target_.alpha, tween_.alpha);
}

void TransitionTask::advance_frame() {
  elapsed_ += frame_time;
  if (elapsed_ < -time_tolerance) return;

  // A hook that fails must not keep the transition from arriving: the game may be waiting for that.
  Dispatcher& dispatcher = target_.engine().dispatcher;
  if (!std::exchange(started_, true)) {
    if (tween_.on_start) dispatcher.run("transition", tween_.on_start);
    // The hook may have removed the target, whose values must then not be read.
    if (!active()) return;
    if (tween_.mode != TweenMode::from) read_start_values();
  }

  // A time of zero is done on its first frame, which skips the division below.
  const bool done = elapsed_ + time_tolerance >= tween_.time;
  const double progress = ease(tween_.easing, done ? 1 : elapsed_ / tween_.time);
  for (const Track& track : tracks_) *track.property = std::lerp(track.start, track.end, progress);
  if (tween_.on_step) dispatcher.run("transition", [&] { tween_.on_step(progress); });

  if (!done || !active()) return;
  ended = true;
  if (on_complete_) on_complete_();
}

}  // namespace quillbee
