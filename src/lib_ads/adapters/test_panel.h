#pragma once

#include <string>

#include "engine/group.h"
#include "lib_ads/adapters/lib_ads_settings_test.h"
#include "lib_ads/adapters/network_adapter.h"

namespace quillbee {
class Button;
}

namespace quillbee::lib_ads::adapters {

// What a "ready" button of some panels has found out. Nothing in the game listens.
struct InfoEvent {
  static constexpr std::string_view event_name = "info_event";

  std::string provider;
  Json interstitial_ready;  // one of the two is set: to a boolean, or to its text
  Json rewarded_ready;
};

// Where a "ready" button sends its answer, besides the debug output.
enum class Info { none, as_text, as_boolean };

// The labels of one format's buttons. An empty one leaves its button out.
struct FormatLabels {
  std::string load;
  std::string show;
  std::string ready;
  Info info = Info::none;
};

// A column of buttons with which a developer tries one adapter by hand. A profile fills it from top to bottom.
class TestPanel : public Group {
 public:
  static constexpr Point first_button{75, 15};
  static constexpr double step = 25;

  TestPanel(Group& parent, NetworkAdapter& network, Point position);

  NetworkAdapter& adapter;
  const TestParams params;

  // Puts the first button's centre on the panel's origin line instead of below it.
  void start_at_origin() { next_y_ = 0; }
  // Leaves room before the next group.
  void gap(double height = step) { next_y_ += height; }
  void dump_params() const;

  Button& button(const std::string& label, Callback action);
  // Its action gives it its next label.
  void changing_button(const std::string& label, std::function<std::string()> action);
  void init_button(const InitParams& init_params = {}, const std::string& label = "Init");
  void init_button(const Hook& record);
  void operation_button(const std::string& label, const AdAdapter::Operation& operation, const Hook& record = {});
  // Calls the plug-in directly; does nothing without one that offers the call.
  void plugin_button(const std::string& label, const Call& call);
  // Flips a switch of the adapter and hands it to the plug-in after the call's own arguments.
  void switch_button(const std::string& turn_on, const std::string& turn_off, bool& state, const Call& call);

  void format_buttons(Format format, const FormatLabels& labels, const Hook& record = {});
  // These each start a new group.
  void banner_group(const Hook& record = {});
  void interstitial_group(const Hook& record, const std::string& ready_label = "", Info info = Info::none);
  void rewarded_group(const Hook& record, const std::string& ready_label = "Rewarded Ready", Info info = Info::none);
  void test_devices_group();

 private:
  void tell_readiness(Format format, const FormatLabels& labels, const Hook& record) const;

  double next_y_;
};

}  // namespace quillbee::lib_ads::adapters
