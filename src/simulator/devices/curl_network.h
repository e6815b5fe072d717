#pragma once

#include <memory>
#include <string>

#include "engine/device/network.h"

namespace quillbee::simulator {

class EventLog;

struct NetworkOptions {
  std::string services;  // the scheme, host and port that stand in for hosts ending in ".invalid"
  bool wait = false;     // a poll waits for all requests, so that each takes one frame on a virtual clock
};

std::unique_ptr<Network> make_curl_network(NetworkOptions options, EventLog& events);

}  // namespace quillbee::simulator
