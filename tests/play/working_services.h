#pragma once

#include "support/loopback_server.h"

namespace quillbee::tests {

// All of the maker's services in working order: house and network ads at both breaks, a banner, the rate dialog,
// the cross-promotion and the privacy notice.
class WorkingServices : public LoopbackServer {
 public:
  WorkingServices();
};

}  // namespace quillbee::tests
