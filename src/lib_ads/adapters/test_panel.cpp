/*
 * Builds a column of buttons that drive one network adapter by hand. button() is the base of it
 * all: the other methods wrap a call to the adapter in a closure and append it at next_y_, which
 * then moves down, so the order of the calls is the order on the screen. The closures run on a
 * press, long after the call that made them, and so they copy hooks, labels and calls but reach
 * the adapter through the panel.
 */
#include "lib_ads/adapters/test_panel.h"

#include <fmt/format.h>

#include "engine/button.h"
#include "engine/engine.h"

namespace quillbee::lib_ads::adapters {
namespace {

// An argument in function form that ignores both the context and the hook and gives an empty
// array.
constexpr Argument no_devices{[](const Context&, const Hook&) { return Json::array(); }};

}  // namespace

TestPanel::TestPanel(Group& parent, NetworkAdapter& network, Point position)
    : Group(parent),
      adapter(network),
      params(lib_ads_settings_test(network.context().core.tivoro_settings.targetPlatform, network.profile().provider)),
      next_y_(first_button.y) {
  // The constructor's parameter hides the inherited member of the same name, hence `this->`.
  this->position = position;
}

void TestPanel::dump_params() const { adapter.debug_dump(params.listing(), "test params:"); }

// The first button lands at y = 15, the next at 40, then 65; a gap() in between adds another 25.
// The reference returned lets a caller relabel the button later.
Button& TestPanel::button(const std::string& label, Callback action) {
  auto& added = add<Button>(LabelFaces{label}, adapter.guarded(std::move(action)));
  added.position = {first_button.x, next_y_};
  next_y_ += step;
  return added;
}

void TestPanel::changing_button(const std::string& label, std::function<std::string()> action) {
  // The action must relabel the very button it belongs to, which does not exist until button()
  // returns. The shared cell is captured empty and filled right after.
  const auto self = std::make_shared<Button*>();
  *self = &button(label, [self, action = std::move(action)] { (*self)->set_label(action()); });
}

void TestPanel::init_button(const InitParams& init_params, const std::string& label) {
  button(label, [this, init_params] { adapter.init(init_params); });
}

void TestPanel::init_button(const Hook& record) { init_button(InitParams{record.pid, record.sid, record.tid}); }

// The operation is copied here, so one assigned to the adapter later does not reach a button
// already built.
void TestPanel::operation_button(const std::string& label, const AdAdapter::Operation& operation, const Hook& record) {
  button(label, [operation, record] { operation(record); });
}

void TestPanel::plugin_button(const std::string& label, const Call& call) {
  button(label, [this, call] { adapter.call_plugin(call); });
}

// The label names what the next press will do: with `state` false it reads `turn_on`. `state` is
// captured by reference and must outlive the button, while the texts and the call are copied.
void TestPanel::switch_button(const std::string& turn_on, const std::string& turn_off, bool& state, const Call& call) {
  changing_button(state ? turn_off : turn_on, [=, this, &state] {
    // On any other route the flag keeps its value, and so does the label, though call_plugin() is
    // still asked.
    if (adapter.layer().route() == Route::plugin) state = !state;
    // A fresh copy for each press; otherwise the flags of earlier presses would pile up in the
    // arguments.
    Call with_state = call;
    with_state.arguments.push_back(state ? arg::yes : arg::no);
    adapter.call_plugin(with_state);
    return state ? turn_off : turn_on;
  });
}

// The group methods pass temporary labels, so the closures must hold copies.
void TestPanel::format_buttons(Format format, const FormatLabels& labels, const Hook& record) {
  if (!labels.load.empty()) button(labels.load, [=, this] { adapter.load(format, record); });
  if (!labels.show.empty()) button(labels.show, [=, this] { adapter.show(format, record); });
  if (!labels.ready.empty()) button(labels.ready, [=, this] { tell_readiness(format, labels, record); });
}

void TestPanel::banner_group(const Hook& record) {
  gap();
  operation_button("Show banner", adapter.load_banner, record);
  operation_button("Hide banner", adapter.hide_banner);
}

void TestPanel::interstitial_group(const Hook& record, const std::string& ready_label, Info info) {
  gap();
  format_buttons(Format::interstitial, {"Load interstitial", "Show interstitial", ready_label, info}, record);
}

void TestPanel::rewarded_group(const Hook& record, const std::string& ready_label, Info info) {
  gap();
  format_buttons(Format::rewarded_video, {"Load Rewarded", "Show Rewarded", ready_label, info}, record);
}

void TestPanel::test_devices_group() {
  gap();
  plugin_button("Set Test Devices", {"set_test_devices", {arg::test_devices}});
  plugin_button("List Test Devices", {"list_test_devices"});
  // Clearing is the same plug-in call as setting, with an empty list in place of the devices.
  plugin_button("Clear Test Devices", {"set_test_devices", {no_devices}});
}

void TestPanel::tell_readiness(Format format, const FormatLabels& labels, const Hook& record) const {
  const bool ready = adapter.is_loaded(format, record);
  adapter.debug_log(fmt::format("{}: {}", labels.ready, ready));
  if (labels.info == Info::none) return;

  InfoEvent event{std::string(adapter.profile().provider)};
  // Any format other than rewarded video answers in `interstitial_ready`. The other field stays
  // null, which tells a listener which one was asked about.
  Json& field = format == Format::rewarded_video ? event.rewarded_ready : event.interstitial_ready;
  // For a loaded ad, as_text gives the string "true" and as_boolean the JSON value true.
  field = labels.info == Info::as_text ? Json(fmt::to_string(ready)) : Json(ready);
  engine().events.dispatch(event);
}

}  // namespace quillbee::lib_ads::adapters
