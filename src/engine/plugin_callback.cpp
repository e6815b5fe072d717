/*
 * Both functions make the owner listen for `PluginEvent`s, pass on those with the given name and
 * return that name as JSON. One listener stays; the other cancels itself at its first match.
 */
#include "engine/plugin_callback.h"

#include <memory>

namespace quillbee {

Json listener_function(Owner& owner, const std::string& name, PluginCallback on_event) {
  owner.listen<PluginEvent>([name, on_event = std::move(on_event)](const PluginEvent& event) {
    if (event.name == name) on_event(event.fields);
  });
  return {{"callback", name}};
}

Json answer_function(Owner& owner, const std::string& name, PluginCallback on_answer) {
  // Shared with its own handler, because the listener exists only once `listen` has returned.
  const auto listener = std::make_shared<Listener>();
  *listener = owner.listen<PluginEvent>([name, listener, on_answer = std::move(on_answer)](const PluginEvent& event) {
    if (event.name != name) return false;
    listener->cancel();
    on_answer(event.fields.value("value", Json()));
    return true;
  });
  return {{"callback", name}};
}

}  // namespace quillbee
