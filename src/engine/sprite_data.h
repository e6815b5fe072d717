#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/geometry.h"

namespace quillbee {

class Engine;

struct Sequence {
  std::string name;
  std::vector<int> frames;  // of the sheet, counted from 1, in playing order
  Millis time{};            // of one whole pass
  int loop_count = 0;       // 0 repeats for ever; otherwise it rests on its last frame after so many passes
};

// The frames of an image sheet, its sequences, or both.
struct SpriteData {
  Size sheet_size;
  std::vector<Rect> frames;
  std::vector<Sequence> sequences;
};

// Reads sprite data from the resource directory, each file once:
//   {"sheetContentWidth": 112, "sheetContentHeight": 894, "frames": [{"x": 2, "y": 2, "width": 53, "height": 124}],
//    "sequences": [{"name": "idle", "frames": [1], "time": 800, "loopCount": 0}]}
// A missing or damaged file is reported with a `ResourceMissingEvent` and reads as empty.
class SpriteDataStore {
 public:
  explicit SpriteDataStore(Engine& engine) : engine_(engine) {}

  const SpriteData& load(const std::string& file);
  // The data of "name.png" is "name.json".
  const SpriteData& beside(const std::string& image);

 private:
  Engine& engine_;
  std::map<std::string, SpriteData> loaded_;
};

}  // namespace quillbee
