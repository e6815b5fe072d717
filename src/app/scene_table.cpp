// Every screen of the game, by the name that scene changes use.
#include <stdexcept>

#include "app/game.h"
#include "engine/engine.h"

namespace quillbee::app {

void Game::add_scenes() {}

void Game::go_to(const std::string& scene, std::optional<int> patient) {
  if (patient) {
    if (!hub::is_patient(*patient)) throw std::invalid_argument("there is no patient " + std::to_string(*patient));
    hub_.patient_data = {.id = *patient};
  }
  core_.change_scene(scene);
}

}  // namespace quillbee::app
