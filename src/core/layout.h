#pragma once

#include <string>

#include "core/settings.h"
#include "engine/geometry.h"

namespace quillbee::core {

struct Context;

struct ImageSuffix {
  std::string suffix;       // "" or "-hd"
  double sizeMultiply = 1;  // from such a picture's pixels to content units
  double scale = 1;         // screen pixels per content unit
};

// Places things by the edges of the screen, which differ from device to device.
class Layout {
 public:
  explicit Layout(const Context& context) : context_(context) {}

  // What the player sees of the design area.
  Rect visible() const;
  // `y` below the visible top edge and any ad banner.
  double calcY(double y) const;
  // `y` as it would be if the content area's bottom edge, 480, lay on the visible one.
  double calcYBottom(double y) const;
  ImageSuffix getSuffix() const;

  // The inset to keep clear of a notch: vertically for `portrait`, otherwise horizontally.
  double get_safe_offset(Orientation orientation = Orientation::landscape) const;
  double get_left_safe_offset() const;
  double get_right_safe_offset() const;
  double get_safe_width() const;
  double get_safe_origin() const;
  // Outlines the landscape content area, for checking a layout by eye.
  void safe_frame() const;

  // Keeps the visible screen within the design area, and covers all around that with black bars.
  void add_overlay() const;

 private:
  const Context& context_;
};

}  // namespace quillbee::core
