#pragma once

#include <filesystem>

#include "engine/clock.h"

namespace quillbee {

class Graphics;
class Network;
class Plugins;
class Speaker;
class System;
class Typesetter;

// All that the engine needs of the machine it runs on. A host implements the interfaces of this folder,
// keeps them for as long as the engine lives, and drives the engine.
struct Device {
  Graphics& graphics;
  Typesetter& typesetter;
  Speaker& speaker;
  Network& network;
  Plugins& plugins;
  System& system;
  std::filesystem::path resources;
  std::filesystem::path documents;
  Seconds wall_clock;  // at launch
};

}  // namespace quillbee
