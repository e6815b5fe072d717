/*
 * Asks a server which of two features are on and writes the answer into the shared settings. A
 * request runs from the address builder through the HTTP client to the reply handler, which checks
 * the reply, merges it and then tells listeners through an event. The panel at the end drives the
 * same object by hand and can switch its mode.
 */
#include "services/remote_config.h"

#include <fmt/format.h>

#include "core/json_values.h"
#include "core/service_reply.h"
#include "engine/button.h"
#include "engine/engine.h"

namespace quillbee::services {
namespace {

// Only "1" and 1 mean on, so `true` switches a feature off.
std::optional<bool> read_switch(const Json& value) {
  // Null stays apart from off, because the merge in on_reply keeps the old setting for nothing but
  // overwrites it for false.
  if (value.is_null()) return std::nullopt;
  return core::loose_text(value) == "1";
}

}  // namespace

std::optional<RemoteSwitches> parse_config(std::string_view body) {
  const Json reply = core::decode_json(body).value_or(Json());
  if (!core::reports_success(reply)) return std::nullopt;
  return RemoteSwitches{.rateDialog = read_switch(core::field(reply, "rd")),
                        .more_tivoro_games = read_switch(core::field(reply, "mg"))};
}

std::optional<std::string> RemoteConfig::get_url() const {
  const core::Settings& settings = core_.tivoro_settings;
  const bool local = mode_ == Mode::local;
  const std::string& service = local ? settings.remote_config_local_service : settings.remote_config_service;
  if (service.empty()) return std::nullopt;

  const SystemInfo& device = engine().system.info();
  // The scheme goes directly before the service, so network_mode has to bring its own "://". The
  // `:d` writes the last flag as 1 or 0, not as true or false.
  return fmt::format("{}{}/c/tivoro_rc.php?a={}&s={}&v={}&vs={}&b={}&as={:d}",
                     local ? "http://" : settings.network_mode, service, settings.more_games_app_id,
                     to_string(settings.targetPlatform), settings.app_version, device.app_version, device.build,
                     core_.session.coppa_is_false());
}

void RemoteConfig::get_config() {
  // The address is checked before the cancel, so a mode without one leaves a running request
  // alone.
  const auto url = get_url();
  if (!url) return log_("no address for this mode");
  cancel_request();
  log_("asking {}", *url);
  download_request_ = engine().http.get(*this, {.url = *url}, [this](const HttpResponse& reply) { on_reply(reply); });
}

void RemoteConfig::on_reply(const HttpResponse& response) {
  if (response.network_error) return log_("network error: {}", *response.network_error);
  if (!core::is_answer(response)) return log_("status {}", response.status);
  const auto switches = parse_config(response.body);
  if (!switches) return log_("the reply reports no success");

  core::Settings& settings = core_.tivoro_settings;
  // If the reply holds only "rd" as "1", rateDialog becomes true and more_tivoro_games gets its
  // own value back.
  settings.rateDialog = switches->rateDialog.value_or(settings.rateDialog);
  settings.more_tivoro_games = switches->more_tivoro_games.value_or(settings.more_tivoro_games);
  notify();
}

void RemoteConfig::notify() const {
  const core::Settings& settings = core_.tivoro_settings;
  engine().events.dispatch(
      RemoteConfigEvent{.rateDialog = settings.rateDialog, .more_tivoro_games = settings.more_tivoro_games});
}

RemoteConfigTestPanel::RemoteConfigTestPanel(Group& parent, core::Context& core, Point place)
    : Group(parent), config_(core) {
  position = place;
  add<Button>(LabelFaces{.label = "Get config"}, [this] { config_.get_config(); });
  show_mode();
}

void RemoteConfigTestPanel::show_mode() {
  using enum RemoteConfig::Mode;
  const bool is_local = config_.mode() == local;
  mode_button_.destroy();
  // Takes is_local by value, so a press turns to the opposite of the mode that the label shows.
  mode_button_ = add<Button>(LabelFaces{.label = is_local ? "Mode: local" : "Mode: remote"}, [this, is_local] {
    config_.set_mode(is_local ? remote : local);
    show_mode();
  });
  mode_button_->position.y = 35;
}

}  // namespace quillbee::services
