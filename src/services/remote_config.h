#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/debug_log.h"
#include "engine/device/network.h"
#include "engine/group.h"

namespace quillbee::services {

// The two settings as they are after a reply was applied. It may come at any time of the run.
struct RemoteConfigEvent {
  static constexpr std::string_view event_name = "remote_config_event";

  std::string status = "refresh";
  bool rateDialog = false;
  bool more_tivoro_games = false;
};

// A switch that the reply does not mention stays as it is.
struct RemoteSwitches {
  std::optional<bool> rateDialog;
  std::optional<bool> more_tivoro_games;
};

// Nothing unless the body is an object that reports success.
std::optional<RemoteSwitches> parse_config(std::string_view body);

// Lets the maker switch the rate dialog and the cross-promotion for this run. Nothing is stored, a failure
// changes nothing, and the request ends with this object.
class RemoteConfig : private Owner {
 public:
  enum class Mode { remote, local };

  explicit RemoteConfig(core::Context& core) : Owner(core.engine), core_(core) {}

  // Asks the service, in place of any request that is under way.
  void get_config();
  void cancel_request() { download_request_.cancel(); }
  // Nothing when the mode has no server.
  std::optional<std::string> get_url() const;

  Mode mode() const { return mode_; }
  // Only a debug build can be turned to the development server.
  void set_mode(Mode mode) { mode_ = core_.tivoro_settings.debug ? mode : Mode::remote; }

 private:
  void on_reply(const HttpResponse& response);
  void notify() const;

  core::Context& core_;
  core::DebugLog log_{core_, "LIB_REMOTE_CONFIG"};
  Mode mode_ = Mode::remote;
  Handle download_request_;
};

// For developers: asks for the configuration, from either server.
class RemoteConfigTestPanel : public Group {
 public:
  RemoteConfigTestPanel(Group& parent, core::Context& core, Point place);

 private:
  void show_mode();

  RemoteConfig config_;
  Ref<Node> mode_button_;
};

}  // namespace quillbee::services
