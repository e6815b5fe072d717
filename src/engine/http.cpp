/*
 * Starts web requests under increasing ids and hands finished ones to their callbacks from
 * `run_frame`. The map shares each `Request` with the returned `Handle`, so ending the task is
 * enough: the next frame cancels its transfer. `download` is a `get` whose reply handler also
 * writes the file.
 */
#include "engine/http.h"

#include "engine/engine.h"

namespace quillbee {

Handle Http::get(const Owner& owner, const HttpRequest& request, Reply on_reply) {
  const auto& task = under_way_[++last_id_] = std::make_shared<Request>();
  task->owner = owner.lifetime();
  task->on_reply = std::move(on_reply);
  network_.start(last_id_, request);
  return Handle(task);
}

Handle Http::download(const Owner& owner, const HttpRequest& request, std::string file,
                      std::function<void(bool, const HttpResponse&)> on_done,
                      std::function<bool(const HttpResponse&)> accept) {
  return get(owner, request,
             [this, file = std::move(file), on_done = std::move(on_done),
              accept = std::move(accept)](const HttpResponse& response) {
               // The checks run left to right, so `accept` sees only good responses and nothing is
               // written unless it agrees.
               const bool saved =
                   response.ok() && (!accept || accept(response)) && engine_.files.write(file, response.body);
               if (on_done) on_done(saved, response);
             });
}

void Http::run_frame() {
  std::erase_if(under_way_, [this](const auto& entry) {
    if (entry.second->active()) return false;
    network_.cancel(entry.first);
    return true;
  });
  if (under_way_.empty()) return;

  for (const Network::Finished& finished : network_.poll()) {
    // Extracted before the callback, which may start requests and so change the map.
    const auto entry = under_way_.extract(finished.id);
    // Checked again, as an earlier reply in this same loop may have cancelled it.
    if (!entry || !entry.mapped()->active()) continue;
    Request& request = *entry.mapped();
    request.ended = true;
    if (request.on_reply) engine_.dispatcher.run("request", [&] { request.on_reply(finished.response); });
  }
}

}  // namespace quillbee
