#include "simulator/run.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "support/engine_test.h"

namespace quillbee::tests {
namespace {

using simulator::Options;
using testing::ElementsAre;
using testing::MatchesRegex;

struct NoScenes : simulator::Application {
  void go_to(const std::string& /*scene*/, std::optional<int> /*patient*/) override {}
};

// The whole program around a game that is only what the test builds.
class RunTest : public testing::Test {
 protected:
  int run(std::vector<std::string> words, const std::function<void(Engine&, const Options&)>& build = {}) {
    words.insert(words.begin(), {"quillbee", "--documents", folder.path() / "new" / "documents"});
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status =
        simulator::run(static_cast<int>(argv.size()), argv.data(), [&](Engine& engine, const auto& options) {
          if (build) build(engine, options);
          return std::make_unique<NoScenes>();
        });
    output = testing::internal::GetCapturedStdout();
    errors = testing::internal::GetCapturedStderr();
    return status;
  }

  TemporaryDirectory folder;
  std::string output;
  std::string errors;
};

TEST_F(RunTest, DescribesTheDeviceAndRunsTheScriptFromStartToExit) {
  folder.write("script", R"({"do":"advance","ms":100})");
  std::vector<SystemEvent::Type> lifecycle;

  const int status =
      run({"--headless",
           "--script",
           folder.path() / "script",
           "--target",
           "play",
           "--debug",
           "--set",
           "a=[1,2]",
           "--set",
           R"(b="x=y")",
           "--platform",
           "android",
           "--api-level",
           "21",
           "--screen",
           "640x1000",
           "--safe-area",
           "40,10",
           "--locale",
           "de_AT",
           "--services",
           "http://127.0.0.1:9/",
           "--clock",
           "1234"},
          [&](Engine& engine, const Options& options) {
            EXPECT_EQ(options.target, "play");
            EXPECT_TRUE(options.debug);
            EXPECT_EQ(Json(options.overrides).dump(), R"([["a",[1,2]],["b","x=y"]])");
            EXPECT_EQ(options.services, "http://127.0.0.1:9");
            EXPECT_EQ(engine.system.info().android_api_level, 21);
            EXPECT_EQ(engine.system.info().locale.language, "de");
            EXPECT_EQ(engine.system.info().locale.country, "AT");
            EXPECT_EQ(engine.screen.safe, (Rect{0, 10, 320, 485}));
            EXPECT_EQ(engine.clock.wall(), 1234s);
            EXPECT_TRUE(engine.files.write("record", "1"));
            engine.stage.listen<SystemEvent>([&](const SystemEvent& event) { lifecycle.push_back(event.type); });
          });

  EXPECT_EQ(status, 0) << errors;
  EXPECT_EQ(output, "{\"ms\":100,\"ok\":true,\"scene\":null}\n");
  EXPECT_THAT(lifecycle, ElementsAre(SystemEvent::Type::start, SystemEvent::Type::exit));
  EXPECT_TRUE(folder.has("new/documents/record"));
}

TEST_F(RunTest, ABadOptionIsOneLineAndStatusTwo) {
  const auto expect_refusal = [&](int status) {
    EXPECT_EQ(status, 2);
    EXPECT_THAT(errors, MatchesRegex("quillbee: [^\n]+\n"));
    EXPECT_EQ(output, "");
  };
  const std::vector<std::string> good{"--headless", "--script", "/dev/null"};
  ASSERT_EQ(run(good), 0);

  for (auto words : std::vector<std::vector<std::string>>{{"--wings"},
                                                          {"stray"},
                                                          {"--target"},
                                                          {"--set", "debug"},
                                                          {"--set", "name=word"},
                                                          {"--set", "a=1", "b=2"},
                                                          {"--platform", "toaster"},
                                                          {"--api-level", "0"},
                                                          {"--screen", "720"},
                                                          {"--screen", "0x0"},
                                                          {"--safe-area", "-1,0"},
                                                          {"--safe-area", "800,800"},
                                                          {"--locale", "de DE"},
                                                          {"--documents", "/dev/null/documents"},
                                                          {"--services", "ftp://host"},
                                                          {"--clock", "noon"},
                                                          {"--script", "/no/such/file"}}) {
    SCOPED_TRACE(words.back());
    words.insert(words.begin(), good.begin(), good.end());
    expect_refusal(run(words));
  }
  expect_refusal(run({"--headless"}));
  expect_refusal(run(good, [](Engine&, const Options&) { throw std::runtime_error("no such\ntarget"); }));
}

// An X server of its own, which is the display while it lasts.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
    const std::string announce_to = std::to_string(ends[1]);
    server_ = fork();
    if (server_ == 0) {
      execlp("Xvfb", "Xvfb", "-displayfd", announce_to.c_str(), "-screen", "0", "800x800x24", "-noreset", nullptr);
      _exit(1);
    }
    close(ends[1]);
    std::string name = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    setenv("DISPLAY", name.c_str(), 1);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay() {
    unsetenv("DISPLAY");
    if (server_ > 0 && kill(server_, SIGTERM) == 0) waitpid(server_, nullptr, 0);
  }

 private:
  pid_t server_ = 0;
};

class WindowTest : public RunTest {
 protected:
  WindowTest() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
};

TEST_F(WindowTest, WithoutADisplayItSaysSoInOneLine) {
  EXPECT_EQ(run({}), 1);
  EXPECT_THAT(errors, MatchesRegex("quillbee: there is no display[^\n]+\n"));
}

TEST_F(WindowTest, TheMouseIsTheFingerAndEscapeTheBackKey) {
  const VirtualDisplay display;
  std::vector<std::string> heard;

  // The window is 320 by 480 pixels, in the middle of the display.
  const int status = run({"--screen", "320x480", "--platform", "android"}, [&](Engine& engine, const Options&) {
    engine.stage.after(100ms, [] {
      EXPECT_EQ(std::system("xdotool mousemove 300 300 mousedown 1 mousemove 340 310 mouseup 1 key Escape"), 0);
    });
    engine.stage.listen<TouchEvent>([&](const TouchEvent& touch) {
      heard.push_back(fmt::format("{} at {:.0f}, {:.0f}", int(touch.phase), touch.position.x, touch.position.y));
    });
    engine.stage.listen<KeyEvent>([&](const KeyEvent& key) {
      if (key.phase == KeyPhase::up) return engine.system.request_quit();
      heard.push_back(key.name);
    });
    engine.stage.after(30s, [&engine] { engine.system.request_quit(); });
  });

  EXPECT_EQ(status, 0) << errors;
  EXPECT_THAT(heard, ElementsAre("0 at 60, 140", "1 at 100, 150", "2 at 100, 150", "back"));
}

}  // namespace
}  // namespace quillbee::tests
