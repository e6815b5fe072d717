/*
 * Opens the panels of test buttons that network adapters offer, taps the buttons in a simulated
 * rig and compares the record of what followed. The rig is the shared state: loading a key gives
 * the adapter, its test() builds the panel, a tap adds to the record, and take() hands the record
 * over. Where one rig serves several panels in turn, the old panel is destroyed before the next is
 * opened, so that a label can't find a leftover button.
 */
#include <fmt/format.h>

#include "lib_ads/adapters/adapter_rig.h"
#include "lib_ads/adapters/network_adapters.h"

namespace quillbee::lib_ads::adapters {
namespace {

// Taps the button, and tells what came of it.
std::string press(AdapterRig& rig, const std::string& label) {
  // Drops what earlier steps left in the record, so that the answer holds this tap alone.
  rig.take();
  for (const simulator::NodeReport& text : rig.texts(label)) {
    // Without the exact comparison, a search for "Show interstitial" could end up pressing "Show
    // interstitial 2".
    if (text.text != label) continue;
    rig.tap(text.position);
    return rig.take();
  }
  // Reads unlike a recorded call, so a lost label can't be mistaken for a button that did nothing,
  // which gives an empty text.
  return "there is no such button";
}

TEST(TestPanel, StandsInGroupedColumns) {
  AdapterRig rig;
  // The panel is placed at (10, 100) and heights are given relative to it: "Init 15" was found at
  // y 115. Labels are expected 75 to the right of the panel, at x 85.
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
  // Neighbours in a group are 25 apart and groups 50: 65 to 90 within the banner group, then 90 to
  // 140 to the interstitials.
  EXPECT_EQ(column("onemobile"),
            "Init 15, Show banner 65, Hide banner 90, Load interstitial 140, Show interstitial 165");
  // The gaps differ from network to network: here the groups begin 37.5 after the last button, and
  // 50 before the content ratings.
  EXPECT_THAT(
      column("huawei"),
      testing::StartsWith("Init 0, Load interstitial image 37.5, Load interstitial video 62.5, Show interstitial 87.5, "
                          "is Interstitial Ready 112.5, Load Rewarded 150, Show Rewarded 175, is Rewarded Ready 200, "
                          "Set Content W 250"));
  EXPECT_THAT(column("applovin"),
              testing::AllOf(testing::HasSubstr("NO zone 150"), testing::Not(testing::HasSubstr("Debugger"))));
  // The column is loaded afresh after the change, and the same key now yields a debugger button in
  // place of the one without a zone.
  rig.settings().applovin_max = true;
  EXPECT_THAT(column("applovin"),
              testing::AllOf(testing::EndsWith("Mediation Debugger 250"), testing::Not(testing::HasSubstr("NO zone"))));
}

// An outcome is the whole record of one tap, with its entries in order and parted by semicolons,
// so an extra or swapped call fails the case too.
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
      {"huawei", "is Rewarded Ready", "is_video_loaded(); info huawei null false"},
      {"huawei", "Set Content PI", "set_content_rating('PI')"},
      {"huawei", "Clear Content Rating", "set_content_rating()"},
      {"inmobi", "Show interstitial 2", "show_interstitial('play-inmobi-interstitial-2')"},
      {"inmobi", "Rewarded Ready 2", "is_video_loaded('play-inmobi-rewarded-2')"},
      {"vungle", "Init",
       "init('play-vungle-app',['play-vungle-interstitial','play-vungle-rewarded'],false,true,false,true)"},
  };
  AdapterRig rig;
  for (const auto& [key, label, outcome] : cases) {
    Group& panel = rig.load(key).test(0, -60);
    EXPECT_EQ(press(rig, label), outcome) << key << ": " << label;
    panel.destroy();
  }
}

// Checks both ends of a setting: the form of its default value, and that a replaced value reaches
// the plugin call.
TEST(TestPanel, KeysAndTokensComeFromTheSettings) {
  using core::Settings;
  const char* const uuid = "[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}";
  const struct {
    // A pointer to the member lets one row both read the default and overwrite it in the rig.
    std::string Settings::*setting;
    const char* form;
    const char* key;
    const char* label;
    // Just a part of the call. The two fyber rows look at the first and the last argument of the
    // same init.
    const char* call;
  } cases[] = {
      {&Settings::appodeal_test_app_key, "[0-9a-f]{48}", "appodeal", "Init", "'app_key':'MINE'"},
      {&Settings::avocarrot_test_banner_id, uuid, "avocarrot", "Show banner", "load_banner('MINE','top','small')"},
      {&Settings::avocarrot_test_interstitial_id, uuid, "avocarrot", "Load interstitial", "load_interstitial('MINE')"},
      {&Settings::avocarrot_test_rewarded_id, uuid, "avocarrot", "Load Rewarded", "load_video('MINE')"},
      {&Settings::fyber_test_app_id, "[0-9]{5}", "fyber", "Init", "init('MINE','"},
      {&Settings::fyber_test_security_token, "[0-9a-f]{32}", "fyber", "Init", "','MINE')"},
      {&Settings::inmobi_account_id, "[0-9a-f]{32}", "inmobi", "Init", "init('MINE',false,1,true)"},
      {&Settings::mobvista_app_key, "[0-9a-f]{32}", "mobvista", "Init", "init('play-mobvista-app','MINE',false,true)"},
      {&Settings::startapp_test_app_id, "[0-9]{9}", "startapp", "Init", "init('MINE')"},
  };
  for (const auto& [setting, form, key, label, call] : cases) {
    // A new rig for each row keeps the "MINE" of one setting from satisfying the next row.
    AdapterRig rig;
    // The form is checked on settings made for this purpose, not on those of the rig.
    EXPECT_THAT(core::make_settings(Target::play, false, rig.system().info()).*setting, testing::MatchesRegex(form));
    rig.settings().*setting = "MINE";
    rig.load(key).test();
    EXPECT_THAT(press(rig, label), testing::HasSubstr(call)) << key << ": " << label;
  }
}

TEST(TestPanel, AMissingRecordCountsAsEmpty) {
  AdapterRig rig;
  // The adapter is loaded for one target and its panel built for another, so the adapter exists
  // while its records are not found. The target is set back first, because the previous use left
  // it on the second one.
  const auto panel_without_records = [&](const char* key) -> Group& {
    rig.settings().targetPlatform = Target::play;
    NetworkAdapter& adapter = rig.load(key);
    rig.settings().targetPlatform = Target::sorvanti;
    return adapter.test();
  };
  Group& admob = panel_without_records("admob");
  // The old banner is still destroyed; only the load that needs a record is left out.
  EXPECT_EQ(press(rig, "Show banner bot"), "destroy_banner()");
  EXPECT_EQ(press(rig, "Load interstitial"), "");
  admob.destroy();

  Group& vungle = panel_without_records("vungle");
  EXPECT_EQ(press(rig, "Init - restrict ID"), "");
  EXPECT_EQ(press(rig, "Interstitial ready"), "");
  vungle.destroy();

  panel_without_records("inmobi");
  EXPECT_EQ(press(rig, "Interstitial ready"), "");
  // The second set of inmobi buttons, which the play target has, depends on the record as well.
  EXPECT_THAT(rig.texts(" 2"), testing::IsEmpty());
}

TEST(TestPanel, SwitchesRelabelThemselvesAndOutlastThePanel) {
  AdapterRig rig;
  NetworkAdapter& unity = rig.load("unityads");
  Group& first = unity.test();
  EXPECT_EQ(press(rig, "Enable API debug"), "SetDebugMode(false,true)");
  first.destroy();
  // A new panel of the same adapter already offers "Disable", so the state of the switch is not
  // kept in the panel.
  Group& second = unity.test();
  EXPECT_EQ(press(rig, "Disable API debug"), "SetDebugMode(false,false)");
  second.destroy();

  rig.load("vungle").test();
  EXPECT_EQ(press(rig, "GDPR Status Toggle"), "get_gdpr_status(); set_gdpr_status(1)");
  // From here the plugin reports status 1, and the same button sends 4 instead of 1. Finding it
  // under its new label proves that the first press renamed it.
  rig.plugins().answer("plugin.tivoro.lib_ads.vungle", "get_gdpr_status", 1);
  EXPECT_EQ(press(rig, "Set GDPR Consent to 0"), "get_gdpr_status(); set_gdpr_status(4)");
}

TEST(TestPanel, NoButtonNeedsARecordOrAPlugin) {
  AdapterRig rig(Target::sorvanti);
  rig.settings().debug = true;
  rig.plugins().remove("plugin.appodeal");
  // Going through the registry covers an adapter as soon as it is listed there.
  for (const auto& [key, factory] : network_adapters()) {
    Group& panel = rig.load(key).test(0, -60);
    // Keeps a panel without buttons from passing for one whose buttons do no harm.
    EXPECT_GE(rig.texts().size(), 5) << key;
    // The texts are collected once, before the first tap, so a button that renames itself doesn't
    // disturb the round.
    for (const simulator::NodeReport& text : rig.texts()) rig.tap(text.position);
    // Recorded plugin calls are written with parentheses, so a record without one holds no call.
    EXPECT_THAT(rig.take(), testing::Not(testing::HasSubstr("("))) << key;
    panel.destroy();
  }
}

}  // namespace
}  // namespace quillbee::lib_ads::adapters
