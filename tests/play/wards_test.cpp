// What must hold for every ward game. Set QUILLBEE_ROUNDS to play that many times more games, on other seeds.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "play/hub_bot.h"
#include "play/ward_bots.h"

namespace quillbee::tests {
namespace {

constexpr std::array<Display, 3> displays{{{640, 960}, {720, 1408}, {1536, 2048}}};
constexpr int patient_count = 8;

bool shows_patient(std::string_view scene) { return !scene.ends_with("_2") && scene != "game_cave_1"; }

// A scene with nothing in it, in which whatever is still running was left behind by another.
struct Nowhere : Group, Scene {
  Nowhere(Group& parent, Player& /*player*/) : Group(parent) {}
};

// Can be called away in the middle of whatever a bot has it do.
class FicklePlayer : public Player {
 public:
  FicklePlayer() { engine().scenes.add<Nowhere>("nowhere", *this); }

  // Starts the game, always with the same luck, and plays until it is won or `stop` says so after a frame.
  void play(std::string_view game, std::function<bool(int frame)> stop) {
    engine().random.seed(1);
    jump_to(std::string(game), 1);
    play_until(win_game, std::move(stop));
  }

  // What outlives the scenes, once the sounds have had the time to end.
  EngineStats go_nowhere(Millis time_for_sounds) {
    jump_to("nowhere");
    EngineStats left = stats();
    advance(time_for_sounds);
    left.channels = stats().channels;
    return left;
  }
};

// So many of the frames, evenly spread, with the last among them.
void add_spread(std::vector<int>& moments, const std::vector<int>& frames, size_t count) {
  if (frames.empty()) return;
  for (size_t share = 1; share <= count; ++share) moments.push_back(frames[(frames.size() - 1) * share / count]);
}

class WardGame : public testing::TestWithParam<WardBot> {};

// A game that shows no patient spends its runs on other seeds instead, a few on each screen.
TEST_P(WardGame, IsWinnableWithEveryPatientOnEveryScreen) {
  const std::string scene(GetParam().scene);
  const int games = (shows_patient(scene) ? patient_count : 2) * rounds();
  int seed = 0;
  for (const Display& display : displays) {
    Player player({.display = display});
    for (int game = 0; game < games; ++game) {
      const int patient = game % patient_count + 1;
      SCOPED_TRACE(fmt::format("{}x{}, patient {}, seed {}", display.width, display.height, patient, ++seed));
      player.engine().random.seed(seed);
      player.jump_to(scene, patient);
      EXPECT_FALSE(next_is_offered(player));
      ASSERT_NO_THROW(win_game(player));
    }
  }
}

TEST_P(WardGame, LeavesNothingBehindWheneverItIsLeft) {
  FicklePlayer player;
  player.advance(5s);
  const EngineStats before = player.go_nowhere(5s);

  std::vector<int> all_frames;
  std::vector<int> frames_with_finger_down;
  player.play(GetParam().scene, [&](int frame) {
    all_frames.push_back(frame);
    if (player.engine().touch.focus()) frames_with_finger_down.push_back(frame);
    return false;
  });
  std::vector<int> moments{1};
  add_spread(moments, all_frames, 4 * static_cast<size_t>(rounds()));
  add_spread(moments, frames_with_finger_down, 2 * static_cast<size_t>(rounds()));

  for (const int moment : moments) {
    SCOPED_TRACE(fmt::format("left after frame {}", moment));
    player.play(GetParam().scene, [moment](int frame) { return frame == moment; });
    player.key("q");
    player.wait_for_next_scene();
    player.engine().touch.cancel();
    EXPECT_EQ(player.go_nowhere(8s), before);
  }
}

INSTANTIATE_TEST_SUITE_P(, WardGame, testing::ValuesIn(ward_bots().begin(), ward_bots().end()),
                         [](const auto& test) { return std::string(test.param.scene); });

std::vector<hub::Department> departments_with_bots() {
  std::vector<hub::Department> found;
  std::ranges::copy_if(hub::departments, std::back_inserter(found), [](hub::Department department) {
    return std::ranges::count(ward_bots(), hub::step_scene(department, 3), &WardBot::scene) > 0;
  });
  return found;
}

class Ward : public testing::TestWithParam<hub::Department> {};

TEST_P(Ward, CuresAPatientFromTheReceptionForOneStar) {
  Player player;
  const int stars = bring_patient(player, GetParam());
  treat_patient(player);
  EXPECT_EQ(ride_down(player), stars + 1);
}

INSTANTIATE_TEST_SUITE_P(, Ward, testing::ValuesIn(departments_with_bots()),
                         [](const auto& test) { return std::string(hub::department_name(test.param)); });

}  // namespace
}  // namespace quillbee::tests
