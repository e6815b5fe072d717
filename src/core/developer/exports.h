// Tools that get something out of the running game: pictures, animations and the state of its timers.
#pragma once

#include <optional>
#include <string>

#include "engine/group.h"

namespace quillbee::core {

struct Context;

enum class ShotMode { screen = 1, scene, stage };

// An all but invisible strip across the top of the screen. Each touch on it saves a numbered JPEG in the
// documents directory.
Node& screenshotButton(Engine& engine, ShotMode mode = ShotMode::screen);

// Takes a skeleton of the resource directory apart into the documents directory: a file for each animation, the
// lists of their names and events, and, with an output file, the rest. False when there is no such skeleton.
bool spine_export_animations(const Context& context, const std::string& skeleton_file,
                             const std::optional<std::string>& output_file = {}, const std::string& prefix = "anim_");

// Logs how many timers run, in debug runs.
void print_timers(const Context& context);
// Logs each of them.
void list_timers(Engine& engine);

}  // namespace quillbee::core
