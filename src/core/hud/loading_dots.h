#pragma once

#include "core/object.h"

namespace quillbee::core {

// Dots that go round, centred on their position, until they are destroyed.
class LoadingDots : public Object {
 public:
  LoadingDots(Group& parent, Context& context);
};

}  // namespace quillbee::core
