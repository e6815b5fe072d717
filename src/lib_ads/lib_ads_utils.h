#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbee::core {
struct Context;
}

namespace quillbee::lib_ads {

// The values and helpers that the mediation engine and all adapters share.
class LibAdsUtils {
 public:
  static constexpr const char* ADID_FILENAME = "adid.json";
  static constexpr bool vungle_restrict_device_id = true;

  explicit LibAdsUtils(core::Context& core);

  const bool use_android_plugins;
  bool gdpr_request;  // whether the GDPR applies; follows the mediation settings
  const bool gdpr_consent;
  std::optional<std::string> ADID;  // the advertising id, once loaded or saved

  // Reports an adapter's step under its category, "ads_" and its provider key. Only displays, clicks and
  // earned rewards reach analytics.
  void log(std::string_view category, std::string_view action) const;

  // The devices that get test ads in a store, by default the running one; nothing for a store without a list.
  std::optional<std::vector<std::string>> get_test_devices(std::optional<std::string_view> store = {}) const;

  std::optional<std::string> load_adid();
  // `uuid` tells that the id was drawn at random on the device.
  void save_adid(const std::string& adid, bool uuid = false);
  void delete_adid() const;

  // For developers: prints a provider table that carries every network.
  void get_lib_ads_config_json() const;

 private:
  core::Context& core_;
};

}  // namespace quillbee::lib_ads
