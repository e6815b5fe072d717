// Every screen of the game, by the name that scene changes use.
#include <stdexcept>

#include "app/game.h"
#include "engine/engine.h"
#include "hub/menu/menu.h"
#include "hub/reception/scene_reception.h"
#include "hub/scene_lift.h"
#include "hub/scene_locked.h"
#include "wards/scenes.h"

namespace quillbee::app {

// Has to run before the first scene change, and "menu" must stay equal to `first_scene` in the
// start-up.
void Game::add_scenes() {
  SceneManager& scenes = engine().scenes;
  scenes.add<hub::Menu>("menu", hub_);
  scenes.add<hub::SceneReception>("scene_reception", hub_);
  scenes.add<hub::SceneLift>("scene_lift", hub_);
  scenes.add<hub::SceneLocked>("scene_locked", hub_);
  wards::add_scenes(hub_);
}

void Game::go_to(const std::string& scene, std::optional<int> patient) {
  if (patient) {
    // Checked before anything is stored, so a wrong number leaves both the patient and the scene
    // as they were. Without a number, the earlier patient data stays.
    if (!hub::is_patient(*patient)) throw std::invalid_argument("there is no patient " + std::to_string(*patient));
    hub_.patient_data = {.id = *patient};
  }
  core_.change_scene(scene);
}

}  // namespace quillbee::app
