/*
 * Settles once, at construction, how an adapter reaches its network, and then carries its calls
 * that way. `choose_route` picks the route from the build's settings, and the constructor looks up
 * the plug-in or library for it. If nothing is found, `native_` stays null and calls yield null.
 */
#include "lib_ads/adapters/native_layer.h"

#include "core/context.h"
#include "engine/engine.h"
#include "lib_ads/lib_ads_utils.h"

namespace quillbee::lib_ads::adapters {
namespace {

constexpr std::string_view plugin_prefix = "plugin.tivoro.lib_ads.";
constexpr std::string_view ios_library = "tivoroLib";
constexpr std::string_view windows_library = "lib_tivoro_win";

// The order matters: `everywhere` beats all else, and Windows is settled before `nativeEnterprise`
// is looked at, so it does not depend on that switch.
Route choose_route(const Context& context, const Layers& layers) {
  const core::Settings& settings = context.core.tivoro_settings;
  if (layers.everywhere) return Route::plugin;
  if (settings.targetPlatform == core::Target::windows) return layers.windows;
  if (!settings.nativeEnterprise) return Route::none;
  if (on_itunes(context)) return layers.ios;
  return context.lib_ads_utils.use_android_plugins ? layers.android : Route::none;
}

}  // namespace

bool on_itunes(const Context& context) { return context.core.tivoro_settings.targetPlatform == core::Target::itunes; }

NativeLayer::NativeLayer(const Context& context, std::string_view provider, const Layers& layers)
    : route_(choose_route(context, layers)), library_member_(layers.library_member) {
  Plugins& plugins = context.engine.plugins;
  if (route_ == Route::library) {
    const bool on_windows = context.core.tivoro_settings.targetPlatform == core::Target::windows;
    native_ = plugins.find(on_windows ? windows_library : ios_library);
  } else if (route_ == Route::plugin) {
    native_ = plugins.find(layers.plugin.empty() ? std::string(plugin_prefix).append(provider) : layers.plugin);
  }
}

// On the library route this asks about the library's one member, so it says yes to whatever name
// is given, provided that it is not empty.
bool NativeLayer::offers(std::string_view call) const {
  return native_ != nullptr && !call.empty() && native_->offers(route_ == Route::library ? library_member_ : call);
}

Json NativeLayer::invoke(std::string_view call, std::vector<Json> arguments) const {
  if (!offers(call)) return {};
  if (route_ == Route::plugin) return native_->invoke(call, arguments);

  // The library learns the operation from its first argument: `load` with one id arrives as the
  // pair "load", id.
  arguments.insert(arguments.begin(), Json(call));
  return native_->invoke(library_member_, arguments);
}

}  // namespace quillbee::lib_ads::adapters
