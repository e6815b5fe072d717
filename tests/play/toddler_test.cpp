// Set QUILLBEE_ROUNDS to play that many times as long, and QUILLBEE_SEED to begin with that seed.
#include "play/toddler.h"

#include <fmt/format.h>

#include <cstdlib>
#include <iostream>

#include "play/grown_up.h"
#include "play/hub_bot.h"
#include "play/ward_bots.h"
#include "play/working_services.h"

namespace quillbee::tests {
namespace {

constexpr Millis time_in_each_scene = 15s;
constexpr int outings_in_a_round = 3;

// The first seeds lie 1000 apart and a round uses three, so the editions share no seed until there
// are more than 333 rounds.
struct Edition {
  std::string name;
  int first_seed;
  simulator::Options options;

  friend void PrintTo(const Edition& edition, std::ostream* out) { *out << edition.name; }
};

std::vector<Edition> editions() {
  constexpr Display notched{1125, 2436, 132, 102};
  using enum Platform;
  return {
      {"sorvanti", 1000, {.target = "sorvanti"}},
      {"sorvanti_on_android",
       2000,
       {.target = "sorvanti", .platform = android, .display = {320, 480}, .locale = "de_DE"}},
      {"play", 3000, {.target = "play", .platform = android, .display = notched}},
      {"amazon", 4000, {.target = "amazon", .platform = android, .api_level = 19, .display = {1536, 2048}}},
      {"itunes", 5000, {.target = "itunes", .platform = ios, .display = notched}},
      {"windows", 6000, {.target = "windows", .platform = windows, .display = {640, 960}}},
      {"huawei", 7000, {.target = "huawei", .platform = android}},
      {"play_debug", 8000, {.target = "play", .debug = true}},
      {"play_debug_with_gate",
       9000,
       {.target = "play", .debug = true, .overrides = {{"parental_gate", true}}, .platform = android}},
  };
}

std::vector<std::string> all_scenes() {
  std::vector<std::string> names{"menu", "scene_reception", "scene_lift", "scene_locked"};
  for (const WardBot& bot : ward_bots()) names.emplace_back(bot.scene);
  return names;
}

// One installation, in which the toddler is set down in every scene once, and fetched back to the reception.
class Outing {
 public:
  // All chance in an outing hangs on the seed: it picks the opening stars and later the patients
  // and the toddler's own seeds, and it shifts the clock, so that seed 1001 starts 1001 seconds
  // after `test_clock`.
  Outing(simulator::Options options, int seed) : options_(std::move(options)) {
    random_.seed(seed);
    options_.documents = documents_.path();
    options_.services = services_.url();
    options_.clock = test_clock + Seconds{seed};
    // Goes in before `launch()`, because the toddler's audit reads its opening balance from this
    // file.
    documents_.write("coins.dat", Json{{"coins", random_.pick(std::array{0, 2, 3, 10})}}.dump());
    launch();
  }

  void play() {
    for (const std::string& scene : all_scenes()) {
      SCOPED_TRACE("set down in " + scene);
      // No jump is needed for the menu, where the launch ends, nor for a scene the toddler is
      // already in.
      if (player_->scene() != scene) player_->jump_to(scene, random_.between(1, 8));
      toddler_->play(time_in_each_scene);
      // A game that has been told to quit is replaced first, so that `fetch_back()` has a running
      // one to work with.
      if (player_->system().quit_requested()) relaunch();
      fetch_back();
      if (testing::Test::HasFailure()) return;
    }
    // The reception is not only there, it works.
    ride_up(*player_);
  }

  // Adds up the runs: 40 s before a relaunch and 20 s since make 60 s.
  Millis time_played() { return earlier_runs_ + player_->engine().clock.now(); }

 private:
  void launch() {
    player_.emplace(options_);
    toddler_.emplace(*player_, random_.between(0, 1'000'000'000));
  }

  // The stars, the wall clock and the time played are read while the old player still exists,
  // since `launch()` replaces it. The new game then goes on from the same hour and the same
  // documents.
  void relaunch() {
    const std::string stars = documents_.read("coins.dat");
    options_.clock = player_->engine().clock.wall();
    earlier_runs_ = time_played();
    player_->announce_exit();
    // The toddler holds a reference to the player and listens on its engine, so it has to go
    // before `launch()` destroys that player.
    toddler_.reset();
    launch();
    // Compares the whole text, so opening the game again may not change the file in any way.
    EXPECT_EQ(documents_.read("coins.dat"), stars);
  }

  void fetch_back() {
    reach_reception(*player_);
    EXPECT_EQ(Json::parse(documents_.read("coins.dat"))["coins"], player_->stars());
    // Each request must have gone to the outing's own services. The log is cleared afterwards, so
    // the next check sees only what came later.
    for (const auto& request : player_->events().all<simulator::HttpRequested>()) {
      EXPECT_THAT(request.url, testing::StartsWith(services_.url("/")));
    }
    player_->events().clear();
  }

  simulator::Options options_;
  Random random_;
  // The order of these members matters: they are destroyed from the last to the first, so the
  // toddler goes before its player, and the player before the folder and the services it uses.
  WorkingServices services_;
  TemporaryDirectory documents_;
  std::optional<Player> player_;
  std::optional<Toddler> toddler_;
  Millis earlier_runs_{};
};

class ToddlerTest : public testing::TestWithParam<Edition> {};

TEST_P(ToddlerTest, BreaksNothingLosesNoStarAndCanBeBroughtBackToTheReception) {
  const char* chosen = std::getenv("QUILLBEE_SEED");
  // A chosen seed takes the place of the first seed in every edition, so a test filter is needed
  // to repeat just one of them.
  const int first_seed = chosen ? std::atoi(chosen) : GetParam().first_seed;
  // Two rounds from seed 1000 play 1000 to 1005. The loop ends after the first outing that fails,
  // which leaves its seed as the last one printed.
  for (int seed = first_seed; seed < first_seed + outings_in_a_round * rounds() && !HasFailure(); ++seed) {
    // Beforehand, so that a crash too leaves it behind.
    std::cout << "QUILLBEE_SEED=" << seed << '\n' << std::flush;
    Outing outing(GetParam().options, seed);
    outing.play();
    std::cout << fmt::format("played for {:.0f} s\n", outing.time_played() / 1s);
  }
}

INSTANTIATE_TEST_SUITE_P(, ToddlerTest, testing::ValuesIn(editions()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace quillbee::tests
