// The events that the engine itself dispatches. Hear them with `Owner::listen`.
#pragma once

#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/geometry.h"

namespace quillbee {

// Once in every frame, after its timers and transitions.
struct FrameEvent {
  static constexpr std::string_view event_name = "frame";
};

enum class TouchPhase { began, moved, ended, cancelled };

// Goes to the nodes under the finger; to the listeners of this event only when no node has handled it.
struct TouchEvent {
  static constexpr std::string_view event_name = "touch";

  TouchPhase phase = TouchPhase::began;
  Point position;  // content coordinates
  Point start;     // where the finger came down
  Millis time{};

  bool began() const { return phase == TouchPhase::began; }
  bool moved() const { return phase == TouchPhase::moved; }
  // Ended or cancelled.
  bool finished() const { return !began() && !moved(); }
  // The same touch, to be sent on in another phase.
  TouchEvent as(TouchPhase other) const { return {other, position, start, time}; }
};

enum class KeyPhase { down, up };

// A listener answers true to consume the key.
struct KeyEvent {
  static constexpr std::string_view event_name = "key";

  std::string name;  // "back", or a lower-case letter
  KeyPhase phase = KeyPhase::down;
};

struct SystemEvent {
  static constexpr std::string_view event_name = "system";

  enum class Type { start, suspend, resume, exit };
  Type type = Type::start;
};

// A callback has thrown. Unless a listener answers true, the engine logs it and shows an alert.
struct UnhandledErrorEvent {
  static constexpr std::string_view event_name = "unhandled_error";

  std::string message;
  std::string stack_trace;  // the kind of callback and the scene it ran in
};

struct SceneEvent {
  static constexpr std::string_view event_name = "scene";

  enum class Phase { built, shown, hiding };
  Phase phase = Phase::built;
  std::string name;
};

// An image, a sound or a data file could not be loaded.
struct ResourceMissingEvent {
  static constexpr std::string_view event_name = "resource_missing";

  std::string file;
};

}  // namespace quillbee
