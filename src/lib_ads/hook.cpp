#include "lib_ads/hook.h"

#include <array>

namespace quillbee::lib_ads {

std::optional<Unit> unit_of(HookType type) {
  switch (type) {
    case HookType::interstitial:
    case HookType::interstitial_video: return Unit::interstitial;
    case HookType::rewarded_video: return Unit::video;
    case HookType::banner: return Unit::banner;
    case HookType::panel: return Unit::panel;
    case HookType::unknown: break;
  }
  return {};
}

std::string_view name_of(Unit unit) {
  constexpr std::array names{"interstitial", "video", "banner", "panel"};
  return names.at(static_cast<size_t>(unit));
}

}  // namespace quillbee::lib_ads
