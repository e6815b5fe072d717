/*
 * Runs the board through waiting, swinging in, resting and swinging out, with a backdrop that
 * fades on its own. Waits and swings share the name "board", so a new `show` or `hide` can replace
 * whichever is under way, while fades are named "dim" and repeated attempts "retry". The displayed
 * and closing flags decide what a call does in each phase, and input is accepted only between
 * landing and the next `hide`.
 */
#include "core/hud/scoreboard.h"

#include "core/hud/interface_images.h"
#include "core/ui_effects.h"

namespace quillbee::core {
namespace {

// The board turns about a point off the right edge: at rest it hangs below and beyond it, out of sight.
constexpr Point board_pivot{Screen::content.width + 100, Screen::content.height - 100};
// The board is placed by its bottom right corner, so unturned it reaches up and left from the
// pivot, and half a turn points it down and right.
constexpr double resting_angle = 180;
constexpr double shown_angle = -10;
constexpr Millis swing_time = 500ms;
constexpr Millis fade_time = 500ms;
constexpr Color shade{0, 0, 0, 0.5};

bool is_step(int step) { return step >= 1 && step <= Clipboard::steps; }

void call(const Callback& callback) {
  if (callback) callback();
}

}  // namespace

// `options_` is declared before `board_`, which is built from it; the parameter has been moved
// from by then.
Scoreboard::Scoreboard(Group& parent, Context& context, ScoreboardOptions options)
    : Object(parent, context),
      options_(std::move(options)),
      log_(context, "NAVIGATION"),
      backdrop_(add<Rectangle>(context.utils.visible(), shade)),
      hide_button_(add_hide_button()),
      board_(add<Clipboard>(options_.type, options_.patient_image)) {
  backdrop_.place({.alpha = 0, .visible = false});
  board_.place({.position = board_pivot, .rotation = resting_angle, .visible = false});
  if (options_.autoshow) show();
}

void Scoreboard::show(ShowBoardOptions options) {
  stop_board();
  // A callback kept for the closing that is called off here would otherwise run at the end of some
  // later one.
  if (std::exchange(is_closing_, false)) bkp_callback_ = {};
  dim(true, options.dim_delay);
  // Set before the delay, so that a `hide` during the wait goes through a full closing instead of
  // calling back at once.
  is_displayed_ = true;
  after("board", options.show_delay, [this, callback = std::move(options.callback)] { swing_in(callback); });
}

void Scoreboard::hide(HideBoardOptions options) {
  if (is_closing_) {
    if (options.callback) bkp_callback_ = std::move(options.callback);
    return;
  }
  backdrop_.remove_touch_listener();
  backdrop_.release_focus();
  hide_button_.visible = false;
  if (!is_displayed_) return call(options.callback);

  is_closing_ = true;
  stop_board();
  dim(false);
  context().sounds.play_sound("board_whoosh");
  call(options_.on_hide);
  animate("board", board_, {.rotation = resting_angle, .time = swing_time, .easing = Easing::in_quad}, [this, options] {
    board_.visible = false;
    log_("end hide");
    // The board is already hidden, but the closing lasts until this delay ends, and another `hide`
    // in that time still only leaves its callback.
    after("board", options.callback_delay, [this, callback = options.callback] { end_closing(callback); });
  });
}

// Repeats itself until the condition holds; an empty condition counts as met. With a delay of 500
// ms and a condition that comes true after 1.2 s, the tries fall at 0, 500, 1000 and 1500 ms, and
// the last one shows the board.
void Scoreboard::try_show(const ShowBoardOptions& options, const std::function<bool()>& condition, Millis try_delay) {
  const bool ready = !condition || condition();
  // A new call takes the place of a waiting one, so two series of tries never run side by side.
  cancel_timer("retry");
  dim(true, options.dim_delay);
  if (ready) return show(options);
  after("retry", try_delay, [=, this] { try_show(options, condition, try_delay); });
}

void Scoreboard::dim(bool on, Millis delay) {
  // `show` dims again after `try_show` has done so; returning here keeps the first fade from
  // starting over.
  if (std::exchange(is_dimmed_, on) == on) return;
  cancel_transition("dim");
  // Visible during a fade in either direction, and hidden only once a fade out has ended.
  backdrop_.visible = true;
  animate("dim", backdrop_, {.alpha = on ? 1 : 0, .time = fade_time, .delay = on ? delay : 0ms},
          [this, on] { backdrop_.visible = on; });
}

void Scoreboard::check_step(int step, bool ok, CheckSound sound) {
  if (!is_step(step)) return;
  if (sound == CheckSound::audible) context().sounds.play_sound("board_checked");
  // The first frame ends at the scale it starts from, so the mark stays a speck for 200 ms before
  // it pops to 1.6 and settles at 1.
  ui_effects::bounce(board_.add_mark(step, ok),
                     {.frames = {{200ms, 0.01}, {200ms, 1.6}, {100ms, 0.9}, {100ms, 1.3}, {100ms, 0.95}, {100ms, 1}},
                      .start_scale = 0.01});
}

void Scoreboard::clear_step(std::optional<int> step) {
  for (int each = 1; each <= Clipboard::steps; ++each) {
    if (!step || step == each) board_.remove_mark(each);
  }
}

void Scoreboard::dump_values() const {
  log_("-------------------");
  for (int step = 1; step <= Clipboard::steps; ++step) {
    const auto value = board_.value(step);
    log_("value {}: {}", step, value ? fmt::to_string(*value) : "nil");
  }
  log_("-------------------");
}

// Called from the initializer list, before `hide_button_` is bound. Only the press handler uses
// that member, and it runs later.
Button& Scoreboard::add_hide_button() {
  const ImageFaces faces{interface_image("menu_close_11.png"), interface_image("menu_close_12.png"), {43, 43}};
  auto& button = add<Button>(faces, [this] {
    hide_button_.enabled = false;
    context().sounds.buttonSound();
    ui_effects::button_press_bounce(hide_button_, [this] { hide(); });
  });
  const Utils& utils = context().utils;
  button.place({.position = Point{utils.visible().right - 32, utils.calcY(42)}, .visible = false});
  return button;
}

void Scoreboard::swing_in(const Callback& callback) {
  call(options_.on_before_show);
  board_.visible = true;
  context().sounds.play_sound("board_whoosh");
  animate("board", board_, {.rotation = shown_angle, .time = swing_time, .easing = Easing::out_quad}, [this, callback] {
    // Attached only after landing, so a tap during the swing does not close the board.
    backdrop_.on_touch(*this, [this](const TouchEvent& touch) { return touch_backdrop(touch); });
    hide_button_.visible = true;
    hide_button_.enabled = true;
    call(callback);
    call(options_.on_after_show);
  });
}

void Scoreboard::end_closing(const Callback& callback) {
  // Cleared before the callback, which may then call `show` or `hide` as on a board at rest.
  is_closing_ = false;
  is_displayed_ = false;
  if (callback) {
    log_("main callback");
    callback();
  } else if (bkp_callback_) {
    log_("backup callback");
    std::exchange(bkp_callback_, {})();
  }
}

void Scoreboard::stop_board() {
  cancel_transition("board");
  cancel_timer("board");
}

bool Scoreboard::touch_backdrop(const TouchEvent& touch) {
  if (touch.began()) backdrop_.take_focus();
  // Focus is taken when a touch begins here, so one that began elsewhere does not close the board
  // by ending here.
  if (touch.finished() && backdrop_.has_focus()) hide();
  return true;
}

}  // namespace quillbee::core
