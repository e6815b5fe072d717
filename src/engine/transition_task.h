#pragma once

#include <vector>

#include "engine/task.h"
#include "engine/tween.h"

namespace quillbee {

class Node;

// One running transition. It ends silently when its owner or its target goes.
class TransitionTask : public Task {
 public:
  TransitionTask(Node& target, Tween tween, Callback on_complete);

  bool active() const override { return Task::active() && target_lifetime_.alive(); }
  void advance_frame();

 private:
  struct Track {
    double* property;
    double start;
    double end;
  };

  void read_start_values();

  Node& target_;
  Lifetime target_lifetime_;
  Tween tween_;
  Callback on_complete_;
  std::vector<Track> tracks_;
  Millis elapsed_;
  bool started_ = false;
};

}  // namespace quillbee
