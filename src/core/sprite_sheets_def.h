// The frames and sequences of five image sheets that have no pictures yet. The data is in
// "images/sprite_sheets_def/"; every call answers a copy of its own.
#pragma once

#include <vector>

#include "engine/sprite_data.h"

namespace quillbee::core::sprite_sheets_def {

SpriteData getComputerSheetData(Engine& engine);
SpriteData getBrickBreakerSheetData(Engine& engine);
SpriteData getBubblesSheetData(Engine& engine);
SpriteData getHelicopterSheetData(Engine& engine);
SpriteData getFireSheetData(Engine& engine);

std::vector<Sequence> getComputerSequences(Engine& engine);
std::vector<Sequence> getBrickBreakerSequences(Engine& engine);
std::vector<Sequence> getBubblesSequences(Engine& engine);
std::vector<Sequence> getHelicopterSequences(Engine& engine);
std::vector<Sequence> getFireSequences(Engine& engine);

}  // namespace quillbee::core::sprite_sheets_def
