#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/device/plugins.h"
#include "engine/random.h"
#include "simulator/event_log.h"

namespace quillbee::simulator {

// On an imitated device every native plug-in is there and offers every call. Each records its calls, answers
// what it was told to and reports only what is injected. The desktop itself has none.
class StandInPlugins : public Plugins {
 public:
  StandInPlugins(bool imitating, Seconds seed, EventLog& events);

  Plugin* find(std::string_view name) override;
  std::vector<PluginEvent> take_events() override { return std::exchange(reports_, {}); }

  // What the call returns from now on. Untold, a question answers false and anything else nothing.
  void answer(const std::string& plugin, const std::string& call, Json value);
  // Reaches the game on the next frame. Throws unless it is an object with a text as its "name".
  void report(Json event);
  // Makes the device lack a plug-in, or one of its calls.
  void remove(const std::string& plugin) { stand_in(plugin).installed = false; }
  void remove_call(const std::string& plugin, const std::string& call) { stand_in(plugin).lacking.insert(call); }

 private:
  struct StandIn : Plugin {
    StandIn(StandInPlugins& all, std::string full_name) : device(all), name(std::move(full_name)) {}

    bool offers(std::string_view call) const override { return !lacking.contains(call); }
    Json invoke(std::string_view call, const std::vector<Json>& arguments) override;

    StandInPlugins& device;
    std::string name;
    bool installed = true;
    std::set<std::string, std::less<>> lacking;
    std::map<std::string, Json, std::less<>> answers;
  };

  StandIn& stand_in(const std::string& name) { return stand_ins_.try_emplace(name, *this, name).first->second; }

  bool imitating_;
  EventLog& events_;
  Random random_;  // apart from the game's, whose numbers a plug-in must not use up
  std::map<std::string, StandIn> stand_ins_;
  std::vector<PluginEvent> reports_;
};

}  // namespace quillbee::simulator
