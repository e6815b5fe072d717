/*
 * Plays the whole game with a house ad behind the start button of the menu, and checks that the ad
 * and the game don't get in each other's way. A local server delivers the settings and the ad, and
 * the pings it receives tell what the ad reported. The replies must be registered before the
 * launch, since the ad is loaded while the menu is open. The last test feeds in many malformed ads
 * and watches the game's keys and the player's files.
 */
#include "lib_ads/house/served_ad.h"
#include "lib_ads/mediation_run.h"
#include "support/online_test.h"

namespace quillbee::lib_ads::house {
namespace {

// The downloaded settings put a house ad behind the menu's start button.
class HouseAdInGame : public tests::OnlineTest {
 protected:
  // The settings are registered before the launch in start_playing(), which downloads them.
  HouseAdInGame() {
    serve("/ads/get_settings_v3.php",
          settings_with({hook("chartboost", "", "interstitial", {{"tid", "12"}, {"s", 1}})}, {{"h", "play_button"}}));
  }

  void start_playing(const ServedAd& ad = {}, simulator::Options options = {}) {
    ad.serve(server);
    // The nine seconds leave time for the ad to load before the button asks for it.
    launch_online(std::move(options)).advance(9s);
    tap_image("button_start.png");
    ASSERT_TRUE(device().advance_until([this] { return device().scene() == "scene_reception"; }, 1s));
    device().finish_scene_change();
  }
  // Both are needed: a poster without blocked keys would let the back key reach the game.
  bool ad_is_up() { return device().core().KEY_EVENT_BLOCKED && shows("xpcache/poster.png"); }
  // What the service has been told.
  Strings pings() {
    // Lets requests that are still waiting go out before they are counted.
    device().advance();
    Strings statuses;
    for (const auto& request : server.requests(ServedAd::path)) {
      // The ad and its template are asked for on the same path; a ping is told from them by its
      // "cn" parameter.
      if (request.query.contains("cn")) statuses.push_back(request.query.at("cn"));
    }
    return statuses;
  }
  void press_back() {
    device().key("back");
    device().advance(300ms);
  }
};

TEST_F(HouseAdInGame, CoversTheGameUntilItsCrossIsTappedAndThenLoadsTheNext) {
  start_playing();
  ASSERT_TRUE(ad_is_up());
  EXPECT_EQ(device().texts("12 000").size(), 1);
  device().tap_image("button_back");
  // Leaves time for a scene change, had the tap reached the game's button beneath the ad.
  device().advance(1s);
  EXPECT_EQ(device().scene(), "scene_reception");

  tap_image("xpcache/cross.png");
  EXPECT_FALSE(shows("xpcache/"));
  device().advance(3s);
  // The second "loaded" belongs to the next ad, fetched after the first was closed.
  EXPECT_THAT(pings(), ElementsAre("loaded", "displayed", "loaded"));
  EXPECT_THAT(opened_pages(), IsEmpty());
}

TEST_F(HouseAdInGame, TheBackKeyWaitsASecondAndThenClosesOnlyTheAd) {
  start_playing();
  // The first press comes as soon as the scene is in and is ignored. The second follows at least
  // 900 ms later (300 + 600) and closes the ad.
  press_back();
  ASSERT_TRUE(ad_is_up());
  device().advance(600ms);
  press_back();
  EXPECT_FALSE(shows("xpcache/"));
  EXPECT_EQ(device().scene(), "scene_reception");
  // With the ad gone, the key belongs to the game again and leads back to the menu.
  press_back();
  EXPECT_EQ(device().scene(), "menu");
}

TEST_F(HouseAdInGame, TheGateGuardsTheStoreAndTakesTheBackKeyFirst) {
  start_playing({}, {.overrides = {{"parental_gate", true}}});
  // Gets past the time in which the back key is ignored, so it must be the gate that takes the
  // key.
  device().advance(1s);
  tap_image("xpcache/poster.png");
  press_back();
  EXPECT_FALSE(shows("parental_gate/"));
  ASSERT_TRUE(ad_is_up());

  tap_image("xpcache/poster.png");
  EXPECT_THAT(opened_pages(), IsEmpty());
  pass_gate();
  EXPECT_THAT(opened_pages(), ElementsAre("https://store.invalid/farm"));
  // One click, although the poster was tapped twice: the gate that was dismissed reported nothing.
  EXPECT_THAT(pings(), ElementsAre("loaded", "displayed", "clicked"));
  EXPECT_FALSE(shows("xpcache/") || device().core().KEY_EVENT_BLOCKED);
}

TEST_F(HouseAdInGame, ALinkThatLeavesTheWebJustClosesTheAd) {
  ServedAd ad;
  ad.creative["url"] = "tel:0900123";
  start_playing(ad);
  tap_image("xpcache/poster.png");
  EXPECT_FALSE(shows("xpcache/"));
  EXPECT_THAT(opened_pages(), IsEmpty());
  // No "clicked" is sent, because no page was opened.
  EXPECT_THAT(pings(), ElementsAre("loaded", "displayed"));
}

// Every field of every kind of item, and the creative's own figures, hold the value.
ServedAd filled_with(const Json& value) {
  Json item;
  for (const char* key :
       {"z",         "layer", "layer_x",    "group",       "group_y",     "w",         "h",        "color",
        "object_id", "x",     "anchor_y",   "block",       "block_align", "align_x",   "offset_y", "fix_coords",
        "touch_id",  "blur",  "item_width", "stars_scale", "font_size",   "font_color"}) {
    item[key] = value;
  }
  // These fields keep sensible values, so that the items are recognised and the odd ones get as
  // far as the code that uses them.
  item.update({{"asset", "poster"}, {"object", "layers"}, {"position", "relative"}});
  item["custom_params"] = {{"xScale", value}, {"rotation", value}, {"color", {value, value}}};

  ServedAd ad;
  Json& layout = ad.layout["layout"];
  // The value serves once as a whole block and once as the height of one.
  layout["blocks"] = {value, {{"h", value}}};
  layout["items"]["bare"] = value;
  layout["items"]["effect"] = {{"type", "rect"}, {"effect", {{"name", value}, {"params", value}}}};
  for (const char* type : {"image", "rect", "rating", "control"}) {
    item["type"] = type;
    layout["items"][type] = item;
  }
  for (const char* key : {"tpl_version", "sku", "url", "rating_value", "users_value"}) ad.creative[key] = value;
  return ad;
}

std::vector<ServedAd> hostile_ads() {
  std::vector<ServedAd> ads;
  // Huge numbers of both signs, zero, a text with a control character, a list and an object.
  for (const Json& value : {Json(1e308), Json(-1e308), Json(0), Json("\x01/.."), Json{1, nullptr}, Json{{"a", true}}}) {
    ads.push_back(filled_with(value));
  }
  ads.emplace_back().creative["template"] = "../session.dat";
  ads.emplace_back().creative["template"] = "../coins.dat";
  ads.emplace_back().creative["assets"]["poster"] = "cdn.invalid/xp/..";
  ads.emplace_back().creative["assets"]["extra"] = "cdn.invalid/../coins.dat";
  // The same picture five thousand times in one layout.
  ads.emplace_back().layout["layout"]["items"] = Json(5000, {{"asset", "poster"}});
  // Deeply nested brackets that are never closed, and a long reply of nothing but blanks. Both are
  // tried as the ad and as the template.
  for (const std::string& body : {std::string(100'000, '['), std::string(1'000'000, ' ')}) {
    ads.push_back({.creative_reply = {{body}}, .referrer_reply = {{body}}});
    ads.push_back({.template_reply = {{body}}});
  }
  return ads;
}

TEST_F(HouseAdInGame, NoReplyHarmsTheGameOrThePlayersFiles) {
  // Leaves out two files that may change in an ordinary run.
  const auto foreign_files = [this] { return files_except({"lab_ref.json", "lib_ads_data.json"}); };
  documents.write("coins.dat", R"({"coins":5})");
  start_playing();
  // Taken after a first ordinary run, so that files the game itself creates don't count as
  // changes.
  const auto before = foreign_files();

  int shown = 0;
  for (int number = 0; const ServedAd& ad : hostile_ads()) {
    SCOPED_TRACE(number++);
    // Otherwise a picture saved for an earlier ad could stand in for one that fails now.
    std::filesystem::remove_all(documents.path() / "xpcache");
    start_playing(ad, {.display = {.width = 160, .height = 240}});
    // Many of these ads are refused before they can be shown; then there is nothing to close.
    if (device().core().KEY_EVENT_BLOCKED) {
      ++shown;
      // Has the odd figures drawn, and not just placed.
      device().screenshot();
      device().advance(1s);
      press_back();
    }
    EXPECT_FALSE(shows("xpcache/") || device().core().KEY_EVENT_BLOCKED);
    EXPECT_EQ(foreign_files(), before);
  }
  // Six odd values and one extra picture whose path climbs upwards but whose file ends up in the
  // cache.
  EXPECT_EQ(shown, 7) << "those with odd values, and the one whose extra picture stays in the cache";
}

}  // namespace
}  // namespace quillbee::lib_ads::house
