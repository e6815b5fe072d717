#pragma once

#include <optional>

#include "engine/group.h"

namespace quillbee {

enum class Axis { horizontal, vertical };

struct ScrollOptions {
  Size size;
  Axis axis = Axis::vertical;
  double scroll_length = 0;  // the least length of the content, which extends it
  double margin_before = 0;
  double margin_after = 0;
  bool bounce = true;  // the content can be pulled past its ends, and springs back
};

// A window, centred on its origin, onto content that a finger drags and flings along one axis.
// It has no background or scroll bar, and takes every touch on it that its content leaves.
class ScrollView : public Group {
 public:
  ScrollView(Group& parent, const ScrollOptions& options);

  // While set, a finger does not scroll it.
  bool locked = false;

  // Where the scrolled things go. At offset 0 its origin is the window's top-left corner.
  Group& content() const { return content_; }
  // Fixes the length of the content, in place of measuring it.
  void set_scroll_length(double length) { fixed_length_ = length; }

  // How far the content is shifted: negative once it has been scrolled forwards.
  double offset() const;
  // An offset past the content is kept until a finger next lets go. `on_complete` always runs when the time
  // is over (0 ms: on the next frame), even if a finger or another scroll has taken over meanwhile.
  void scroll_to(double target, Millis time, Callback on_complete = {});
  // Goes on with a touch that began on something in the content.
  void take_touch(const TouchEvent& touch);

 private:
  struct Drag {
    double grip;  // the finger's place less the offset
    double last_place;
    Millis last_time;
  };

  void glide_to(double target, Millis time);
  bool touch(const TouchEvent& touch);
  void follow(const TouchEvent& touch);
  void let_go(Millis time);
  void coast();
  void stop_moving();

  double along(Point point) const { return options_.axis == Axis::horizontal ? point.x : point.y; }
  void set_offset(double value);
  double within_ends(double value) const;

  ScrollOptions options_;
  Group& content_;
  std::optional<double> fixed_length_;
  std::optional<Drag> drag_;
  double velocity_ = 0;  // units a frame
  Handle motion_;
};

}  // namespace quillbee
