#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"

namespace quillbee {

struct HttpRequest {
  std::string url;  // bytes that are illegal in a URL are percent-encoded; all else goes out as it is
  std::map<std::string, std::string> headers;
  Millis time_limit = 30s;
  std::size_t size_limit = std::size_t{8} << 20U;
};

struct HttpResponse {
  // Set when no complete reply came: no connection, a bad certificate, a broken transfer, a limit passed.
  std::optional<std::string> network_error;
  int status = 0;
  std::map<std::string, std::string> headers;  // the names in lower case
  std::string body;

  bool ok() const { return !network_error && status == 200; }
};

// The device's HTTP client: GET only, HTTP and HTTPS only (also in redirects), certificates checked.
class Network {
 public:
  struct Finished {
    int id = 0;
    HttpResponse response;
  };

  virtual ~Network() = default;

  virtual void start(int id, const HttpRequest& request) = 0;
  virtual void cancel(int id) = 0;
  // Called once a frame while requests are under way.
  virtual std::vector<Finished> poll() = 0;
};

}  // namespace quillbee
