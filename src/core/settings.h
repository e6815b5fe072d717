#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/device/plugins.h"
#include "engine/device/system.h"

namespace quillbee::core {

// The editions: five stores and the partner's.
enum class Target { play, amazon, itunes, windows, huawei, sorvanti };
enum class Orientation { portrait, landscape };

std::string to_string(Target target);
std::string to_string(Orientation orientation);
std::optional<Target> target_named(std::string_view name);

// One local reminder.
struct NotificationRecord {
  struct Custom {
    std::string msg = "bar";
  };

  std::string alert;
  int badge = 1;
  Custom custom;
  int category = 1;
};

// The switches and constants of one edition on one device, as `make_settings` builds them. The initial values
// here are what a setting reads as while it is unset. A new setting also gets a line in settings_override.cpp.
struct Settings {
  // The build.
  Target targetPlatform = Target::sorvanti;
  bool debug = false;
  bool nativeEnterprise = false;  // carries the maker's native plug-ins
  bool premium_version = false;
  std::string app_version;
  std::string appName;
  std::string appLongName;
  std::string sku;                // the store package id
  std::string more_games_app_id;  // the app's id at the maker's services

  // The screen.
  double design_game_width = 360;
  double design_game_height = 570;
  Orientation orientation = Orientation::portrait;
  int lib_system_ui_min_api = 29;  // the lowest Android level that gets immersive mode

  // The game.
  std::string session_data_file = "session.dat";
  bool lockedItems = false;  // one department is locked each day
  bool parental_gate = false;
  bool use_device_language = false;
  int default_language = 1;
  bool push_notifications = false;
  std::vector<NotificationRecord> notifications;

  // Aids for developers.
  bool fast_forward = false;  // every step can be skipped
  bool debug_osd = false;
  bool simulateAds = false;
  bool force_simulated_ads = false;
  bool ads_test_mode = false;
  bool gdpr_request = false;
  bool gdpr_consent = false;

  // Advertising.
  bool showAds = false;  // also switches analytics
  bool ads_free = false;
  bool force_show_rewarded = false;
  std::optional<std::string> ads_provider_mode;  // "config", "fyber" or "appodeal"
  double ads_offset = 50;                        // room for a banner at the top
  bool banners_disabled = false;
  bool show_ad_loading_screen = false;
  bool child_directed = false;
  bool dff = false;
  bool coppa = false;
  int change_scene_max_counter = 7;
  std::optional<double> preload_time_banner;  // seconds, like the next three
  std::optional<double> preload_time_interstitial;
  std::optional<double> preload_time_video;
  std::optional<double> preload_time_panel;
  bool nativeutils_disabled = false;
  bool lib_ads_logging_disabled = false;
  bool ironsource_mediation = false;
  bool ironsource_adquality = false;
  std::optional<std::string> ironsource_adquality_app_key;
  bool applovin_max = false;
  std::optional<std::string> AmazonAdsAppId;

  // The accounts at the ad networks. Those with "test" in their names serve the developer test panels.
  std::string inmobi_account_id;
  std::string mobvista_app_key;
  std::string appodeal_test_app_key;
  std::string avocarrot_test_banner_id;
  std::string avocarrot_test_interstitial_id;
  std::string avocarrot_test_rewarded_id;
  std::string fyber_test_app_id;
  std::string fyber_test_security_token;
  std::string startapp_test_app_id;

  // Analytics.
  bool google_firebase = false;
  bool google_analytics = false;
  std::string gaId;
  std::string gameanalytics_game_key;
  std::string gameanalytics_secret_key;
  bool ios_use_vendor_identifier_for_gameanalytics = false;

  // Online services.
  bool disable_remote_config = false;
  bool hide_crosspromo = false;
  bool more_tivoro_games = false;  // set by remote configuration
  bool hide_gdpr_notice = false;
  bool hide_privacy_button = false;
  bool game_services_enabled = false;
  std::optional<std::string> gamethrive_appid;
  std::optional<std::string> google_project_number;

  // The maker's servers: each is a host, followed by the service's folder if it has one.
  std::string network_mode = "https://";
  std::string ad_settings_service;
  std::string house_banner_service;
  std::string house_ad_service;
  std::string remote_config_service;
  std::string remote_config_local_service;  // a development server, reached over plain HTTP
  std::string crosspromo_service;
  std::string gdpr_notice_service;

  // Pages that open in the browser or the store.
  std::string appURL;
  std::string privacy_policy_url;
  std::string AndroidURL;
  std::string IOSURL;
  std::string AmazonURL;
  std::string shortAndroidURL;
  std::string shortIOSURL;
  std::string shortAmazonURL;
  std::string ReviewURL;  // of this edition; empty when it has none
  std::string shortURL;

  // The rate dialog.
  bool rateDialog = false;  // set by remote configuration
  double rate_after_days = 1;
  std::optional<Seconds> rate_after_first_run;
  std::string rate_dialog_title;
  std::string rate_dialog_message;

  // Sharing.
  std::string attachment_filename;
  std::string email_subject;
  std::string email_message;
  std::string gallery_save_message;

  // The full address of a path that begins with "/" at one of the services above.
  std::string service_url(std::string_view service, std::string_view path) const;
};

Settings make_settings(Target target, bool debug, const SystemInfo& device);

// Sets one setting by its name; null unsets it. Throws `std::invalid_argument`, with a line for the user, for
// an unknown name or a value of the wrong type.
void override_setting(Settings& settings, std::string_view name, const Json& value);

}  // namespace quillbee::core
