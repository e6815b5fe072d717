#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/group.h"
#include "engine/text.h"

namespace quillbee::core {

class Toggle;

// The image at its size; without a size the text, if there is one, or else the image as large as it is.
struct ToggleView {
  std::string image;
  std::optional<Size> size;
  std::optional<std::string> text;
  std::optional<Color> text_color;  // by default white, and for the off view that of the on view
};

struct ToggleOptions {
  ToggleView on;
  ToggleView off;
  TextStyle text_style;
  bool state = true;
  std::function<void(Toggle&)> callback;  // after each flip by touch
  Point referencePoint = anchors::centre;
};

// A switch that shows one of two views, and flips the moment it is touched.
class Toggle : public Group {
 public:
  Toggle(Group& parent, const ToggleOptions& options);

  bool state() const { return on_view_.visible; }
  // Calls the callback only with `fire`.
  void setState(bool on, bool fire = false);
  // A disabled toggle lets touches through.
  void setEnabled(bool enabled);

 private:
  Node& add_view(const ToggleView& view, const ToggleOptions& options);
  Group& add_text_touch_area();

  Node& on_view_;
  Node& off_view_;
  Node* touch_area_ = this;
  std::function<void(Toggle&)> callback_;
};

}  // namespace quillbee::core
