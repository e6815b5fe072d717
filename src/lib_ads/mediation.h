#pragma once

#include "core/debug_log.h"
#include "lib_ads/context.h"
#include "lib_ads/engine_data.h"
#include "lib_ads/options.h"
#include "lib_ads/providers.h"
#include "lib_ads/timings.h"

namespace quillbee::lib_ads {

// The state that the parts of the mediation engine share.
struct Mediation : Context {
  Mediation(const Context& context, Switches& caller_switches);

  const core::Settings& tivoro_settings;
  Switches& switches;
  const core::DebugLog log;
  Timings timings{tivoro_settings};
  EngineData data{*this};
  Providers providers{engine, log};

  bool initialized = false;  // a start has got past its early exits
  bool applied = false;      // and has applied its settings

  // Whether the edition shows this kind of ad at all.
  bool runs(Unit unit) const;
  // Rests and refreshes go by the calendar, so that time in the background counts.
  Seconds now() const;
};

}  // namespace quillbee::lib_ads
