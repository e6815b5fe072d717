#pragma once

#include "core/debug_log.h"
#include "core/game_scene.h"
#include "hub/context.h"

namespace quillbee::core {
class Navigation;
}
namespace quillbee::hub {
class CoinsDisplay;
}

namespace quillbee::wards {

// The frame of every ward game: its layers, the star display, the back and next buttons and the device's back
// key. A department's games are `Step`s; the cave rescue stands on this alone.
class Minigame : public core::GameScene {
 public:
  void onBackButtonPressed() final;

 protected:
  // Bottom to top.
  struct Layers {
    Group& back;    // the backdrop
    Group& middle;  // the patient
    Group& front;   // the table and what lies on it
    Group& tools;
    Group& ui;
  };

  Minigame(Group& parent, hub::Context& hub, const core::SceneOptions& options = {});

  // A further layer, directly above another.
  Group& add_layer_above(const Group& other);
  // A picture that stands on the middle of the screen's bottom edge.
  Image& add_on_bottom_edge(Group& into, const FilePath& file, Size image_size);
  Image& add_backdrop(const FilePath& file) { return add_on_bottom_edge(layers_.back, file, backdrop_size); }
  // How much of the screen a notch takes.
  double safe_offset() const { return context().utils.get_safe_offset(core::Orientation::portrait); }
  // Where a progress bar goes.
  Point progress_point() const;

  // The last thing that a game builds: the star display, sliding out, and the buttons, with next hidden.
  void add_coins_and_navigation();
  hub::CoinsDisplay& coins_display() const { return *coins_display_; }
  core::Navigation& navigation() const { return *navigation_; }
  void show_next_button();
  void hide_back_button();

  // What the two buttons do. Next acts only in a scene that has faded in, and has hidden itself by then.
  virtual void go_back() = 0;
  virtual void go_next() = 0;

  bool completed() const { return completed_; }
  // Marks the game as won; true only the first time.
  bool complete() { return !std::exchange(completed_, true); }

  static constexpr Size backdrop_size{360, 704};

  hub::Context& hub_;
  core::Sounds& sounds_;
  const Rect screen_;  // the visible area
  const core::DebugLog log_;
  const Layers layers_;

 private:
  void back_button_pressed();
  void next_button_pressed();
  void hide_next_button();

  Ref<hub::CoinsDisplay> coins_display_;
  Ref<core::Navigation> navigation_;
  bool completed_ = false;
};

}  // namespace quillbee::wards
