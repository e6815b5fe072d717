#include "engine/text.h"

#include "engine/engine.h"
#include "engine/painter.h"

namespace quillbee {
namespace {

// Letters drawn finer than the screen stay sharp between two pixels and when they are scaled up a little.
constexpr double oversampling = 1.5;

}  // namespace

Text::Text(Group& parent, std::string text, TextStyle style)
    : Figure(parent), text_(std::move(text)), style_(std::move(style)) {
  lay_out();
}

void Text::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  lay_out();
}

void Text::lay_out() {
  size_.reset();
  texture_ = std::make_shared<Texture>([&engine = engine(), text = text_, style = style_] {
    return engine.typesetter.render(text, style, engine.screen.pixels_per_unit * oversampling);
  });
}

Rect Text::local_bounds() const {
  if (!size_) size_ = engine().typesetter.measure(text_, style_);
  return Rect::around({}, *size_);
}

void Text::paint(Painter& painter) const {
  if (text_.empty()) return;
  Painter::Look look = Painter::look_of(*this);
  look.texture_size = size();
  painter.picture(texture_, Painter::quad_of(local_bounds()), look);
}

}  // namespace quillbee
