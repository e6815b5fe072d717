#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "simulator/application.h"
#include "simulator/devices/desktop_system.h"
#include "simulator/devices/stand_in_plugins.h"
#include "simulator/event_log.h"
#include "simulator/gl/gl_graphics.h"
#include "simulator/node_report.h"
#include "simulator/options.h"

namespace quillbee::simulator {

class Overlay;

// What a simulator takes from the desktop. Without any of it, it is headless and silent.
struct Peripherals {
  GlContext* window = nullptr;
  std::unique_ptr<Speaker> speaker;
  // A person is playing: no frame waits for a request, and addresses open in the browser.
  bool interactive = false;
};

// One imitated device with an engine on it, on a clock that moves only when told to. Any number may live in
// one process. A command that cannot be carried out throws.
class Simulator {
 public:
  explicit Simulator(Options options, Peripherals peripherals = {});
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;
  virtual ~Simulator();

  // Builds the application, which the simulator then keeps, and tells it that the system has started it.
  Application& launch(const ApplicationFactory& factory);
  // Tells the application that it is about to end.
  void announce_exit();

  const Options& options() const { return options_; }
  Engine& engine() { return engine_; }
  DesktopSystem& system() { return system_; }
  StandInPlugins& plugins() { return plugins_; }
  GlGraphics& graphics() { return graphics_; }
  EventLog& events() { return events_; }
  Overlay& overlay();

  // Since launch, with the time spent suspended.
  Millis now() const { return engine_.clock.now() + time_suspended_; }
  // Empty when there is none.
  const std::string& scene() const { return engine_.scenes.current_name(); }

  // The nearest whole number of frames, and at least one.
  void advance(Millis time = frame_time, const Callback& after_each_frame = {});
  void touch(TouchPhase phase, Point position);
  // Down, then up; true when the game consumed either.
  bool key(const std::string& name);
  // Presses a button, counted from 1, of the topmost alert.
  void answer_alert(int button) { system_.answer_alert(button); }
  // Suspends, moves the wall clock and resumes.
  void suspend(Millis time_away);
  void go_to(const std::string& scene, std::optional<int> patient = {});

  std::vector<NodeReport> nodes() const { return report_nodes(engine_.stage); }
  EngineStats stats() const { return engine_.stats(); }
  // All that the screen shows: the game, and the system's alert and activity indicator above it.
  DrawList paint();
  Bitmap screenshot() { return graphics_.capture(paint()); }
  void save_screenshot(const std::filesystem::path& png_file);

 protected:
  // Every frame, touch and jump reaches the game through this, so that it can be timed.
  virtual void run_game(const Callback& step) { step(); }
  // Runs after every frame, outside the game: what it throws reaches the caller of `advance`.
  virtual void frame_ended() {}

 private:
  Device device();
  void log_engine_events();

  Options options_;
  Millis time_suspended_{};
  EventLog events_;
  GlGraphics graphics_;
  std::unique_ptr<Typesetter> typesetter_;
  std::unique_ptr<Speaker> speaker_;
  std::unique_ptr<Network> network_;
  StandInPlugins plugins_;
  DesktopSystem system_;
  Engine engine_;
  Owner observer_{engine_};
  std::unique_ptr<Overlay> overlay_;
  std::unique_ptr<Application> application_;
};

}  // namespace quillbee::simulator
