/*
 * Ties the shared state to the settings and switches, and answers which units run and what time it
 * is.
 */
#include "lib_ads/mediation.h"

#include "core/context.h"
#include "engine/engine.h"

namespace quillbee::lib_ads {

Mediation::Mediation(const Context& context, Switches& caller_switches)
    : Context(context), tivoro_settings(core.tivoro_settings), switches(caller_switches), log(core, "LIB_ADS_V2") {}

bool Mediation::runs(Unit unit) const {
  // With `showAds` off, `force_show_rewarded` still lets videos run alone.
  return tivoro_settings.showAds || (unit == Unit::video && tivoro_settings.force_show_rewarded);
}

Seconds Mediation::now() const { return engine.clock.wall(); }

}  // namespace quillbee::lib_ads
