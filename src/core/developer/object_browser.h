#pragma once

#include "core/developer/browser_row.h"
#include "engine/scroll_view.h"

namespace quillbee::core {

// The engine's events, each with the places in the code that listen to it.
BrowsedValue runtime_object(const Engine& engine);

// A drawer at the right edge of the screen that shows a value as a tree. A tap or a pull on its handle opens it.
class BrowserDrawer : public Object {
 public:
  BrowserDrawer(Group& parent, Context& context, BrowsedValue root);

  void show(bool open, bool at_once = false);
  bool shown() const { return shown_; }

 private:
  Group& add_frame_and_handle();
  void load_menu(BrowsedValue root);
  bool touch(const TouchEvent& touch);
  void let_go(double pulled_left);

  Size frame_size_;
  double closed_x_;
  double open_x_;
  Group& handle_;
  double grip_ = 0;  // the finger's x less the drawer's
  bool shown_ = false;
};

// Puts the runtime object's drawer on the stage.
class ObjectBrowser {
 public:
  explicit ObjectBrowser(Context& context) : context_(context) {}

  // A second call makes no second drawer.
  void init();

 private:
  Context& context_;
  Ref<BrowserDrawer> drawer_;
};

}  // namespace quillbee::core
