#pragma once

#include "play/player.h"

namespace quillbee::tests {

// Checks the books whenever a scene has been left, and fails the test unless every counted patient has brought
// one star, none has gone but for a door that then opened, and the files say what the game says.
class StarAudit : private Owner {
 public:
  // The player is at the menu, and the star file is sound.
  explicit StarAudit(Player& player);

  // Goes through here because it is the one way to give up a star: by leaving the lift before it has landed.
  void press_back_key();

 private:
  void close_visit(const std::string& next_scene);
  int saved(const std::string& file, const char* key) const;

  Player& player_;
  std::string scene_ = player_.scene();
  int stars_ = saved("coins.dat", "coins");               // on entering the scene
  int patients_ = saved("session.dat", "patient_count");  // on leaving the one before
  int counted_ = 0;
  bool back_key_down_ = false;
};

}  // namespace quillbee::tests
