/*
 * Drives a simulator the way a player would, and turns trouble inside the game into test failures.
 * The options are completed before the simulator starts; listeners then check errors and missing
 * resources as they are reported, against the expectations that the test has registered. Gestures
 * are touches with frames run in between, and the queries filter the simulator's node reports and
 * events. Expectations that nothing has met fail the test in the destructor.
 */
#include "support/test_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quillbee::tests {
namespace {

using simulator::NodeReport;

// Fills in what the test left open, but sets headless whatever the options say.
simulator::Options completed(simulator::Options options, const TemporaryDirectory& documents) {
  if (options.documents.empty()) options.documents = documents.path();
  if (options.locale.empty()) options.locale = "en_US";
  options.clock = options.clock.value_or(test_clock);
  options.headless = true;
  return options;
}

std::vector<NodeReport> containing(std::vector<NodeReport> nodes, std::optional<std::string> NodeReport::*member,
                                   std::string_view piece) {
  // Nodes without the member go too. An empty piece is found in any value, so it keeps the nodes
  // that have one.
  std::erase_if(nodes, [&](const NodeReport& node) {
    const std::optional<std::string>& value = node.*member;
    return !value || value->find(piece) == std::string::npos;
  });
  return nodes;
}

}  // namespace

TestDevice::TestDevice(simulator::Options options, simulator::Peripherals peripherals)
    : Simulator(completed(std::move(options), own_documents), std::move(peripherals)) {
  system().redirect_log([this](std::string_view line) { log_.emplace_back(line); });
  watchdog_.listen<UnhandledErrorEvent>([this](const UnhandledErrorEvent& error) {
    EXPECT_TRUE(meets(expected_errors_, error.message))
        << "Unhandled error: " << error.message << " (" << error.stack_trace << ")";
  });
  watchdog_.listen<ResourceMissingEvent>([this](const ResourceMissingEvent& missing) {
    EXPECT_TRUE(meets(expected_missing_, missing.file)) << "Missing resource: " << missing.file;
  });
}

TestDevice::~TestDevice() {
  // This comes first because the earlier callback writes to a member that is about to be
  // destroyed.
  system().redirect_log([](std::string_view /*line*/) {});  // the application outlives `log_`
  for (const Expectation& error : expected_errors_) EXPECT_TRUE(error.met) << "No error said: " << error.piece;
  for (const Expectation& file : expected_missing_) EXPECT_TRUE(file.met) << "Never missed: " << file.piece;
}

bool TestDevice::meets(std::vector<Expectation>& expectations, const std::string& text) {
  bool any = false;
  // There is no early exit: one message may meet several expectations, and each of them has to be
  // marked.
  for (Expectation& expectation : expectations) {
    if (text.find(expectation.piece) != std::string::npos) any = expectation.met = true;
  }
  return any;
}

void TestDevice::tap(Point position) {
  touch(TouchPhase::began, position);
  advance();
  touch(TouchPhase::ended, position);
}

void TestDevice::drag(Point from, Point to, Millis time) {
  touch(TouchPhase::began, from);
  slide(from, to, time);
  touch(TouchPhase::ended, to);
}

void TestDevice::slide(Point from, Point to, Millis time) {
  // Even a time that rounds to zero frames gives one move, so the finger still arrives.
  const int steps = std::max(1, static_cast<int>(std::lround(time / frame_time)));
  for (int step = 1; step <= steps; ++step) {
    advance();
    // The last move uses the end point itself, so rounding cannot leave the finger short of it.
    // With four steps, the first move goes a quarter of the way.
    touch(TouchPhase::moved, step == steps ? to : from + (to - from) * step / steps);
  }
}

bool TestDevice::advance_until(const std::function<bool()>& condition, Millis limit) {
  const Millis end = engine().clock.now() + limit;
  // The condition is tested before the first frame and again after the last, so one that already
  // holds costs no time.
  while (!condition()) {
    if (engine().clock.reached(end)) return false;
    advance();
  }
  return true;
}

std::vector<NodeReport> TestDevice::images(std::string_view piece) const {
  return containing(nodes(), &NodeReport::image, piece);
}

std::vector<NodeReport> TestDevice::texts(std::string_view piece) const {
  return containing(nodes(), &NodeReport::text, piece);
}

std::string TestDevice::gate_answer() const {
  const std::string sum = texts(" + ").at(0).text.value();
  // stoi stops at the first character that is no digit and skips leading spaces: "7 + 5" gives 7,
  // the rest after the plus gives 5, and the answer is "12".
  return std::to_string(std::stoi(sum) + std::stoi(sum.substr(sum.find('+') + 1)));
}

int TestDevice::times_heard(std::string_view sound) {
  const std::string stem = std::string("sounds/").append(sound);
  return static_cast<int>(std::ranges::count_if(events().all<SoundEvent>(),
                                                [&](const SoundEvent& event) { return event.file.starts_with(stem); }));
}

}  // namespace quillbee::tests
