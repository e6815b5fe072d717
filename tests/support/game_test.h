#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "simulator/hosted_game.h"
#include "support/test_device.h"

namespace quillbee::tests {

// The whole game on a test device, just launched: its start-up is still to come.
class GameDevice : public TestDevice {
 public:
  explicit GameDevice(simulator::Options options = {}, simulator::Peripherals peripherals = {})
      : TestDevice(std::move(options), std::move(peripherals)),
        game_(static_cast<simulator::HostedGame&>(launch(simulator::HostedGame::start)).game) {}

  app::Game& game() { return game_; }
  core::Context& core() { return game_.core(); }

  // Runs until the start-up is over and the first scene has faded in.
  void finish_start_up() {
    advance(app::Game::start_delay);
    finish_scene_change();
  }
  void finish_scene_change() {
    EXPECT_TRUE(advance_until([this] { return !engine().scenes.changing(); }));
  }

 private:
  app::Game& game_;
};

// The fixture of a test that plays the whole game, launched once or several times over the same documents:
//   GameDevice& device = launch({.target = "play", .overrides = {{"fast_forward", true}}});
class GameTest : public testing::Test {
 protected:
  // Kills the game that runs, if one does, and starts it up to its first scene.
  GameDevice& launch(simulator::Options options = {}) {
    device_.reset();
    options.documents = documents.path();
    device_ = std::make_unique<GameDevice>(std::move(options));
    device_->finish_start_up();
    return *device_;
  }
  // That of the last launch.
  GameDevice& device() { return *device_; }

  TemporaryDirectory documents;

 private:
  std::unique_ptr<GameDevice> device_;
};

}  // namespace quillbee::tests
