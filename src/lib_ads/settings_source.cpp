/*
 * Chooses the mediation settings from a cache file or the built-in text, and refreshes the cache
 * over HTTP. `load_settings` puts one of the two in force. A valid download is written to the
 * cache and then takes the same path, so both are checked against the same app and store.
 */
#include "lib_ads/settings_source.h"

#include "core/context.h"
#include "core/json_values.h"
#include "engine/engine.h"
#include "lib_ads/lib_ads_settings.h"

namespace quillbee::lib_ads {
namespace {

constexpr const char* cache_file = "lib_ads_settings.json";
constexpr const char* last_update_key = "last_update";

}  // namespace

AppInStore SettingsSource::wanted() const {
  return {mediation_.tivoro_settings.more_games_app_id, to_string(mediation_.tivoro_settings.targetPlatform)};
}

void SettingsSource::load_settings() {
  settings_ = AdSettings(mediation_.core.utils.loadTable(cache_file).value_or(Json()), wanted());
  mediation_.log("using the {} settings", settings_.valid ? "cached" : "built-in");
  // Reached when the cache is absent or does not validate; an absent one is read as an empty
  // `Json`.
  if (!settings_.valid) settings_ = AdSettings(Json::parse(lib_ads_settings), wanted());
}

bool SettingsSource::should_update_settings() const {
  if (remote_settings_disabled) return false;
  const auto age = mediation_.data.time_since(last_update_key);
  // The age is negative if the clock was set back, hence the absolute value: with an interval of
  // one day, a stamp two days in the future also makes an update due. Without a stamp, or in
  // debug, it is always due.
  return !age || mediation_.tivoro_settings.debug || std::chrono::abs(*age) >= settings_.refresh_interval;
}

std::string SettingsSource::request_url() const {
  const core::Settings& game = mediation_.tivoro_settings;
  const SystemInfo& device = engine().system.info();
  const auto [app, store] = wanted();

  // The query is appended with its own "?", so an address set by a developer must not carry one.
  std::string url =
      download_settings_url.value_or(game.service_url(game.ad_settings_service, "/ads/get_settings_v3.php"));
  url += fmt::format("?app={}&store={}&version={}&app_version={}&app_version_string={}&build={}", app, store,
                     settings_.version, game.app_version, device.app_version, device.build);
  if (device.platform == Platform::android) url += fmt::format("&api={}", device.android_api_level);
  return url + (mediation_.core.session.coppa_is_false() ? "&as=1" : "&as=0");
}

void SettingsSource::get_remote_settings(Callback on_done) {
  // Without an app id there is no request, and `on_done` is not called.
  if (wanted().app.empty()) return;
  engine().http.get(*this, {request_url()}, [this, on_done = std::move(on_done)](const HttpResponse& reply) {
    // Comes first, so that `on_done` finds any new settings already in force.
    on_remote_settings(reply);
    on_done();
  });
}

void SettingsSource::on_remote_settings(const HttpResponse& reply) {
  // A network error leaves the stamp alone, so the update stays due; any other reply restarts the
  // interval.
  if (reply.network_error) return mediation_.log("no settings were fetched: {}", *reply.network_error);

  // Any reply that does not validate is the service's way of saying that it has nothing newer.
  mediation_.data.stamp(last_update_key);
  Json record = core::decode_json(reply.body).value_or(Json());
  if (!validate_settings(record, wanted())) return mediation_.log("no newer settings");
  // Saved first, because `load_settings` reads them back from the file.
  mediation_.core.utils.saveTable(record, cache_file);
  load_settings();
}

}  // namespace quillbee::lib_ads
