#pragma once

#include <optional>
#include <string>

#include "core/ui/lettering.h"
#include "engine/group.h"

namespace quillbee::core::ui {

struct LabelOptions {
  std::optional<Rect> bounds;  // without it the label stays empty
  std::string text;
  Lettering lettering;
  TextAlign align = TextAlign::center;
};

// A text that hangs from the top of its rectangle.
class Label : public Group {
 public:
  Label(Group& parent, const LabelOptions& options);

  void text(std::string new_text);
  void setFillColor(Color color);

 private:
  Text* text_ = nullptr;
};

inline Label& newLabel(Group& parent, const LabelOptions& options) { return parent.add<Label>(options); }

}  // namespace quillbee::core::ui
