#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "core/debug_log.h"
#include "core/gate.h"
#include "engine/node.h"
#include "lib_ads/house/creative_data.h"
#include "lib_ads/house/house_events.h"
#include "lib_ads/house/house_service.h"

namespace quillbee::lib_ads::house {

inline constexpr const char* log_tag = "LIB_ADS_TIVORO";

class CreativeView;

// Fetches one house ad at a time into the cache, and shows it. Every outcome goes out as a `TivoroAdsEvent`.
class CreativeLoader : private Owner {
 public:
  CreativeLoader(core::Context& core, const HouseService& service, core::Gate gate,
                 const std::optional<std::string>& app_id);

  // For developers: every load fetches the template and the pictures, cached or not.
  bool force_reload = false;

  // In place of any load that is under way. `url_params` is added to the request as it is.
  void load_creative(const std::string& url_params = "");
  // From "loaded" until the next show or load.
  bool is_ready() const { return is_ready_; }
  void show_creative();

 private:
  // Fails the load unless the service answers; `step` names the request in the failure.
  void ask(std::string_view step, const std::string& url, std::function<void(const Json& reply)> on_reply);
  void on_creative(const Json& reply);
  void load_template();
  bool has_current_template(const std::string& file) const;
  void queue_images();
  void download_next_image();

  void add_backdrop();
  void on_view_closed(bool clicked);
  void remove_view();

  void notify(TivoroAdsEvent event);
  std::optional<std::string> ping_url(Status status) const;

  core::Context& core_;
  const HouseService& service_;
  core::Gate gate_;
  core::DebugLog log_{core_, log_tag};
  std::string request_url_;  // empty without an app id

  bool is_ready_ = false;
  CreativeData creative_data_;
  std::optional<std::string> request_id_;
  std::optional<std::string> sku_;  // of the advertised app
  std::deque<Asset> download_queue_;
  Handle download_request_;
  Ref<CreativeView> view_;
  Ref<Node> bg_overlay_;
};

}  // namespace quillbee::lib_ads::house
