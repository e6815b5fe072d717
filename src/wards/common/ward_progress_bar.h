#pragma once

#include <string>

#include "engine/group.h"

namespace quillbee::wards {

struct ProgressBarOptions {
  Point position;
  std::string fill = "images/ambulance_progress-bar_21.png";
  double start = 0.00001;  // a hair above nothing, so that equal shares surely add up to a full bar
  double floor = 0.01;     // what an update that ends below 0.01 leaves
  Millis glide_time{};     // how long the fill takes to follow the value
};

// Shows how far a game is from its goal, from 0 to 1, and blinks red when progress is taken away.
class WardProgressBar : public Group {
 public:
  WardProgressBar(Group& parent, const ProgressBarOptions& options);

  double value() const { return value_; }
  bool full() const { return value_ >= 1; }

  // Adds to the value, within its bounds, and answers the new one. A negative change blinks.
  double update(double change);
  // Takes the value as it is.
  void set_value(double fraction);
  void blink();

 private:
  Image& add_fill(const std::string& file);

  ProgressBarOptions options_;
  double value_;
  Image& bar_blue_;
  Image& bar_red_;
};

}  // namespace quillbee::wards
