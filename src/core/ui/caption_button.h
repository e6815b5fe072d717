// A button with an outlined caption.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/ui/lettering.h"
#include "engine/group.h"

namespace quillbee::core::ui {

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

inline CaptionButton& newButton(Group& parent, ButtonOptions options) {
  return parent.add<CaptionButton>(std::move(options));
}

}  // namespace quillbee::core::ui
