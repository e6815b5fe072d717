#pragma once

#include <filesystem>
#include <memory>

#include "engine/clock.h"

namespace quillbee {

// A loaded sound file. The device derives from it to keep the samples.
struct Samples {
  virtual ~Samples() = default;

  Millis length{};
};

// The device's sound output. The engine keeps the channels' state and fades on its own clock, and only
// tells the device what to do. Channels count from 1.
class Speaker {
 public:
  static constexpr int channel_count = 32;

  virtual ~Speaker() = default;

  // Null when the file is missing or is no sound.
  virtual std::shared_ptr<Samples> load(const std::filesystem::path& file) = 0;
  // `loops` counts the repetitions after the first pass; -1 is for ever. The device keeps the samples while
  // they play. A sound that plays out is not stopped by the engine, so that its tail is never cut.
  virtual void play(int channel, std::shared_ptr<Samples> samples, int loops) = 0;
  virtual void stop(int channel) = 0;
  virtual void set_paused(int channel, bool paused) = 0;
  // From 0 to 1.
  virtual void set_gain(int channel, double gain) = 0;
};

}  // namespace quillbee
