/*
 * Builds the settings of one edition on one device. make_settings() runs the shared setters first
 * and the edition's own step last, so that the edition can overrule them. The order counts,
 * because later setters read the sku, the name and the addresses that earlier ones wrote. The name
 * functions turn a Target into text and back.
 */
#include "core/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/languages/text_tables.h"

namespace quillbee::core {
namespace {

// The order must be that of the Target enumerators. to_string() uses the enumerator as an index
// and target_named() casts the index back, so "itunes" at index 2 is Target::itunes.
constexpr std::array<std::string_view, 6> target_names = {"play", "amazon", "itunes", "windows", "huawei", "sorvanti"};
// Android 4.4 cannot speak the versions of TLS that the servers ask for.
constexpr int api_level_without_https = 19;

void set_identity(Settings& s) {
  s.app_version = "1.22";
  s.appName = s.appLongName = "Quillbee 4";
  s.sku = "com.tivoro.quillbee4";
  s.more_games_app_id = "quillbee4";
  s.design_game_width = 360;
  s.design_game_height = 704;
}

void set_switches(Settings& s, const SystemInfo& device) {
  s.nativeEnterprise = true;
  // Set before ads_free, which is its opposite, and before set_store(), which reads it.
  s.showAds = s.targetPlatform == Target::play || s.targetPlatform == Target::amazon;
  s.ads_free = !s.showAds;
  s.ads_offset = 0;
  s.lockedItems = true;
  s.child_directed = true;
  s.show_ad_loading_screen = device.display.unsafe_top + device.display.unsafe_bottom > 0;
  s.force_simulated_ads = s.debug && device.is_simulator();
  s.push_notifications = true;
  s.google_firebase = s.targetPlatform != Target::amazon;
  s.lib_system_ui_min_api = 19;
  s.rate_after_first_run = 600s;
  // Exactly this level changes the scheme that service_url() puts before a host; other devices
  // keep the header's default.
  if (device.platform == Platform::android && device.android_api_level == api_level_without_https) {
    s.network_mode = "http://";
  }
}

void set_addresses(Settings& s) {
  s.ad_settings_service = "ads.tivoro.invalid";
  s.house_banner_service = "banners.tivoro.invalid";
  s.house_ad_service = "xp.tivoro.invalid";
  s.remote_config_service = "config.tivoro.invalid";
  s.remote_config_local_service = "dev.tivoro.invalid";
  s.crosspromo_service = "games.tivoro.invalid";
  s.gdpr_notice_service = "privacy.tivoro.invalid";
  s.appURL = "https://www.tivoro.invalid";
  s.privacy_policy_url = s.appURL + "/privacy-policy";
  // Needs the sku from set_identity(), which becomes the end of the address.
  s.AndroidURL = s.shortAndroidURL = "https://play.google.com/store/apps/details?id=" + s.sku;
  s.IOSURL = s.shortIOSURL = "https://apps.apple.com/app/quillbee-4";
  s.AmazonURL = s.shortAmazonURL = "https://www.amazon.com/gp/mas/dl/android?p=" + s.sku;
}

// Placeholders in the form that each network expects.
void set_ad_accounts(Settings& s) {
  s.inmobi_account_id = "00000000000000000000000000000000";
  s.mobvista_app_key = "00000000000000000000000000000000";
  s.appodeal_test_app_key = "000000000000000000000000000000000000000000000000";
  s.avocarrot_test_banner_id = "00000000-0000-0000-0000-000000000001";
  s.avocarrot_test_interstitial_id = "00000000-0000-0000-0000-000000000002";
  s.avocarrot_test_rewarded_id = "00000000-0000-0000-0000-000000000003";
  s.fyber_test_app_id = "10000";
  s.fyber_test_security_token = "00000000000000000000000000000000";
  s.startapp_test_app_id = "100000000";
}

void set_texts(Settings& s) {
  s.attachment_filename = "image.jpg";
  s.email_subject = s.appName;
  // The addresses are copied into the text here, so set_addresses() must have run, and a later
  // change to an address does not reach the message.
  s.email_message = fmt::format(
      "iPad and iPhone game download URL:\n{}\n\nAndroid game download URL:\n{}\n\n"
      "Amazon Kindle Fire game download URL:\n{}",
      s.IOSURL, s.AndroidURL, s.AmazonURL);
  s.gallery_save_message = "Image was saved to Photo library";
  s.rate_dialog_title = "Rate " + s.appName;
  s.rate_dialog_message = fmt::format(
      "If you enjoy using {}, would you mind taking a moment to rate it? It wouldn't take more than a minute. "
      "Thanks for your support!",
      s.appName);

  // Category i belongs to English text i, so a new reminder needs a place in both. The third text,
  // for example, gets category 3. Badge and custom message keep their defaults.
  constexpr std::array<int, notification_count> categories = {1, 2, 3, 2, 2, 1, 2, 3, 3, 3};
  for (size_t i = 0; i < categories.size(); ++i) {
    s.notifications.push_back({.alert = std::string(language_eng.notifications[i]), .category = categories[i]});
  }
}

void set_store(Settings& s, const std::string& page) {
  s.ReviewURL = s.shortURL = page;
  s.banners_disabled = true;
  // For itunes showAds is false, so the mode stays unset there.
  if (s.showAds) s.ads_provider_mode = "config";
}

// Must run after set_switches(), which has turned nativeEnterprise and google_firebase on for this
// edition. ReviewURL stays empty, so the rate button opens no page.
void set_partner_edition(Settings& s) {
  s.premium_version = true;
  s.nativeEnterprise = false;
  s.google_firebase = false;
  s.banners_disabled = true;
  s.hide_crosspromo = true;
  s.hide_gdpr_notice = true;
  s.hide_privacy_button = true;
  s.disable_remote_config = true;
  s.use_device_language = true;
}

}  // namespace

std::string to_string(Target target) { return std::string(target_names[static_cast<size_t>(target)]); }

std::string to_string(Orientation orientation) {
  return orientation == Orientation::portrait ? "portrait" : "landscape";
}

std::optional<Target> target_named(std::string_view name) {
  const auto* const found = std::ranges::find(target_names, name);
  if (found == target_names.end()) return std::nullopt;
  return static_cast<Target>(found - target_names.begin());
}

std::string Settings::service_url(std::string_view service, std::string_view path) const {
  // Adds no separators: network_mode brings its own "://" and the path its leading slash.
  return fmt::format("{}{}{}", network_mode, service, path);
}

Settings make_settings(Target target, bool debug, const SystemInfo& device) {
  // Both go in first because set_switches() reads them.
  Settings s{.targetPlatform = target, .debug = debug};
  set_identity(s);
  set_switches(s, device);
  set_addresses(s);
  set_ad_accounts(s);
  set_texts(s);
  switch (target) {
    case Target::play: set_store(s, s.AndroidURL); break;
    case Target::amazon: set_store(s, s.AmazonURL); break;
    case Target::itunes:
      set_store(s, s.IOSURL);
      s.parental_gate = true;
      break;
    case Target::sorvanti: set_partner_edition(s); break;
    // These two keep just the shared settings, so ReviewURL stays empty and banners_disabled stays
    // false.
    case Target::windows:
    case Target::huawei: break;
  }
  return s;
}

}  // namespace quillbee::core
