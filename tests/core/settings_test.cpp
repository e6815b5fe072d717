/*
 * Checks how settings come about: make_settings combines an edition, a debug flag and facts about
 * the device, and override_setting then changes one field, found by its name, from a JSON value.
 * switches_on reduces a whole Settings to a line of words, so that an edition can be compared with
 * one readable row of a table.
 */
#include "core/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillbee::core {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The names of those switches that differ between editions and are on.
std::string switches_on(const Settings& s) {
  std::string names;
  // The order of these entries is the order of the words in the expected rows below, so a new
  // switch must go into both at the same place. The provider mode is text and counts as on for
  // "config" alone.
  for (const auto& [name, on] : {std::pair{"ads", s.showAds},
                                 {"providers", s.ads_provider_mode == "config"},
                                 {"ads_free", s.ads_free},
                                 {"native", s.nativeEnterprise},
                                 {"firebase", s.google_firebase},
                                 {"no_banners", s.banners_disabled},
                                 {"gate", s.parental_gate},
                                 {"premium", s.premium_version},
                                 {"no_promo", s.hide_crosspromo},
                                 {"no_notice", s.hide_gdpr_notice},
                                 {"no_privacy", s.hide_privacy_button},
                                 {"no_config", s.disable_remote_config},
                                 {"language", s.use_device_language}}) {
    if (on) names += names.empty() ? name : std::string(" ") + name;
  }
  return names;
}

TEST(Settings, EveryTargetHasItsSwitchesAndItsStorePage) {
  // The member pointer picks the store address that ReviewURL must equal. With nullptr the edition
  // has no store page and ReviewURL must be empty.
  const std::tuple<const char*, const char*, std::string Settings::*> editions[] = {
      {"play", "ads providers native firebase no_banners", &Settings::AndroidURL},
      {"amazon", "ads providers native no_banners", &Settings::AmazonURL},
      {"itunes", "ads_free native firebase no_banners gate", &Settings::IOSURL},
      {"windows", "ads_free native firebase", nullptr},
      {"huawei", "ads_free native firebase", nullptr},
      {"sorvanti", "ads_free no_banners premium no_promo no_notice no_privacy no_config language", nullptr}};
  for (const auto& [name, switches, page] : editions) {
    const Settings settings = make_settings(target_named(name).value(), false, {});
    EXPECT_EQ(to_string(settings.targetPlatform), name);
    EXPECT_EQ(switches_on(settings), switches) << name;
    EXPECT_EQ(settings.ReviewURL, page ? settings.*page : "") << name;
    EXPECT_EQ(settings.ads_offset, 0) << name;
  }
}

TEST(Settings, SomeFollowTheDevice) {
  // Holds the edition at play, so that the device and the debug flag are all that varies.
  const auto on = [](const SystemInfo& device, bool debug = false) {
    return make_settings(Target::play, debug, device);
  };
  // Levels 19 and 18 lie on either side of the change: http from 19, https at 18. service_url puts
  // the scheme before host and path.
  EXPECT_EQ(on({.platform = Platform::android, .android_api_level = 19}).service_url("host", "/a"), "http://host/a");
  EXPECT_EQ(on({.platform = Platform::android, .android_api_level = 18}).network_mode, "https://");
  // An unsafe area at the top of the display is enough to turn the loading screen on.
  EXPECT_TRUE(on({.display = {.unsafe_top = 80}}).show_ad_loading_screen);
  EXPECT_FALSE(on({}).show_ad_loading_screen);
  EXPECT_TRUE(on({}, true).force_simulated_ads);
  EXPECT_FALSE(on({}).force_simulated_ads);
  // Debug alone does not force simulated ads; on iOS they stay off.
  EXPECT_FALSE(on({.platform = Platform::ios}, true).force_simulated_ads);
}

TEST(Settings, OverridesAreTypedAndNullUnsets) {
  Settings settings = make_settings(Target::play, false, {});
  // A bare number given to a duration is read as seconds.
  override_setting(settings, "rate_after_first_run", 5);
  // Null brings back the field's own default of 50, not the 0 that make_settings gives the play
  // edition.
  override_setting(settings, "ads_offset", nullptr);
  // An array of objects is turned into typed entries, and each entry's fields are converted too.
  override_setting(settings, "notifications", Json::parse(R"([{"alert": "Hello", "category": 2}])"));
  EXPECT_EQ(settings.rate_after_first_run, 5s);
  EXPECT_EQ(settings.ads_offset, 50);
  ASSERT_EQ(settings.notifications.size(), 1);
  EXPECT_EQ(settings.notifications[0].category, 2);

  // A value of the wrong type throws before anything is changed, so showAds is still true
  // afterwards.
  EXPECT_THAT([&] { override_setting(settings, "showAds", "no"); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("\"showAds\" takes true or false")));
  EXPECT_TRUE(settings.showAds);
  // A misspelt name throws as well, so a typing error in an override cannot pass unnoticed.
  EXPECT_THAT([&] { override_setting(settings, "shoeAds", true); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("no setting \"shoeAds\"")));
}

}  // namespace
}  // namespace quillbee::core
