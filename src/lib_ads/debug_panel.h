#pragma once

#include "engine/button.h"
#include "lib_ads/ad_events.h"

namespace quillbee::lib_ads {

class Mediator;

// A column of buttons with which a developer tries every operation of the mediation engine.
class DebugPanel : public Group {
 public:
  DebugPanel(Group& parent, Mediator& mediator);

 private:
  Button& add_button(std::string label, Callback action);
  void begin_group();
  void add_interstitial_buttons();
  void add_banner_buttons();
  void add_video_buttons();
  void add_state_buttons();

  std::string keep_hidden_label() const;
  void print_road_map() const;
  void on_rewarded_video(const RewardedVideoEvent& event);

  Mediator& mediator_;
  double next_y_ = 0;
  Button* keep_hidden_button_ = nullptr;
  Button* video_button_ = nullptr;
};

}  // namespace quillbee::lib_ads
