/*
 * Turns JSON into frames and sequences, and keeps them by file name. `beside` only works out the
 * name and leaves the rest to `load`. The references handed out point into a std::map, so loading
 * more files does not move them.
 */
#include "engine/sprite_data.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace quillbee {
namespace {

using nlohmann::json;

// Throws for anything of the wrong shape.
SpriteData parse(const std::string& text) {
  const json root = json::parse(text);
  // `value` falls back on a default when a key is absent, while `at` throws, so a frame must have
  // all four numbers.
  SpriteData data{.sheet_size = {root.value("sheetContentWidth", 0.0), root.value("sheetContentHeight", 0.0)}};
  for (const json& frame : root.value("frames", json::array())) {
    data.frames.push_back(Rect::at({frame.at("x").get<double>(), frame.at("y").get<double>()},
                                   {frame.at("width").get<double>(), frame.at("height").get<double>()}));
  }
  for (const json& sequence : root.value("sequences", json::array())) {
    data.sequences.push_back({.name = sequence.at("name").get<std::string>(),
                              .frames = sequence.at("frames").get<std::vector<int>>(),
                              .time = Millis{sequence.value("time", 0.0)},
                              .loop_count = sequence.value("loopCount", 0)});
  }
  return data;
}

}  // namespace

const SpriteData& SpriteDataStore::load(const std::string& file) {
  // The entry exists before the file is read, so a failure is remembered as empty data and not
  // reported again.
  const auto [entry, is_new] = loaded_.try_emplace(file);
  if (!is_new) return entry->second;
  try {
    entry->second = parse(engine_.files.read(file).value_or(""));
  } catch (const json::exception&) {
    engine_.events.dispatch(ResourceMissingEvent{file});
  }
  return entry->second;
}

const SpriteData& SpriteDataStore::beside(const std::string& image) {
  return load(std::filesystem::path(image).replace_extension(".json").string());
}

}  // namespace quillbee
