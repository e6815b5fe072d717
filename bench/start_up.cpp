/*
 * Times launches of the game, each in a process of its own. In the parent, measure_start_up picks
 * the shader cache settings, and launch starts this program again through run_launch and reads the
 * times from its last line. In the child, report_launch runs time_launch and prints that line. The
 * two sides share nothing but the environment, the exit status and this output, so to_line and
 * from_line must agree on their keys.
 */
#include "bench/start_up.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "bench/metered_player.h"
#include "simulator/frame_pacer.h"
#include "support/temporary_directory.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX declares it nowhere

namespace quillbee::bench {
namespace {

using std::chrono::steady_clock;

constexpr Millis longest_wait_for_the_menu = 60s;

struct LaunchTimes {
  Millis to_menu;
  Millis after_delay;
};

// One line of JSON.
std::string to_line(const LaunchTimes& times) {
  return Json{{"to_menu_ms", times.to_menu.count()}, {"after_delay_ms", times.after_delay.count()}}.dump();
}
// A missing key or a value of the wrong type throws a Json::exception, which launch turns into an
// error that quotes the line.
LaunchTimes from_line(const std::string& line) {
  const Json json = Json::parse(line);
  return {Millis{json.at("to_menu_ms").get<double>()}, Millis{json.at("after_delay_ms").get<double>()}};
}

// The delay is over when the frame in which the game starts its first scene begins.
LaunchTimes time_launch() {
  // Taken before the device is made, so that making it counts as part of the launch.
  const auto launched = steady_clock::now();
  tests::GameDevice device({}, unheard_mixer());
  std::optional<steady_clock::time_point> delay_over;
  simulator::FramePacer pacer(device.engine().clock, [&] {
    const auto frame_began = steady_clock::now();
    device.advance();
    // Set once, to the time before advance ran, so that the work of starting the first scene falls
    // into after_delay.
    if (!delay_over && device.engine().clock.reached(app::Game::start_delay)) delay_over = frame_began;
  });
  while (steady_clock::now() - launched < longest_wait_for_the_menu) {
    if (pacer.turn() == 0) continue;
    device.graphics().draw_off_screen(device.paint());  // as a window shows the last frame of each turn
    if (device.scene().empty()) continue;
    if (!delay_over) throw std::logic_error("the game has started before its delay was over");
    if (device.scene() != "menu") throw std::logic_error("the first scene is " + device.scene() + ", not the menu");
    // The frame was drawn before its scene was looked at, so both times include the drawing.
    const auto drawn = steady_clock::now();
    return {.to_menu = drawn - launched, .after_delay = drawn - *delay_over};
  }
  throw std::runtime_error("the menu has not come within a minute");
}

// The variables that are given no value are removed.
using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Leaves out each inherited variable that the changes name, then adds those that have a value.
// Whole names are compared. Without the first step a child would get two entries for
// MESA_SHADER_CACHE_DISABLE, which main has already set in this process.
std::vector<std::string> changed_environment(const Environment& changes) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view entry = *variable;
    const std::string_view name = entry.substr(0, entry.find('='));
    if (std::ranges::count(changes, name, [](const auto& change) { return std::string_view(change.first); }) == 0)
      variables.emplace_back(entry);
  }
  for (const auto& [name, value] : changes) {
    if (value) variables.push_back(name + "=" + *value);
  }
  return variables;
}

// Runs this program again with `launch_argument`, and answers the last line that it has printed. The lines before
// it, which tell of what went wrong, go to standard error.
std::string run_launch(const Environment& changes) {
  std::vector<std::string> variables = changed_environment(changes);
  // These pointers lead into the strings of variables, which must stay unchanged until the child
  // has been spawned. The null at the end marks where the list stops.
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  std::string program = std::filesystem::read_symlink("/proc/self/exe");
  std::string argument(launch_argument);
  std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};

  std::array<int, 2> pipe{};
  // Both ends close by themselves when the child starts the program; the copy that becomes its
  // standard output does not inherit the flag and stays open.
  if (pipe2(pipe.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  pid_t child = 0;
  const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this end open, read would never answer 0 and the loop below would not
  // end.
  close(pipe[1]);
  std::string output;
  std::array<char, 4096> buffer{};
  // Reads to the end before waiting for the child: one that had filled the pipe would block, and
  // waitpid with it. A read that a signal interrupts is tried again.
  for (ssize_t size = 0; failure == 0 && (size = read(pipe[0], buffer.data(), buffer.size())) != 0;) {
    if (size > 0) output.append(buffer.data(), size);
    if (size < 0 && errno != EINTR) break;
  }
  close(pipe[0]);
  if (failure != 0) throw std::system_error(failure, std::generic_category(), "cannot start " + program);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }

  if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) {
    std::fwrite(output.data(), 1, output.size(), stderr);
    throw std::runtime_error(WIFEXITED(status) ? fmt::format("a launch has failed with status {}", WEXITSTATUS(status))
                                               : fmt::format("a launch has died of signal {}", WTERMSIG(status)));
  }
  while (output.ends_with('\n')) output.pop_back();
  // For "warning\n{}" this is 8: the first eight characters go to standard error, and "{}" is the
  // answer.
  const std::size_t last_line = output.rfind('\n') + 1;  // 0 when there is only one
  std::fwrite(output.data(), 1, last_line, stderr);
  return output.substr(last_line);
}

LaunchTimes launch(const Environment& changes) {
  const std::string line = run_launch(changes);
  try {
    return from_line(line);
  } catch (const Json::exception&) {
    throw std::runtime_error(fmt::format("a launch has reported \"{}\" instead of its times", line));
  }
}

std::size_t files_below(const std::filesystem::path& folder) {
  return std::ranges::count_if(std::filesystem::recursive_directory_iterator(folder),
                               [](const auto& entry) { return entry.is_regular_file(); });
}

}  // namespace

StartUp measure_start_up() {
  const LaunchTimes cold = launch({{"MESA_SHADER_CACHE_DISABLE", "true"}, {"MESA_SHADER_CACHE_DIR", {}}});
  const tests::TemporaryDirectory cache;
  const Environment cached = {{"MESA_SHADER_CACHE_DISABLE", "false"}, {"MESA_SHADER_CACHE_DIR", cache.path()}};
  launch(cached);
  // With an empty cache the next launch would be one more cold one, reported as warm.
  if (files_below(cache.path()) == 0) {
    throw std::runtime_error("the launch that was to fill the shader cache has left it empty");
  }
  const LaunchTimes warm = launch(cached);
  return {.cold = cold.to_menu, .warm = warm.to_menu, .after_delay = cold.after_delay};
}

void report_launch() {
  const LaunchTimes times = time_launch();
  // The player's device has told of each swallowed error and missing resource.
  if (testing::Test::HasFailure()) throw std::runtime_error("the game did not run cleanly");
  // Must be the last thing printed, since the parent parses only the last line. A failure above
  // throws before it, and the parent then sees the exit status instead.
  fmt::print("{}\n", to_line(times));
  std::fflush(stdout);
}

}  // namespace quillbee::bench
