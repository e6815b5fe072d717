#pragma once

namespace quillbee {

class Particles {
 public:
  void run_frame() {}
};

}  // namespace quillbee
