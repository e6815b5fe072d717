/*
 * Lays out a column of buttons whose presses call the mediator's units directly. The constructor
 * fixes the layout: each add_button() takes the next place and begin_group() widens the space
 * before it. Two buttons have labels that follow state, so the panel keeps pointers to them; one
 * changes on its own press, the other when a RewardedVideoEvent arrives.
 */
#include "lib_ads/debug_panel.h"

#include "engine/engine.h"
#include "lib_ads/mediator.h"

namespace quillbee::lib_ads {
namespace {

constexpr double button_step = 25;
constexpr double group_gap = 10;
// The video buttons and the label all ask about this one placement, so that they speak of the same
// readiness.
constexpr const char* test_placement = "hookname_1";

const char* video_label(bool ready) { return ready ? "Show video" : "Video not available"; }

}  // namespace

DebugPanel::DebugPanel(Group& parent, Mediator& mediator) : Group(parent), mediator_(mediator) {
  add_button("Init", [this] { mediator_.init(); });
  add_interstitial_buttons();
  add_banner_buttons();
  begin_group();
  add_button("Show Panel", [this] { mediator_.panels.show_panel(); });
  add_button("Hide Panel", [this] { mediator_.panels.hide_panel(); });
  add_video_buttons();
  add_state_buttons();
  begin_group();
  add_button("Download settings", [this] { mediator_.update_settings(); });
  begin_group();
  add_button("Loading screen", [this] { mediator_.ad_break.show_ad_loading_screen(true); });

  // Registered after add_video_buttons(), because the handler uses `video_button_` without a null
  // check.
  listen<RewardedVideoEvent>([this](const RewardedVideoEvent& event) { on_rewarded_video(event); });
}

Button& DebugPanel::add_button(std::string label, Callback action) {
  auto& button = add<Button>(LabelFaces{std::move(label)}, std::move(action));
  button.position.y = next_y_;
  next_y_ += button_step;
  return button;
}

// "Init" sits at 0 and the next free place is 25; the gap moves it to 35, where the interstitial
// buttons begin.
void DebugPanel::begin_group() { next_y_ += group_gap; }

void DebugPanel::add_interstitial_buttons() {
  // The closures capture this reference by reference, which binds them to the unit itself, so they
  // remain valid after the method returns. A local object captured in the same way would dangle.
  // The banner and video buttons rely on this too.
  InterstitialUnit& interstitials = mediator_.interstitials;
  begin_group();
  add_button("Preload interstitial", [&] { interstitials.preload_interstitial(); });
  add_button("Show interstitial", [&] { interstitials.show_interstitial("change_scene"); });
  add_button("Interstitial BAD HOOK", [&] { interstitials.show_interstitial("i_am_a_bad_hook_name"); });
}

void DebugPanel::add_banner_buttons() {
  BannerUnit& banners = mediator_.banners;
  begin_group();
  add_button("Show banner", [&] { banners.show_banner(); });
  add_button("Hide banner", [&] { banners.hide_banner(); });
  add_button("Show NEXT banner", [&] { banners.show_banner({.next = true}); });
  // The pointer is assigned only after add_button() returns, so the closure reads it through
  // `this` at the time of the press. A press only flips the switch; it neither shows nor hides a
  // banner.
  keep_hidden_button_ = &add_button(keep_hidden_label(), [this] {
    bool& hidden = mediator_.mediation.switches.keep_banner_hidden;
    hidden = !hidden;
    keep_hidden_button_->set_label(keep_hidden_label());
  });
  add_button("Tivoro banner", [&] { banners.show_tivoro_banner(); });
}

void DebugPanel::add_video_buttons() {
  VideoUnit& videos = mediator_.videos;
  begin_group();
  add_button("Load video", [&] { videos.preload_video(); });
  video_button_ = &add_button(video_label(false), [&] {
    // Asks again at the time of the press, because the label changes only with events and may be
    // out of date.
    if (videos.is_video_ready(test_placement, true).ready) videos.show_video();
  });
  add_button("Is video ready", [this] {
    const auto [ready, reason] = mediator_.videos.is_video_ready(test_placement, true);
    mediator_.mediation.log("is_video_ready: {} {}", ready, reason);
  });
}

void DebugPanel::add_state_buttons() {
  begin_group();
  add_button("Change scene", [this] { mediator_.interstitials.change_scene("change_scene"); });
  // Clears the time of the last ad and the stored views and counts together, so that neither holds
  // back the next attempt.
  add_button("Reset times", [this] {
    mediator_.ad_break.global_last_ad_shown = {};
    mediator_.mediation.data.forget_counts();
  });
  add_button("Print roadmap", [this] { print_road_map(); });
}

std::string DebugPanel::keep_hidden_label() const {
  return fmt::format("Keep banner hidden {}", mediator_.mediation.switches.keep_banner_hidden);
}

void DebugPanel::print_road_map() const {
  Json record = Json::object();
  for (const AdUnit* unit : mediator_.units()) {
    // Units without hooks are left out; the others appear under their unit name, such as "banner".
    if (!unit->road_map().hooks.empty()) record[name_of(unit->unit())] = to_record(unit->road_map());
  }
  core::print_r(mediator_.mediation.core, record, "road_map");
}

void DebugPanel::on_rewarded_video(const RewardedVideoEvent& event) {
  // A preload answer carries the readiness itself, so it only changes the label and raises no
  // alert.
  if (event.action == AdAction::preload) return video_button_->set_label(video_label(event.success));

  engine().show_alert(*this, event.success ? Alert{"Thanks", "Thanks for watching.", {"No Problem"}}
                                           : Alert{"Huh", "No prize for you", {"Some other time"}});
  // Other actions say nothing about whether another video is ready, so the label comes from a
  // fresh query.
  video_button_->set_label(video_label(mediator_.videos.is_video_ready(test_placement, false).ready));
}

}  // namespace quillbee::lib_ads
