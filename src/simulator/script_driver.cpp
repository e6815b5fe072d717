/*
 * Reads commands line by line, carries each out on the simulator and writes one JSON reply. `run`
 * owns the loop, `execute` turns whatever goes wrong into a reply, and `carry_out` picks the
 * action by the member "do". The small readers at the top check the type and range of a member and
 * throw std::invalid_argument, so a bad command costs one error reply and the script goes on.
 */
#include "simulator/script_driver.h"

#include <fmt/format.h>

#include <cmath>
#include <istream>
#include <ostream>

#include "simulator/script_replies.h"

namespace quillbee::simulator {
namespace {

// Below 2147483647, the largest 32-bit int, so that `whole_number` can cast whatever `number` lets
// through.
constexpr double largest_number = 2e9;

[[noreturn]] void reject(const char* member, const char* kind) {
  throw std::invalid_argument(fmt::format("\"{}\" must be {}", member, kind));
}

// A missing member becomes null, which is neither a text nor a number, so the readers below refuse
// it with the same message as a wrong type.
Json value_of(const Json& command, const char* member) { return command.value(member, Json()); }

std::string text(const Json& command, const char* member) {
  const Json value = value_of(command, member);
  if (!value.is_string()) reject(member, "a text");
  return value.get<std::string>();
}

double number(const Json& command, const char* member) {
  const Json value = value_of(command, member);
  if (!value.is_number()) reject(member, "a number");
  if (std::abs(value.get<double>()) > largest_number) reject(member, "smaller");
  return value.get<double>();
}

int whole_number(const Json& command, const char* member) {
  const double value = number(command, member);
  // 2.0 passes as 2, while 2.5 is refused instead of being cut short.
  if (value != std::floor(value)) reject(member, "a whole number");
  return static_cast<int>(value);
}

double duration(const Json& command, const char* member) {
  const double value = number(command, member);
  if (value < 0) reject(member, "0 or more");
  return value;
}

TouchPhase phase_of(const Json& command) {
  const std::string phase = text(command, "phase");
  if (phase == "began") return TouchPhase::began;
  if (phase == "moved") return TouchPhase::moved;
  if (phase == "ended") return TouchPhase::ended;
  if (phase == "cancelled") return TouchPhase::cancelled;
  reject("phase", "began, moved, ended or cancelled");
}

std::optional<int> patient_of(const Json& command) {
  // A jump without a patient is allowed, so a missing or null member is no error here, but a value
  // of the wrong type still is.
  if (value_of(command, "patient").is_null()) return std::nullopt;
  return whole_number(command, "patient");
}

Json describe_all(const auto& reports) {
  // Starts out as an array, so that an empty list of reports is written as [] and not as null.
  Json list = Json::array();
  for (const auto& report : reports) list.push_back(describe(report));
  return list;
}

}  // namespace

void ScriptDriver::run(std::istream& commands, std::ostream& replies) {
  for (std::string line; replies && std::getline(commands, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // The flush lets a program at the other end read this reply before it sends its next command.
    // Broken UTF-8 is replaced, because `dump` would otherwise throw here, outside the handler in
    // `execute`.
    replies << execute(line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
  }
}

Json ScriptDriver::execute(const std::string& line) {
  Json reply;
  try {
    // With exceptions turned off, malformed text parses to a discarded value, which is no object
    // and so gets the same error as a list or a number.
    const Json command = Json::parse(line, nullptr, false);
    if (!command.is_object()) throw std::invalid_argument("a command is one JSON object");
    reply = carry_out(command);
    reply["ok"] = true;
  } catch (const std::exception& error) {
    reply = {{"ok", false}, {"error", error.what()}};
  }
  // Added after the handler, so that failed commands report the time and the scene as well.
  reply["ms"] = rounded(simulator_.now().count());
  reply["scene"] = simulator_.scene().empty() ? Json() : Json(simulator_.scene());
  return reply;
}

Json ScriptDriver::carry_out(const Json& command) {
  const std::string verb = text(command, "do");
  if (verb == "nodes") return {{"nodes", describe_all(simulator_.nodes())}};
  if (verb == "events") return {{"events", describe_all(simulator_.events().take())}};
  if (verb == "stats") return describe(simulator_.stats());

  // In each branch the members are read before the simulator acts, so a command with a bad member
  // changes nothing.
  if (verb == "advance") {
    simulator_.advance(Millis{duration(command, "ms")}, after_each_frame_);
  } else if (verb == "touch") {
    simulator_.touch(phase_of(command), {number(command, "x"), number(command, "y")});
  } else if (verb == "key") {
    simulator_.key(text(command, "name"));
  } else if (verb == "alert") {
    simulator_.answer_alert(whole_number(command, "button"));
  } else if (verb == "suspend") {
    simulator_.suspend(duration(command, "seconds") * Millis{1s});
  } else if (verb == "goto") {
    simulator_.go_to(text(command, "scene"), patient_of(command));
  } else if (verb == "screenshot") {
    simulator_.save_screenshot(text(command, "file"));
  } else if (verb == "plugin_answer") {
    simulator_.plugins().answer(text(command, "plugin"), text(command, "call"), value_of(command, "value"));
  } else if (verb == "plugin_event") {
    simulator_.plugins().report(value_of(command, "event"));
  } else {
    throw std::invalid_argument(fmt::format("unknown command \"{}\"", verb));
  }
  return Json::object();
}

}  // namespace quillbee::simulator
