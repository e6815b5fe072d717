#pragma once

#include <map>
#include <string>

#include "engine/audio.h"
#include "engine/device/device.h"
#include "engine/device/system.h"
#include "engine/effects.h"
#include "engine/group.h"
#include "engine/http.h"
#include "engine/image.h"
#include "engine/node_pool.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "engine/shape.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/touch_router.h"

namespace quillbee {

struct DrawList;

// Dispatched after an alert's answer has been delivered.
struct AlertClosedEvent {
  static constexpr std::string_view event_name = "alert_closed";
};

// How much is alive; for tests and tools.
struct EngineStats {
  int nodes = 0;
  int timers = 0;
  int transitions = 0;
  int listeners = 0;  // of events and of touches on nodes
  int bodies = 0;
  int channels = 0;  // playing

  bool operator==(const EngineStats&) const = default;
};

// One running 2D world on one device. Every node and owner reaches it through `engine()`.
class Engine {
 public:
  explicit Engine(const Device& device);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  Graphics& graphics;
  Typesetter& typesetter;
  Plugins& plugins;
  System& system;

  Clock clock;
  Random random;
  Screen screen;
  Files files;
  Color background = colors::black;
  std::map<std::string, FilterDefinition> filters;  // by name
  int body_count = 0;                               // kept by the physics worlds

  Dispatcher dispatcher;
  EventBus events{dispatcher};
  Scheduler scheduler{dispatcher};
  Audio audio;
  Http http;
  Pictures pictures{*this};
  SpriteDataStore sprite_data{*this};
  Particles particles;
  NodePool nodes;
  // The root of the display tree. What is added to it lies above every scene and outlives scene changes.
  Group stage{*this};
  TouchRouter touch{stage};
  SceneManager scenes{stage};

  // A native alert; the game goes on behind it.
  void show_alert(const Owner& owner, const Alert& alert, std::function<void(AlertAnswer)> on_answer = {});
  // Writes the screen, or only one node, to the documents directory: a JPEG if the name ends in ".jpg",
  // otherwise a PNG.
  bool save_picture(const std::string& name, const Node* subject = nullptr);
  EngineStats stats() const;

  // What the host calls, besides `touch.deliver`.

  // Runs one sixtieth of a second.
  void tick();
  // True when the game has consumed the key.
  bool key(std::string name, KeyPhase phase);
  void suspend();
  void resume(Millis time_away);
  // Tells of the pictures loaded since the last call, so that the device can decode them ahead.
  DrawList paint();
  // Removes every node without running any game code. To be called before the game's modules are freed.
  void clear();

 private:
  void report_error(std::string_view message, std::string_view where);
};

}  // namespace quillbee
