/*
 * Reads the frames and the animation sequences of five sheets from JSON files, one file for each
 * sheet. Both getters of a sheet go through sheet() with the same name, so they draw on the same
 * file. They return by value, so a caller may change its result without touching what the loader
 * holds.
 */
#include "core/sprite_sheets_def.h"

#include "engine/engine.h"

namespace quillbee::core::sprite_sheets_def {
namespace {

const SpriteData& sheet(Engine& engine, const std::string& name) {
  return engine.sprite_data.load("images/sprite_sheets_def/" + name + ".json");
}

// Copies the size and the frames only. The sequences are left out of the result and have to be
// fetched with the matching sequence getter.
SpriteData frames_of(const SpriteData& data) { return {.sheet_size = data.sheet_size, .frames = data.frames}; }

}  // namespace

SpriteData getComputerSheetData(Engine& engine) { return frames_of(sheet(engine, "computer")); }
SpriteData getBrickBreakerSheetData(Engine& engine) { return frames_of(sheet(engine, "brick_breaker")); }
SpriteData getBubblesSheetData(Engine& engine) { return frames_of(sheet(engine, "bubbles")); }
SpriteData getHelicopterSheetData(Engine& engine) { return frames_of(sheet(engine, "helicopter")); }
SpriteData getFireSheetData(Engine& engine) { return frames_of(sheet(engine, "fire")); }

std::vector<Sequence> getComputerSequences(Engine& engine) { return sheet(engine, "computer").sequences; }
std::vector<Sequence> getBrickBreakerSequences(Engine& engine) { return sheet(engine, "brick_breaker").sequences; }
std::vector<Sequence> getBubblesSequences(Engine& engine) { return sheet(engine, "bubbles").sequences; }
std::vector<Sequence> getHelicopterSequences(Engine& engine) { return sheet(engine, "helicopter").sequences; }
std::vector<Sequence> getFireSequences(Engine& engine) { return sheet(engine, "fire").sequences; }

}  // namespace quillbee::core::sprite_sheets_def
