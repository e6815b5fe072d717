#pragma once

#include <string>

#include "core/object.h"

namespace quillbee {
class Button;
}

namespace quillbee::hub {

struct Context;

struct CoinsDialogOptions {
  int price = 0;  // with fewer stars the confirm button is dimmed
  Callback confirm_callback;
  Callback cancel_callback;
};

// Asks whether to spend stars, over a dimmed screen that takes every touch. It takes no stars itself, and
// destroys itself right after its one callback: hold it by `Ref`.
class CoinsDialog : public core::Object {
 public:
  CoinsDialog(Group& parent, Context& hub, CoinsDialogOptions options);

 private:
  Button& add_button(const std::string& name, const Placement& placement, Callback on_release);
  void pop_up();
  void answer(Button& pressed, const Callback& callback);

  Context& hub_;
  CoinsDialogOptions params_;
  Group* dialog_group_ = nullptr;
  Group* window_ = nullptr;
  Button* confirm_button_ = nullptr;  // null while it is only the dimmed picture
  Button* cancel_button_ = nullptr;
};

}  // namespace quillbee::hub
