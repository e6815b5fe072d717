#pragma once

#include <optional>

#include "core/object.h"

namespace quillbee::hub {

// The eagle, flapping and facing left, placed by its centre.
Sprite& add_eagle_sprite(Group& parent);

// The eagle that crosses the reception's sky; its position is the point under the middle of the bird.
class Ambulance : public core::Object {
 public:
  Ambulance(Group& parent, core::Context& core);

  void set_pos(std::optional<double> x, std::optional<double> y = {});
  // Across the whole screen at its present height, the way it faces, with the siren on.
  void drive(Millis time = 3000ms);
};

inline Ambulance& new_ambulance(Group& parent, core::Context& core) { return parent.add<Ambulance>(core); }

}  // namespace quillbee::hub
