#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "support/game_test.h"

namespace quillbee::tests {

using simulator::NodeReport;

// A child with a device on which the game has just opened its menu. It knows the game only by what is on the
// screen, and acts only by touch; `tap`, `drag`, `slide` and `images` come from the device. Pictures are named
// by any piece of their path. A wait that runs out throws, which fails the test and says what was awaited.
class Player : public GameDevice {
 public:
  static constexpr Millis patience = 30s;

  explicit Player(simulator::Options options = {}, simulator::Peripherals peripherals = {});

  // The topmost such picture whose centre is on the screen.
  std::optional<NodeReport> find(std::string_view picture);
  bool sees(std::string_view picture) { return find(picture).has_value(); }
  // The number in the star display.
  int stars() const;

  void wait_until(std::string_view what, const std::function<bool()>& condition, Millis limit = patience);
  NodeReport wait_for(std::string_view picture, Millis limit = patience);
  void wait_until_gone(std::string_view picture, Millis limit = patience);
  // Both also wait for the end of the fade.
  void wait_for_scene(std::string_view name, Millis limit = patience);
  void wait_for_next_scene(Millis limit = patience);

  // These wait for the picture, and touch its centre.
  void press(std::string_view picture);
  void drag_picture(std::string_view picture, Point to, Millis time = 200ms);
  // The corner buttons; these return in the scene that the button leads to.
  void press_next();
  void press_back();

  // The developer's jump, for a test that starts in the middle of the game.
  void jump_to(const std::string& name, std::optional<int> patient = {});

  // Lets a bot play until it is done or `stop` says so after a frame, counted from 1. The finger stays where it was.
  void play_until(void (*bot)(Player&), std::function<bool(int frame)> stop);

 protected:
  // Leaves the start-up to the constructor of a derived player, so that its `frame_ended` sees those frames too;
  // it ends with `wait_for_scene("menu")`.
  struct Unstarted {};
  Player(Unstarted /*unused*/, simulator::Options options, simulator::Peripherals peripherals);

  // An override that leaves it out cannot be stopped by `play_until`.
  void frame_ended() override;

 private:
  struct CalledAway {};

  std::function<bool(int)> stop_;
  int frame_ = 0;
};

// How many times over the tests that depend on luck play, each time on other seeds: QUILLBEE_ROUNDS, or 1.
int rounds();

}  // namespace quillbee::tests
