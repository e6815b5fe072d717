/*
 * Draws one line of text from a sheet of glyph pictures. The constructor loads the sheet, reads
 * the font data and then lays out the text, which needs the glyphs just read; `paint` only walks
 * the finished line from left to right.
 */
#include "engine/bitmap_text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/painter.h"

namespace quillbee {
namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx: of C3 A9, only A9 matches.
bool continues_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

}  // namespace

BitmapText::BitmapText(Group& parent, std::string text, const std::string& font_image, double font_size)
    : Figure(parent), sheet_(engine().pictures.load(font_image)), text_(std::move(text)) {
  read_font(std::filesystem::path(font_image).replace_extension(".json").string(), font_size);
  lay_out();
}

void BitmapText::read_font(const std::string& file, double font_size) {
  try {
    const auto font = nlohmann::json::parse(engine().files.read(file).value_or(""));
    // A size below 1 counts as 1, which rules out a division by zero. A font size of 32 over a
    // size of 64 gives 0.5, so a line height of 88 becomes 44.
    glyph_scale_ = font_size / std::max(1.0, font.at("size").get<double>());
    size_.height = font.at("line_height").get<double>() * glyph_scale_;
    for (const auto& [character, glyph] : font.at("glyphs").items()) {
      const Point corner{glyph.value("x", 0.0), glyph.value("y", 0.0)};
      const Size extent{glyph.value("width", 0.0), glyph.value("height", 0.0)};
      glyphs_[character] = {Rect::at(corner, extent), glyph.value("advance", extent.width)};
    }
  } catch (const nlohmann::json::exception&) {
    engine().events.dispatch(ResourceMissingEvent{file});
  }
}

void BitmapText::lay_out() {
  for (auto start = text_.cbegin(); start != text_.cend();) {
    // Takes the first byte whatever it is, so the loop moves on even in malformed text.
    const auto end = std::find_if_not(start + 1, text_.cend(), continues_character);
    if (const auto found = glyphs_.find(std::string_view(start, end)); found != glyphs_.end()) {
      line_.push_back(found->second);
      size_.width += found->second.advance * glyph_scale_;
    }
    start = end;
  }
}

void BitmapText::paint(Painter& painter) const {
  if (!sheet_) return;
  Point pen = local_bounds().point_at(anchors::top_left);
  for (const Glyph& glyph : line_) {
    const Rect place = Rect::at(pen, glyph.frame.size() * glyph_scale_);
    painter.frame(*sheet_, sheet_->size, glyph.frame, Painter::quad_of(place), Painter::look_of(*this));
    pen.x += glyph.advance * glyph_scale_;
  }
}

}  // namespace quillbee
