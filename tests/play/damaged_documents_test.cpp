// Whatever has happened to the documents directory, the game starts and plays.
#include <map>
#include <regex>

#include "engine/image_codec.h"
#include "lib_ads/lib_ads_v2.h"
#include "play/grown_up.h"
#include "play/hub_bot.h"
#include "play/ward_bots.h"
#include "play/working_services.h"
#include "support/full_disk.h"

namespace quillbee::tests {
namespace {

namespace fs = std::filesystem;
using Contents = std::map<std::string, std::string>;  // by file name

// Has to differ from the starting number of stars, or a lost coins.dat could not be told from an
// intact one.
constexpr int saved_stars = 25;

// The edition that keeps the most files, with all that it can show.
class UsedInstallation : public testing::Test {
 protected:
  // Plays once in a directory of its own and keeps a copy of what was written there, for the tests
  // to damage and lay out again. The clock runs an hour behind the later launches. The player is
  // dropped before the directory goes out of scope.
  UsedInstallation() {
    const TemporaryDirectory documents;
    documents.write("coins.dat", Json{{"coins", saved_stars}}.dump());
    look_at_everything(launch(documents.path(), test_clock - 1h));
    for (const auto& entry : fs::recursive_directory_iterator(documents.path())) {
      // The path relative to the directory is the key, so a file from a subdirectory is written
      // back to the same place.
      const std::string name = entry.path().lexically_relative(documents.path());
      if (entry.is_regular_file()) files[name] = documents.read(name);
    }
    player_.reset();
  }

  // Replaces the player of an earlier launch, so a reference from that launch must not be used
  // afterwards.
  Player& launch(const fs::path& documents, Seconds clock = test_clock) {
    player_.emplace(simulator::Options{.target = "play",
                                       .overrides = {{"banners_disabled", false}},
                                       .platform = Platform::android,
                                       .documents = documents,
                                       .services = services_.url(),
                                       .clock = clock});
    player_->game().hub().lib_ads->tivoro_banner_disabled = false;
    return *player_;
  }

  // The notice, the other games, an ad and two visits to the reception, the second of which asks for a rating.
  static void look_at_everything(Player& player) {
    uncover(player);
    player.press("more_tivoro_games");
    player.advance(8s);
    expect_whole_pictures(player);
    uncover(player);
    press_start(player);
    expect_whole_pictures(player);
    uncover(player);
    send_patient_home(player);
    uncover(player);
  }

  static void cure_patient(Player& player) {
    ride_up(player);
    uncover(player);
    if (at_locked_door(player)) {
      pay_at_door(player);
      player.wait_for_next_scene();
    }
    // Read after any payment at the door, so that the check below sees the cure's star alone.
    const int stars = player.game().hub().lib_coins.get_coins();
    // A damaged or fresh session may hold no count, which is taken as 0.
    const int patients = player.core().session.patient_count.value_or(0);
    treat_patient(player);
    EXPECT_EQ(ride_down(player), stars + 1);
    EXPECT_EQ(patient_counter(player), patients + 1);
  }

  Contents files;

 private:
  // A picture is not decoded until it is drawn, which nothing here is.
  static void expect_whole_pictures(Player& player) {
    for (const NodeReport& node : player.images("")) {
      // Swaps the extension for the name of the stored copy: "a.jpg" is looked up as "a-hd.png".
      // Pictures without a stored copy pass; a copy that decodes to no pixels fails the test.
      const std::string stem = node.image->substr(0, node.image->rfind('.'));
      const auto stored = player.engine().files.read(document(stem + "-hd.png"));
      EXPECT_FALSE(stored && decode_image(*stored).pixels.empty()) << stem;
    }
  }

  // Declared before the player, so it is built first and destroyed last, and the address given to
  // the player stays good for as long as the player lives.
  WorkingServices services_;
  std::optional<Player> player_;
};

struct Damage {
  const char* name;
  std::string (*apply)(const std::string& contents);

  // Lets GoogleTest print the name of the damage in its messages instead of the raw bytes of the
  // struct.
  friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

// Keeps the keys, and turns numbers into texts, texts into lists and all else into numbers.
std::string with_wrong_types(const std::string& contents) {
  const Json record = Json::parse(contents, nullptr, false);
  // What is not JSON is treated as text or a picture: "a<=>1~b<=>2" becomes "a<=>many~b<=>many",
  // and a PNG file loses the letters of its signature.
  if (record.is_discarded()) return std::regex_replace(contents, std::regex("<=>[^~]*|PNG"), "<=>many");
  // Flattening puts the leaves of a nested record on one level, so a single loop reaches them.
  // Unflattening accepts simple values only, so a list first goes in as the text "[]" and becomes
  // a real one after the dump. {"coins": 25, "name": "x"} ends as {"coins": "many", "name": [[]]}.
  Json values = record.flatten();
  for (Json& value : values) value = value.is_number() ? Json("many") : value.is_string() ? Json("[]") : Json(-1e300);
  return std::regex_replace(values.unflatten().dump(), std::regex(R"("\[\]")"), "[[]]");
}

// Truncating keeps the first two thirds, so 30 bytes become 20. The list is valid JSON, but not
// the object that a record is expected to be.
constexpr std::array<Damage, 4> damages{{
    {"truncated", [](const std::string& contents) { return contents.substr(0, contents.size() * 2 / 3); }},
    {"emptied", [](const std::string&) { return std::string(); }},
    {"wrong_types", with_wrong_types},
    {"a_list", [](const std::string&) { return std::string("[1, {}, null]"); }},
}};

class DamagedDocuments : public UsedInstallation, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedDocuments, OneFileCostsNoMoreThanWhatItHeld) {
  // Guards the loop below, which would quietly test less if the first visit wrote fewer files.
  EXPECT_THAT(files, testing::SizeIs(testing::Ge(17))) << "every kind of file is there to be damaged";
  for (const auto& [victim, intact] : files) {
    SCOPED_TRACE(victim);
    // A new directory for every victim, because the game writes to its files while it is played.
    const TemporaryDirectory documents;
    for (const auto& [name, contents] : files) documents.write(name, contents);
    documents.write(victim, GetParam().apply(intact));

    Player& player = launch(documents.path());
    ASSERT_NO_THROW(look_at_everything(player));
    EXPECT_EQ(player.stars(), victim == "coins.dat" ? hub::StarStore::starting_coins : saved_stars);
  }
}

TEST_P(DamagedDocuments, AllAtOnceStillLetAPatientBeCured) {
  const TemporaryDirectory documents;
  for (const auto& [name, contents] : files) documents.write(name, GetParam().apply(contents));
  Player& player = launch(documents.path());
  look_at_everything(player);
  cure_patient(player);
  EXPECT_EQ(Json::parse(documents.read("coins.dat"))["coins"], player.stars());
  // The damaged session gives no usable count, so this cure is the first patient.
  EXPECT_EQ(Json::parse(documents.read("session.dat"))["patient_count"], 1);
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique.
INSTANTIATE_TEST_SUITE_P(, DamagedDocuments, testing::ValuesIn(damages),
                         [](const auto& test) { return test.param.name; });

using UnwritableDocuments = UsedInstallation;

TEST_F(UnwritableDocuments, AFirstRunKeepsItsStarsInMemory) {
  Player& player = launch("/proc/self/fdinfo");  // not even root can make a file there
  look_at_everything(player);
  cure_patient(player);
}

TEST_F(UnwritableDocuments, AFullDiskSparesTheRecordsAndTheyCatchUpWhenThereIsRoom) {
  const TemporaryDirectory documents;
  for (const auto& [name, contents] : files) documents.write(name, contents);
  // Held in an optional so that the disk can get its room back in the middle of the test.
  std::optional<FullDisk> full_disk(std::in_place);
  Player& player = launch(documents.path(), test_clock + 48h);
  look_at_everything(player);
  cure_patient(player);
  full_disk.reset();
  // Compared before any more play: the failed writes must have left the old contents byte for
  // byte.
  for (const auto& [name, contents] : files) EXPECT_EQ(documents.read(name), contents) << name;

  // Includes the star earned while nothing could be saved; the next visit has to bring it to the
  // disk.
  const int stars = player.stars();
  uncover(player);
  send_patient_home(player);
  EXPECT_EQ(Json::parse(documents.read("coins.dat"))["coins"], stars);
}

}  // namespace
}  // namespace quillbee::tests
