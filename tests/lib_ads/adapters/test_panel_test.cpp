#include <fmt/format.h>

#include "lib_ads/adapters/adapter_rig.h"
#include "lib_ads/adapters/network_adapters.h"

namespace quillbee::lib_ads::adapters {
namespace {

// Taps the button, and tells what came of it.
std::string press(AdapterRig& rig, const std::string& label) {
  rig.take();
  for (const simulator::NodeReport& text : rig.texts(label)) {
    if (text.text != label) continue;
    rig.tap(text.position);
    return rig.take();
  }
  return "there is no such button";
}

TEST(TestPanel, StandsInGroupedColumns) {
  AdapterRig rig;
  const auto column = [&](const char* key) {
    Group& panel = rig.load(key).test(10, 100);
    Lines buttons;
    for (const simulator::NodeReport& text : rig.texts()) {
      EXPECT_EQ(text.position.x, 85);
      buttons.push_back(fmt::format("{} {:g}", *text.text, text.position.y - 100));
    }
    panel.destroy();
    return fmt::format("{}", fmt::join(buttons, ", "));
  };
  EXPECT_EQ(column("onemobile"),
            "Init 15, Show banner 65, Hide banner 90, Load interstitial 140, Show interstitial 165");
  EXPECT_THAT(
      column("huawei"),
      testing::StartsWith("Init 0, Load interstitial image 37.5, Load interstitial video 62.5, Show interstitial 87.5, "
                          "is Interstitial Ready 112.5, Load Rewarded 150, Show Rewarded 175, is Rewarded Ready 200, "
                          "Set Content W 250"));
  EXPECT_THAT(column("applovin"),
              testing::AllOf(testing::HasSubstr("NO zone 150"), testing::Not(testing::HasSubstr("Debugger"))));
  rig.settings().applovin_max = true;
  EXPECT_THAT(column("applovin"),
              testing::AllOf(testing::EndsWith("Mediation Debugger 250"), testing::Not(testing::HasSubstr("NO zone"))));
}

TEST(TestPanel, ButtonsDriveTheAdapter) {
  const struct {
    const char* key;
    const char* label;
    const char* outcome;
  } cases[] = {
      {"admob", "Show banner bot",
       "destroy_banner(); "
       "load_banner('play-admob-banner',true,true,false,'bottom','portrait','CALCULATED',320.0,50.0,0)"},
      {"admob", "Clear Test Devices", "set_test_devices([])"},
      {"applovin", "Load Rewarded NO zone", "load_video(null)"},
      {"applovin", "is Interstitial Ready",
       "is_interstitial_loaded('play-applovin-interstitial'); info applovin \"false\" null"},
      {"fyber", "Init", "init('10000','TOKEN')"},
      {"huawei", "is Rewarded Ready", "is_video_loaded(); info huawei null false"},
      {"huawei", "Set Content PI", "set_content_rating('PI')"},
      {"huawei", "Clear Content Rating", "set_content_rating()"},
      {"inmobi", "Show interstitial 2", "show_interstitial('play-inmobi-interstitial-2')"},
      {"vungle", "Init",
       "init('play-vungle-app',['play-vungle-interstitial','play-vungle-rewarded'],false,true,false,true)"},
  };
  AdapterRig rig;
  rig.settings().fyber_test_security_token = "TOKEN";
  for (const auto& [key, label, outcome] : cases) {
    Group& panel = rig.load(key).test(0, -60);
    EXPECT_EQ(press(rig, label), outcome) << key << ": " << label;
    panel.destroy();
  }
}

TEST(TestPanel, SwitchesRelabelThemselvesAndOutlastThePanel) {
  AdapterRig rig;
  NetworkAdapter& unity = rig.load("unityads");
  Group& first = unity.test();
  EXPECT_EQ(press(rig, "Enable API debug"), "SetDebugMode(false,true)");
  first.destroy();
  Group& second = unity.test();
  EXPECT_EQ(press(rig, "Disable API debug"), "SetDebugMode(false,false)");
  second.destroy();

  rig.load("vungle").test();
  EXPECT_EQ(press(rig, "GDPR Status Toggle"), "get_gdpr_status(); set_gdpr_status(1)");
  rig.plugins().answer("plugin.tivoro.lib_ads.vungle", "get_gdpr_status", 1);
  EXPECT_EQ(press(rig, "Set GDPR Consent to 0"), "get_gdpr_status(); set_gdpr_status(4)");
}

TEST(TestPanel, NoButtonNeedsARecordOrAPlugin) {
  AdapterRig rig(Target::sorvanti);
  rig.settings().debug = true;
  rig.plugins().remove("plugin.appodeal");
  for (const auto& [key, factory] : network_adapters()) {
    Group& panel = rig.load(key).test(0, -60);
    EXPECT_GE(rig.texts().size(), 5) << key;
    for (const simulator::NodeReport& text : rig.texts()) rig.tap(text.position);
    EXPECT_THAT(rig.take(), testing::Not(testing::HasSubstr("("))) << key;
    panel.destroy();
  }
}

}  // namespace
}  // namespace quillbee::lib_ads::adapters
