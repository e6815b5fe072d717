#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace quillbee::tests {
namespace {

// A server with a fresh key and a certificate for 127.0.0.1 that it signs itself.
std::unique_ptr<httplib::Server> self_signed_server() {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                           EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  if (!key || !certificate) throw std::runtime_error("cannot make a certificate");
  constexpr long one_hour = 3600;
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
  // Valid from an hour before now to an hour after.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -one_hour);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), one_hour);
  X509_set_pubkey(certificate.get(), key.get());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name, which makes the certificate self-signed. Signing comes
  // last because the signature covers all the fields set above.
  X509_set_issuer_name(certificate.get(), name);
  if (X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0) throw std::runtime_error("cannot sign");
  // The server takes references of its own.
  auto server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
  if (!server->is_valid()) throw std::runtime_error("cannot serve with the certificate");
  return server;
}

}  // namespace

struct LoopbackServer::State {
  // Records the request even if nothing handles it. An exact path wins over the handler for *, and
  // with neither the reply is 404.
  Reply reply_to(const Request& request) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    const auto found = handlers.find(handlers.contains(request.path) ? request.path : "*");
    if (found == handlers.end()) return {.status = 404};
    // A copy, so the handler runs without the lock: it may be slow, ask for the requests or
    // replace itself without a deadlock.
    const auto handler = found->second;
    lock.unlock();
    Reply reply = handler(request);
    lock.lock();
    // Waiting releases the lock, so other requests go on meanwhile, and the end of the server cuts
    // the delay short.
    ending_signal.wait_for(lock, reply.delay, [this] { return ending; });
    return reply;
  }

  void answer(const httplib::Request& in, httplib::Response& out) {
    const Reply reply = reply_to({.target = in.target,
                                  .path = in.path,
                                  .query = {in.params.begin(), in.params.end()},
                                  .headers = {in.headers.begin(), in.headers.end()}});
    out.status = reply.status;
    if (reply.cut_off) {
      // Announces the full length but sends half, 5 of 10 bytes for instance, and then gives up,
      // so the client sees a broken transfer.
      out.set_content_provider(reply.body.size(), "text/plain", [body = reply.body](size_t, size_t, auto& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
      });
    } else {
      out.body = reply.body;
    }
    for (const auto& [name, value] : reply.headers) out.set_header(name, value);
  }

  std::mutex mutex;
  std::condition_variable ending_signal;
  bool ending = false;
  std::map<std::string, std::function<Reply(const Request&)>> handlers;
  std::vector<Request> requests;
  std::unique_ptr<httplib::Server> server;
  std::string scheme;
  int port = 0;
  std::thread thread;
};

LoopbackServer::LoopbackServer(Security security) : state_(std::make_unique<State>()) {
  const bool secure = security == Security::self_signed;
  state_->server = secure ? self_signed_server() : std::make_unique<httplib::Server>();
  state_->scheme = secure ? "https" : "http";
  httplib::Server& server = *state_->server;
  server.Get(".*", [this](const httplib::Request& in, httplib::Response& out) { state_->answer(in, out); });
  server.set_keep_alive_max_count(1);  // an idle connection would hold up the server's end
  server.set_tcp_nodelay(true);
  // By default two servers may share a port, and then tests that run side by side get each other's requests.
  // A game also sends more requests at once than the default queue of connections holds.
  int socket = 0;
  // Replaces the library's own socket options and keeps the socket, on which the second listen
  // below enlarges the queue.
  server.set_socket_options([&socket](int opened) { socket = opened; });
  state_->port = server.bind_to_any_port("127.0.0.1");
  if (state_->port < 0 || listen(socket, SOMAXCONN) != 0) throw std::runtime_error("cannot listen on 127.0.0.1");

  // The constructor waits until the server runs, so that a stop soon afterwards finds a running
  // server to end.
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // Setting the flag under the lock means that a reply about to wait cannot miss the signal.
    const std::scoped_lock lock(state_->mutex);
    state_->ending = true;
  }
  state_->ending_signal.notify_all();
  state_->server->stop();
  state_->thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
  return state_->scheme + "://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
  handle(path, [reply = std::move(reply)](const Request& /*request*/) { return reply; });
}

void LoopbackServer::handle(const std::string& path, std::function<Reply(const Request&)> handler) {
  const std::scoped_lock lock(state_->mutex);
  // Replaces an earlier handler for the same path.
  state_->handlers[path] = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests(const std::string& path) const {
  const std::scoped_lock lock(state_->mutex);
  // Works on a copy, so the record stays complete; an empty path selects every request.
  std::vector<Request> found = state_->requests;
  if (!path.empty()) std::erase_if(found, [&](const Request& request) { return request.path != path; });
  return found;
}

}  // namespace quillbee::tests
