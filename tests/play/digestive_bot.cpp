/*
 * Plays the digestive ward: scans the tummy, throws pills at the monsters of the matching colour
 * and gives syrup. For a throw it waits until a pill lies still, picks the monsters that the pill
 * belongs to, and tries many flicks against the game's own flight rules before making the best one
 * on screen. Throwing goes on until no pill is offered any more or the limit of throws is reached.
 */
#include "play/digestive_bot.h"

#include <algorithm>
#include <limits>

#include "play/ward_bots.h"
#include "wards/3_digestive/pill_rules.h"

namespace quillbee::tests {
namespace {

constexpr Millis flick_time = 100ms;

// A child soon gets a feel for how pills fly; the bot asks the rules. It takes the monsters to stand still.
double expected_miss(const wards::Flick& flick, const std::vector<NodeReport>& targets, const Rect& screen) {
  double nearest = std::numeric_limits<double>::max();
  // Has no step of its own: each pass moves the flight by one frame, and the loop ends when the
  // pill is lost from the screen.
  for (auto flight = wards::PillFlight::thrown(flick.start, flick, screen); !flight.lost(screen);) {
    flight.advance_frame();
    for (const NodeReport& target : targets) nearest = std::min(nearest, distance(flight.position, target.position));
  }
  return nearest;
}

}  // namespace

void scan_tummy(Player& player) {
  const Point finger = hold_scanner_on_tummy(player);
  player.advance(5s);
  player.touch(TouchPhase::ended, finger);
}

void feed_monsters(Player& player) {
  // The first pill flies by itself.
  player.wait_for("white_splash");
  constexpr int most_throws = 60;
  for (int thrown = 0; thrown < most_throws; ++thrown) {
    const std::optional<NodeReport> pill = next_pill(player);
    if (!pill) return;
    std::vector<NodeReport> hungry = monsters(player);
    std::erase_if(hungry, [&](const NodeReport& monster) { return !belongs_to(*pill, monster); });
    flick_at(player, *pill, hungry);
  }
}

// High enough for the bottle to pour; 25 above the centre is too low, as the syrup test shows.
void give_syrup(Player& player) { carry_from_shelf(player, "ginger", Screen::centre - Point{0, 80}); }

Point hold_scanner_on_tummy(Player& player) {
  player.advance(500ms);
  const Point head = player.wait_for("assistant_hand").bounds.point_at({0.2, 0.3});
  const Point tummy = player.wait_for("/bed.png").position + Point{0, 20};
  player.touch(TouchPhase::began, head);
  player.slide(head, tummy);
  return tummy;
}

std::optional<NodeReport> next_pill(Player& player) {
  const Rect screen = player.engine().screen.visible();
  for (Millis waited{}; waited < Player::patience && !next_is_offered(player); waited += 200ms) {
    const std::optional<NodeReport> before = player.find("tablette_");
    player.advance(200ms);
    std::optional<NodeReport> pill = player.find("tablette_");
    // Equal bounds 200 ms apart mean that the pill is at rest, and the limit of 90 from the bottom
    // edge rules out one that is still elsewhere.
    if (pill && before && pill->bounds == before->bounds && pill->bounds.bottom > screen.bottom - 90) return pill;
  }
  return {};
}

std::vector<NodeReport> monsters(const Player& player) { return player.images("3_digestive/sprites/"); }

bool belongs_to(const NodeReport& pill, const NodeReport& monster) {
  const std::string file = pill.image.value_or("");
  // Keeps the underscore and the extension, as in "_blue.png", so it can be compared with the end
  // of the monster's file name. An orange pill is for a yellow monster. The pill's image must
  // contain an underscore.
  const std::string colour = file.substr(file.rfind('_'));
  return monster.image.value_or("").ends_with(colour == "_orange.png" ? "_yellow.png" : colour);
}

void flick_at(Player& player, const NodeReport& pill, const std::vector<NodeReport>& targets) {
  const Rect screen = player.engine().screen.visible();
  Point best;
  double least_miss = std::numeric_limits<double>::max();
  // Four lengths and 31 angles make 124 trial flights. The longest stays just short of the drag,
  // between 149 and 151, at which a pill flies off with the finger still down.
  for (const double length : {55, 85, 115, 148}) {
    for (int angle = -45; angle <= 45; angle += 3) {
      const Point release = rotate_about(pill.position - Point{0, length}, pill.position, angle);
      const double miss = expected_miss({pill.position, release, flick_time}, targets, screen);
      // On a tie the earlier trial is kept.
      if (miss >= least_miss) continue;
      least_miss = miss;
      best = release;
    }
  }
  player.drag(pill.position, best, flick_time);
}

}  // namespace quillbee::tests
