/*
 * Shows a number on a row of six digit sprites, padded with zeros.
 */
#include "hub/reception/counter.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/sprite.h"

namespace quillbee::hub {

Counter::Counter(Group& parent) : Group(parent) {
  anchor_children = true;
  add_image("images/reception/bg_counter_1-2.png", {140, 30}, {.anchor = anchors::left});
  for (size_t place = 0; place < numbers_.size(); ++place) {
    numbers_[place] = &add_sprite("images/reception/counter_numbers.png",
                                  {.position = Point{8 + 21 * place, 0}, .anchor = anchors::left});
  }
}

void Counter::set_value(int value) {
  // The clamp keeps the text at six characters, one for each sprite: 42 gives "000042" and -5
  // gives "000000".
  const std::string digits = fmt::format("{:06}", std::clamp(value, 0, 999'999));
  // Frames count from 1, so digit 0 is frame 1.
  for (size_t place = 0; place < numbers_.size(); ++place) numbers_[place]->set_frame(digits[place] - '0' + 1);
}

}  // namespace quillbee::hub
