#include "simulator/devices/pango_typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "simulator/c_handle.h"

namespace quillbee::simulator {
namespace {

using Layout = CHandle<PangoLayout, g_object_unref>;

constexpr const char* system_family = "Open Sans,sans-serif";
// Text is laid out this much larger than it is, so that no rounding to whole pixels changes its shape.
constexpr double magnification = 8;
constexpr double pango_units = magnification * PANGO_SCALE;  // to a content unit
constexpr double largest_font = 500;
constexpr double longest_side = 4096;  // in pixels of a rendered text

int to_pango(double length) { return static_cast<int>(std::clamp(length * pango_units, 1.0, 1e9)); }

// "OpenSans-Bold.ttf" is of the family "Open Sans".
std::string family_of(const std::string& font) {
  std::string family;
  for (const unsigned char letter : font.substr(0, font.find_first_of("-."))) {
    if (std::isupper(letter) && !family.empty() && family.back() != ' ') family += ' ';
    family += static_cast<char>(letter);
  }
  return family;
}

PangoAlignment to_pango(TextAlign align) {
  if (align == TextAlign::center) return PANGO_ALIGN_CENTER;
  return align == TextAlign::right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
}

Size size_of(const Layout& layout, const TextStyle& style) {
  int width = 0;
  int height = 0;
  pango_layout_get_size(layout.get(), &width, &height);
  return {style.width.value_or(width / pango_units), style.height.value_or(height / pango_units)};
}

// Cairo keeps a pixel in one word, with the alpha in its highest byte.
void reorder_channels(Bitmap& bitmap) {
  for (size_t at = 0; at < bitmap.pixels.size(); at += 4) {
    std::uint32_t word = 0;
    std::memcpy(&word, &bitmap.pixels[at], sizeof word);
    bitmap.pixels[at] = word >> 16U;
    bitmap.pixels[at + 1] = word >> 8U;
    bitmap.pixels[at + 2] = word;
    bitmap.pixels[at + 3] = word >> 24U;
  }
}

class PangoTypesetter : public Typesetter {
 public:
  Size measure(std::string_view text, const TextStyle& style) override { return size_of(lay_out(text, style), style); }

  Bitmap render(std::string_view text, const TextStyle& style, double pixels_per_unit) override {
    const Layout layout = lay_out(text, style);
    const Size size = size_of(layout, style);
    if (size.width <= 0 || size.height <= 0) return {};

    const auto pixels = [&](double units) {
      return static_cast<int>(std::min(std::ceil(units * pixels_per_unit), longest_side));
    };
    Bitmap bitmap{.width = pixels(size.width), .height = pixels(size.height)};
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height * 4);
    const CHandle<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4));
    const CHandle<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    // At one scale for all texts, though the bitmap is rounded up to whole pixels: the text library keeps the glyphs
    // of every scale that it has drawn at, and would keep more of them for each new text. Only a text too long for
    // a bitmap is drawn smaller.
    const double scale = std::min({pixels_per_unit, bitmap.width / size.width, bitmap.height / size.height});
    cairo_scale(pen.get(), scale / magnification, scale / magnification);
    cairo_set_source_rgb(pen.get(), 1, 1, 1);
    pango_cairo_show_layout(pen.get(), layout.get());
    cairo_surface_flush(surface.get());
    reorder_channels(bitmap);
    return bitmap;
  }

 private:
  PangoContext* context() {
    if (context_) return context_.get();
    context_.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const CHandle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
    return context_.get();
  }

  Layout lay_out(std::string_view text, const TextStyle& style) {
    const std::string family = family_of(style.font);
    const bool installed = pango_font_map_get_family(pango_context_get_font_map(context()), family.c_str()) != nullptr;
    const bool bold = installed ? style.font.find("Bold") != std::string::npos : style.font != fonts::system;

    const CHandle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), installed ? family.c_str() : system_family);
    pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), to_pango(std::clamp(style.size, 1.0, largest_font)));

    Layout layout(pango_layout_new(context()));
    const CHandle<char, g_free> valid(g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text)));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), valid.get(), -1);
    pango_layout_set_alignment(layout.get(), to_pango(style.align));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    if (style.width) pango_layout_set_width(layout.get(), to_pango(*style.width));
    return layout;
  }

  CHandle<PangoContext, g_object_unref> context_;
};

}  // namespace

std::unique_ptr<Typesetter> make_pango_typesetter() { return std::make_unique<PangoTypesetter>(); }

}  // namespace quillbee::simulator
