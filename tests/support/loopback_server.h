#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"

namespace quillbee::tests {

// A real web server on a free port of this machine, which records what it is asked. Give its `url()` to a
// simulator as `services`. A path without a reply is answered with status 404.
class LoopbackServer {
 public:
  struct Request {
    std::string target;  // the path and the query, byte for byte
    std::string path;
    std::map<std::string, std::string> query;    // decoded
    std::map<std::string, std::string> headers;  // the names as they were sent
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
    Millis delay{};        // in real time; cut short when the server ends
    bool cut_off = false;  // the connection breaks after half of the body
  };

  enum class Security {
    plain,        // HTTP
    self_signed,  // HTTPS with a certificate that nobody vouches for
  };

  explicit LoopbackServer(Security security = Security::plain);
  ~LoopbackServer();

  // Such as "http://127.0.0.1:40123", or "https://..." for a secure one, followed by the path.
  std::string url(const std::string& path = "") const;

  // Sets the reply for a path, in place of any it had; the path "*" stands for all that have none.
  void serve(const std::string& path, Reply reply);
  // The handler runs on a thread of the server.
  void handle(const std::string& path, std::function<Reply(const Request&)> handler);

  // In order of arrival: all, or those for one path.
  std::vector<Request> requests(const std::string& path = "") const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quillbee::tests
