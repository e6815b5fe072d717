/*
 * Draws the rating line of a house ad: a row of stars and, beside a person icon, the number of
 * users. Either part is left out when the rating lacks its value. Horizontal positions in the
 * template count from the item's left edge, while the group's origin is its middle, hence the
 * `-item.item_width / 2` in both parts.
 */
#include "lib_ads/house/rating_widget.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/bitmap_text.h"
#include "engine/sprite.h"

namespace quillbee::lib_ads::house {
namespace {

constexpr int star_count = 5;
constexpr int tenths_in_a_star = 10;  // the sheet's first frame is empty, and each next one holds a tenth more
constexpr double star_side = 16;      // of what shows: a frame has a clear border around it

std::string picture(std::string_view name) { return fmt::format("lib_ads/lib_ads_tivoro/{}.png", name); }

}  // namespace

RatingWidget::RatingWidget(Group& parent, const RatingItem& item, const Rating& rating) : Group(parent) {
  if (rating.stars) add_stars(item, *rating.stars);
  if (rating.users) add_user_count(item, *rating.users);
}

void RatingWidget::add_stars(const RatingItem& item, double rating) {
  const double side = star_side * item.stars_scale;
  // The stars spread over the range they are given: at scale 1 a range of 100 leaves 100 - 80 =
  // 20, or 5 for each of the four gaps. In a range that is too narrow the gap is 0 and the row
  // runs past `stars_max_x`.
  const double gap = std::max(0.0, (item.stars_max_x - item.stars_min_x - star_count * side) / (star_count - 1));
  const double first = -item.item_width / 2 + item.stars_min_x + side / 2;
  // A rating of 4.3 gives 43 tenths. The first four stars are clamped to 10 and show frame 11, and
  // the last has 43 - 40 = 3 left and shows frame 4. Ratings outside 0 to 5 are drawn as the
  // nearest limit.
  const int tenths = static_cast<int>(std::lround(std::clamp<double>(rating, 0, star_count) * tenths_in_a_star));

  for (int star = 0; star < star_count; ++star) {
    add_sprite(picture("star_rate"),
               {.position = Point{first + star * (side + gap), -side / 2}, .scale = item.stars_scale})
        .set_frame(1 + std::clamp(tenths - star * tenths_in_a_star, 0, tenths_in_a_star));
  }
}

void RatingWidget::add_user_count(const RatingItem& item, double count) {
  const Point corner{-item.item_width / 2 + item.text_min_x, 0};
  add_image(picture("person_icon"), {11, 11}, {.position = corner, .anchor = anchors::bottom_left});

  auto& text = add<BitmapText>(in_groups_of_three(count), picture("open_sans_regular_64"), item.font_size);
  text.place({.position = corner + Point{item.text_offset_x, item.text_offset_y}, .anchor = anchors::bottom_left});
  text.color = item.font_color;
}

// Only the leading run of digits is grouped, from its end towards the front, so a sign and a
// fraction stay whole: -1234.5 becomes "-1 234.5". From 1e15 on the number is written with an
// exponent, and its single leading digit needs no grouping.
std::string in_groups_of_three(double count) {
  std::string text = fmt::format("{:.14g}", count);
  const size_t first_digit = text.starts_with('-') ? 1 : 0;
  size_t end = std::min(text.find_first_not_of("0123456789", first_digit), text.size());
  while (end > first_digit + 3) text.insert(end -= 3, " ");
  return text;
}

}  // namespace quillbee::lib_ads::house
