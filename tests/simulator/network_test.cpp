/*
 * Sends the engine's web requests to a server on the same machine and checks what the game is told
 * and what the server received. The fixture gives the server's address to the engine as its
 * services, so that even requests for a maker's host arrive there. Answers are delivered during
 * advance(), and a test therefore asks first, then advances, then looks.
 */
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace quillbee::tests {
namespace {

using testing::ElementsAre;

// Listed before EngineTest among the bases, so that the server is running when its address is
// passed on and outlives the engine.
struct WithServer {
  LoopbackServer server;
};

class NetworkTest : protected WithServer, public EngineTest {
 protected:
  NetworkTest() : EngineTest({.services = server.url()}) {}

  // An answer must not arrive within the call itself, only with the next frame. value() throws if
  // none has come by then.
  HttpResponse fetch(const HttpRequest& request) {
    std::optional<HttpResponse> answer;
    engine().http.get(stage(), request, [&](const HttpResponse& response) { answer = response; });
    EXPECT_FALSE(answer);
    advance();
    return answer.value();
  }
};

TEST_F(NetworkTest, AsksTheStandInServerAndAnswersOnTheNextFrame) {
  server.serve("/list", {.body = "[1]", .headers = {{"X-Kind", "list"}}});

  // Spaces and the two bytes of the ë are escaped, but an escape already present stays as it is.
  // The header with a line break must not become a second header.
  const HttpResponse response = fetch({.url = "https://ads.maker.invalid:8443/list?id=a+b/c==&name=Zoë B%26",
                                       .headers = {{"X-Token", "7"}, {"X-Bad", "1\r\nX-Smuggled: 2"}}});

  EXPECT_TRUE(response.ok());
  EXPECT_EQ(response.body, "[1]");
  EXPECT_EQ(response.headers.at("x-kind"), "list");
  const auto request = server.requests().at(0);
  EXPECT_EQ(request.target, "/list?id=a+b/c==&name=Zo%C3%AB%20B%26");
  EXPECT_EQ(request.headers.at("X-Token"), "7");
  EXPECT_FALSE(request.headers.contains("X-Smuggled"));
  EXPECT_EQ(events().all<simulator::HttpRequested>().at(0).url, server.url(request.target));
}

TEST_F(NetworkTest, FollowsRedirectsAndTellsAStatusFromANetworkError) {
  server.serve("/old", {.status = 302, .headers = {{"Location", "/new"}}});
  server.serve("/new", {.body = "busy", .status = 503});

  const HttpResponse response = fetch({.url = server.url("/old")});

  EXPECT_FALSE(response.network_error);
  EXPECT_EQ(response.status, 503);
  EXPECT_EQ(response.body, "busy");
  // Headers come from the last reply only, not from the redirect on the way.
  EXPECT_FALSE(response.headers.contains("location"));
}

TEST_F(NetworkTest, GivesUpOnWhatIsNoCompleteWebReply) {
  engine().files.write("secret", "text");
  const std::string local_file = "file://" + engine().files.path(document("secret")).string();
  server.serve("/slow", {.delay = 60s});
  server.serve("/large", {.body = std::string(101, 'x')});
  server.serve("/broken", {.body = "half and half", .cut_off = true});
  server.serve("/to_file", {.status = 302, .headers = {{"Location", local_file}}});
  server.serve("/circle", {.status = 302, .headers = {{"Location", "/circle"}}});

  // The limits are just overstepped or far exceeded: 101 bytes against 100, a minute against 50
  // ms. A local file must not be read either directly or through a redirect, and what did arrive
  // of a broken reply is dropped.
  for (const HttpRequest& request : std::vector<HttpRequest>{{.url = server.url("/slow"), .time_limit = 50ms},
                                                             {.url = server.url("/large"), .size_limit = 100},
                                                             {.url = server.url("/broken")},
                                                             {.url = server.url("/to_file")},
                                                             {.url = server.url("/circle")},
                                                             {.url = local_file},
                                                             {.url = "http://127.0.0.1:1/"},
                                                             {.url = ""}}) {
    const HttpResponse response = fetch(request);
    EXPECT_TRUE(response.network_error) << request.url;
    EXPECT_EQ(response.body, "") << request.url;
  }
}

TEST_F(NetworkTest, AnswersInTheOrderOfAskingAndNeverAfterACancel) {
  server.serve("/slow", {.delay = 30ms});
  server.serve("/never", {.delay = 60s});
  std::vector<std::string> answered;
  const auto ask = [&](const Owner& owner, const std::string& path) {
    // The path is copied, as the parameter is gone by the time the answer comes.
    return engine().http.get(owner, {.url = server.url(path)}, [&, path](const auto&) { answered.push_back(path); });
  };
  Group& leaving = stage().add_group();

  // The slow reply is ready after the quick one but was asked for first, so the quick one has to
  // wait for it.
  ask(stage(), "/slow");
  ask(stage(), "/never").cancel();
  ask(leaving, "/never");
  ask(stage(), "/quick");
  // Destroying the owner silences its request just as cancel() does; otherwise the delay of a
  // minute would hold up the answers behind it.
  leaving.destroy();
  advance();

  EXPECT_THAT(answered, ElementsAre("/slow", "/quick"));
}

TEST_F(NetworkTest, AFailedDownloadLeavesNoFile) {
  server.serve("/whole", {.body = "picture"});
  server.serve("/broken", {.body = "picture", .cut_off = true});

  // One download is complete, one breaks off and one is for a path that was not set up; only the
  // first may leave a file.
  for (const std::string name : {"whole", "broken", "absent"}) {
    engine().http.download(stage(), {.url = server.url("/" + name)}, name, {});
  }
  advance();

  EXPECT_THAT(saved_files(), ElementsAre("whole"));
  EXPECT_EQ(engine().files.read(document("whole")), "picture");
}

TEST(SecureNetwork, RefusesACertificateThatNobodyVouchesFor) {
  LoopbackServer server(LoopbackServer::Security::self_signed);
  server.serve("/list", {.body = "[1]"});
  TestDevice device({.services = server.url()});
  std::optional<HttpResponse> answer;

  device.engine().http.get(device.engine().stage, {.url = "https://ads.maker.invalid/list"},
                           [&](const HttpResponse& response) { answer = response; });
  device.advance();

  ASSERT_TRUE(answer);
  EXPECT_THAT(answer->network_error.value_or("none"), testing::HasSubstr("certificate"));
  EXPECT_EQ(answer->body, "");
  // The connection fails before the request is sent, so the server has seen none.
  EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST(NetworkWithoutServices, FindsNoMakersHost) {
  TestDevice device;
  std::optional<std::string> error;
  // Names under .invalid are reserved and do not resolve, so without services this must end in a
  // network error.
  device.engine().http.get(device.engine().stage, {.url = "https://ads.maker.invalid/"},
                           [&](const HttpResponse& response) { error = response.network_error; });
  device.advance();
  EXPECT_TRUE(error);
}

}  // namespace
}  // namespace quillbee::tests
