/*
 * Builds the notice as a strip with a close button and lines of text, then takes it through its
 * life: fade in, stay, fade out, destroy. The children are placed relative to the middle of the
 * strip, and only the object itself is moved to its place on the screen. The close button and the
 * optional timer both end in close, whose fade destroys the banner and so leads to on_gone.
 */
#include "services/privacy/notice_banner.h"

#include <algorithm>

namespace quillbee::services {
namespace {

constexpr double font_size = 10;
constexpr double line_step = 13;
constexpr double padding = 10;       // above and below the lines together
constexpr double side_margins = 30;  // both together
constexpr double close_button_inset = 13;
constexpr Color backdrop{0, 0, 0, 0.6};
constexpr Millis fade_time = 50ms;

double top_inset(const core::Context& context) {
  if (context.tivoro_settings.orientation == core::Orientation::landscape) return 0;
  return context.utils.get_safe_offset(core::Orientation::portrait);
}

}  // namespace

NoticeBanner::NoticeBanner(Group& parent, core::Context& context, const NoticeConfig& config, Hooks hooks)
    : Object(parent, context), hooks_(std::move(hooks)) {
  const Rect screen = engine().screen.visible();
  const Rect strip = Rect::around({}, {screen.width(), static_cast<double>(config.lines.size()) * line_step + padding});
  // Showing it counts as having been seen, so no offset may push it off the screen.
  const double lowest = std::max(0.0, screen.height() - strip.height());
  // The clamp needs its lower bound not above its upper one, which the 0 in lowest ensures for a
  // strip taller than the screen. On a screen 320 high, two lines make a strip of 36, so an offset
  // of 400 is cut to 284.
  const double top = screen.top + std::clamp(top_inset(context) + config.y_offset, 0.0, lowest);
  position = {Screen::centre.x, top + strip.height() / 2};

  add<Rectangle>(strip, backdrop).on_touch(*this, [this](const TouchEvent& touch) {
    // Once the close button has been used, taps during the fade-out are ignored.
    if (touch.phase == TouchPhase::ended && !clicked_) hooks_.on_tap();
    return true;
  });
  add_close_button(strip);
  add_lines(config.lines, strip);

  each_frame([this] { to_front(); });
  alpha = 0;
  fade_ = animate(*this, {.alpha = 1, .time = fade_time, .easing = Easing::in_sine}, hooks_.on_shown);
  if (config.close_time > 0ms) after(config.close_time, [this] { close(); });
}

void NoticeBanner::add_close_button(const Rect& strip) {
  const Point centre{strip.right - close_button_inset - context().utils.get_safe_offset(),
                     strip.top + close_button_inset};
  add_image("images/gdpr_notice/cancel.png", {25, 25}, {.position = centre})
      .on_touch(*this, [this](const TouchEvent& touch) {
        // The exchange lets only the first touch start the closing.
        if (touch.began() && !std::exchange(clicked_, true)) close();
        return true;
      });
}

void NoticeBanner::add_lines(const std::vector<std::string>& lines, const Rect& strip) {
  // A strip that is lower than the close button has its one line in the middle.
  const double base = padding + std::max(0.0, 2 * close_button_inset - strip.height());
  // One line: strip 23, base 13, y 0. Two lines: strip 36, base 10, y -8 and 5.
  double y = (base - static_cast<double>(lines.size()) * line_step) / 2;

  std::vector<Text*> texts;
  double widest = 0;
  for (const std::string& line : lines) {
    Text& text = add<Text>(line, TextStyle{.font = fonts::system_bold, .size = font_size});
    text.position.y = y;
    y += line_step;
    widest = std::max(widest, text.size().width);
    texts.push_back(&text);
  }
  const double room = strip.width() - side_margins;
  if (widest <= room) return;
  // One scale for all keeps the lines equal in size: with room for 290 and a widest line of 580,
  // each is halved. Text that fits is not enlarged.
  for (Text* text : texts) text->set_scale(room / widest);
}

void NoticeBanner::close() {
  // Stops a fade-in still under way, so that two fades do not drive alpha at once.
  fade_.cancel();
  fade_ = animate(*this, {.alpha = 0, .time = fade_time, .easing = Easing::out_sine}, [this] { destroy(); });
}

}  // namespace quillbee::services
