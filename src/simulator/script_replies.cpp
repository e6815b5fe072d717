/*
 * Turns the simulator's reports into the JSON objects that make up script replies. An event passes
 * through the `members` overload for its type, which names its kind and details, and then gets its
 * time. Coordinates, alpha, volume and times go through `rounded`, which keeps tiny floating-point
 * differences out of the text.
 */
#include "simulator/script_replies.h"

#include <cmath>

namespace quillbee::simulator {
namespace {

Json members(const SceneBuilt& scene) { return {{"kind", "scene"}, {"name", scene.name}}; }
Json members(const UrlOpened& page) { return {{"kind", "open_url"}, {"url", page.url}}; }
Json members(const HttpRequested& request) { return {{"kind", "http"}, {"url", request.url}}; }
Json members(const UnhandledErrorEvent& error) { return {{"kind", "error"}, {"message", error.message}}; }
Json members(const ResourceMissingEvent& missing) { return {{"kind", "missing"}, {"file", missing.file}}; }
Json members(const QuitRequested& /*quit*/) { return {{"kind", "quit"}}; }

Json members(const SoundEvent& sound) {
  return {{"kind", "sound"},
          {"file", sound.file},
          {"channel", sound.channel},
          {"volume", rounded(sound.volume)},
          {"loops", sound.loops}};
}

Json members(const Alert& alert) {
  return {{"kind", "alert"}, {"title", alert.title}, {"message", alert.message}, {"buttons", alert.buttons}};
}

Json members(const PluginCalled& call) {
  return {{"kind", "plugin"}, {"plugin", call.plugin}, {"call", call.call}, {"args", call.args}};
}

}  // namespace

Json rounded(double number) {
  // 1.23456 becomes 1235 thousandths and is written 1.235, while 2.0004 comes out as 2 and is
  // written as an integer.
  const double near = std::round(number * 1000) / 1000;
  // The limit keeps the cast within the range of a 64-bit integer; larger numbers stay floating
  // point.
  const bool is_whole = near == std::floor(near) && std::abs(near) < 1e18;
  return is_whole ? Json(static_cast<std::int64_t>(near)) : Json(near);
}

Json describe(const NodeReport& node) {
  const Rect& box = node.bounds;
  Json json{{"bounds", {rounded(box.left), rounded(box.top), rounded(box.right), rounded(box.bottom)}},
            {"x", rounded(node.position.x)},
            {"y", rounded(node.position.y)},
            {"alpha", rounded(node.alpha)}};
  // What the node does not have is left out of the object, not written as null.
  if (node.image) json["image"] = *node.image;
  if (node.sequence) json["sequence"] = *node.sequence;
  if (node.frame) json["frame"] = *node.frame;
  if (node.text) json["text"] = *node.text;
  return json;
}

Json describe(const LoggedEvent& event) {
  // The type held by the variant picks the overload, so a new kind of event needs a `members` of
  // its own.
  Json json = std::visit([](const auto& what) { return members(what); }, event.what);
  json["ms"] = rounded(event.time.count());
  return json;
}

Json describe(const EngineStats& stats) {
  return {{"nodes", stats.nodes},         {"timers", stats.timers}, {"transitions", stats.transitions},
          {"listeners", stats.listeners}, {"bodies", stats.bodies}, {"channels", stats.channels}};
}

}  // namespace quillbee::simulator
