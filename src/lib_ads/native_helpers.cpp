/*
 * Prepares the advertising id and the ad-quality plug-in ahead of the library's start. The id step
 * finishes before it returns, while the plug-in step may end later, through an event, and then
 * calls `on_started`. A missing plug-in never blocks the start.
 */
#include "lib_ads/native_helpers.h"

#include "core/context.h"
#include "core/json_values.h"
#include "engine/engine.h"
#include "lib_ads/lib_ads_utils.h"

namespace quillbee::lib_ads {
namespace {

// A function cannot cross the plug-in bridge, so the listener is the name of the event to report with.
constexpr const char* ad_quality_event = "IronsourceAdQualityEvent";

}  // namespace

NativeHelpers::NativeHelpers(const Context& context) : Owner(context.engine), context_(context) {
  if (!context_.core.tivoro_settings.nativeutils_disabled) nativeutils_ = load_plugin("plugin.tivoro.nativeutils");
}

// Gives null outside the `nativeEnterprise` setting and on the simulator, so callers must check
// the result.
Plugin* NativeHelpers::load_plugin(std::string_view name) const {
  const core::Settings& settings = context_.core.tivoro_settings;
  if (!settings.nativeEnterprise || engine().system.info().is_simulator()) return nullptr;
  Plugin* plugin = engine().plugins.find(name);
  if (plugin) plugin->call("SetDebugMode", settings.debug);
  return plugin;
}

void NativeHelpers::prepare_advertising_id() {
  LibAdsUtils& utils = context_.lib_ads_utils;
  // An id that an earlier version stored may be the device's own, and is dropped once.
  if (!context_.core.session.adid_removed) {
    utils.delete_adid();
    context_.core.session.adid_removed = true;
    // The flag has to outlast the run, or the next run would throw away the random id saved below.
    context_.core.utils.saveSession();
  }
  // A stored id is kept; a new one is drawn only when loading gives none.
  if (utils.load_adid() || !nativeutils_) return;
  if (const auto uuid = core::as_text(nativeutils_->call("get_random_UUID"))) utils.save_adid(*uuid, true);
}

void NativeHelpers::start_ad_quality(Callback on_started) {
  const core::Settings& settings = context_.core.tivoro_settings;
  Plugin* plugin = settings.ironsource_adquality ? load_plugin("plugin.tivoro.ironsource.adquality") : nullptr;
  // Drops a listener left waiting by an earlier start, which would otherwise start the library a
  // second time.
  ad_quality_started_.cancel();
  if (!plugin || plugin->call("is_initialized") == true) return on_started();

  // Listening comes before the "init" call, so that a report sent during that call is not lost.
  ad_quality_started_ = listen<PluginEvent>([this, on_started = std::move(on_started)](const PluginEvent& event) {
    if (event.name != ad_quality_event) return;
    ad_quality_started_.cancel();
    on_started();
  });
  Json options{{"listener", ad_quality_event}};
  if (settings.ironsource_adquality_app_key) options["app_key"] = *settings.ironsource_adquality_app_key;
  if (settings.debug) options["log_level"] = "VERBOSE";
  plugin->call("init", options);
}

}  // namespace quillbee::lib_ads
