// Functions for plug-ins that take one as an argument. A function cannot cross the bridge, so {"callback": name}
// goes in its place, and the plug-in calls it by reporting an event of that name.
#pragma once

#include <functional>
#include <string>

#include "engine/device/plugins.h"
#include "engine/owner.h"

namespace quillbee {

using PluginCallback = std::function<void(const Json&)>;

// Gets the fields of every such event.
Json listener_function(Owner& owner, const std::string& name, PluginCallback on_event);
// Gets the member "value" of one such event. Functions of the same name are answered oldest first.
Json answer_function(Owner& owner, const std::string& name, PluginCallback on_answer);

}  // namespace quillbee
