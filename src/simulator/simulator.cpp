/*
 * Joins an engine to imitated devices and moves it only on request. The constructor completes the
 * options, builds the devices, hands them to the engine and starts logging; `launch` then adds the
 * one application. Frames, touches and jumps pass through `run_game`, while keys and suspension go
 * straight to the engine. The time reported by `now` is the engine's clock plus the time spent
 * suspended, and the event log is given that same time.
 */
#include "simulator/simulator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/image_codec.h"
#include "simulator/devices/curl_network.h"
#include "simulator/devices/pango_typesetter.h"
#include "simulator/devices/speakers.h"
#include "simulator/overlay.h"

namespace quillbee::simulator {
namespace {

Options prepared(Options options) {
  using std::chrono::system_clock;
  // Cut to whole seconds. Once this is filled in, the constructor can read `*options_.clock`
  // without a test.
  if (!options.clock) options.clock = std::chrono::floor<Seconds>(system_clock::now().time_since_epoch());

  std::error_code error;
  // A directory that exists already counts as success.
  std::filesystem::create_directories(options.documents, error);
  if (error) {
    throw std::invalid_argument(
        fmt::format("cannot make the documents directory \"{}\": {}", options.documents.string(), error.message()));
  }
  return options;
}

}  // namespace

// The members are built in the order of their declaration, not of this list, and each uses only
// earlier ones, so the engine has to come after every device. The exception is the clock given to
// `events_`: it reads `engine_`, which does not exist yet, so it must not be asked for the time
// until construction has reached the engine.
Simulator::Simulator(Options options, Peripherals peripherals)
    : options_(prepared(std::move(options))),
      events_([this] { return now(); }),
      graphics_(options_.display, peripherals.window),
      typesetter_(make_pango_typesetter()),
      speaker_(peripherals.speaker ? std::move(peripherals.speaker) : make_silent_speaker()),
      network_(make_curl_network({.services = options_.services, .wait = !peripherals.interactive}, events_)),
      plugins_(options_.platform != Platform::simulator, *options_.clock, events_),
      system_(options_, peripherals.interactive, graphics_, events_),
      engine_(device()) {
  // Seeding from the clock option gives two runs with the same clock the same seed.
  engine_.random.seed(options_.clock->count());
  log_engine_events();
}

// Clears the engine while the application, the overlay and the devices still exist; the members
// are destroyed only after this body.
Simulator::~Simulator() { engine_.clear(); }

Device Simulator::device() {
  return {.graphics = graphics_,
          .typesetter = *typesetter_,
          .speaker = *speaker_,
          .network = *network_,
          .plugins = plugins_,
          .system = system_,
          .resources = options_.resources,
          .documents = options_.documents,
          .wall_clock = *options_.clock};
}

// These listeners come before the game's, so they also hear what the game swallows.
void Simulator::log_engine_events() {
  const auto log = [this](const auto& event) { events_.add(event); };
  observer_.listen<SoundEvent>(log);
  observer_.listen<UnhandledErrorEvent>(log);
  observer_.listen<ResourceMissingEvent>(log);
  observer_.listen<SceneEvent>([this](const SceneEvent& event) {
    if (event.phase == SceneEvent::Phase::built) events_.add(SceneBuilt{event.name});
  });
}

Application& Simulator::launch(const ApplicationFactory& factory) {
  if (application_) throw std::logic_error("an application is already running");
  application_ = factory(engine_, options_);
  // Sent after the factory has returned, so that listeners which the application set up while
  // being built hear it.
  engine_.events.dispatch(SystemEvent{SystemEvent::Type::start});
  return *application_;
}

void Simulator::announce_exit() { engine_.events.dispatch(SystemEvent{SystemEvent::Type::exit}); }

Overlay& Simulator::overlay() {
  if (!overlay_) overlay_ = std::make_unique<Overlay>(device(), system_);
  return *overlay_;
}

void Simulator::advance(Millis time, const Callback& after_each_frame) {
  // Leaving the tolerance aside, time for 2.4 frames runs 2, for 2.5 runs 3, and a time of 0 still
  // runs 1.
  for (auto frames = std::max(1LL, std::llround((time + time_tolerance) / frame_time)); frames > 0; --frames) {
    run_game([this] { engine_.tick(); });
    if (after_each_frame) after_each_frame();
    frame_ended();
  }
}

void Simulator::touch(TouchPhase phase, Point position) {
  run_game([&] { engine_.touch.deliver(phase, position); });
}

bool Simulator::key(const std::string& name) {
  // Two separate calls, because joining them with || would skip the release whenever the press was
  // consumed.
  const bool took_down = engine_.key(name, KeyPhase::down);
  const bool took_up = engine_.key(name, KeyPhase::up);
  return took_down || took_up;
}

void Simulator::suspend(Millis time_away) {
  engine_.suspend();
  // Added before the engine resumes, so that anything logged during the resume already bears the
  // later time.
  time_suspended_ += time_away;
  engine_.resume(time_away);
}

void Simulator::go_to(const std::string& scene, std::optional<int> patient) {
  // Before `launch` there is no application to ask, so every scene counts as unknown.
  if (!application_ || !engine_.scenes.knows(scene)) {
    throw std::invalid_argument(fmt::format("unknown scene \"{}\"", scene));
  }
  run_game([&] { application_->go_to(scene, patient); });
}

DrawList Simulator::paint() {
  DrawList list = engine_.paint();
  overlay().paint_over(list);
  return list;
}

void Simulator::save_screenshot(const std::filesystem::path& png_file) {
  // Encoded before the file is opened, so that a failure to draw leaves an existing file as it
  // was.
  const std::string png = encode_png(screenshot());
  std::ofstream file(png_file, std::ios::binary);
  // The flush brings out write errors while they can still be reported; a failed opening shows up
  // in the same test.
  if (!(file << png << std::flush)) throw std::runtime_error(fmt::format("cannot write \"{}\"", png_file.string()));
}

}  // namespace quillbee::simulator

// For the leak sanitizer. Fontconfig holds its memory by offsets instead of pointers, which makes it look lost, and
// D-Bus, which SDL starts for a window, is never told to tidy up.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
