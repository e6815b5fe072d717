/*
 * Turns the engine's scene callbacks into a loaded flag, a screen log and hooks for the derived
 * scene.
 */
#include "core/game_scene.h"

namespace quillbee::core {

GameScene::GameScene(Group& parent, Context& context, const SceneOptions& options)
    : Object(parent, context), scene_name_(engine().scenes.current_name()), log_screen_(options.log_screen) {
  engine().particles.clean_up();
}

void GameScene::did_show() {
  is_loaded = true;
  if (log_screen_) context().utils.logScreen(scene_name_);
  on_shown();
}

void GameScene::will_hide() {
  is_loaded = false;
  // The hook runs before the clean-up, so particles it starts are cleared as well.
  on_hiding();
  engine().particles.clean_up();
}

}  // namespace quillbee::core
