// Every screen of the game, by the name that scene changes use.
#include "app/game.h"
#include "engine/engine.h"

namespace quillbee::app {

void Game::add_scenes() {}

void Game::go_to(const std::string& scene, std::optional<int> /*patient*/) { core_.change_scene(scene); }

}  // namespace quillbee::app
