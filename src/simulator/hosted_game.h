// The one place where the simulator meets the game. Only programs that link both include it.
#pragma once

#include <memory>
#include <stdexcept>

#include "app/game.h"
#include "simulator/application.h"

namespace quillbee::simulator {

class HostedGame : public Application {
 public:
  HostedGame(Engine& engine, const Options& options) : game(engine, launch_from(options)) {}

  // An `ApplicationFactory`.
  static std::unique_ptr<Application> start(Engine& engine, const Options& options) {
    return std::make_unique<HostedGame>(engine, options);
  }

  void go_to(const std::string& scene, std::optional<int> patient) override { game.go_to(scene, patient); }

  app::Game game;

 private:
  static app::Launch launch_from(const Options& options) {
    const auto target = core::target_named(options.target);
    if (!target) throw std::invalid_argument("there is no target \"" + options.target + "\"");
    return {.target = *target, .debug = options.debug, .overrides = options.overrides};
  }
};

}  // namespace quillbee::simulator
