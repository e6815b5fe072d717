/*
 * Plays sequences without any update on each frame: what shows is worked out from the clock
 * whenever it is asked for. The state is the time played up to the last start, plus the moment of
 * that start while playing. Painting goes from this time to a place in the sequence, then to a
 * frame of the sheet.
 */
#include "engine/sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "engine/engine.h"
#include "engine/painter.h"

namespace quillbee {
namespace {

// A sequence without a time shows one frame on each of the engine's.
Millis time_per_frame(const Sequence& sequence) {
  // Four frames in 800 ms show for 200 ms each.
  return sequence.time > Millis{} ? sequence.time / sequence.frames.size() : frame_time;
}

std::int64_t frames_passed(const Sequence& sequence, Millis played) {
  // The tolerance lets a time just short of a frame's start count as having reached it.
  return static_cast<std::int64_t>((played + time_tolerance) / time_per_frame(sequence));
}

bool played_out(const Sequence& sequence, Millis played) {
  // Two passes of three frames are over once six have passed; a count of 0 never ends.
  return sequence.loop_count > 0 &&
         frames_passed(sequence, played) >= sequence.loop_count * std::ssize(sequence.frames);
}

}  // namespace

Sprite::Sprite(Group& parent, const FilePath& image, const SpriteData& sheet, std::vector<Sequence> sequences)
    : Figure(parent),
      file_(image),
      picture_(engine().pictures.load(image)),
      sheet_size_(sheet.sheet_size),
      frames_(sheet.frames),
      sequences_(std::move(sequences)) {
  if (picture_ && (sheet_size_.width <= 0 || sheet_size_.height <= 0)) sheet_size_ = picture_->size;
  if (sequences_.empty()) {
    std::vector<int> all(frames_.size());
    std::iota(all.begin(), all.end(), 1);
    sequences_.push_back({.frames = std::move(all)});
  }
  for (Sequence& sequence : sequences_) {
    // Dividing by the number of frames and indexing them both need at least one. If the sheet has
    // no frames either, nothing is drawn.
    if (sequence.frames.empty()) sequence.frames = {1};
  }
}

void Sprite::set_sequence(std::string_view name) {
  const auto found = std::ranges::find(sequences_, name, &Sequence::name);
  if (found == sequences_.end()) {
    throw std::invalid_argument(fmt::format(R"(unknown sequence "{}" of "{}")", name, file_.name));
  }
  sequence_ = found - sequences_.begin();
  played_before_ = {};
  playing_since_.reset();
}

void Sprite::play() {
  // Read before the new start is set, since `played` counts from the old one.
  played_before_ = played_out(sequence(), played()) ? Millis{} : played();
  playing_since_ = engine().clock.now();
}

void Sprite::play(std::string_view name) {
  set_sequence(name);
  play();
}

void Sprite::pause() {
  played_before_ = played();
  playing_since_.reset();
}

bool Sprite::playing() const { return playing_since_ && !played_out(sequence(), played()); }

Millis Sprite::played() const {
  return played_before_ + (playing_since_ ? engine().clock.now() - *playing_since_ : Millis{});
}

int Sprite::frame() const {
  const auto count = std::ssize(sequence().frames);
  // With three frames, four passed means the second shows.
  return static_cast<int>(played_out(sequence(), played()) ? count : frames_passed(sequence(), played()) % count + 1);
}

void Sprite::set_frame(int frame) {
  // `playing` must be asked before the time changes, or a sequence that has played out would start
  // again. Earlier passes are forgotten.
  playing_since_ = playing() ? std::optional(engine().clock.now()) : std::nullopt;
  played_before_ = time_per_frame(sequence()) * (std::clamp(frame, 1, static_cast<int>(sequence().frames.size())) - 1);
}

int Sprite::sheet_frame() const { return sequence().frames[frame() - 1]; }

Rect Sprite::local_bounds() const {
  const int number = sheet_frame();
  // A number outside the sheet gives empty bounds, which `paint` checks before it looks the frame
  // up.
  return number >= 1 && number <= std::ssize(frames_) ? Rect::around({}, frames_[number - 1].size()) : Rect{};
}

void Sprite::paint(Painter& painter) const {
  const Rect bounds = local_bounds();
  if (!picture_ || bounds == Rect{}) return;
  painter.frame(*picture_, sheet_size_, frames_[sheet_frame() - 1], Painter::quad_of(bounds), Painter::look_of(*this));
}

}  // namespace quillbee
