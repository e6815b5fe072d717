#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/object.h"
#include "lib_ads/hook.h"

namespace quillbee::services {

// A full-screen stand-in for an ad: random shapes, a title and an "X". A video counts down and ends by itself.
class SimulatedAd : public core::Object {
 public:
  // `on_finished` is told whether the countdown ran out. The view destroys itself afterwards.
  SimulatedAd(Group& parent, core::Context& context, lib_ads::HookType ad_type,
              const std::optional<std::string>& provider, std::function<void(bool success)> on_finished);

 private:
  // Where a shape goes and what it looks like.
  struct Spot {
    int size = 0;
    Point position;
    int rotation = 0;
    bool square = false;
  };

  void on_destroy() override { context().KEY_EVENT_BLOCKED = false; }

  Text& add_label(std::string text, double size, Point at);
  void add_close_button();
  void play_video();
  void add_burst();
  void draw_picture();
  Spot next_spot();
  Shape& add_shape(const Spot& spot);
  Color random_color();
  void finish(bool success);

  std::function<void(bool)> on_finished_;
  Rect area_;  // the visible screen, around the view's origin
  Group* content_ = nullptr;
  int play_time_ = 3;  // seconds left
  int shape_cntr_ = 0;
};

}  // namespace quillbee::services
