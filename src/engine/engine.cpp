/*
 * Ties the engine's parts to the device and sets the order in which they run. The host drives it:
 * `tick` advances one frame, `paint` describes the picture, and key, suspend and resume calls
 * arrive between them. A frame runs as one dispatcher call, so scene changes and the freeing of
 * nodes wait until its handlers have returned. Errors caught there come back through
 * `report_error`.
 */
#include "engine/engine.h"

#include <fmt/format.h>

#include "engine/device/graphics.h"
#include "engine/device/plugins.h"
#include "engine/image_codec.h"
#include "engine/painter.h"

namespace quillbee {
namespace {

// Counts a node once however many touch listeners it has, then descends into groups.
int count_touch_listeners(const Node& node) {
  int count = node.has_touch_listener() ? 1 : 0;
  if (const Group* group = node.as_group()) {
    for (const Node* child : group->children()) count += count_touch_listeners(*child);
  }
  return count;
}

}  // namespace

Engine::Engine(const Device& device)
    : graphics(device.graphics),
      typesetter(device.typesetter),
      plugins(device.plugins),
      system(device.system),
      clock(device.wall_clock),
      screen(device.system.info().display),
      files(device.resources, device.documents),
      dispatcher([this](std::string_view message, std::string_view where) { report_error(message, where); },
                 [this] {
                   // Requests go first, so that nodes they retire are freed in the same pass.
                   // Calls dispatched from here are nested and do not settle again.
                   scenes.carry_out_request();
                   nodes.free_retired();
                 }),
      audio(*this, device.speaker),
      http(*this, device.network) {}

Engine::~Engine() { clear(); }

// Frees the nodes at once instead of waiting for the dispatcher, so it must not be called from a
// handler that still uses one.
void Engine::clear() {
  stage.discard_children();
  nodes.free_retired();
}

void Engine::tick() {
  dispatcher.run("frame", [this] {
    // The clock moves first, so that all the steps below read the same time. An exception that
    // reaches this level skips the rest of the frame.
    clock.next_frame();
    scheduler.begin_frame();
    for (const PluginEvent& event : plugins.take_events()) events.dispatch(event);
    http.run_frame();
    audio.run_frame();
    scheduler.run_frame();
    events.dispatch(FrameEvent{});
    particles.run_frame();
  });
}

bool Engine::key(std::string name, KeyPhase phase) {
  return events.dispatch(KeyEvent{.name = std::move(name), .phase = phase});
}

void Engine::suspend() {
  touch.cancel();
  events.dispatch(SystemEvent{SystemEvent::Type::suspend});
  audio.set_suspended(true);
}

void Engine::resume(Millis time_away) {
  // Before the listeners hear of it, so that they read the right calendar time: after 90 seconds
  // away `wall` is 90 seconds on, while `now` has not moved.
  clock.skip(time_away);
  audio.set_suspended(false);
  events.dispatch(SystemEvent{SystemEvent::Type::resume});
}

DrawList Engine::paint() {
  DrawList list = Painter::record(stage);
  // Taken after the recording, so that a texture made during it goes into this list and not the
  // next.
  list.coming = pictures.take_coming();
  return list;
}

void Engine::show_alert(const Owner& owner, const Alert& alert, std::function<void(AlertAnswer)> on_answer) {
  system.show_alert(alert, [this, asker = owner.lifetime(), on_answer = std::move(on_answer)](AlertAnswer answer) {
    // The answer is dropped if the asker has gone in the meantime. An error in the callback ends
    // inside this run, so the closing event below is still sent.
    if (on_answer && asker.alive()) dispatcher.run("alert", [&] { on_answer(answer); });
    events.dispatch(AlertClosedEvent{});
  });
}

bool Engine::save_picture(const std::string& name, const Node* subject) {
  const Bitmap bitmap = graphics.capture(Painter::record(subject ? *subject : stage));
  // Only a name ending in lower-case ".jpg" gives a JPEG; any other gets PNG data.
  return files.write(name, name.ends_with(".jpg") ? encode_jpeg(bitmap) : encode_png(bitmap));
}

EngineStats Engine::stats() const {
  return {.nodes = nodes.live_count(),
          .timers = static_cast<int>(scheduler.timers().size()),
          .transitions = scheduler.transition_count(),
          .listeners = events.listener_count() + count_touch_listeners(stage),
          .bodies = body_count,
          .channels = audio.playing_count()};
}

void Engine::report_error(std::string_view message, std::string_view where) {
  const UnhandledErrorEvent error{.message = std::string(message),
                                  .stack_trace = fmt::format("in {}, scene \"{}\"", where, scenes.current_name())};
  // A listener that returns true has dealt with the error, and the player sees nothing. Errors
  // raised while this runs are dropped by `Dispatcher::report`, which prevents endless recursion.
  if (events.dispatch(error)) return;
  system.log(fmt::format("Runtime error: {} ({})", error.message, error.stack_trace));
  show_alert(stage, {.title = "Runtime error", .message = error.message, .buttons = {"OK"}});
}

}  // namespace quillbee
