/*
 * Changes one setting, found by its name, from a JSON value. override_setting() looks the name up
 * in a table built at compile time and calls the entry's function, which picks the read() overload
 * for the member's type. A reader that rejects the value throws WrongType with what it expected,
 * and override_setting() adds the setting's name to the message. The member is assigned only after
 * the reading has succeeded, so a failed call leaves it as it was.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/json_values.h"
#include "core/settings.h"

namespace quillbee::core {
namespace {

// Holds only the description of what was expected, since the readers do not know which setting
// they fill. Being a type of its own, it can be caught apart from other exceptions.
struct WrongType : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// Unwraps a converted value, or throws if the conversion gave nothing. The description has to fit
// after the word "takes": for the setting "debug" the user reads that it takes true or false.
template <typename T>
T required(std::optional<T> value, const char* expected) {
  if (!value) throw WrongType(expected);
  return *value;
}

// The type of the second argument picks the overload, so a setting of a new type needs a reader of
// its own before it can get a line in the table.
void read(const Json& value, bool& setting) { setting = required(as_bool(value), "true or false"); }
void read(const Json& value, int& setting) { setting = required(as_int(value), "a number"); }
void read(const Json& value, double& setting) { setting = required(as_number(value), "a number"); }
void read(const Json& value, Seconds& setting) { setting = required(as_seconds(value), "a number of seconds"); }
void read(const Json& value, std::string& setting) { setting = required(as_text(value), "a text"); }

void read(const Json& value, Target& setting) {
  // An unknown name gives no target, which required() turns into the exception.
  setting = required(target_named(as_text(value).value_or("")), "the name of a target");
}

void read(const Json& value, Orientation& setting) {
  // The JSON value itself is compared, so one that is no text equals neither name and is refused
  // too. The check must come first, because the next line takes whatever is not "portrait" as
  // landscape.
  if (value != "portrait" && value != "landscape") throw WrongType(R"("portrait" or "landscape")");
  setting = value == "portrait" ? Orientation::portrait : Orientation::landscape;
}

// Replaces the whole list; an empty array leaves no reminders. Only the alert is required. A
// record with alert "Hi" and badge 3 gets the message "bar" and category 1 from the defaults.
void read(const Json& value, std::vector<NotificationRecord>& setting) {
  constexpr const char* expected = R"(a list of records with a text "alert")";
  if (!value.is_array()) throw WrongType(expected);
  setting.clear();
  for (const Json& given : value) {
    // The reference is good only until the next emplace_back, which may move the records.
    auto& record = setting.emplace_back();
    record.alert = required(as_text(field(given, "alert")), expected);
    // Falling back on the record's own value keeps the defaults in NotificationRecord alone.
    record.badge = as_int(field(given, "badge")).value_or(record.badge);
    record.custom.msg = as_text(field(field(given, "custom"), "msg")).value_or(record.custom.msg);
    record.category = as_int(field(given, "category")).value_or(record.category);
  }
}

// Fills an optional setting through the reader of its inner type. Readers for plain types such as
// double must be declared above this template, or the call inside would not find them.
template <typename T>
void read(const Json& value, std::optional<T>& setting) {
  // emplace() makes a value first, so that the inner reader has something to write to.
  read(value, setting.emplace());
}

// Pairs a name with the function that assigns its setting. A plain function pointer lets the whole
// table be constexpr.
struct Entry {
  std::string_view name;
  void (*assign)(Settings&, const Json&);
};

// Makes the table line for one member. The member is a template argument because the lambda may
// capture nothing if it is to become a function pointer.
template <auto Member>
constexpr Entry entry(std::string_view name) {
  return {name, [](Settings& settings, const Json& value) {
            // Starts from the header's initial value, not the current one, so null resets the
            // setting. design_game_height goes back to 570, although make_settings() had made it
            // 704.
            auto setting = Settings{}.*Member;
            // Reads into the local copy; if this throws, the assignment below is not reached.
            if (!value.is_null()) read(value, setting);
            settings.*Member = std::move(setting);
          }};
}

// A line changes its own member and nothing derived from it: overriding sku leaves AndroidURL as
// it was. A member without a line is reported as an unknown setting.
constexpr std::array entries = {
    entry<&Settings::targetPlatform>("targetPlatform"),
    entry<&Settings::debug>("debug"),
    entry<&Settings::nativeEnterprise>("nativeEnterprise"),
    entry<&Settings::premium_version>("premium_version"),
    entry<&Settings::app_version>("app_version"),
    entry<&Settings::appName>("appName"),
    entry<&Settings::appLongName>("appLongName"),
    entry<&Settings::sku>("sku"),
    entry<&Settings::more_games_app_id>("more_games_app_id"),
    entry<&Settings::design_game_width>("design_game_width"),
    entry<&Settings::design_game_height>("design_game_height"),
    entry<&Settings::orientation>("orientation"),
    entry<&Settings::lib_system_ui_min_api>("lib_system_ui_min_api"),
    entry<&Settings::session_data_file>("session_data_file"),
    entry<&Settings::lockedItems>("lockedItems"),
    entry<&Settings::parental_gate>("parental_gate"),
    entry<&Settings::use_device_language>("use_device_language"),
    entry<&Settings::default_language>("default_language"),
    entry<&Settings::push_notifications>("push_notifications"),
    entry<&Settings::notifications>("notifications"),
    entry<&Settings::fast_forward>("fast_forward"),
    entry<&Settings::debug_osd>("debug_osd"),
    entry<&Settings::simulateAds>("simulateAds"),
    entry<&Settings::force_simulated_ads>("force_simulated_ads"),
    entry<&Settings::ads_test_mode>("ads_test_mode"),
    entry<&Settings::gdpr_request>("gdpr_request"),
    entry<&Settings::gdpr_consent>("gdpr_consent"),
    entry<&Settings::showAds>("showAds"),
    entry<&Settings::ads_free>("ads_free"),
    entry<&Settings::force_show_rewarded>("force_show_rewarded"),
    entry<&Settings::ads_provider_mode>("ads_provider_mode"),
    entry<&Settings::ads_offset>("ads_offset"),
    entry<&Settings::banners_disabled>("banners_disabled"),
    entry<&Settings::show_ad_loading_screen>("show_ad_loading_screen"),
    entry<&Settings::child_directed>("child_directed"),
    entry<&Settings::dff>("dff"),
    entry<&Settings::coppa>("coppa"),
    entry<&Settings::change_scene_max_counter>("change_scene_max_counter"),
    entry<&Settings::preload_time_banner>("preload_time_banner"),
    entry<&Settings::preload_time_interstitial>("preload_time_interstitial"),
    entry<&Settings::preload_time_video>("preload_time_video"),
    entry<&Settings::preload_time_panel>("preload_time_panel"),
    entry<&Settings::nativeutils_disabled>("nativeutils_disabled"),
    entry<&Settings::lib_ads_logging_disabled>("lib_ads_logging_disabled"),
    entry<&Settings::ironsource_mediation>("ironsource_mediation"),
    entry<&Settings::ironsource_adquality>("ironsource_adquality"),
    entry<&Settings::ironsource_adquality_app_key>("ironsource_adquality_app_key"),
    entry<&Settings::applovin_max>("applovin_max"),
    entry<&Settings::AmazonAdsAppId>("AmazonAdsAppId"),
    entry<&Settings::inmobi_account_id>("inmobi_account_id"),
    entry<&Settings::mobvista_app_key>("mobvista_app_key"),
    entry<&Settings::appodeal_test_app_key>("appodeal_test_app_key"),
    entry<&Settings::avocarrot_test_banner_id>("avocarrot_test_banner_id"),
    entry<&Settings::avocarrot_test_interstitial_id>("avocarrot_test_interstitial_id"),
    entry<&Settings::avocarrot_test_rewarded_id>("avocarrot_test_rewarded_id"),
    entry<&Settings::fyber_test_app_id>("fyber_test_app_id"),
    entry<&Settings::fyber_test_security_token>("fyber_test_security_token"),
    entry<&Settings::startapp_test_app_id>("startapp_test_app_id"),
    entry<&Settings::google_firebase>("google_firebase"),
    entry<&Settings::google_analytics>("google_analytics"),
    entry<&Settings::gaId>("gaId"),
    entry<&Settings::gameanalytics_game_key>("gameanalytics_game_key"),
    entry<&Settings::gameanalytics_secret_key>("gameanalytics_secret_key"),
    entry<&Settings::ios_use_vendor_identifier_for_gameanalytics>("ios_use_vendor_identifier_for_gameanalytics"),
    entry<&Settings::disable_remote_config>("disable_remote_config"),
    entry<&Settings::hide_crosspromo>("hide_crosspromo"),
    entry<&Settings::more_tivoro_games>("more_tivoro_games"),
    entry<&Settings::hide_gdpr_notice>("hide_gdpr_notice"),
    entry<&Settings::hide_privacy_button>("hide_privacy_button"),
    entry<&Settings::game_services_enabled>("game_services_enabled"),
    entry<&Settings::gamethrive_appid>("gamethrive_appid"),
    entry<&Settings::google_project_number>("google_project_number"),
    entry<&Settings::network_mode>("network_mode"),
    entry<&Settings::ad_settings_service>("ad_settings_service"),
    entry<&Settings::house_banner_service>("house_banner_service"),
    entry<&Settings::house_ad_service>("house_ad_service"),
    entry<&Settings::remote_config_service>("remote_config_service"),
    entry<&Settings::remote_config_local_service>("remote_config_local_service"),
    entry<&Settings::crosspromo_service>("crosspromo_service"),
    entry<&Settings::gdpr_notice_service>("gdpr_notice_service"),
    entry<&Settings::appURL>("appURL"),
    entry<&Settings::privacy_policy_url>("privacy_policy_url"),
    entry<&Settings::AndroidURL>("AndroidURL"),
    entry<&Settings::IOSURL>("IOSURL"),
    entry<&Settings::AmazonURL>("AmazonURL"),
    entry<&Settings::shortAndroidURL>("shortAndroidURL"),
    entry<&Settings::shortIOSURL>("shortIOSURL"),
    entry<&Settings::shortAmazonURL>("shortAmazonURL"),
    entry<&Settings::ReviewURL>("ReviewURL"),
    entry<&Settings::shortURL>("shortURL"),
    entry<&Settings::rateDialog>("rateDialog"),
    entry<&Settings::rate_after_days>("rate_after_days"),
    entry<&Settings::rate_after_first_run>("rate_after_first_run"),
    entry<&Settings::rate_dialog_title>("rate_dialog_title"),
    entry<&Settings::rate_dialog_message>("rate_dialog_message"),
    entry<&Settings::attachment_filename>("attachment_filename"),
    entry<&Settings::email_subject>("email_subject"),
    entry<&Settings::email_message>("email_message"),
    entry<&Settings::gallery_save_message>("gallery_save_message"),
};

}  // namespace

void override_setting(Settings& settings, std::string_view name, const Json& value) {
  // Compares names exactly, so "Debug" does not find "debug".
  const auto* const found = std::ranges::find(entries, name, &Entry::name);
  if (found == entries.end()) throw std::invalid_argument(fmt::format(R"(there is no setting "{}")", name));
  try {
    found->assign(settings, value);
  } catch (const WrongType& expected) {
    // For the value "square" the message reads: the setting "orientation" takes "portrait" or
    // "landscape".
    throw std::invalid_argument(fmt::format(R"(the setting "{}" takes {})", name, expected.what()));
  }
}

}  // namespace quillbee::core
