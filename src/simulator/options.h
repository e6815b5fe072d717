#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/device/plugins.h"
#include "engine/device/system.h"
#include "simulator/build_info.h"

namespace quillbee::simulator {

// The device that the game finds itself on, as the command line describes it.
struct Options {
  // For the game.
  std::string target = build_info::target;
  bool debug = false;
  std::vector<std::pair<std::string, Json>> overrides;  // of settings, in the order given

  Platform platform = Platform::simulator;
  int api_level = 33;
  Display display;
  std::string locale;  // such as "de_DE"; empty for a device that does not tell
  std::filesystem::path documents;
  std::filesystem::path resources = build_info::resources;
  std::string services;          // such as "http://127.0.0.1:8080": stands in for every host ending in ".invalid"
  std::optional<Seconds> clock;  // the wall clock at launch; by default the real one

  std::optional<std::string> script;  // a file, or "-" for standard input
  bool headless = false;
};

}  // namespace quillbee::simulator
