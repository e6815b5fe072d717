#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/device/network.h"
#include "engine/owner.h"

namespace quillbee {

// Web requests. None blocks a frame; an answer comes on a later frame, and never after the request was
// cancelled or its owner has gone.
class Http {
 public:
  using Reply = std::function<void(const HttpResponse&)>;

  Http(Engine& engine, Network& network) : engine_(engine), network_(network) {}

  Handle get(const Owner& owner, const HttpRequest& request, Reply on_reply);

  // Writes the body to a file of the documents directory, only after a complete reply with status 200 that
  // `accept` (if given) passes; otherwise the file stays as it was. `on_done` is told whether it was written.
  Handle download(const Owner& owner, const HttpRequest& request, std::string file,
                  std::function<void(bool saved, const HttpResponse&)> on_done,
                  std::function<bool(const HttpResponse&)> accept = {});

  void run_frame();

 private:
  struct Request : Task {
    Reply on_reply;
  };

  Engine& engine_;
  Network& network_;
  std::map<int, std::shared_ptr<Request>> under_way_;
  int last_id_ = 0;
};

}  // namespace quillbee
