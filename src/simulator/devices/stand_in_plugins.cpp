/*
 * Imitates native plug-ins from records made the first time a name is mentioned, whether by the
 * game's lookup or by a test's setting. Answers and removals can therefore be set before the game
 * asks for the plug-in.
 */
#include "simulator/devices/stand_in_plugins.h"

#include <fmt/format.h>

namespace quillbee::simulator {
namespace {

std::string random_uuid(Random& random) {
  std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  // The form of a version 4 UUID: the 4 stays, and y becomes one of the four digits that mark the
  // variant.
  for (char& place : uuid) {
    if (place == 'x') place = random.pick(std::string_view("0123456789abcdef"));
    if (place == 'y') place = random.pick(std::string_view("89ab"));
  }
  return uuid;
}

bool is_question(std::string_view call) { return call.starts_with("is") || call.starts_with("has"); }

}  // namespace

StandInPlugins::StandInPlugins(bool imitating, Seconds seed, EventLog& events)
    : imitating_(imitating), events_(events) {
  // Inverted, so that a generator seeded with the plain number runs a different sequence.
  random_.seed(~static_cast<std::uint64_t>(seed.count()));
}

Plugin* StandInPlugins::find(std::string_view name) {
  StandIn& plugin = stand_in(std::string(name));
  return imitating_ && plugin.installed ? &plugin : nullptr;
}

void StandInPlugins::answer(const std::string& plugin, const std::string& call, Json value) {
  stand_in(plugin).answers[call] = std::move(value);
}

void StandInPlugins::report(Json event) {
  if (!event.is_object() || !event["name"].is_string()) throw std::invalid_argument("the event needs a \"name\"");
  auto name = event["name"].get<std::string>();
  reports_.push_back({.name = std::move(name), .fields = std::move(event)});
}

Json StandInPlugins::StandIn::invoke(std::string_view call, const std::vector<Json>& arguments) {
  // Checked before the call is logged, so a refused call leaves no event.
  if (!offers(call)) throw std::logic_error(fmt::format("{} does not offer {}", name, call));
  device.events_.add(PluginCalled{.plugin = name, .call = std::string(call), .args = arguments});

  // A told answer comes first, even for a UUID or a question.
  if (const auto told = answers.find(call); told != answers.end()) return told->second;
  if (call.ends_with("UUID")) return random_uuid(device.random_);
  return is_question(call) ? Json(false) : Json();
}

}  // namespace quillbee::simulator
