// The whole way of an ad: the maker's service, the mediation engine, the real adapters and the lift.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "play/hub_bot.h"
#include "support/loopback_server.h"

namespace quillbee::tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string network_plugin = "plugin.tivoro.lib_ads.";

// Out of order, so that only the priorities can lead from AdColony through Kidoz to AdMob.
constexpr const char* served_settings = R"({"a": "quillbee4", "uh": "12", "h": "change_scene", "tba": "45",
  "s": {"play": [
    {"p": "admob",    "pid": "unit",      "sid": "app",   "ty": "interstitial", "pr": "3", "s": 1},
    {"p": "adcolony", "pid": "colony",    "sid": "zone",  "ty": "interstitial", "pr": "1"},
    {"p": "kidoz",    "pid": "publisher", "sid": "token", "ty": "interstitial", "pr": "2"}]}})";

// What the networks have been told since the last call, each as `admob.name["argument"]`.
std::vector<std::string> take_network_calls(Player& player) {
  // Calls that set debug or test modes are left out, so that they cannot upset the exact lists in
  // the test. A call to the Kidoz plug-in without arguments becomes `kidoz.load_interstitial[]`.
  std::vector<std::string> calls;
  for (const auto& [plugin, call, args] : player.events().all<simulator::PluginCalled>()) {
    if (!plugin.starts_with(network_plugin) || call == "SetDebugMode" || call.starts_with("set_test")) continue;
    calls.push_back(fmt::format("{}.{}{}", plugin.substr(network_plugin.size()), call, Json(args).dump()));
  }
  // Empties the whole event log, not just the network calls, so other events have to be read
  // before this is called.
  player.events().clear();
  return calls;
}

// Sends a network's report and advances the game, so that the reaction to it can be checked on the
// next line.
void report(Player& player, const char* event, const char* provider, const char* status) {
  player.plugins().report({{"name", event}, {"provider", provider}, {"type", "interstitial"}, {"status", status}});
  player.advance();
}

TEST(AdNetworks, TwoWithoutAnAdLeadToAThirdWhoseAdShowsAtTheLift) {
  LoopbackServer server;
  server.serve("/ads/get_settings_v3.php", {.body = served_settings});
  // The server comes first because the player needs its address when it is built.
  Player player({.target = "play", .platform = Platform::android, .services = server.url()});

  player.advance(15s);
  // The three networks start in any order, but a load is asked of AdColony alone, which has
  // priority 1.
  EXPECT_THAT(take_network_calls(player),
              testing::UnorderedElementsAre(
                  R"(admob.init["app",false,false])", R"(adcolony.init["colony",["zone"],false,false])",
                  R"(kidoz.init["publisher","token"])", R"(adcolony.load_interstitial["zone","colony"])"));
  // Both "noads" and "failed" send the search to the next priority: from 1 to Kidoz with 2, then
  // to AdMob with 3.
  report(player, "AdColonyEvent", "adcolony", "noads");
  EXPECT_THAT(take_network_calls(player), ElementsAre("kidoz.load_interstitial[]"));
  report(player, "KidozEvent", "kidoz", "failed");
  EXPECT_THAT(take_network_calls(player), ElementsAre(R"(admob.load_interstitial["unit"])"));
  // The engine asks the plug-in again just before it shows an ad, so a loaded report is not enough
  // without this answer.
  player.plugins().answer(network_plugin + "admob", "is_interstitial_loaded", true);
  report(player, "AdmobEvent", "admob", "loaded");

  press_start(player);
  // The bubble tells which department the patient needs, and so which scene must follow the ad.
  const hub::Department department = read_bubble(player);
  press_department(player, department);
  player.wait_for_scene("scene_lift");
  // Neither the start button nor entering the lift may ask for the ad; that waits until the scene
  // changes at the end of the ride.
  EXPECT_THAT(take_network_calls(player), IsEmpty());
  player.wait_until("the end of the ride", [&] { return player.engine().scenes.changing(); });
  EXPECT_THAT(take_network_calls(player), ElementsAre("admob.is_interstitial_loaded[]", "admob.show_interstitial[]"));

  report(player, "AdmobEvent", "admob", "opened");
  // Reads the log directly, so that a plug-in of any name counts. The network is named here with
  // `ads_` before it.
  EXPECT_THAT(player.events().all<simulator::PluginCalled>(),
              testing::Contains(testing::Field(&simulator::PluginCalled::args,
                                               ElementsAre("interstitial_displayed", Json{{"network", "ads_admob"}}))));
  player.advance(5s);
  report(player, "AdmobEvent", "admob", "closed");
  // The ride reaches its department once the ad is closed.
  EXPECT_EQ(player.scene(), hub::first_scene(department));

  // The two that failed are still resting, so the next ad is asked of the third again.
  player.advance(3s);
  EXPECT_THAT(take_network_calls(player), ElementsAre(R"(admob.load_interstitial["unit"])"));
}

}  // namespace
}  // namespace quillbee::tests
