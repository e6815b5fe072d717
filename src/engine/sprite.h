#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/figure.h"
#include "engine/pictures.h"
#include "engine/sprite_data.h"

namespace quillbee {

// Shows one frame of an image sheet at a time. It starts paused at the beginning of its first sequence;
// without sequences it has one of all the sheet's frames. What must follow a pass is timed by its `time`.
class Sprite : public Figure {
 public:
  Sprite(Group& parent, const FilePath& image, const SpriteData& sheet, std::vector<Sequence> sequences);

  const FilePath& file() const { return file_; }
  const Sequence& sequence() const { return sequences_[sequence_]; }
  // Pauses at the beginning of the sequence. An unknown name is an error.
  void set_sequence(std::string_view name);
  // Goes on from where it is; from the beginning when the sequence has played out.
  void play();
  // From the beginning of the sequence.
  void play(std::string_view name);
  void pause();
  bool playing() const;

  // The place within the sequence, counted from 1.
  int frame() const;
  void set_frame(int frame);
  // The number of the sheet's frame that shows.
  int sheet_frame() const;

  Rect local_bounds() const override;
  void paint(Painter& painter) const override;

 private:
  Millis played() const;

  FilePath file_;
  std::optional<Picture> picture_;
  Size sheet_size_;
  std::vector<Rect> frames_;
  std::vector<Sequence> sequences_;
  size_t sequence_ = 0;
  Millis played_before_{};
  std::optional<Millis> playing_since_;
};

}  // namespace quillbee
