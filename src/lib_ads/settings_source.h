#pragma once

#include <optional>
#include <string>

#include "engine/device/network.h"
#include "engine/owner.h"
#include "lib_ads/ad_settings.h"
#include "lib_ads/mediation.h"

namespace quillbee::lib_ads {

// Keeps the mediation settings in force: the last valid download, or else the built-in ones.
class SettingsSource : public Owner {
 public:
  explicit SettingsSource(Mediation& mediation) : Owner(mediation.engine), mediation_(mediation) {}

  // For developers.
  std::optional<std::string> download_settings_url;
  bool remote_settings_disabled = false;

  const AdSettings& settings() const { return settings_; }

  void load_settings();
  bool should_update_settings() const;
  // Calls back once the request is over, with fresh settings in force or without.
  void get_remote_settings(Callback on_done);

 private:
  AppInStore wanted() const;
  std::string request_url() const;
  void on_remote_settings(const HttpResponse& reply);

  Mediation& mediation_;
  AdSettings settings_;
};

}  // namespace quillbee::lib_ads
