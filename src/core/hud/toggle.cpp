/*
 * Keeps both views as children and shows one of them; the on view's visibility is itself the
 * state, so no separate flag can disagree with it. Touches are heard by the group or, for a text,
 * by transparent rectangles made to fit it.
 */
#include "core/hud/toggle.h"

#include "engine/image.h"
#include "engine/shape.h"

namespace quillbee::core {
namespace {

bool is_text(const ToggleView& view) { return view.text && !view.size; }

}  // namespace

Toggle::Toggle(Group& parent, const ToggleOptions& options)
    : Group(parent),
      on_view_(add_view(options.on, options)),
      off_view_(add_view(options.off, options)),
      callback_(options.callback) {
  // This must come before `setEnabled`, which puts the listener on whatever `touch_area_` points
  // to.
  if (is_text(options.on)) touch_area_ = &add_text_touch_area();
  setState(options.state);
  setEnabled(true);
}

void Toggle::setState(bool on, bool fire) {
  on_view_.visible = on;
  off_view_.visible = !on;
  // The views have changed by now, so the callback reads the new state.
  if (fire && callback_) callback_(*this);
}

void Toggle::setEnabled(bool enabled) {
  if (!enabled) return touch_area_->remove_touch_listener();
  touch_area_->on_touch(*this, [this](const TouchEvent& touch) {
    if (touch.began()) setState(!state(), true);
    return true;
  });
}

Node& Toggle::add_view(const ToggleView& view, const ToggleOptions& options) {
  Figure* figure = nullptr;
  if (is_text(view)) {
    figure = &add<Text>(*view.text, options.text_style);
    figure->color = view.text_color.value_or(options.on.text_color.value_or(colors::white));
  } else {
    figure = &add<Image>(view.image, view.size);
  }
  figure->anchor = options.referencePoint;
  return *figure;
}

// A text's own box is narrow, and mostly empty above the letters.
Group& Toggle::add_text_touch_area() {
  Group& area = add_group();
  for (const Node* view : {&on_view_, &off_view_}) {
    const Size size{view->size().width * 1.25, view->size().height * 0.6};
    area.add<Rectangle>(size, colors::transparent).anchor = view->anchor;
  }
  // With both texts 40 high and centred, the area is 24 high and moves down by 4.8.
  area.position.y = area.size().height * 0.2;
  return area;
}

}  // namespace quillbee::core
