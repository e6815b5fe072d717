/*
 * Lays out the sheet once, from pictures chosen by the department's number, and keeps the centre
 * of each row's box. Marks are added later as children on those centres, and a step's value is
 * read back from its mark together with the row's tick flag.
 */
#include "core/hud/clipboard.h"

#include <fmt/format.h>

#include "core/hud/interface_images.h"
#include "engine/image.h"

namespace quillbee::core {
namespace {

constexpr double first_row_y = 168;
constexpr double row_pitch = 32;

}  // namespace

Clipboard::Clipboard(Group& parent, BoardType type, const std::optional<PatientPhoto>& photo) : Group(parent) {
  anchor_children = true;
  anchor = anchors::bottom_right;
  const int department = static_cast<int>(type);

  add_part(assistant_hand_icon, assistant_hand_size, {159, 174.42}).rotation = -15;
  add_part("board_file.png", {227, 306}, {0, 0});
  add_part(fmt::format("board_minigame_icon_{}.png", department), {67, 67}, {29, 87});
  if (photo) {
    add_image(interface_icon(photo->image), photo->size, {.position = Point{173, 98}, .rotation = 10});
    add_image(interface_icon("board_clip.png"), {24, 20}, {.position = Point{198, 123}});
  }
  // With a pitch of 32 the rows lie at 168, 200 and 232.
  for (int step = 1; step <= steps; ++step) {
    const double y = first_row_y + (step - 1) * row_pitch;
    add_part(fmt::format("board_step_icon_{}{}.png", department, step), {21, 21}, {30.5, y});
    add_part("board_checkbox_2.png", {110, 21}, {58.5, y});
    rows_[step - 1].box_centre = add_part("board_checkbox_3.png", {21, 21}, {174.5, y}).bounds_in_parent().centre();
  }
}

Node& Clipboard::add_mark(int step, bool ok) {
  // The old mark has to go first, since its reference is overwritten below and its picture would
  // stay on the sheet.
  remove_mark(step);
  Row& row = rows_.at(step - 1);
  row.mark = ok ? add_image(interface_icon("board_marker_1.png"), {30, 23})
                : add_image(interface_icon("board_marker_2.png"), {27, 27});
  row.mark->position = row.box_centre;
  row.ticked = ok;
  return *row.mark;
}

void Clipboard::remove_mark(int step) { rows_.at(step - 1).mark.destroy(); }

std::optional<bool> Clipboard::value(int step) const {
  // `at` throws for a step outside 1 to 3.
  const Row& row = rows_.at(step - 1);
  // The flag outlives a removed mark, so it counts only while there is one.
  return row.mark ? std::optional(row.ticked) : std::nullopt;
}

Node& Clipboard::add_part(std::string_view icon, Size size, Point top_left) {
  return add_image(interface_icon(icon), size, {.position = top_left, .anchor = anchors::top_left});
}

}  // namespace quillbee::core
