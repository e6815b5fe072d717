/*
 * Builds the gate's panel and takes it from the first key to the answer. The keypad fills
 * `input_text_` through `type`, and `check_answer` compares that text with the sum. A right answer
 * closes the panel after a second, while a wrong one shakes it, clears the input and lets the
 * player try again. `enabled_` keeps new presses out meanwhile. Each way out ends in `destroy`,
 * and `on_destroy` then gives the back key free.
 */
#include "hub/parental_gate_dialog.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "core/context.h"
#include "engine/engine.h"

namespace quillbee::hub {
namespace {

constexpr const char* font = "OpenSans-Bold.ttf";
constexpr Color sum_grey{59 / 255.0, 59 / 255.0, 59 / 255.0};
constexpr Color input_grey{161 / 255.0, 161 / 255.0, 161 / 255.0};
constexpr Color right_green{150 / 255.0, 216 / 255.0, 126 / 255.0};

constexpr Size key_size{58, 30};
// Enough for each sum, since `draw_sum` stays at or below 99.
constexpr size_t max_digits = 2;
// Read in rows of three. The "empty" entry gets no key and only keeps 0 in the middle of the last
// row.
constexpr std::array<const char*, 12> keypad{"1", "2", "3", "4", "5", "6", "7", "8", "9", "empty", "0", "back"};

struct ShakeStep {
  double offset;
  Millis time;
};
// Offsets count from the screen's centre, not from the step before. The last one must be 0 to
// bring the panel back to its place; the whole shake takes 380 ms.
constexpr std::array<ShakeStep, 6> shake_steps{{{-5, 40ms}, {5, 80ms}, {-5, 80ms}, {3, 70ms}, {-3, 70ms}, {0, 40ms}}};

std::string gate_file(std::string_view name) { return fmt::format("images/parental_gate/{}.png", name); }

}  // namespace

// Redraws while the last digit is 0 or 1, because it has to split into two parts of at least 1.
// The starting 0 forces the first draw.
GateSum draw_sum(Random& random) {
  int total = 0;
  while (total % 10 < 2) total = random.between(15, 99);
  // Tens and units are split apart, so the units never carry. A total of 47 with 2 tens and 5
  // units drawn gives 25 + 22; with all 4 tens drawn the second number has a single digit, as in
  // 45 + 2.
  const int tens = random.between(1, total / 10);
  const int first = (10 * tens) + random.between(1, (total % 10) - 1);
  return {first, total - first};
}

ParentalGateDialog::ParentalGateDialog(Group& parent, core::Context& core, GateSum sum, GateRequest request)
    : Group(parent), core_(core), sum_(sum), request_(std::move(request)) {
  log_("{} + {} = {}", sum.first, sum.second, sum.total());
  // Held until `on_destroy` clears it.
  core.KEY_EVENT_BLOCKED = true;
  listen<KeyEvent>([this](const KeyEvent& event) { return key(event); });
  position = Screen::centre;

  // Wider than the screen, so that no edge shows while the panel shakes.
  const Rect screen = core.utils.visible();
  // The 20 extra units leave 10 on each side, more than the 5 of the widest shake.
  auto& fog = add<Rectangle>(Size{screen.width() + 20, screen.height()}, Color{0, 0, 0, 0.35});
  fog.on_touch(*this, [](const TouchEvent&) { return true; });
  add_image(gate_file("bg"), {183, 265});

  for (int index = 0; const char* name : keypad) {
    const int row = index / 3;
    const int column = index++ % 3;
    // The middle column lies at x 0. Key "5" has index 4, so row 1 and column 1, and lands at (0,
    // 16); "0" has index 10 and lands at (0, 76).
    if (name != std::string_view("empty")) add_key(name, {(column - 1) * key_size.width, (row * key_size.height) - 14});
  }
  add_heading();
  add_sum();
  add_button("cancel", {85, 30}, {-42.5, 110}, [this] { give_up(); });
  add_button("continue", {85, 30}, {42.5, 110}, [this] { check_answer(); });
  add_button("cancel_big", {41, 41}, {83, -115}, [this] { give_up(); });
}

void ParentalGateDialog::add_heading() {
  add_sprite(gate_file("age_gate"), {.position = Point{-44, -97}}).play("age_gate");
  // The white words lie one unit off the black ones and are added later, which leaves a dark rim.
  for (const auto& [color, y] : {std::pair{colors::black, -94.5}, std::pair{colors::white, -95.5}}) {
    auto& words = add<Text>("FOR\nPARENTS", TextStyle{.font = font, .size = 13});
    words.color = color;
    words.position = {32, y};
  }
}

void ParentalGateDialog::add_sum() {
  const TextStyle style{.font = font, .size = 25};
  text_ = &add<Text>(fmt::format("{} + {} = ", sum_.first, sum_.second), style);
  text_->position = {-17, -50};
  input_text_ = &add<Text>("", style);
  // Needs the sum's text in its final place, as the input begins at that text's right edge and
  // grows to the right.
  input_text_->place({.position = Point{text_->bounds_in_parent().right, -50}, .anchor = anchors::left});
  color_texts(sum_grey, input_grey);
}

void ParentalGateDialog::add_key(const std::string& name, Point centre) {
  Group& button = add_group({.position = centre});
  button.add_image(gate_file(name == "back" ? "button_back" : "button_inactive"), key_size);
  Image& pressed_face = button.add_image(gate_file("button_active"), key_size, {.visible = false});
  button.add_image(gate_file(name), key_size);

  // A finger that slides off loses the focus for good, so the events after it stop at the focus
  // check and nothing is typed. `name` is copied because the handler outlives the argument.
  button.on_touch(*this, [this, name, &button, &pressed_face](const TouchEvent& touch) {
    if (touch.began() && enabled_) button.take_focus();
    if (!button.has_focus()) return true;
    const bool slid_off = touch.moved() && !button.content_bounds().contains(touch.position);
    if (slid_off || touch.finished()) button.release_focus();
    pressed_face.visible = button.has_focus();
    if (touch.finished()) type(name);
    return true;
  });
}

void ParentalGateDialog::add_button(std::string_view name, Size size, Point centre, Callback action) {
  Image& button = add_image(gate_file(name), size, {.position = centre});
  // Unlike a key, a button keeps the focus when the finger slides away, and only the place of
  // release decides. The focus is released before `action`, which may destroy the panel.
  button.on_touch(*this, [this, &button, action = std::move(action)](const TouchEvent& touch) {
    if (touch.began() && enabled_) button.take_focus();
    if (!touch.finished() || !button.has_focus()) return true;
    button.release_focus();
    if (button.content_bounds().contains(touch.position)) action();
    return true;
  });
}

// Both phases of the back key are reported as handled, but only the press down closes the panel.
// Other keys are passed on.
bool ParentalGateDialog::key(const KeyEvent& event) {
  const bool down = event.phase == KeyPhase::down;
  log_("key pressed - phase: {}, keyName: {}", down ? "down" : "up", event.name);
  if (!core_.is_back_key(event)) return false;
  if (down) destroy();
  return true;
}

// A third digit is dropped, and "back" on an empty input changes nothing.
void ParentalGateDialog::type(const std::string& name) {
  std::string input = input_text_->text();
  if (name != "back") {
    if (input.size() < max_digits) input += name;
  } else if (!input.empty()) {
    input.pop_back();
  }
  input_text_->set_text(input);
}

// Compares texts, so an empty input counts as wrong. After a right answer `enabled_` stays false,
// because the panel is about to close.
void ParentalGateDialog::check_answer() {
  enabled_ = false;
  if (input_text_->text() != std::to_string(sum_.total())) {
    log_("WRONG");
    color_texts(colors::red, colors::red);
    return shake(0);
  }
  log_("SUCCESS");
  color_texts(right_green, right_green);
  after(1000ms, [this] { close(request_.success_callback); });
}

// Each finished step starts the next. Steps 0 to 5 move the panel, and step 6 makes it ready for
// another try.
void ParentalGateDialog::shake(size_t step) {
  if (step == shake_steps.size()) {
    enabled_ = true;
    color_texts(sum_grey, input_grey);
    return input_text_->set_text("");
  }
  const auto& [offset, time] = shake_steps.at(step);
  animate(*this, {.x = Screen::centre.x + offset, .time = time}, [this, step] { shake(step + 1); });
}

void ParentalGateDialog::color_texts(Color sum, Color input) {
  text_->color = sum;
  input_text_->color = input;
}

void ParentalGateDialog::give_up() {
  log_("FAILED");
  close(request_.fail_callback);
}

// The callback is a member of this panel's `request_`, so it has to run before `destroy`.
void ParentalGateDialog::close(const Callback& callback) {
  if (callback) callback();
  destroy();
}

void ParentalGateDialog::on_destroy() { core_.KEY_EVENT_BLOCKED = false; }

}  // namespace quillbee::hub
