/*
 * Gets pictures, skeleton parts and timer details out of the game by way of the engine's stage,
 * tables and log. The functions don't call one another and share nothing beyond the engine or
 * context they are given. The touch strip is the one part that goes on working after its function
 * has returned, with its settings and its picture count held in its handler.
 */
#include "core/developer/exports.h"

#include <fmt/format.h>

#include "core/context.h"
#include "core/json_values.h"
#include "engine/engine.h"

namespace quillbee::core {

Node& screenshotButton(Engine& engine, ShotMode mode) {
  const Rect screen = engine.screen.visible();
  auto& strip = engine.stage.add<Rectangle>(Rect::at(screen.point_at(anchors::top_left), {screen.width(), 50}));
  strip.alpha = 0.01;
  // The count belongs to this handler, so another strip starts again from shots_android_1.jpg.
  strip.on_touch(strip, [&engine, mode, count = 0](const TouchEvent& touch) mutable {
    if (!touch.began()) return true;
    const std::string file = fmt::format("shots_android_{}.jpg", ++count);
    engine.system.log("taking screenshot: " + file);
    // `screen` and `stage` both hand over the whole stage; `scene` alone narrows the picture to
    // the current view.
    engine.save_picture(file, mode == ShotMode::scene ? engine.scenes.current_view() : &engine.stage);
    return true;
  });
  return strip;
}

bool spine_export_animations(const Context& context, const std::string& skeleton_file,
                             const std::optional<std::string>& output_file, const std::string& prefix) {
  const Utils& utils = context.utils;
  // A file that can't be loaded becomes a null value, which the object test then turns away
  // together with lists and plain values.
  Json skeleton = utils.loadTable(skeleton_file, Directory::resource).value_or(Json());
  if (!skeleton.is_object()) return false;

  Json names = Json::array();
  Json events = Json::array();
  for (const auto& [name, animation] : field(skeleton, "animations").items()) {
    context.engine.system.log("EXPORTING ANIMATION: " + name);
    // With the prefix "anim_", an animation "walk" goes to anim_walk.json, and the list of names
    // to _anim_animation_list.json.
    utils.saveTable(animation, prefix + name + ".json");
    names.push_back(name);
    for (const Json& event : as_list(field(animation, "events"))) {
      // One pair for each event: an animation with two events appears twice, one with an empty
      // list not at all.
      events.push_back(Json::array({name, field(event, "name")}));
    }
  }
  utils.saveTable(names, "_" + prefix + "animation_list.json");
  utils.saveTable(events, "_" + prefix + "animation_events.json");
  // Has to follow the loop, which still reads the animations.
  skeleton.erase("animations");
  if (output_file) utils.saveTable(skeleton, *output_file);
  return true;
}

void print_timers(const Context& context) {
  if (!context.tivoro_settings.debug) return;
  context.engine.system.log("-- TIMERS -----------------------------------");
  context.engine.system.log(fmt::format("timer count: {}", context.engine.scheduler.timers().size()));
}

// Unlike `print_timers`, this logs whatever the debug setting is. Without timers a single rule
// appears.
void list_timers(Engine& engine) {
  const std::string rule(45, '-');
  engine.system.log(rule);
  for (const auto& timer : engine.scheduler.timers()) {
    engine.system.log(fmt::format("period: {:.0f} ms, remaining: {:.0f} ms, firings left: {}, paused: {}",
                                  timer->period.count(), timer->remaining.count(), timer->firings_left, timer->paused));
    engine.system.log(rule);
  }
}

}  // namespace quillbee::core
