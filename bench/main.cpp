// Measures the game in play, at 720x1408, and prints each figure beside its goal. bench/run tells how to call it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "bench/long_day.h"
#include "bench/scenes.h"
#include "bench/start_up.h"

namespace quillbee::bench {
namespace {

constexpr double least_logic_speed = 300;
constexpr double most_quads_a_frame = 6;  // in the 99th percentile
constexpr double most_quads_the_slowest_frame = 10;
constexpr Millis longest_building = 100ms;
constexpr Millis longest_cold_launch = 2000ms;
constexpr Millis longest_warm_launch = 1000ms;
constexpr Millis longest_after_delay = 200ms;
constexpr double most_texture_megabytes = 64;
// From run to run the game's heap and its textures differ by less than a tenth of a per cent, and from one hundred
// visits to the next by less than one per cent, over thousands of patients. A leak of 100 bytes a visit exceeds this.
constexpr double most_growth_percent = 2;
// Includes what the libraries cache. That of the text keeps the glyphs of every scale that a text was drawn at, a
// few kB more on each visit.
constexpr double most_resident_growth_percent = 5;

double megabytes(std::size_t bytes) { return static_cast<double>(bytes) / 1e6; }

class Report {
 public:
  void add_start_up(const StartUp& start_up) {
    add_time("Launch to first menu frame, shader cache off", start_up.cold, longest_cold_launch);
    add_time("Launch to first menu frame, shader cache on", start_up.warm, longest_warm_launch);
    add_time("First menu frame after the delay", start_up.after_delay, longest_after_delay);
    fmt::print("\n");
  }

  void add_scene(const std::string& name, const SceneFigures& scene) {
    if (!std::exchange(has_scenes_, true)) add_scene_heading();
    const double quads = scene.slow_frame / scene.quad;
    const double slowest_quads = scene.slowest_frame / scene.quad;
    const double textures = megabytes(scene.texture_memory);
    fmt::print("{:20}{:8.0f} {:7}{:7.1f} {:7}{:7.1f} {:7}{:7.0f} {:7}{:7.1f} {:7}|{:8.1f}{:8.1f}{:8.1f}{:8.1f}\n", name,
               scene.logic_speed, verdict(scene.logic_speed >= least_logic_speed), quads,
               verdict(quads <= most_quads_a_frame), slowest_quads,
               verdict(slowest_quads <= most_quads_the_slowest_frame), scene.building.count(),
               verdict(scene.building <= longest_building), textures, verdict(textures <= most_texture_megabytes),
               scene.quad.count(), scene.median_frame.count(), scene.slow_frame.count(), scene.slowest_frame.count());
  }

  void add_long_day(const LongDay& day) {
    fmt::print("\nAt the reception: the most of visits {} to {}, beside that of visits {} to {}\n",
               LongDay::patients - LongDay::visits_compared + 1, LongDay::patients,
               LongDay::settled_patients - LongDay::visits_compared + 1, LongDay::settled_patients);
    add_count("nodes", day.settled.nodes, day.late.nodes);
    add_count("timers", day.settled.timers, day.late.timers);
    add_count("listeners", day.settled.listeners, day.late.listeners);
    add_growth("heap of C++ code", day.settled.heap, day.late.heap, most_growth_percent);
    add_growth("textures", day.settled.texture_memory, day.late.texture_memory, most_growth_percent);
    add_growth("resident memory", day.settled.resident_memory, day.late.resident_memory, most_resident_growth_percent);
  }

  int goals_missed() const { return goals_missed_; }

 private:
  static void add_scene_heading() {
    constexpr auto row = "{:20}{:>15} {:>14} {:>14} {:>14} {:>14} | {}\n";
    fmt::print(row, "", "Logic", "99th % frame", "Slowest frame", "Building", "Textures", "Milliseconds of");
    fmt::print(row, "", "x real time", "x one quad", "x one quad", "ms", "MB", "   quad  median  99th % slowest");
    const auto at_most = [](double goal) { return fmt::format("at most {}", goal); };
    fmt::print(row, "Goal", fmt::format("at least {}", least_logic_speed), at_most(most_quads_a_frame),
               at_most(most_quads_the_slowest_frame), at_most(longest_building.count()),
               at_most(most_texture_megabytes), "");
  }

  void add_time(std::string_view what, Millis time, Millis goal) {
    fmt::print("{}: {:.0f} ms (goal: at most {:.0f})  {}\n", what, time.count(), goal.count(), verdict(time <= goal));
  }

  void add_count(std::string_view what, int settled, int late) {
    fmt::print("  {}: {} (goal: at most {})  {}\n", what, late, settled, verdict(late <= settled));
  }

  void add_growth(std::string_view what, std::size_t settled, std::size_t late, double goal_percent) {
    const double growth = (static_cast<double>(late) / static_cast<double>(settled) - 1) * 100;
    fmt::print("  {}: {:.3f} MB, {:+.2f} % from {:.3f} MB (goal: at most {:+} %)  {}\n", what, megabytes(late), growth,
               megabytes(settled), goal_percent, verdict(growth <= goal_percent));
  }

  std::string_view verdict(bool met) {
    goals_missed_ += met ? 0 : 1;
    return met ? "ok" : "MISSED";
  }

  int goals_missed_ = 0;
  bool has_scenes_ = false;
};

struct Measurement {
  std::string name;
  std::function<void(Report&)> take;
};

std::vector<Measurement> measurements() {
  std::vector<Measurement> all{{"start_up", [](Report& report) { report.add_start_up(measure_start_up()); }}};
  for (const tests::Route& route : tests::routes()) {
    all.push_back({route.scene, [route](Report& report) { report.add_scene(route.scene, measure_scene(route)); }});
  }
  all.push_back({"long_day", [](Report& report) { report.add_long_day(measure_long_day()); }});
  return all;
}

// No names stand for all.
bool meets_goals(const std::set<std::string>& names) {
  const std::vector<Measurement> all = measurements();
  for (const std::string& name : names) {
    if (std::ranges::count(all, name, &Measurement::name) == 0)
      throw std::invalid_argument("nothing is called " + name);
  }
  Report report;
  for (const Measurement& measurement : all) {
    if (names.empty() || names.contains(measurement.name)) measurement.take(report);
    std::fflush(stdout);
  }
  // The player's device has told of each swallowed error and missing resource.
  if (testing::Test::HasFailure()) throw std::runtime_error("the game did not run cleanly");
  fmt::print("\nGoals missed: {}\n", report.goals_missed());
  return report.goals_missed() == 0;
}

}  // namespace
}  // namespace quillbee::bench

int main(int argc, char** argv) {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);  // the goals are for a machine with no graphics card
  try {
    if (argc == 2 && argv[1] == quillbee::bench::launch_argument) {
      quillbee::bench::report_launch();  // its shader cache is as the benchmark has set it
      return EXIT_SUCCESS;
    }
    // As on a new machine: no program run before has left the driver's compiled shaders behind.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    return quillbee::bench::meets_goals({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "benchmark: {}\n", error.what());
    return 2;
  }
}
