#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/figure.h"
#include "engine/pictures.h"

namespace quillbee {

// One line of UTF-8 text in a bitmap font, tinted by `color`. A font is a sheet of glyphs, "name.png", and its
// data "name.json", in the sheet's plain pixels:
//   {"size": 64, "line_height": 88, "glyphs": {"0": {"x": 2, "y": 2, "width": 37, "height": 88, "advance": 37}}}
// Glyphs hang from the top of the line; a character without one is left out. A font that cannot be loaded is
// reported and draws nothing.
class BitmapText : public Figure {
 public:
  BitmapText(Group& parent, std::string text, const std::string& font_image, double font_size);

  const std::string& text() const { return text_; }

  Rect local_bounds() const override { return Rect::around({}, size_); }
  void paint(Painter& painter) const override;

 private:
  struct Glyph {
    Rect frame;
    double advance = 0;
  };

  void read_font(const std::string& file, double font_size);
  void lay_out();

  std::optional<Picture> sheet_;
  std::map<std::string, Glyph, std::less<>> glyphs_;
  double glyph_scale_ = 1;
  std::string text_;
  std::vector<Glyph> line_;
  Size size_;
};

}  // namespace quillbee
