#include "simulator/devices/curl_network.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "simulator/c_handle.h"
#include "simulator/event_log.h"

namespace quillbee::simulator {
namespace {

constexpr long most_redirects = 8;
constexpr const char* protocols = "http,https";

// The byte is taken as unsigned because std::tolower is undefined for negative values.
std::string lower_case(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Escapes what may not stand in a URL: "a b" becomes "a%20b". A percent sign passes unchanged, so
// existing escapes are not escaped twice.
std::string with_legal_bytes(std::string_view url) {
  std::string legal;
  for (const unsigned char byte : url) {
    if (byte <= ' ' || byte > '~' || std::string_view("\"<>\\^`{|}").find(byte) != std::string_view::npos) {
      legal += fmt::format("%{:02X}", byte);
    } else {
      legal += static_cast<char>(byte);
    }
  }
  return legal;
}

// Empty for what is no URL.
std::string host_of(const std::string& url) {
  const CHandle<CURLU, curl_url_cleanup> parsed(curl_url());
  char* host = nullptr;
  // With no flags, an address without a scheme is refused instead of being guessed at.
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
  // libcurl allocates the host, so the handle frees it once the lower-case copy is made.
  return lower_case(CHandle<char, curl_free>(host).get());
}

bool is_placeholder(const std::string& url) { return host_of(url).ends_with(".invalid"); }

bool is_loopback(const std::string& host) {
  return host == "localhost" || host == "[::1]" ||
         (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}

// All that follows the host and the port.
std::string path_and_query(const std::string& url) {
  // Starts behind the "//", or the slashes of the scheme would be taken for the path.
  const size_t start = url.find_first_of("/?#", url.find("//") + 2);
  return start == std::string::npos ? "" : url.substr(start);
}

// One request, from its start to its answer.
class Transfer {
 public:
  Transfer(CURLM* multi, const std::string& url, const HttpRequest& request)
      : multi_(multi), size_limit_(request.size_limit) {
    for (const auto& [name, value] : request.headers) {
      const std::string line = fmt::format("{}: {}", name, value);
      if (line.find_first_of("\r\n") != std::string::npos) continue;  // it would smuggle in another header
      // The append takes over the old list and returns its head. Without the release, the reset
      // would free a list that is still in use.
      headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_HTTPHEADER, headers_.get());
    set(CURLOPT_PROTOCOLS_STR, protocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, most_redirects);
    set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.time_limit.count())));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // giving up does not wait for a slow name server
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    // An empty proxy also overrides the proxy variables of the environment, so local servers are
    // reached directly.
    if (is_loopback(host_of(url))) set(CURLOPT_PROXY, "");
    curl_multi_add_handle(multi_, easy_.get());
  }
  // libcurl holds a pointer to this object for the body, so it must not be copied or moved.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

  const CURL* handle() const { return easy_.get(); }

  // Call it once, and before the transfer is destroyed: it moves the body out, and the headers are
  // still in the easy handle.
  HttpResponse finish(CURLcode result) {
    // The only write error that receive reports is a body over the limit.
    if (result == CURLE_WRITE_ERROR) return {.network_error = "The reply is too large"};
    if (result != CURLE_OK) return {.network_error = curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status), .body = std::move(body_)};
    // After redirects, only the headers of the final reply count.
    constexpr int last_request = -1;
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(easy_.get(), CURLH_HEADER, last_request, header));) {
      // Names are in lower case, and the last header of a name wins.
      response.headers[lower_case(header->name)] = header->value;
    }
    return response;
  }

 private:
  // The library's function is variadic and reads the value by its exact type, so whole numbers
  // have to be passed as long.
  void set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

  static size_t receive(char* data, size_t /*one*/, size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // A body of exactly the limit is accepted. With a limit of 1000 and 900 bytes held, a piece of
    // 101 ends the transfer.
    if (transfer.body_.size() + count > transfer.size_limit_) return CURL_WRITEFUNC_ERROR;
    transfer.body_.append(data, count);
    return count;
  }

  CURLM* multi_;
  size_t size_limit_;
  std::string body_;
  CHandle<curl_slist, curl_slist_free_all> headers_;
  // Declared after the headers so that it is destroyed first, while the list it points to still
  // exists.
  CHandle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

class CurlNetwork : public Network {
 public:
  CurlNetwork(NetworkOptions options, EventLog& events) : options_(std::move(options)), events_(events) {}

  void start(int id, const HttpRequest& request) override {
    std::string url = with_legal_bytes(request.url);
    if (!options_.services.empty() && is_placeholder(url)) url = options_.services + path_and_query(url);
    events_.add(HttpRequested{url});

    if (is_placeholder(url)) {  // no name server knows such a host, so none is asked
      // The failure waits for the next poll like any other answer, so the caller never gets it
      // from within start.
      finished_[id] = {.network_error = curl_easy_strerror(CURLE_COULDNT_RESOLVE_HOST)};
      return;
    }
    if (!multi_) multi_.reset(curl_multi_init());
    transfers_.try_emplace(id, multi_.get(), url, request);
  }

  void cancel(int id) override {
    // A request is in one of the two maps, depending on whether it has finished; an unknown id
    // changes nothing.
    transfers_.erase(id);
    finished_.erase(id);
  }

  std::vector<Finished> poll() override {
    make_progress();
    // This ends because each transfer has a time limit. The nap is cut short as soon as a
    // connection has something to do.
    while (options_.wait && !transfers_.empty()) {
      constexpr int longest_nap_ms = 100;
      curl_multi_poll(multi_.get(), nullptr, 0, longest_nap_ms, nullptr);
      make_progress();
    }
    std::vector<Finished> answers;
    for (auto& [id, response] : std::exchange(finished_, {})) answers.push_back({id, std::move(response)});
    return answers;
  }

 private:
  void make_progress() {
    // Also guards the multi handle, which is null until the first transfer.
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count)) {
      const auto entry =
          std::ranges::find(transfers_, done->easy_handle, [](const auto& each) { return each.second.handle(); });
      // The result is read before the erase, because removing the handle invalidates the message.
      finished_[entry->first] = entry->second.finish(done->data.result);
      transfers_.erase(entry);
    }
  }

  NetworkOptions options_;
  EventLog& events_;
  // Declared before the transfers, so that it outlives them: each one removes itself from it when
  // destroyed.
  CHandle<CURLM, curl_multi_cleanup> multi_;
  std::map<int, Transfer> transfers_;
  std::map<int, HttpResponse> finished_;  // in the order of asking, whichever server was quicker
};

}  // namespace

std::unique_ptr<Network> make_curl_network(NetworkOptions options, EventLog& events) {
  return std::make_unique<CurlNetwork>(std::move(options), events);
}

}  // namespace quillbee::simulator
