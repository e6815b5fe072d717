/*
 * Turns touches into a button's action and shows its held face meanwhile. A touch takes the focus
 * when it begins; while the button has it, the faces follow the finger off and back on, and the
 * end of the touch acts if it is near enough. Both public constructors go through the private one,
 * which hooks up the touches, before they add their faces.
 */
#include "engine/button.h"

#include "engine/engine.h"

namespace quillbee {
namespace {

// A small finger that rolls off the edge as it lifts still meant the button.
constexpr double release_margin = 10;

Node& add_plain_face(Group& button, Size size, Color fill) {
  auto& face = button.add<Rectangle>(size, fill, 4);
  face.stroke = {.color = {0.45, 0.48, 0.55}, .width = 1};
  return face;
}

}  // namespace

Button::Button(Group& parent, Callback on_release) : Group(parent), on_release_(std::move(on_release)) {
  anchor_children = true;
  on_touch(*this, [this](const TouchEvent& event) { return touch(event); });
}

Button::Button(Group& parent, const ImageFaces& faces, Callback on_release) : Button(parent, std::move(on_release)) {
  default_face_ = &add_image(faces.default_file, faces.size);
  if (faces.over_file) over_face_ = &add_image(*faces.over_file, faces.size);
  show_held(false);
}

Button::Button(Group& parent, const LabelFaces& faces, Callback on_release) : Button(parent, std::move(on_release)) {
  default_face_ = &add_plain_face(*this, faces.size, {0.91, 0.92, 0.95});
  over_face_ = &add_plain_face(*this, faces.size, {0.62, 0.78, 0.95});
  label_ = &add<Text>(faces.label, TextStyle{.size = faces.font_size});
  label_->color = {0.13, 0.13, 0.2};
  show_held(false);
}

void Button::press() {
  if (alive() && enabled && on_release_) engine().dispatcher.run("button", on_release_);
}

void Button::set_label(std::string label) {
  if (label_) label_->set_text(std::move(label));
}

bool Button::touch(const TouchEvent& touch) {
  if (touch.began() && enabled) take_focus();
  if (!has_focus()) return true;

  const bool on_button = content_bounds().grown(release_margin).contains(touch.position);
  show_held(on_button && !touch.finished());
  // The face and the focus are settled before the action runs, so it finds the button at rest.
  if (touch.finished()) release_focus();
  // A touch that finishes in any phase but `ended` lets go without acting.
  if (touch.phase == TouchPhase::ended && on_button) press();
  return true;
}

void Button::show_held(bool held) {
  // With a single face there is nothing to swap and nothing to watch.
  if (!over_face_) return;
  default_face_->visible = !held;
  over_face_->visible = held;

  // Once something else has taken the focus, the end of the touch never comes here.
  focus_watch_.cancel();
  if (!held) return;
  // Each touch event while held renews the watch, and the cancel above keeps it to one. Losing the
  // focus calls `show_held(false)`, which also ends the watch.
  focus_watch_ = each_frame([this] {
    if (!has_focus()) show_held(false);
  });
}

}  // namespace quillbee
