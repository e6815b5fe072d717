/*
 * Steers the game by touch from the menu through the reception and lift, as small moves that build
 * the longer trips. The bubble over the patient decides which department button is pressed, and an
 * unwanted patient is exchanged by leaving the reception and entering again. Nothing is kept here
 * between calls: scene, stars and bubble are read off the player each time. The waits between
 * moves keep the order, since a move counts on its scene being there already.
 */
#include "play/hub_bot.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quillbee::tests {
namespace {

// Every department comes out of two bags, and every fourth visit has a call.
constexpr int most_visits = 15;
constexpr Millis latest_call = 5100ms;

// Looks before each exchange, so a patient or call that is already there is taken. After the
// fifteenth failed look it throws, and the test ends with the name of what was wanted.
void visit_until(Player& player, std::string_view what, const std::function<bool()>& found) {
  if (player.scene() == "menu") press_start(player);
  for (int visit = 0; visit < most_visits; ++visit) {
    if (found()) return;
    send_patient_home(player);
  }
  throw std::runtime_error(fmt::format("no visit to the reception brought {}", what));
}

}  // namespace

int bring_patient(Player& player, hub::Department department) {
  await_patient(player, department);
  int stars = player.stars();
  ride_up(player);
  if (at_locked_door(player)) {
    pay_at_door(player);
    // The payment has lowered the number read in the reception, and callers compare with what is
    // left on entering the ward.
    stars = player.stars();
  }
  player.wait_for_scene(hub::first_scene(department));
  return stars;
}

int ride_down(Player& player) {
  player.wait_for_scene("scene_reception");
  return player.stars();
}

int answer_call(Player& player) {
  visit_until(player, "a call",
              [&] { return player.advance_until([&] { return ringing_laptop(player).has_value(); }, latest_call); });
  const int stars = player.stars();
  player.tap(*ringing_laptop(player));
  player.wait_for_scene("game_cave_1");
  return stars;
}

void press_start(Player& player) {
  player.press("button_start");
  player.wait_for_scene("scene_reception");
}

hub::Department read_bubble(Player& player) {
  const std::string icon = *player.wait_for("bubbles/bubble_").image;
  for (const hub::Department department : hub::departments) {
    // The underscore keeps a department from matching an icon whose longer name merely ends in the
    // same letters.
    if (icon.ends_with(fmt::format("_{}.png", hub::department_name(department)))) return department;
  }
  throw std::runtime_error("no department has the icon " + icon);
}

void press_department(Player& player, hub::Department department) {
  player.press(fmt::format("reception/{}_off", hub::department_name(department)));
}

void send_patient_home(Player& player) {
  player.press_back();
  press_start(player);
}

void await_patient(Player& player, hub::Department department) {
  visit_until(player, hub::department_name(department), [&] { return read_bubble(player) == department; });
}

hub::Department ride_up(Player& player) {
  const hub::Department department = read_bubble(player);
  press_department(player, department);
  player.wait_for_scene("scene_lift");
  player.wait_for_next_scene();
  return department;
}

bool at_locked_door(Player& player) { return player.sees("locked_room/bg_door_1-1"); }

void pay_at_door(Player& player) {
  player.press("button_unlock_11");
  player.wait_for("ministore_button-confirm_11");
  player.advance(500ms);  // the dialog is still popping up
  player.press("ministore_button-confirm_11");
  player.wait_until_gone("ministore_window-small");
}

std::optional<Point> ringing_laptop(Player& player) {
  const auto laptop = player.find("laptop_laptop");
  if (!laptop || laptop->sequence != "on") return {};
  return laptop->bounds.centre();
}

int patient_counter(Player& player) {
  int count = 0;
  // Frame 1 stands for 0, so frames 2 and 4 give 0 * 10 + 2 - 1 = 1, then 1 * 10 + 4 - 1 = 13.
  // Without digits the answer is 0.
  for (const NodeReport& digit : player.images("counter_numbers")) count = count * 10 + *digit.frame - 1;
  return count;
}

}  // namespace quillbee::tests
