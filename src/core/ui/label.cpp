/*
 * Pins one text to a rectangle, by the same point of both top edges; without a rectangle no text
 * is made and the setters do nothing.
 */
#include "core/ui/label.h"

#include "core/tools/text_fitting.h"

namespace quillbee::core::ui {

Label::Label(Group& parent, const LabelOptions& options) : Group(parent) {
  if (!options.bounds) return;
  // Serves as the point on the rectangle and as the text's anchor.
  const Point corner{fraction_of(options.align), 0};
  text_ = &add<Text>(options.text, TextStyle{.font = options.lettering.font, .size = options.lettering.size});
  text_->place({.position = options.bounds->point_at(corner), .anchor = corner});
  setFillColor(options.lettering.textColor);
}

void Label::text(std::string new_text) {
  if (text_) text_->set_text(std::move(new_text));
}

void Label::setFillColor(Color color) {
  if (text_) text_->color = color;
}

}  // namespace quillbee::core::ui
