#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/group.h"

namespace quillbee {

// One visit to one screen. A scene is also a `Group`: its constructor builds it, and the manager destroys
// it right after `will_hide`, so nothing of a visit is left for the next.
class Scene {
 public:
  virtual ~Scene() = default;

  // Built, and about to fade in.
  virtual void will_show() {}
  // The fade has ended.
  virtual void did_show() {}
  // About to be destroyed; the next scene is not yet built.
  virtual void will_hide() {}
  virtual void onBackButtonPressed() {}
};

enum class SceneEffect { none, cross_fade };

class SceneManager : private Owner {
 public:
  // Scenes lie at the bottom of the stage, below all that is put on it later.
  explicit SceneManager(Group& stage);

  // Each visit to `name` builds a `T(parent, context)`. The context must outlive the manager's last frame.
  template <typename T>
  requires std::derived_from<T, Scene> && std::derived_from<T, Group>
  void add(std::string name, auto& context) {
    builders_[std::move(name)] = [&context](Group& parent) {
      T& scene = parent.add<T>(context);
      return Visit{&scene, scene};
    };
  }
  bool knows(std::string_view name) const { return builders_.contains(name); }

  // The change starts as soon as the running dispatch has unwound. It is ignored, with the answer false,
  // while another is under way. An unknown name is an error.
  bool change(std::string_view name, SceneEffect effect, Millis time);
  // From the request to the end of the fade.
  bool changing() const { return request_ || fading_; }

  Scene* current() const { return visit_.view ? visit_.scene : nullptr; }
  Group* current_view() const { return visit_.view.get(); }
  // Empty when there is none. Both are already right while a scene is being built.
  const std::string& current_name() const { return current_name_; }
  const std::string& previous_name() const { return previous_name_; }

 private:
  friend class Engine;
  struct Visit {
    Scene* scene = nullptr;
    Ref<Group> view;
  };
  struct Request {
    std::string name;
    Millis fade_time;
  };

  void carry_out_request();
  void announce(SceneEvent::Phase phase);
  void call_scene(void (Scene::*phase)());

  Group& layer_;
  std::map<std::string, std::function<Visit(Group&)>, std::less<>> builders_;
  std::optional<Request> request_;
  Visit visit_;
  bool fading_ = false;
  std::string current_name_;
  std::string previous_name_;
};

}  // namespace quillbee
