#pragma once

#include <optional>
#include <string>

#include "engine/group.h"

namespace quillbee {

class Text;

struct ImageFaces {
  std::string default_file;
  std::optional<std::string> over_file;  // shown while the button is held
  Size size;
};

struct LabelFaces {
  std::string label;
  Size size{150, 30};
  double font_size = 12;
};

// A button, placed by its anchor. It acts when a touch that began on it ends on it. Its listener's owner
// is the button itself, so the action may capture whatever lives as long as the button does.
class Button : public Group {
 public:
  Button(Group& parent, const ImageFaces& faces, Callback on_release);
  // A plain button, for developers' panels.
  Button(Group& parent, const LabelFaces& faces, Callback on_release);

  // A disabled button swallows its touches and does nothing.
  bool enabled = true;

  // As a touch that begins and ends on it: acts whenever the button is enabled, shown or not.
  void press();
  // Of a plain button.
  void set_label(std::string label);

 private:
  Button(Group& parent, Callback on_release);

  bool touch(const TouchEvent& touch);
  void show_held(bool held);

  Callback on_release_;
  Node* default_face_ = nullptr;
  Node* over_face_ = nullptr;
  Text* label_ = nullptr;
  Listener focus_watch_;
};

}  // namespace quillbee
