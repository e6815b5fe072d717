// A button with an outlined caption, and a label that is aligned within a rectangle.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/group.h"
#include "engine/text.h"

namespace quillbee::core::ui {

struct Lettering {
  double size = 20;
  std::string font = fonts::system_bold;
  Color textColor = colors::white;
};

struct ButtonEvent {
  enum class Phase { press, release };

  std::optional<std::string> id;
  Phase phase = Phase::press;
};

// What a callback answers is the button's answer to the touch.
struct ButtonOptions {
  std::string defaultSrc;
  Size default_size;
  std::optional<std::string> overSrc;  // shown while the button is held
  Size over_size;

  std::optional<std::string> text;
  Lettering lettering;
  double offset = 0;  // of the caption, downwards
  bool outlined = true;

  TouchHandler onPress;
  TouchHandler onRelease;
  std::function<bool(const ButtonEvent&)> onEvent;  // in place of both
  bool multiClick = false;                          // otherwise `onRelease` is called only once
  Point position;
  std::optional<std::string> id;
};

class CaptionButton : public Group {
 public:
  CaptionButton(Group& parent, ButtonOptions options);

  // Replaces the caption.
  void text(const std::string& caption);

 private:
  bool touch(const TouchEvent& touch);
  bool release(const TouchEvent& touch);
  void show_held(bool held);

  ButtonOptions options_;
  Node& default_image_;
  Node* over_image_ = nullptr;
  Ref<Group> caption_;
};

struct LabelOptions {
  std::optional<Rect> bounds;  // without it the label stays empty
  std::string text;
  Lettering lettering;
  TextAlign align = TextAlign::center;
};

// A text that hangs from the top of its rectangle.
class Label : public Group {
 public:
  Label(Group& parent, const LabelOptions& options);

  void text(std::string new_text);
  void setFillColor(Color color);

 private:
  Text* text_ = nullptr;
};

inline CaptionButton& newButton(Group& parent, ButtonOptions options) {
  return parent.add<CaptionButton>(std::move(options));
}
inline Label& newLabel(Group& parent, const LabelOptions& options) { return parent.add<Label>(options); }

}  // namespace quillbee::core::ui
