#pragma once

#include <string>

#include "core/object.h"

namespace quillbee::core {

struct SceneOptions {
  bool log_screen = true;  // tells analytics when the scene is shown
};

// One visit to one of the game's screens, and the root of all that it shows. The constructor of the derived
// scene builds it; it starts and ends with no particles.
class GameScene : public Object, public Scene {
 public:
  GameScene(Group& parent, Context& context, const SceneOptions& options = {});

  // From the end of the fade-in until the scene starts to leave. A scene clears it itself when it asks for a
  // change that nothing may follow.
  bool is_loaded = false;

  const std::string& scene_name() const { return scene_name_; }

 protected:
  // The fade-in has ended.
  virtual void on_shown() {}
  // About to be destroyed.
  virtual void on_hiding() {}

 private:
  void did_show() final;
  void will_hide() final;

  std::string scene_name_;
  bool log_screen_;
};

}  // namespace quillbee::core
