#pragma once

#include <functional>
#include <optional>

#include "core/hud/clipboard.h"
#include "core/object.h"
#include "engine/button.h"

namespace quillbee::core {

struct ScoreboardOptions {
  BoardType type;
  std::optional<PatientPhoto> patient_image;
  Callback on_before_show;  // as it starts to swing in
  Callback on_after_show;   // once it has landed, after the callback of `show`
  Callback on_hide;         // as it starts to swing out
  bool autoshow = false;
};

struct ShowBoardOptions {
  Millis show_delay{};
  Millis dim_delay{};
  Callback callback;  // once it has landed
};

struct HideBoardOptions {
  Callback callback;  // at once when the board is not displayed
  Millis callback_delay = 250ms;
};

enum class CheckSound { audible, silent };

// The department's clipboard, which swings in over a darkened screen when a step is won. A tap anywhere
// sends it away again.
class Scoreboard : public Object {
 public:
  Scoreboard(Group& parent, Context& context, ScoreboardOptions options);

  void show(ShowBoardOptions options = {});
  // While it is already closing, the callback is kept for the end of that, unless that has one of its own.
  void hide(HideBoardOptions options = {});
  // Dims at once, and shows as soon as the condition holds.
  void try_show(const ShowBoardOptions& options, const std::function<bool()>& condition = {}, Millis try_delay = 500ms);
  void dim(bool on, Millis delay = {});

  // Pops a tick, or a cross, into the box of a step. Steps count from 1; others are ignored.
  void check_step(int step, bool ok = true, CheckSound sound = CheckSound::audible);
  // One step, or all.
  void clear_step(std::optional<int> step = {});
  void dump_values() const;

  // From `show` until the closing has ended.
  bool is_displayed() const { return is_displayed_; }
  bool is_closing() const { return is_closing_; }
  bool is_dimmed() const { return is_dimmed_; }

 private:
  Button& add_hide_button();
  void swing_in(const Callback& callback);
  void end_closing(const Callback& callback);
  void stop_board();
  bool touch_backdrop(const TouchEvent& touch);

  ScoreboardOptions options_;
  DebugLog log_;
  Node& backdrop_;
  Button& hide_button_;
  Clipboard& board_;
  Callback bkp_callback_;
  bool is_displayed_ = false;
  bool is_closing_ = false;
  bool is_dimmed_ = false;
};

}  // namespace quillbee::core
