/*
 * Gives the tests a player who acts on what is visible, on top of the simulated device. Pictures
 * are looked up by part of their name, waited for while the game's time advances, and touched at
 * their centre. A wait that runs out throws with the name of what was missing and the current
 * scene, so a stuck test stops where it got stuck. A bot can also be broken off at a chosen frame,
 * by an exception that play_until catches.
 */
#include "play/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace quillbee::tests {

Player::Player(simulator::Options options, simulator::Peripherals peripherals)
    : Player(Unstarted{}, std::move(options), std::move(peripherals)) {
  wait_for_scene("menu");
}

Player::Player(Unstarted /*unused*/, simulator::Options options, simulator::Peripherals peripherals)
    : GameDevice(std::move(options), std::move(peripherals)) {}

// Pictures whose centre is off the screen are passed over. Of the others the last one drawn wins,
// being on top and the one that a tap would meet.
std::optional<NodeReport> Player::find(std::string_view picture) {
  const Rect screen = engine().screen.visible();
  std::optional<NodeReport> topmost;
  for (const NodeReport& node : images(picture)) {
    if (screen.contains(node.bounds.centre())) topmost = node;
  }
  return topmost;
}

int Player::stars() const {
  const std::vector<NodeReport> all = nodes();
  const auto frame = std::ranges::find(all, "images/interface/credits_status-bg.png", &NodeReport::image);
  // The number is the first text drawn after the frame. Without a frame the search starts at the
  // end, so both cases reach the same error.
  const auto count = std::find_if(frame, all.end(), [](const NodeReport& node) { return node.text.has_value(); });
  if (count == all.end()) throw std::runtime_error(fmt::format("no star display in \"{}\"", scene()));
  return std::stoi(*count->text);
}

void Player::wait_until(std::string_view what, const std::function<bool()>& condition, Millis limit) {
  if (advance_until(condition, limit)) return;
  throw std::runtime_error(fmt::format("waited in vain for {} in \"{}\"", what, scene()));
}

NodeReport Player::wait_for(std::string_view picture, Millis limit) {
  wait_until(
      picture, [&] { return sees(picture); }, limit);
  return *find(picture);
}

void Player::wait_until_gone(std::string_view picture, Millis limit) {
  wait_until(
      fmt::format("{} to go", picture), [&] { return !sees(picture); }, limit);
}

void Player::wait_for_scene(std::string_view name, Millis limit) {
  // The name alone may already match while the change is still going on, when touches could be
  // lost.
  wait_until(
      name, [&] { return scene() == name && !engine().scenes.changing(); }, limit);
}

void Player::wait_for_next_scene(Millis limit) {
  // The name is remembered before any time passes, so call this while the old scene is still
  // current; a scene followed by itself is not noticed.
  const std::string left = scene();
  wait_until(
      "the next scene", [&] { return scene() != left && !engine().scenes.changing(); }, limit);
}

void Player::press(std::string_view picture) { tap(wait_for(picture).bounds.centre()); }

void Player::drag_picture(std::string_view picture, Point to, Millis time) {
  drag(wait_for(picture).bounds.centre(), to, time);
}

void Player::press_next() {
  press("button_next_11");
  wait_for_next_scene();
}

void Player::press_back() {
  press("button_back_11");
  wait_for_next_scene();
}

void Player::jump_to(const std::string& name, std::optional<int> patient) {
  go_to(name, patient);
  wait_for_scene(name);
}

void Player::play_until(void (*bot)(Player&), std::function<bool(int frame)> stop) {
  frame_ = 0;
  stop_ = std::move(stop);
  try {
    bot(*this);
  } catch (const CalledAway&) {  // NOLINT(bugprone-empty-catch)
    // That is the other way to end.
  } catch (...) {
    // The condition may refer to the caller's variables, so it must not outlive this call,
    // whatever the bot threw.
    stop_ = {};
    throw;
  }
  stop_ = {};
}

void Player::frame_ended() {
  // Frames count from 1 and just while a condition is set. The exception unwinds the bot from
  // whichever wait it is in.
  if (stop_ && stop_(++frame_)) throw CalledAway{};
}

int rounds() {
  const char* setting = std::getenv("QUILLBEE_ROUNDS");
  // Unset gives 1, and "5" gives 5. Zero, negative numbers and words also give 1, so a test runs
  // at least once.
  return setting ? std::max(1, std::atoi(setting)) : 1;
}

}  // namespace quillbee::tests
