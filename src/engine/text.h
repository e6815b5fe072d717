/*
 * Shows a string as one picture around its origin. New text drops the measured size and replaces
 * the texture; measuring waits until the bounds are asked for.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/device/typesetter.h"
#include "engine/figure.h"

namespace quillbee {

class Text : public Figure {
 public:
  Text(Group& parent, std::string text, TextStyle style = {});

  const std::string& text() const { return text_; }
  void set_text(std::string text);

  Rect local_bounds() const override;
  void paint(Painter& painter) const override;

 private:
  // Must follow any change of text or style, since the texture holds copies of both.
  void lay_out();

  std::string text_;
  TextStyle style_;
  mutable std::optional<Size> size_;  // measured when first asked for
  std::shared_ptr<Texture> texture_;
};

}  // namespace quillbee
