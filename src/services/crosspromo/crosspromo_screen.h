#pragma once

#include "core/object.h"
#include "engine/scroll_view.h"
#include "services/crosspromo/crosspromo.h"
#include "services/crosspromo/grid_layout.h"

namespace quillbee::services {

// The full-screen grid of games. It fades in when it is built, and has the back key while it is open.
class CrosspromoScreen : public core::Object {
 public:
  CrosspromoScreen(Group& parent, Crosspromo& crosspromo);

 private:
  void add_backdrop();
  void add_scroll_view();
  void add_top_bar();

  void generate();
  void await_downloads();
  void check_downloads();
  void create_cross_slider(GameList list, Directory icons);
  void add_cell(const CrosspromoGame& game, int index, Directory icons);
  void fit_scrolling();

  void touch_cell(Group& cell, const CrosspromoGame& game, const TouchEvent& touch);
  void press_close_button(Node& button);
  bool key(const KeyEvent& key);
  void close();
  void on_destroy() override { context().KEY_EVENT_BLOCKED = false; }

  Crosspromo& crosspromo_;
  Rect screen_;
  GridLayout grid_;
  ScrollView* crosspromo_group_ = nullptr;
  Ref<Node> loading_image_;
  Timer download_check_;
  int current_check_ = 0;
  Transition fade_;
  bool enabled_ = false;        // neither fading in nor closing
  bool game_selected_ = false;  // a tapped icon is bouncing
};

}  // namespace quillbee::services
