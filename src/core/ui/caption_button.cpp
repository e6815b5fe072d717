/*
 * Builds a button from one or two pictures and a caption with a shadow and an outline, and turns
 * touches into callbacks. A touch that begins on the button takes the focus, and the later phases
 * count only while it is held. A release is reported only if the touch ends within the button.
 * With `onEvent` set, neither `onPress` nor `onRelease` is called.
 */
#include "core/ui/caption_button.h"

#include <array>

#include "engine/image.h"

namespace quillbee::core::ui {
namespace {

constexpr Point shadow_shift{3, 2};
constexpr std::array<Point, 8> outline_shifts{{{1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}}};

}  // namespace

CaptionButton::CaptionButton(Group& parent, ButtonOptions options)
    : Group(parent),
      options_(std::move(options)),
      default_image_(add_image(options_.defaultSrc, options_.default_size)) {
  if (options_.overSrc) over_image_ = &add_image(*options_.overSrc, options_.over_size, {.visible = false});
  if (options_.text) text(*options_.text);
  position = options_.position;
  on_touch(*this, [this](const TouchEvent& event) { return touch(event); });
}

void CaptionButton::text(const std::string& caption) {
  // The old copies go first, or the new caption would be drawn over them.
  caption_.destroy();
  caption_ = add_group({.position = Point{0, options_.offset}});
  const Lettering& lettering = options_.lettering;
  // Drawn large and shown small, the letters stay sharp.
  const auto add_copy = [&](Point shift, Color color) {
    auto& copy = caption_->add<Text>(caption, TextStyle{.font = lettering.font, .size = lettering.size * 2});
    copy.place({.position = shift, .scale = 0.5});
    copy.color = color;
  };
  // The order is the layering: the shadow, then eight black copies shifted by one unit, then the
  // coloured text on top. An outlined caption is thus ten texts.
  add_copy(shadow_shift, colors::black);
  if (options_.outlined) {
    for (const Point shift : outline_shifts) add_copy(shift, colors::black);
  }
  add_copy({}, lettering.textColor);
}

bool CaptionButton::touch(const TouchEvent& touch) {
  if (touch.began()) {
    show_held(true);
    take_focus();
    if (options_.onEvent) return options_.onEvent({options_.id, ButtonEvent::Phase::press});
    return !options_.onPress || options_.onPress(touch);
  }
  // This touch began elsewhere or has already ended here.
  if (!has_focus()) return true;
  const bool within = content_bounds().contains(touch.position);
  // Sliding off shows the normal picture and sliding back the held one. At the end of a touch this
  // is false, so the normal picture returns.
  show_held(touch.moved() && within);
  if (touch.finished()) release_focus();
  // A cancelled touch gives up the focus above but never counts as a release.
  return touch.phase == TouchPhase::ended && within ? release(touch) : true;
}

bool CaptionButton::release(const TouchEvent& touch) {
  if (options_.onEvent) return options_.onEvent({options_.id, ButtonEvent::Phase::release});
  if (!options_.onRelease) return true;
  // Removed before the callback runs, so another tap cannot call it again. The return for
  // `onEvent` comes earlier, so `multiClick` has no effect there.
  if (!options_.multiClick) remove_touch_listener();
  return options_.onRelease(touch);
}

void CaptionButton::show_held(bool held) {
  if (!over_image_) return;
  default_image_.visible = !held;
  over_image_->visible = held;
}

}  // namespace quillbee::core::ui
