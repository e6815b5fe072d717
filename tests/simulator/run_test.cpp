/*
 * Runs the simulator's whole command line program inside the test process and checks what a user
 * would see of it: exit status, both output streams, files in the documents folder and the pixels
 * of its window. RunTest turns words into an argument list, captures the streams and lets a test
 * set up the engine while the game is being made. WindowTest clears the display settings of the
 * environment, and VirtualDisplay then starts an X server and names it in DISPLAY. A test makes
 * that display before its run, so that the program finds it and it outlives the window.
 */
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

// Ignores every request for a scene, so the program has an application to own and its replies keep
// a null scene.
struct NoScenes : simulator::Application {
  void go_to(const std::string& /*scene*/, std::optional<int> /*patient*/) override {}
};

// The whole program around a game that is only what the test builds.
class RunTest : public testing::Test {
 protected:
  // The words of the test follow the program's name and a documents folder that does not exist
  // yet. The build function is called inside the factory, with the engine ready but the game not
  // yet returned. Output and errors hold the text of the latest run only.
  int run(std::vector<std::string> words, const std::function<void(Engine&, const Options&)>& build = {}) {
    words.insert(words.begin(), {"quillbee", "--documents", folder.path() / "new" / "documents"});
    std::vector<char*> argv;
    // The pointers lead into the strings of words, which must not grow or change from here until
    // the program returns.
    for (std::string& word : words) argv.push_back(word.data());

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status =
        simulator::run(static_cast<int>(argv.size()), argv.data(), [&](Engine& engine, const auto& options) {
          if (build) build(engine, options);
          return std::make_unique<NoScenes>();
        });
    // Taking the text also ends the capture, which must happen before another run in the same test
    // can begin one.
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
            // Only the first equals sign divides name from value, and the value is read as JSON,
            // so the second setting is the string x=y under the name b.
            EXPECT_EQ(Json(options.overrides).dump(), R"([["a",[1,2]],["b","x=y"]])");
            EXPECT_EQ(options.services, "http://127.0.0.1:9");
            EXPECT_EQ(engine.system.info().android_api_level, 21);
            EXPECT_EQ(engine.system.info().locale.language, "de");
            EXPECT_EQ(engine.system.info().locale.country, "AT");
            // The 640 pixels of width are 320 units, 2 pixels to a unit, so the height is 500
            // units. That is 20 more than 480, shared by both ends: the screen goes from -10 to
            // 490. Insets of 40 and 10 pixels are 20 and 5 units, which leaves 10 to 485.
            EXPECT_EQ(engine.screen.safe, (Rect{0, 10, 320, 485}));
            EXPECT_EQ(engine.clock.wall(), 1234s);
            EXPECT_TRUE(engine.files.write("record", "1"));
            // The start event is still to come while the game is being built, so a listener added
            // here hears it as well as the exit.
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
  // The plain words must succeed first, or a refusal below could have another cause than the words
  // added to them.
  ASSERT_EQ(run(good), 0);

  // For example, --target lacks its value, debug lacks an equals sign, word is not JSON, and b=2
  // is a second value where --set takes one.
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
    // The added words come last, so a repeated option such as --script is refused for its second
    // value although the first was good.
    words.insert(words.begin(), good.begin(), good.end());
    expect_refusal(run(words));
  }
  expect_refusal(run({"--headless"}));
  // An exception from building the game must end like a bad option. The pattern allows a line
  // break only at the end, so the one inside the message has to go.
  expect_refusal(run(good, [](Engine&, const Options&) { throw std::runtime_error("no such\ntarget"); }));
}

// An X server of its own, which is the display while it lasts.
class VirtualDisplay {
 public:
  // Must agree with the size in the server's arguments, since screen() and the tests compute pixel
  // positions from it.
  static constexpr int side = 800;

  // Returns once the server has announced its display number, so a program started afterwards can
  // connect at once.
  VirtualDisplay() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
    const std::string announce_to = std::to_string(ends[1]);
    server_ = fork();
    if (server_ == 0) {
      // The child inherits the write end of the pipe, on which the server reports its number when
      // it is ready. The option -fbdir makes it keep its picture in a file in our folder, and
      // -noreset keeps it from resetting when its last client leaves.
      execlp("Xvfb", "Xvfb", "-displayfd", announce_to.c_str(), "-screen", "0", "800x800x24", "-fbdir",
             screen_folder_.path().c_str(), "-noreset", nullptr);
      // Reached only if the server could not be started. A plain exit would run the test program's
      // own exit handlers in the child and flush its buffered output twice.
      _exit(1);
    }
    // While the parent held this end open, the read below would wait forever for a child that
    // ended without a word.
    close(ends[1]);
    std::string name = ":";
    // Reads up to the line break, so an answer of 99 gives the name :99. The end of the pipe stops
    // the loop too.
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    setenv("DISPLAY", name.c_str(), 1);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay() {
    unsetenv("DISPLAY");
    // A failed fork leaves -1 here, and kill would take that as every process it may signal.
    // Waiting afterwards leaves no zombie and lets the server finish before its folder is removed.
    if (server_ > 0 && kill(server_, SIGTERM) == 0) waitpid(server_, nullptr, 0);
  }

  // What the screen shows now, as red, green and blue, from the dump that the server keeps of it. The dump has
  // a header of 25 big-endian numbers, among them its own length and that of a colour table of 12 bytes an
  // entry; then come the pixels, each in 4 bytes: blue, green, red and one unused.
  std::vector<std::array<int, 3>> screen() const {
    const std::string dump = screen_folder_.read("Xvfb_screen0");
    const auto number = [&dump](size_t index) {
      unsigned value = 0;
      // The bytes 0, 0, 1 and 2 make 1 * 256 + 2 = 258. Without the cast, a byte above 127 could
      // become negative and spoil the higher bits.
      for (size_t byte = 0; byte < 4; ++byte)
        value = value << 8U | static_cast<unsigned char>(dump.at(index * 4 + byte));
      return static_cast<size_t>(value);
    };
    // Where the header keeps each length.
    constexpr size_t header_length_field = 0;
    constexpr size_t line_length_field = 12;
    constexpr size_t colour_count_field = 19;
    constexpr size_t colour_size = 12;
    // A header of 160 bytes and 256 colours, for instance, would put the first pixel at 160 + 256
    // * 12 = 3232.
    const size_t start = number(header_length_field) + number(colour_count_field) * colour_size;
    const size_t line_length = number(line_length_field);
    std::vector<std::array<int, 3>> pixels;
    for (size_t y = 0; y < side; ++y) {
      for (size_t x = 0; x < side; ++x) {
        // Lines are stepped by the length in the header, which may include padding, and not by 800
        // * 4. The result has no padding: pixel x, y is at y * 800 + x.
        const size_t at = start + y * line_length + x * 4;
        pixels.push_back({static_cast<unsigned char>(dump.at(at + 2)), static_cast<unsigned char>(dump.at(at + 1)),
                          static_cast<unsigned char>(dump.at(at))});
      }
    }
    return pixels;
  }

 private:
  TemporaryDirectory screen_folder_;
  pid_t server_ = 0;
};

class WindowTest : public RunTest {
 protected:
  // Runs before the body of the test, so a VirtualDisplay made there is the only display that the
  // program can find.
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
      // The call blocks the game's loop until xdotool is done, so the input waits at the server
      // and is heard in later frames. The window's corner is at (800 - 320) / 2 = 240 and (800 -
      // 480) / 2 = 160, which turns 300, 300 into 60, 140.
      EXPECT_EQ(std::system("xdotool mousemove 300 300 mousedown 1 mousemove 340 310 mouseup 1 key Escape"), 0);
    });
    engine.stage.listen<TouchEvent>([&](const TouchEvent& touch) {
      heard.push_back(fmt::format("{} at {:.0f}, {:.0f}", int(touch.phase), touch.position.x, touch.position.y));
    });
    engine.stage.listen<KeyEvent>([&](const KeyEvent& key) {
      // Quitting waits for the release, and returning here keeps the key from being listed twice.
      if (key.phase == KeyPhase::up) return engine.system.request_quit();
      heard.push_back(key.name);
    });
    // Ends the run if the key never arrives; the list of what was heard then fails the test
    // instead of a hang.
    engine.stage.after(30s, [&engine] { engine.system.request_quit(); });
  });

  EXPECT_EQ(status, 0) << errors;
  EXPECT_THAT(heard, ElementsAre("0 at 60, 140", "1 at 100, 150", "2 at 100, 150", "back"));
}

// Pictures, shapes, text, blends, filters, a clip and a mask, off the centre and off the axes.
void draw_sampler(Group& stage) {
  stage.engine().background = {0.2, 0.3, 0.4};
  stage.add_image("images/icon.png", {120, 120}, {.position = Point{70, 70}, .rotation = 15});
  stage.add_image("images/icon.png", {80, 80}, {.position = Point{250, 60}}).scale = {-1, 1};
  Image& tinted = stage.add_image("images/icon.png", {80, 80}, {.position = Point{60, 190}});
  tinted.color = {1, 0.5, 0};
  tinted.effect = Blur{};
  stage.add_image("images/icon.png", {80, 80}, {.position = Point{160, 190}, .alpha = 0.5}).blend = Blend::add;
  stage.add_image("images/icon.png", {80, 80}, {.position = Point{260, 190}}).effect = Monotone{{0, 1, 0.5}};
  stage.add<Rectangle>(Rect{20, 260, 140, 330}, Color{0.9, 0.1, 0.3}, 16).stroke = {.color = colors::white, .width = 5};
  stage.add<Disc>(30, Color{1, 1, 0, 0.6}).position = {200, 300};
  stage.add<Polygon>(std::vector<Point>{{0, 0}, {60, 10}, {20, 50}}, Color{0, 1, 0}).position = {270, 300};
  Group& clipped = stage.add_group({.position = Point{80, 400}, .rotation = -10});
  // Smaller than the image of 160 by 160 inside it, so the tilted edges of the clip cut through
  // the picture.
  clipped.clip = Size{100, 60};
  clipped.add_image("images/icon.png", {160, 160}).blend = Blend::multiply;
  Group& masked = stage.add_group({.position = Point{240, 400}});
  masked.set_mask("images/characters/mouth/c_mouth_2_mask.png");
  masked.add<Rectangle>(Size{200, 200}, colors::white);
  stage.add<Text>("Quillbee", TextStyle{.size = 30}).position = {160, 455};
}

TEST_F(WindowTest, ShowsWhatItDrawsHeadless) {
  const VirtualDisplay display;
  int frames = 0;
  // The largest possible value, so a run that ends before any comparison fails.
  int difference = 255;

  // The window is as large as the screen, in the middle of the display.
  const int status = run({"--screen", "320x480"}, [&](Engine& engine, const Options&) {
    draw_sampler(engine.stage);
    engine.stage.each_frame([&] {
      if (++frames < 10) return;
      const Bitmap expected = engine.graphics.capture(engine.paint());
      const auto shown = display.screen();
      const int left = (VirtualDisplay::side - expected.width) / 2;
      const int top = (VirtualDisplay::side - expected.height) / 2;
      // Starts again in each compared frame, so the result describes the last one only. It is the
      // largest gap in any channel, not a sum, so a single wrong pixel is enough to fail.
      difference = 0;
      for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
          for (size_t channel = 0; channel < 3; ++channel) {
            const int wanted = expected.pixels[(static_cast<size_t>(y) * expected.width + x) * 4 + channel];
            // The display is wider than the picture: for a window of 320 by 480, its pixel 1, 2 is
            // at (2 + 160) * 800 + 1 + 240 = 129841.
            const int seen = shown[static_cast<size_t>(y + top) * VirtualDisplay::side + x + left][channel];
            difference = std::max(difference, std::abs(wanted - seen));
          }
        }
      }
      // The server may not yet have the last frames.
      if (difference <= 2 || frames > 300) engine.system.request_quit();
    });
  });

  EXPECT_EQ(status, 0) << errors;
  EXPECT_LE(difference, 2) << "after " << frames << " frames";
}

}  // namespace
}  // namespace quillbee::tests
