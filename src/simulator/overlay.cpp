/*
 * Draws the system's alert and activity indicator with a separate engine and merges the result
 * into the game's draw list. Both touch and paint_over call refresh first, which brings the nodes
 * on the stage in line with the state of the DesktopSystem. Answers travel back through the
 * dialog's touch handlers to that system.
 */
#include "simulator/overlay.h"

#include <algorithm>
#include <cmath>

namespace quillbee::simulator {
namespace {

constexpr Color shade{0.05, 0.08, 0.16, 0.55};
constexpr Color title_ink{0.13, 0.16, 0.23};
constexpr Color message_ink{0.3, 0.34, 0.42};
constexpr Color button_ink{0.09, 0.38, 0.78};
constexpr Color button_face{0.91, 0.94, 0.99};
constexpr Color pressed_face{0.75, 0.84, 0.97};

constexpr double card_width = 264;
constexpr double padding = 16;
constexpr double gap = 8;
// 264 - 2 * 16 = 232.
constexpr double inner_width = card_width - 2 * padding;
constexpr double least_button_height = 36;

// A card in the middle of the shaded screen. It grows downwards from its own origin.
class AlertDialog : public Group {
 public:
  AlertDialog(Group& parent, const Alert& alert, DesktopSystem& system) : Group(parent), system_(system) {
    add_paragraph(alert.title, fonts::system_bold, 16, title_ink);
    add_paragraph(alert.message, fonts::system, 13, message_ink);
    add_buttons(alert.buttons);

    // bottom_ already includes the gap after the last item, which gives way to the padding.
    const double height = bottom_ - gap + padding;
    // The height is known only after the contents are laid out, so the face is added last and
    // moved behind them.
    card_.add<Rectangle>(Rect::at({-card_width / 2, 0}, {card_width, height}), colors::white, 16).to_back();
    card_.anchor_children = true;
    // A card that is too tall shrinks. With a safe height of 320 and a card of 624, the scale is
    // (320 - 8) / 624 = 0.5.
    card_.place({.position = Screen::centre, .scale = std::min(1.0, (engine().screen.safe.height() - gap) / height)});
  }

 private:
  // Runs while card_ is being initialised, before bottom_ has its value, so it must not use
  // bottom_. The shade goes in first to lie beneath the card.
  Group& shaded_card() {
    add<Rectangle>(engine().screen.whole, shade);
    return add_group();
  }

  void add_paragraph(const std::string& text, const char* font, double size, Color ink) {
    if (text.empty()) return;
    auto& paragraph =
        card_.add<Text>(text, TextStyle{.font = font, .size = size, .width = inner_width, .align = TextAlign::center});
    paragraph.color = ink;
    paragraph.place({.position = Point{0, bottom_}, .anchor = anchors::top});
    bottom_ += paragraph.size().height + gap;
  }

  // Two stand side by side, more one below the other.
  void add_buttons(const std::vector<std::string>& labels) {
    if (labels.empty()) {
      // Without buttons, lifting the finger dismisses the alert.
      on_touch(*this, [this](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::ended) system_.dismiss_alert();
        return true;
      });
      return;
    }
    const int columns = labels.size() == 2 ? 2 : 1;
    // Two columns are (232 + 8) / 2 - 8 = 112 wide each; a single one is 232.
    const double width = (inner_width + gap) / columns - gap;
    const TextStyle style{.font = fonts::system_bold, .size = 13, .width = width - gap, .align = TextAlign::center};
    double height = least_button_height;
    // All buttons take the height of the tallest label, so that rows stay even.
    for (const auto& label : labels) height = std::max(height, engine().typesetter.measure(label, style).height + gap);

    bottom_ += gap / 2;
    for (int index = 0; index < std::ssize(labels); ++index) {
      const int column = index % columns;
      const Rect area = Rect::at({-inner_width / 2 + column * (width + gap), bottom_}, {width, height});
      add_button(area, index + 1);
      auto& label = card_.add<Text>(labels[index], style);
      label.color = button_ink;
      label.position = area.centre();
      // The next row starts once the last column is filled.
      if (column == columns - 1) bottom_ = area.bottom + gap;
    }
  }

  void add_button(const Rect& area, int number) {
    auto& face = card_.add<Rectangle>(area, button_face, 10);
    face.on_touch(*this, [this, &face, number](const TouchEvent& touch) {
      if (touch.began()) face.take_focus();
      // Taken before the focus is released below, which would make it false. Sliding off the
      // button lifts it, and sliding back presses it again.
      const bool held = face.has_focus() && face.content_bounds().contains(touch.position);
      face.color = held && !touch.finished() ? pressed_face : button_face;
      if (touch.finished()) face.release_focus();
      // A touch that finishes in another phase, as a cancelled one does, gives no answer.
      if (held && touch.phase == TouchPhase::ended) system_.answer_alert(number);
      return true;
    });
  }

  DesktopSystem& system_;
  Group& card_ = shaded_card();
  double bottom_ = padding;
};

constexpr int spinner_dots = 10;

Group& add_spinner(Group& parent) {
  Group& spinner = parent.add_group({.position = Screen::centre});
  spinner.add<Disc>(32, shade);
  for (int dot = 1; dot <= spinner_dots; ++dot) {
    // The dots grow from an alpha of 0.1 to 1 around the circle, which gives the spinner its tail.
    const double share = static_cast<double>(dot) / spinner_dots;
    spinner.add<Disc>(3.5).place({.position = rotate_about({18, 0}, {}, 360 * share), .alpha = share});
  }
  return spinner;
}

}  // namespace

void Overlay::refresh() {
  if (!system_.activity_indicator()) {
    spinner_.destroy();
  } else if (!spinner_) {
    spinner_ = add_spinner(engine_.stage);
    // An alert that is already open stays on top.
    spinner_->to_back();
  }

  // The exchange answers the old serial, so the dialog is rebuilt just when the serial has
  // changed. Rebuilding it on every call would lose the focus of a button being pressed.
  if (std::exchange(dialog_serial_, system_.alert_serial()) == system_.alert_serial()) return;
  dialog_.destroy();
  if (const Alert* alert = system_.alert()) dialog_ = engine_.stage.add<AlertDialog>(*alert, system_);
}

void Overlay::touch(TouchPhase phase, Point position) {
  refresh();
  engine_.touch.deliver(phase, position);
}

void Overlay::paint_over(DrawList& list) {
  if (!active()) return;
  refresh();
  // Turns by one dot ten times a second: at 1.25 seconds, floor(12.5) * 360 / 10 = 432 degrees,
  // the same as 72. The time is the game list's, as this engine's own clock stands still.
  if (spinner_) spinner_->rotation = std::floor(list.seconds * spinner_dots) * 360 / spinner_dots;

  DrawList above = engine_.paint();
  for (Draw& draw : above.draws) {
    // The overlay's vertices are appended after the game's, so each draw moves on by their number:
    // with 600 in the list, 6 becomes 606. This has to precede the insertion below, which changes
    // that number.
    draw.first_vertex += static_cast<int>(list.vertices.size());
    list.draws.push_back(std::move(draw));
  }
  list.vertices.insert(list.vertices.end(), above.vertices.begin(), above.vertices.end());
}

}  // namespace quillbee::simulator
