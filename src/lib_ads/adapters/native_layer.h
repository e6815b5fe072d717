#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/plugins.h"
#include "lib_ads/context.h"

namespace quillbee::lib_ads::adapters {

// The ways to a network.
enum class Route {
  none,
  plugin,   // a plug-in of its own
  library,  // one member of the build's library, `tivoroLib` or `lib_tivoro_win`, told the operation first
};

// How each build reaches a network.
struct Layers {
  Route android = Route::plugin;  // with `nativeEnterprise`
  Route ios = Route::plugin;      // with `nativeEnterprise`
  Route windows = Route::none;
  bool everywhere = false;          // the network's own published plug-in, which every build carries
  std::string_view plugin;          // when it is not the maker's plug-in named after the provider key
  std::string_view library_member;  // for the library route
};

inline constexpr Layers android_only{.ios = Route::none};

bool on_itunes(const Context& context);

// What stands between one adapter and its network in this build. It may be nothing at all.
class NativeLayer {
 public:
  NativeLayer(const Context& context, std::string_view provider, const Layers& layers);

  Route route() const { return native_ != nullptr ? route_ : Route::none; }
  explicit operator bool() const { return native_ != nullptr; }

  bool offers(std::string_view call) const;
  // Null when there is no result, or when the call is not offered.
  Json invoke(std::string_view call, std::vector<Json> arguments = {}) const;

 private:
  Route route_;
  std::string_view library_member_;
  Plugin* native_ = nullptr;
};

}  // namespace quillbee::lib_ads::adapters
