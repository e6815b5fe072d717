/*
 * Replaces one scene by the next in two stages: `change` only records a request, and
 * `carry_out_request` does the work. That destroys the old scene, builds the new one beneath a
 * snapshot of the old and fades the snapshot out.
 */
#include "engine/scene_manager.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/snapshot.h"

namespace quillbee {

SceneManager::SceneManager(Group& stage) : Owner(stage.engine()), layer_(stage.add_group()) {}

bool SceneManager::change(std::string_view name, SceneEffect effect, Millis time) {
  if (!knows(name)) throw std::invalid_argument(fmt::format("unknown scene \"{}\"", name));
  if (changing()) return false;
  engine().dispatcher.run("scene change", [&] {
    request_ = {std::string(name), effect == SceneEffect::cross_fade ? time : Millis{}};
  });
  return true;
}

void SceneManager::carry_out_request() {
  if (!request_) return;
  const Request request = *std::exchange(request_, std::nullopt);
  // Set as soon as the request is cleared, so `changing` stays true without a gap.
  fading_ = true;

  // The old scene is gone before the new one is built, so it is its last picture that fades.
  auto& last_picture = layer_.add<Snapshot>(layer_);
  // Comes before the names change, so the event carries the old scene's name.
  if (current()) announce(SceneEvent::Phase::hiding);
  call_scene(&Scene::will_hide);
  visit_.view.destroy();

  previous_name_ = std::exchange(current_name_, request.name);
  engine().dispatcher.run("scene build", [&] { visit_ = builders_.at(request.name)(layer_); });
  announce(SceneEvent::Phase::built);
  call_scene(&Scene::will_show);

  // The new scene was added above the snapshot and would hide the fade.
  last_picture.to_front();
  animate(last_picture, {.alpha = 0, .time = request.fade_time}, [this, &last_picture] {
    last_picture.destroy();
    // Waits until the new scene is built, so pictures that both scenes use stay loaded.
    engine().pictures.release_unused();
    // Cleared before `did_show`, which may thus ask for the next change.
    fading_ = false;
    call_scene(&Scene::did_show);
    announce(SceneEvent::Phase::shown);
  });
}

void SceneManager::announce(SceneEvent::Phase phase) {
  engine().events.dispatch(SceneEvent{.phase = phase, .name = current_name_});
}

void SceneManager::call_scene(void (Scene::*phase)()) {
  if (Scene* scene = current()) engine().dispatcher.run("scene phase", [&] { (scene->*phase)(); });
}

}  // namespace quillbee
