/*
 * Connects the house ads to the mediation engine as an adapter. Calls come in through the function
 * members set in the constructor and go on to the `CreativeLoader`. Outcomes come back as
 * `TivoroAdsEvent`s, which `on_adsRequest` turns into an analytics entry and an answer for the
 * mediation. `init` has to succeed before a load, since it makes the folders and starts listening
 * for those events.
 */
#include "lib_ads/house/lib_ads_tivoro.h"

#include <fmt/format.h>

#include "core/context.h"
#include "core/service_reply.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "lib_ads/adapters/test_panel.h"
#include "lib_ads/json_members.h"
#include "lib_ads/lib_ads_utils.h"

namespace quillbee::lib_ads::house {
namespace {

constexpr const char* referrer_file = "lab_ref.json";

// As a native plug-in would have reported it.
Json to_record(const TivoroAdsEvent& event) {
  // Optional members are left out when unset rather than written as null, so a reader has to test
  // for the key.
  Json record{{"name", TivoroAdsEvent::event_name},
              {"type", "interstitial"},
              {"provider", house_provider},
              {"status", name_of(event.status)}};
  if (event.request_id) record["request_id"] = *event.request_id;
  if (event.info) record["info"] = *event.info;
  if (event.details) record["details"] = *event.details;
  if (event.url) record["url"] = *event.url;
  return record;
}

// A load that found an ad and one that found none are both `preload`; the answer's `success` tells
// them apart. A display error has no action, so `on_adsRequest` drops it without an answer or an
// analytics entry.
std::optional<AdAction> action_for(Status status) {
  switch (status) {
    case Status::loaded:
    case Status::noads: return AdAction::preload;
    case Status::displayed: return AdAction::displayed;
    case Status::clicked: return AdAction::clicked;
    case Status::closed: return AdAction::closed;
    case Status::display_error: break;
  }
  return std::nullopt;
}

}  // namespace

HouseAdapter::HouseAdapter(Context& context, core::Gate gate)
    : AdAdapter(context.engine), context_(context), gate_(std::move(gate)) {
  // These functions capture `this`, so the adapter has to stay at one address for as long as they
  // can be called.
  init = [this](const InitParams& params) {
    report("init");
    const auto obstacle = initialize();
    log_("init: {}", obstacle.value_or("done"));
    // A repeated call reports `success` as true, because `initialized_` is still set, and carries
    // the obstacle's text in `info`.
    engine().events.dispatch(InitializeEvent{.success = initialized_,
                                             .ADID = service_.ADID,
                                             .AAID = service_.encoded_id(),
                                             .AppId = params.pid.value_or(""),
                                             .info = obstacle});
  };
  load_interstitial = [this](const Hook& hook) { load(hook); };
  show_interstitial = [this](const Hook&) { show(); };
}

std::optional<std::string> HouseAdapter::initialize() {
  // This early return keeps a second `init` from adding another listener, which would answer each
  // event twice. The flag is set only when both folders are there, so a call that failed on one
  // can be repeated.
  if (initialized_) return "Already inititalized";
  if (!engine().files.make_folder("")) return "Documents directory error";
  if (!engine().files.make_folder(cache_folder)) return "Cache directory error";

  initialized_ = true;
  listen<TivoroAdsEvent>([this](const TivoroAdsEvent& event) { on_adsRequest(event); });
  check_referrer();
  return std::nullopt;
}

// Once per installation; after a failure the next run tries again.
void HouseAdapter::check_referrer() {
  if (has_value(context_.core.utils.loadTable(referrer_file).value_or(Json()), "checked")) return;
  engine().http.get(*this, {.url = service_.referrer_url()}, [this](const HttpResponse& response) {
    if (!core::is_answer(response) || !core::reports_success(core::decode_json(response.body).value_or(Json()))) return;
    // Written only after a reply that reports success, since this record is what stops the request
    // in later runs.
    context_.core.utils.saveTable({{"checked", true}}, referrer_file);
  });
}

void HouseAdapter::load(const Hook& hook) {
  if (!initialized_) return answer({.action = AdAction::preload, .success = false, .info = "not initialized"});
  if (!hook.pid) return;

  report("interstitial_load");
  if (!interstitial) interstitial.emplace(context_.core, service_, gate_, hook.pid);
  // A creative that is ready is answered for at once, without a new request. Otherwise the answer
  // comes later, when the loader's event reaches `on_adsRequest`.
  if (is_ready()) return answer({.action = AdAction::preload, .success = true, .info = "already loaded"});
  interstitial->load_creative(hook.url_params.value_or(""));
}

void HouseAdapter::show() {
  report("interstitial_show");
  // Without a ready creative the call leaves only its analytics entry; no answer goes out.
  if (interstitial && interstitial->is_ready()) interstitial->show_creative();
}

// Asking has a side effect, the answer it sends. Code here that needs just the state calls
// `is_ready`, which sends nothing.
bool HouseAdapter::is_interstitial_loaded() const {
  const bool ready = is_ready();
  answer({.action = AdAction::is_loaded, .success = ready});
  return ready;
}

void HouseAdapter::on_adsRequest(const TivoroAdsEvent& event) const {
  const auto action = action_for(event.status);
  if (!action) return;
  report(fmt::format("interstitial_{}", name_of(event.status)));
  // `success` is true for `loaded` alone. An ad that was displayed, clicked or closed goes out
  // with false, so a receiver has to look at the action first.
  answer(
      {.action = *action, .success = event.status == Status::loaded, .info = event.info, ._event = to_record(event)});
}

void HouseAdapter::report(std::string_view analytics_action) const {
  context_.lib_ads_utils.log(fmt::format("ads_{}", house_provider), analytics_action);
}

void HouseAdapter::answer(AdAnswer answer) const {
  // Set here for all answers, because `HouseAdPositions` tells house ads from those of other
  // networks by this name.
  answer.provider = house_provider;
  dispatch_answer(engine(), Unit::interstitial, answer);
}

Group& HouseAdapter::test(double x, double y) {
  using adapters::TestPanel;
  const auto params = adapters::lib_ads_settings_test(context_.core.tivoro_settings.targetPlatform, house_provider);
  Group& panel = engine().stage.add_group({.position = Point{x, y}});
  const auto button = [&](int row, const char* label, Callback action) {
    panel.add<Button>(LabelFaces{label}, guarded(std::move(action))).position =
        TestPanel::first_button + Point{0, row * TestPanel::step};
  };
  // The buttons run after this method has returned, so they hold their own copy of `params`.
  button(0, "Init", [this, params] { init(params.init_params); });
  button(2, "Load interstitial", [this, params] { load(params.interstitial_params); });
  button(3, "Show interstitial", [this] { show(); });
  button(4, "Interstitial ready", [this] {
    const bool ready = is_interstitial_loaded();
    log_("Interstitial ready: {}", ready);
  });
  return panel;
}

AdapterFactory lib_ads_tivoro(core::Gate gate) {
  // The factory keeps the gate and gives each adapter a copy, so it can be called more than once.
  return [gate = std::move(gate)](Context& context) { return std::make_unique<HouseAdapter>(context, gate); };
}

}  // namespace quillbee::lib_ads::house
