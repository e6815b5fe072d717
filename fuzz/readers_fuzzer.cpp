// Feeds everything that reads a stored file or a server's reply with what libFuzzer makes of the seeds. An input is
// the name of a reader on a line of its own, and then the bytes to be read.
//
//   cmake --preset sanitize -B build-fuzz -DQUILLBEE_FUZZ=ON && cmake --build build-fuzz -t readers_fuzzer
//   mkdir -p build-fuzz/corpus
//   TMPDIR=/dev/shm build-fuzz/fuzz/readers_fuzzer build-fuzz/corpus fuzz/seeds -max_total_time=300
#include <map>

#include "core/database.h"
#include "core/json_values.h"
#include "hub/reception/locked_rooms.h"
#include "hub/stars/star_store.h"
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/house/creative_view.h"
#include "lib_ads/house/served_ad.h"
#include "lib_ads/lib_ads_v2.h"
#include "lib_ads/mediator.h"
#include "services/crosspromo/game_list.h"
#include "services/privacy/notice_banner.h"
#include "services/remote_config.h"
#include "support/core_test.h"

// libFuzzer's own mutation of bytes, which LLVMFuzzerCustomMutator falls back on.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

namespace quillbee {
namespace {

namespace house = lib_ads::house;

// A new device for each input, so that nothing stored by one run reaches the next. The files are
// written in the constructor, and are there before a caller makes what reads them.
struct Device : tests::CoreDevice {
  explicit Device(const std::map<std::string, std::string_view>& files = {})
      : CoreDevice({.target = "play",
                    .overrides = {{"rateDialog", true}, {"banners_disabled", false}},
                    .platform = Platform::android}) {
    engine().files.make_folder(house::cache_folder);
    for (const auto& [name, contents] : files) engine().files.write(name, contents);
  }
};

// Bytes that do not decode become null, so that the readers of records still get a value to cope
// with.
Json decoded(std::string_view bytes) { return core::decode_json(bytes).value_or(Json()); }

// Takes the same way through session, gift, coins and locked rooms whichever of the files the
// input stands for; the device is given only that one.
void read_records(const std::string& file, std::string_view bytes) {
  Device device({{file, bytes}});
  core::Context& core = device.context;
  core.utils.load_session();
  core.session.count_patient();
  core.utils.saveSession();
  core.utils.showRateDialog = true;
  if (core.utils.rateDialog()) device.answer_alert(2);
  core::Database(device.engine()).setGift(tests::test_clock);

  hub::StarStore stars(core);
  stars._load_coins();
  stars.give_coins();
  // Whatever the file held, the balance answered here must be the one that loading finds next.
  const int left = stars.take_coins(hub::unlock_price);
  EXPECT_EQ(stars._load_coins(), left);
  EXPECT_EQ(hub::get_locked_rooms(core).size(), 1);
}

// Runs the ads with all network adapters over one stored file, and moves the clock on so that
// delayed work gets its turn.
void run_ads(const std::string& file, std::string_view bytes) {
  Device device({{file, bytes}});
  device.context.session.adid_removed = true;
  lib_ads::LibAds ads(device.context, lib_ads::adapters::network_adapters());
  ads.tivoro_banner_disabled = false;
  device.advance(1100ms);
  ads.mediator().interstitials.preload_interstitial();
  ads.mediator().mediation.data.log_ads_displayed();
  ads.mediator().mediation.data.recent_views("shop");
  ads.show_banner();
  device.advance(5s);
  // Clears the engine while ads still exists: declared after the device, ads is destroyed before
  // it.
  device.engine().clear();
}

// No edition shows it unless its settings hold a banner.
void show_house_banner(const std::string& file, std::string_view bytes) {
  Device device({{file, bytes}});
  lib_ads::LibAds ads(device.context, {});
  ads.tivoro_banner_disabled = false;
  lib_ads::HouseBanner banner(ads.mediator().mediation);
  banner.show(anchors::top);
  device.advance(100ms);
  device.engine().clear();
}

// The caller makes one of the two records from the input and takes the other from ServedAd, so
// that a broken half meets a sound one and gets further than two broken ones would.
void show_house_ad(const Json& creative_record, const Json& template_record) {
  Device device;
  const Size view{360, 640};
  house::CreativeData creative = house::read_creative_data(creative_record);
  // A template name may be missing, but one that is there must be plain.
  EXPECT_TRUE(is_plain_name(creative.template_name.value_or("none")));
  for (const auto& [key, address] : creative.assets.value_or(house::CreativeData::Assets{})) {
    // Stores a PNG under the file name of each asset that can be located, so that the view has
    // pictures to load. An asset that cannot be written ends the run.
    const auto asset = house::locate_asset(address);
    if (asset && !device.engine().files.write(asset->file, house::ServedAd::png().body)) return;
  }
  const auto layout = house::read_template(template_record, view);
  if (!layout) return;
  device.stage().add<house::CreativeView>(device.context, core::Gate{[](const Callback&) {}, [] { return false; }},
                                          *layout, creative);
  device.engine().paint();
  device.tap({});
}

// Reads the same bytes twice, as a server's reply and as the cached list that it is compared with.
// A reply that does not parse counts as an empty list.
void read_game_list(std::string_view bytes) {
  const auto reply = services::parse_game_list_reply(bytes);
  services::GameList list = reply ? reply->list : services::GameList{};
  list.mark_new_since(services::list_from_cache(decoded(bytes)));
  // Writing the list to the cache form and reading it back must not lose or add a game.
  EXPECT_EQ(services::list_from_cache(decoded(core::encode_json(list_to_cache(list)))).games.size(), list.games.size());
  for (const auto& game : list.games) {
    EXPECT_TRUE(
        is_plain_name(services::icon_file_name(services::icon_download_address(game.url_icon)).value_or("none")));
  }
}

// Parses before it makes a device, so that refused bytes cost little.
void show_notice(std::string_view bytes) {
  const auto config = services::parse_notice_config(bytes);
  if (!config) return;
  Device device;
  device.stage().add<services::NoticeBanner>(device.context, *config,
                                             services::NoticeBanner::Hooks{[] {}, [] {}, [] {}});
  device.advance(300ms);
  device.engine().paint();
}

// False when no reader has the name.
bool read(const std::string& name, std::string_view bytes) {
  // These names are also the names of the files that the bytes are stored under; the ones with
  // spaces further down only choose a reader.
  if (name == "session.dat" || name == "coins.dat" || name == "lrooms.dat" || name == "options.data") {
    read_records(name, bytes);
  } else if (name == "lib_ads_settings.json" || name == "lib_ads_data.json" || name == "adid.json") {
    run_ads(name, bytes);
  } else if (name == "lib_ads_banner.json") {
    show_house_banner(name, bytes);
  } else if (name == "house ad") {
    show_house_ad(decoded(bytes), house::ServedAd().layout);
  } else if (name == "house ad template") {
    show_house_ad(house::ServedAd().creative, decoded(bytes));
  } else if (name == "remote config") {
    services::parse_config(bytes);
  } else if (name == "game list") {
    read_game_list(bytes);
  } else if (name == "notice") {
    show_notice(bytes);
  } else {
    return false;
  }
  return true;
}

// "notice\n{}" gives "notice" and "{}". With no line break, end is the size, all of the input is
// the name and the bytes are empty; the second min keeps substr from starting past the end. The
// name is a copy, but the bytes still point into data.
std::pair<std::string, std::string_view> split_input(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t end = std::min(input.find('\n'), size);
  return {std::string(input.substr(0, end)), input.substr(std::min(end + 1, size))};
}

// Changing bytes mostly breaks the syntax, and never gets past the JSON parser. This keeps it.
void replace_some_value(Json& value, Random& random) {
  // Seven times in eight it goes down into a random child, and otherwise replaces the value where
  // it stands. The whole record is thus replaced one time in eight, unless it has no children:
  // then always.
  if (value.is_structured() && !value.empty() && random.between(1, 8) > 1) {
    return replace_some_value(*std::next(value.begin(), random.between(0, static_cast<int>(value.size()) - 1)), random);
  }
  // Values at the edges of what readers expect: -2147483649 is one below the least 32-bit integer,
  // 1e308 is close to the greatest double, some numbers come as strings, and "../a.png" leads out
  // of its folder.
  value = random.pick(R"([null, true, false, 0, -1, 0.5, 1e-300, 2147483647, -2147483649, 9e15, 1e308, -1e308, "", "1",
                          "1e308", "nan", "../a.png", "\u0000", [], [0], [[]], {}, {"": {}}])"_json);
}

}  // namespace

// With break_on_failure a failed EXPECT stops the process, and libFuzzer keeps the input that
// caused it. The answer -1 keeps inputs that name no reader out of the corpus.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GTEST_FLAG_SET(break_on_failure, true);  // as on a swallowed error
  const auto [name, bytes] = split_input(data, size);
  return read(name, bytes) ? 0 : -1;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned int seed) {
  // Seeded with libFuzzer's seed alone, so that the same input and seed give the same mutation.
  Random random;
  random.seed(seed);
  const auto [name, bytes] = split_input(data, size);
  auto record = core::decode_json(bytes);
  // Bytes that are not JSON, and half of those that are, get the plain mutation, which may change
  // the reader's name as well.
  if (!record || random.between(0, 1) == 0) return LLVMFuzzerMutate(data, size, max_size);
  replace_some_value(*record, random);
  // The new input is complete in a string of its own before copy overwrites data, which bytes
  // points into. What exceeds max_size is cut off, and copy answers the length written.
  return (name + "\n" + core::encode_json(*record)).copy(reinterpret_cast<char*>(data), max_size);
}

}  // namespace quillbee
