/*
 * Fetches the notice for this app, shows it as a banner in place of the ad banner, and records in
 * a file that it was seen. The reply runs from on_reply through apply_notice_config, which either
 * marks the notice as seen at once or builds a NoticeBanner whose hooks do the rest: reporting,
 * the gated link, and giving the ad banner back. At most one request for the notice and one banner
 * are kept at a time.
 */
#include "services/privacy/privacy_notice.h"

#include <fmt/format.h>

#include <utility>

#include "lib_ads/lib_ads_v2.h"
#include "services/privacy/notice_banner.h"

namespace quillbee::services {
namespace {

constexpr const char* seen_file = "gdpr_notice.json";
// Answers count from 1, so "No" is 1 and "Yes" is 2.
constexpr int yes_button = 2;

}  // namespace

PrivacyNotice::PrivacyNotice(core::Context& core, core::Gate gate, lib_ads::LibAds& lib_ads)
    : Owner(core.engine), core_(core), gate_(std::move(gate)), lib_ads_(lib_ads) {}

void PrivacyNotice::init() {
  if (std::exchange(has_run_, true)) return;
  if (!core_.utils.fileExists(seen_file)) get_remote_data();

  if (!engine().scenes.current()) return log_("ERROR NO SCENE");
  scene_tie_ = listen<SceneEvent>([this](const SceneEvent& event) {
    if (event.phase == SceneEvent::Phase::hiding) destroy();
  });
}

// Destroying a banner that is up runs its on_gone, which shows the ad banner again and may send
// the closing ping. has_run_ stays set, so init does not start anew afterwards.
void PrivacyNotice::destroy() {
  scene_tie_.cancel();
  request_.cancel();
  notice_.destroy();
}

void PrivacyNotice::get_remote_data() {
  request_.cancel();
  request_ = engine().http.get(*this, request(), [this](const HttpResponse& response) { on_reply(response); });
}

void PrivacyNotice::on_reply(const HttpResponse& response) {
  // Only a network error is singled out; any other response is judged by its body alone.
  if (response.network_error) return log_("network error: {}", *response.network_error);
  const auto config = parse_notice_config(response.body);
  if (!config) return log_("the reply holds no notice");
  apply_notice_config(*config);
}

void PrivacyNotice::apply_notice_config(const NoticeConfig& config) {
  // Marked although nothing was shown, so that later runs do not ask again.
  if (config.outside_eu) return mark_seen();

  // The address is copied into the callback, since the gate may answer long after config is gone.
  const auto offer_page = [this, url = config.privacy_url.value_or(core_.tivoro_settings.privacy_policy_url)] {
    offer_privacy_page(*this, url);
  };
  const auto on_gone = [this, notify = config.notify] {
    lib_ads_.keep_banner_hidden = false;
    lib_ads_.show_banner();
    if (notify) engine().http.get(*this, request("&action=close"), {});
  };
  // The old banner gives the ad banner back and reports its closing before the new one hides it again.
  notice_.destroy();
  lib_ads_.hide_banner();
  notice_ = engine().stage.add<NoticeBanner>(
      core_, config,
      NoticeBanner::Hooks{.on_shown = [this, notify = config.notify] { report_shown(notify); },
                          .on_tap = [this, offer_page] { gate_.show_dialog(guarded(offer_page)); },
                          .on_gone = on_gone});
}

// A service that wants to be told must have been reached, or the notice comes again in the next run.
void PrivacyNotice::report_shown(bool notify) {
  if (!notify) return mark_seen();
  engine().http.get(*this, request("&action=open"), [this](const HttpResponse& response) {
    if (!response.network_error) mark_seen();
  });
}

// init looks only at whether this file exists, not at what it holds.
void PrivacyNotice::mark_seen() const { core_.utils.saveTable({{"seen", true}}, seen_file); }

std::string PrivacyNotice::app_id() const {
  const core::Settings& settings = core_.tivoro_settings;
  if (!settings.more_games_app_id.empty()) return settings.more_games_app_id;
  if (settings.sku.empty()) {
    log_("ERROR: NO APP NAME");
    return "no_name";
  }
  // "a.b.puzzle" gives "puzzle"; "a.b." ends in an empty piece, so the whole sku is used.
  const std::string last_part = my_split(settings.sku, ".").back();
  return last_part.empty() ? settings.sku : last_part;
}

HttpRequest PrivacyNotice::request(std::string_view more_query) const {
  const core::Settings& settings = core_.tivoro_settings;
  // "fv" is 1 when ads are off and 0 when they are on. The extra query is appended as it is, so it
  // must bring its own "&".
  return {.url = fmt::format("{}?store={}&app={}&bid={}&fv={:d}{}",
                             settings.service_url(settings.gdpr_notice_service, "/get_gdpr_config.php"),
                             to_string(settings.targetPlatform), app_id(), engine().system.info().bundle_id,
                             !settings.showAds, more_query)};
}

void offer_privacy_page(const Owner& owner, std::string url) {
  Engine& engine = owner.engine();
  const Alert question{
      .title = "Confirm", .message = "Would you like to visit our Privacy Policy webpage?", .buttons = {"No", "Yes"}};
  engine.show_alert(owner, question, [&engine, url = std::move(url)](AlertAnswer answer) {
    if (answer == yes_button) engine.system.open_url(url);
  });
}

}  // namespace quillbee::services
