#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "simulator/options.h"

namespace quillbee {
class Engine;
}

namespace quillbee::simulator {

// All that the simulator knows of the game that it runs.
class Application {
 public:
  virtual ~Application() = default;

  // The standard change to a scene that the engine knows, with that patient if one is given.
  // Throws for a patient that does not exist.
  virtual void go_to(const std::string& scene, std::optional<int> patient) = 0;
};

// Starts the game on the engine. Throws, with a message of one line, for a target or a setting that it lacks.
using ApplicationFactory = std::function<std::unique_ptr<Application>(Engine&, const Options&)>;

}  // namespace quillbee::simulator
