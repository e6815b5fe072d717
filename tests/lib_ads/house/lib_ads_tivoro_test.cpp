/*
 * Tests the house network's adapter by itself, from its start to the click on an ad. A load asks
 * the service for a creative, then for its template and pictures unless the cache has them, and
 * ends with one answer and a ping. A show builds the view from the cached files and reports being
 * displayed, clicked and closed as events. HouseRun collects those events and the requests; runs
 * of one test share a documents folder and a server, so that later runs find what earlier ones
 * saved. The adapter must be started before it can load.
 */
#include "lib_ads/house/lib_ads_tivoro.h"

#include "engine/cipher.h"
#include "lib_ads/house/served_ad.h"
#include "lib_ads/lib_ads_utils.h"
#include "support/core_test.h"

namespace quillbee::lib_ads::house {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Strings = std::vector<std::string>;

constexpr std::string_view nil_uuid = "00000000-0000-0000-0000-000000000000";

// Builds the value expected in the requests: the id followed by the sku, encrypted with the id
// itself as the key and then written in base64. With an empty sku it carries the id alone.
std::string sealed(std::string_view sku, std::string_view id = nil_uuid) {
  return base64_encode(aes_256_cbc_encrypt(fmt::format("{}{}", id, sku), id));
}

// The adapter alone, in an edition without the parental gate.
class HouseRun : public tests::CoreDevice {
 public:
  explicit HouseRun(const simulator::Options& options, std::optional<std::string> adid = {}) : CoreDevice(options) {
    utils_.ADID = std::move(adid);
    // This gate calls back at once, so a tap on the ad counts as a click without further steps.
    adapter = std::make_unique<HouseAdapter>(
        ads_, core::Gate{.show_dialog = [](const Callback& pass) { pass(); }, .is_open = [] { return false; }});
    stage().listen<InterstitialEvent>([this](const InterstitialEvent& event) { answers.push_back(event); });
    stage().listen<TivoroAdsEvent>([this](const TivoroAdsEvent& event) { outcomes.push_back(event); });
    stage().listen<InitializeEvent>([this](const InitializeEvent& event) { starts.push_back(event); });
  }
  // The body runs before the members are destroyed, so what the engine clears away can still reach
  // the adapter and its context.
  ~HouseRun() override { engine().clear(); }

  void start() {
    adapter->init({.pid = "12"});
    advance();
  }
  // Answers "loaded", or what the adapter says instead.
  std::string load(const Hook& hook = {.pid = "12"}) {
    // Both records are emptied so that the answer and the later requests belong to this load
    // alone.
    answers.clear();
    events().clear();
    adapter->load_interstitial(hook);
    advance(200ms);
    // A load must answer once. Silence or a double answer comes back as text and fails the
    // comparison with a readable message.
    if (answers.size() != 1) return fmt::format("{} answers", answers.size());
    // An answer of success has to agree with what the adapter itself says about the ad.
    EXPECT_EQ(answers[0].success, adapter->interstitial && adapter->interstitial->is_ready());
    return answers[0].info.value_or("loaded");
  }
  void show() { adapter->show_interstitial({}); }
  // Since the last load began.
  Strings requests() {
    Strings urls;
    for (const auto& request : events().all<simulator::HttpRequested>()) urls.push_back(request.url);
    return urls;
  }
  Strings cache() { return saved_files(cache_folder); }

 private:
  // The order matters: ads_ is built on utils_, and the adapter, declared after both, is created
  // last and destroyed before them.
  LibAdsUtils utils_{context};
  Context ads_{engine(), context, utils_};

 public:
  std::unique_ptr<HouseAdapter> adapter;
  std::vector<InterstitialEvent> answers;
  std::vector<TivoroAdsEvent> outcomes;
  std::vector<InitializeEvent> starts;
};

class HouseAdapterTest : public testing::Test {
 protected:
  HouseAdapterTest() { ad.serve(server); }

  simulator::Options device(Display display = {}) const {
    return {.target = "play",
            .platform = Platform::android,
            .display = display,
            .documents = documents.path(),
            .services = server.url()};
  }

  tests::TemporaryDirectory documents;
  tests::LoopbackServer server;
  ServedAd ad;
};

TEST_F(HouseAdapterTest, FetchesAnAdShowsItOnceAndReportsAClick) {
  const std::string id = "123e4567-e89b-42d3-a456-426614174000";
  HouseRun run(device({.width = 720, .height = 1408, .unsafe_top = 100}), id);
  run.start();
  EXPECT_EQ(run.load({.pid = "12", .url_params = "&theme=farm"}), "loaded");

  // The size is in the game's units: 720 pixels make 320 units, so one unit is 2.25 pixels, and
  // (1408 - 100) / 2.25 gives the height of 581.33 below the unusable top.
  const std::string base = server.url(
      fmt::format("/tivoro_xp.php?o=portrait&s=play&aaid={}&w=320&h=581.33333333333&a=12&q=-hd&app_version=1.22"
                  "&app_version_string=1.22&build={}&api=33",
                  sealed("", id), run.system().info().build));
  // The extra parameters of the hook go with the first request only. The template comes next, then
  // the pictures, and the ping last, when all is there.
  EXPECT_THAT(run.requests(),
              ElementsAre(base + "&theme=farm", base + "&tpl=poster.json", server.url("/xp/cross-hd.png"),
                          server.url("/xp/poster-hd.png"), base + "&cn=loaded&rid=77"));
  EXPECT_THAT(run.cache(), ElementsAre("cross-hd.png", "poster-hd.png", "poster.json"));

  // An ad that is ready is kept, even for another pid, and nothing is fetched.
  EXPECT_EQ(run.load({.pid = "other"}), "already loaded");
  run.show();
  run.tap(Screen::centre);
  // The ad was used up by the first show, so this adds neither a picture nor a second "displayed".
  run.show();
  EXPECT_THAT(run.images("poster.png"), IsEmpty());
  EXPECT_THAT(run.requests(), ElementsAre(base + "&cn=displayed&rid=77",
                                          base + "&cn=clicked&rid=77&asku=" + sealed("com.tivoro.farm", id)));
  std::vector<AdAction> actions;
  for (const auto& answer : run.answers) actions.push_back(answer.action);
  // The first entry is the "already loaded" answer, since that call emptied the list.
  EXPECT_THAT(actions, ElementsAre(AdAction::preload, AdAction::displayed, AdAction::clicked, AdAction::closed));
}

TEST_F(HouseAdapterTest, TheCacheServesUntilANewerTemplateIsAskedFor) {
  const auto requests_of_a_load = [this](bool force_reload = false) {
    ad.serve(server);
    HouseRun run(device({.width = 320, .height = 480}));
    run.start();
    // A first load is begun just to have an interstitial on which the flag can be set; the load
    // that is measured takes its place.
    run.adapter->load_interstitial({.pid = "12"});
    run.adapter->interstitial->force_reload = force_reload;
    EXPECT_EQ(run.load(), "loaded") << "in place of the load under way";
    return run.requests().size() - 1;  // without the ping
  };
  // The creative, the template and two pictures. With a full cache just the creative is asked for.
  EXPECT_EQ(requests_of_a_load(), 4);
  EXPECT_TRUE(documents.has("xpcache/poster.png"));
  EXPECT_EQ(requests_of_a_load(), 1);
  EXPECT_EQ(requests_of_a_load(/*force_reload=*/true), 4);

  ad.creative["tpl_version"] = 4;
  // A version that is no number can't be compared, so the template is fetched again at the next
  // load as well. Once version 5 is saved it satisfies the 4 asked for, and the count falls to 1.
  ad.layout["version"] = "new";
  EXPECT_EQ(requests_of_a_load(), 2);
  ad.layout["version"] = 5;
  EXPECT_EQ(requests_of_a_load(), 2) << "the cached one has no number";
  EXPECT_EQ(requests_of_a_load(), 1);
}

TEST_F(HouseAdapterTest, EveryFailedLoadSaysWhyAndKeepsNoBadFile) {
  const auto with = [](const char* key, const Json& value) {
    ServedAd changed;
    changed.creative[key] = value;
    return changed;
  };
  const auto [picture, status, png_type, delay, cut_off] = ServedAd::png();
  // The rows follow the path of a load: creative, template, list of assets, pictures. Those about
  // the template's reply stand before the ones that may leave a template in the cache, where it
  // would no longer be asked for.
  const std::vector<std::pair<ServedAd, std::string>> cases{
      {{.creative_reply = {{.status = 503}}}, "creative status: 503"},
      {{.creative_reply = {{.status = 304}}}, "Creative request failed"},
      {{.creative_reply = {{R"({"success":true})"}}}, "Error: missing creative data"},
      {with("template", nullptr), "Error: template failed"},
      {with("template", "../session.dat"), "Error: template failed"},
      {with("template", ".."), "Error: template failed"},
      {{.template_reply = {{.status = 404}}}, "template status: 404"},
      {{.template_reply = {{R"({"success":true,"template":7})"}}}, "Error: layout template failed"},
      {with("assets", nullptr), "Error: missing assets data"},
      {with("assets", {{"a", "cdn.invalid/xp/"}}), "Error: bad asset datacdn.invalid/xp/"},
      {with("assets", {{"a", "cdn.invalid/..\\a.png"}}), "Error: bad asset datacdn.invalid/..\\a.png"},
      {{.picture_reply = {{picture, 404, png_type}}}, "asset status: 404"},
      {{.picture_reply = {{"", 304, png_type}}}, "asset status: 304"},
      {{.picture_reply = {{picture, 200, {{"Content-Type", "image/jpeg"}}}}}, "asset content_type error: image/jpeg"},
      {{.picture_reply = {{"<html>", 200, png_type}}}, "Error: bad asset datacdn.invalid/xp/cross-hd.png"},
      {{.picture_reply = {{.body = picture, .cut_off = true}}}, "Transferred a partial file"},
      {{.creative_reply = {{R"({"success":false,"info":"sold out"})"}}}, "Creative request failed"},
  };
  // One run takes all the failures in turn, so each also shows that the one before left the
  // adapter able to load.
  HouseRun run(device());
  run.start();
  for (const auto& [served, info] : cases) {
    served.serve(server);
    EXPECT_EQ(run.load(), info);
    // A template that was read properly may stay, but no picture from a failed load.
    EXPECT_THAT(run.cache(), testing::IsSubsetOf({"poster.json"})) << info;
  }
  // Belongs to the last row, whose reason is passed on in the event and not in the info text.
  EXPECT_EQ(run.answers.at(0)._event.at("details"), "sold out");

  ad.serve(server);
  EXPECT_EQ(run.load(), "loaded");
}

TEST_F(HouseAdapterTest, AShowThatFailsLeavesTheGameAsItWas) {
  // The template still downloads and the load succeeds, but there is no layout to build a view
  // from.
  ad.layout.erase("layout");
  ad.serve(server);
  HouseRun run(device());
  run.start();
  const size_t figures = run.nodes().size();
  for (const bool evicted : {false, true}) {
    run.load();
    // The file vanishes between load and show, so the show fails a step earlier, while reading its
    // data.
    if (evicted) run.engine().files.remove("xpcache/poster.json");
    run.show();
    EXPECT_EQ(run.outcomes.back().info, evicted ? "Creative data error" : "Creative creation error");
    // The one answer is that of the load: a failed show reports neither displayed nor closed.
    EXPECT_THAT(run.answers, SizeIs(1));
    EXPECT_THAT(run.nodes(), SizeIs(figures));
    // Had the block stayed on, the back key would be dead without an ad to close.
    EXPECT_FALSE(run.context.KEY_EVENT_BLOCKED);
  }
}

TEST_F(HouseAdapterTest, StartsOnlyWithItsFolders) {
  HouseRun run(device());
  std::filesystem::remove_all(documents.path());
  // A link to nowhere takes the folder's place, so the documents folder can't be used.
  std::filesystem::create_symlink("nowhere", documents.path());
  run.start();
  EXPECT_EQ(run.load(), "not initialized");

  std::filesystem::remove(documents.path());
  // A plain file with the cache's name prevents the folder from being made. Once it is removed,
  // the same adapter starts, and a further start still counts as a success.
  documents.write("xpcache", "in the way");
  run.start();
  run.engine().files.remove("xpcache");
  run.start();
  run.start();

  Strings starts;
  for (const auto& start : run.starts) starts.push_back(fmt::format("{} {}", start.success, start.info.value_or("-")));
  EXPECT_THAT(starts, ElementsAre("false Documents directory error", "false Cache directory error", "true -",
                                  "true Already inititalized"));
  // A hook without a pid is passed over in silence, without even a failure.
  EXPECT_EQ(run.load({}), "0 answers");
}

TEST_F(HouseAdapterTest, TheReferrerCheckIsRepeatedUntilItIsConfirmed) {
  // The first reply refuses and the second confirms. The third start finds the saved confirmation
  // and sends nothing, which leaves two requests.
  for (const char* reply : {R"({"success":false})", R"({"success":true})", ""}) {
    server.serve(ServedAd::path, {.body = reply});
    HouseRun(device()).start();
  }
  ASSERT_THAT(server.requests(), SizeIs(2));
  EXPECT_EQ(server.requests()[0].target,
            "/tivoro_xp.php?ref=ref&asku=" + sealed(HouseRun(device()).context.tivoro_settings.sku));
  EXPECT_EQ(documents.read("lab_ref.json"), R"({"checked":true})");
}

TEST_F(HouseAdapterTest, DevelopersDriveItFromItsPanelAndCloseItByAnEvent) {
  simulator::Options options = device();
  options.debug = true;
  HouseRun run(options);
  run.adapter->test();
  for (const char* label : {"Init", "Load interstitial", "Interstitial ready", "Show interstitial"}) {
    run.tap(run.texts(label).at(0).position);
    run.advance(200ms);
  }
  // Loading, asking and showing answer once each, while Init reports through another event. The
  // middle answer is therefore the one to the question.
  ASSERT_THAT(run.answers, SizeIs(3));
  EXPECT_TRUE(run.answers[1].action == AdAction::is_loaded && run.answers[1].success);

  // Closes the ad as if it had been clicked, so the click is reported and the view goes away.
  run.engine().events.dispatch(DebugCloseCreativeEvent{.clicked = true});
  EXPECT_THAT(run.requests().back(), HasSubstr("&cn=clicked"));
  EXPECT_THAT(run.images("poster.png"), IsEmpty());
}

}  // namespace
}  // namespace quillbee::lib_ads::house
