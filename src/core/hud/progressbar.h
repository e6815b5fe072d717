#pragma once

#include <vector>

#include "core/object.h"

namespace quillbee::core {

// A row of indicators that light up as the player scores. It is placed by its top centre.
class Progressbar : public Object {
 public:
  Progressbar(Group& parent, Context& context, int score_needed = 10);

  // Lights that many; true when all are lit.
  bool update(int score = 0);
  int score() const { return score_; }
  int score_needed() const { return static_cast<int>(indicators_.size()); }

 private:
  struct Indicator {
    Node* off;
    Node* on;
  };

  std::vector<Indicator> indicators_;
  int score_ = 0;
};

}  // namespace quillbee::core
