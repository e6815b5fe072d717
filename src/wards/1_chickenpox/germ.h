#pragma once

#include <functional>

#include "engine/group.h"
#include "wards/1_chickenpox/lanes.h"

namespace quillbee::wards {

// A germ of the lane game. It hops for ever, in a new mood at every hop, and is used again after each run.
class Germ : public Group {
 public:
  enum class Mood { angry, happy, idle };
  using HopHandler = std::function<void(Germ&, Mood)>;

  Germ(Group& layer, const Lane& own_lane, HopHandler on_hop);

  const Lane& lane;
  Timer box_hide;  // runs from the tap that knocks it out until the blow lands

  const GermRun& run() const { return run_; }
  void advance_frame();
  void return_to_start();

 private:
  void follow_run();
  void hop();
  void shadow_anim();

  GermRun run_;
  HopHandler on_hop_;
  Image& shadow_;
  Sprite& sprite_;
};

}  // namespace quillbee::wards
