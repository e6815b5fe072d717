// Odds and ends for whoever needs them. Base64 is in engine/cipher.h, and the tools of chance in helpers.h.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "engine/group.h"
#include "engine/text.h"

namespace quillbee::core {

// Only a request can tell whether the network is there, so every one is tried.
constexpr bool testNetworkConnection() { return true; }

bool in_array(const auto& value, const auto& list) { return std::ranges::find(list, value) != std::end(list); }

// Such as "1:02:03".
std::string formatTime(Seconds time);
// How far local time is ahead of UTC at that moment.
Seconds get_timezone(Seconds wall_time);

constexpr std::string_view get_sfx_suffix(Target target) { return target == Target::itunes ? ".caf" : ".ogg"; }

// Where along its width an aligned text is held: 0 is its left edge and 1 its right.
constexpr double fraction_of(TextAlign align) {
  if (align == TextAlign::center) return 0.5;
  return align == TextAlign::left ? 0 : 1;
}

struct TrimOptions {
  double width = 0;
  TextAlign align = TextAlign::left;  // the edge, or the middle, that stays where it is
  std::string suffix;                 // follows a text that was shortened, beyond the width
};

// Shortens a text that is too wide, by at most 101 characters.
void trim_new_text(Text& text, const TrimOptions& options);

struct ThumbMaskOptions {
  double scale = 1;
  std::optional<double> scale_x;  // in place of `scale`
  std::optional<double> scale_y;
  Point offset;
};

// Masks the group with the picture of that name and ".png", in place of any mask that it had.
void set_thumb_mask(Group& group, const std::string& mask_name, const ThumbMaskOptions& options = {});

}  // namespace quillbee::core
