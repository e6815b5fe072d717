/*
 * Turns a network's profile into working operations. The constructor fills the contract's
 * operations that the profile supports. A load or show then passes `begin`, which reports it and
 * checks the ids, and goes through `call` to the native layer. Native events come back through
 * `on_adsRequest`, are translated into an outcome, and reach analytics and the mediation engine in
 * `pass_on`. `rewarded_video_preloaded_` joins the two directions: answers to loads set it, a show
 * clears it, and it stands in for a readiness query where the network has none.
 */
#include "lib_ads/adapters/network_adapter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "core/json_values.h"
#include "engine/engine.h"
#include "engine/plugin_callback.h"
#include "lib_ads/adapters/test_panel.h"
#include "lib_ads/lib_ads_utils.h"

namespace quillbee::lib_ads::adapters {
namespace {

std::string in_capitals(std::string_view key) {
  std::string capitals(key);
  // The cast to unsigned char is needed because `toupper` is undefined for negative values.
  for (char& letter : capitals) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return capitals;
}

// The init parameters in the shape that arguments are read from.
Hook ids_of(const InitParams& params) { return {.pid = params.pid, .sid = params.sid, .tid = params.tid}; }

std::string_view name_of(SystemEvent::Type type) {
  switch (type) {
    case SystemEvent::Type::start: return "applicationStart";
    case SystemEvent::Type::suspend: return "applicationSuspend";
    case SystemEvent::Type::resume: return "applicationResume";
    case SystemEvent::Type::exit: break;
  }
  return "applicationExit";
}

std::string_view name_of(Format format) {
  // Indexed by the enumerator's number, so the names must keep the order of `Format`.
  constexpr std::array names{"interstitial", "video", "rewarded_video"};
  return names.at(static_cast<size_t>(format));
}

}  // namespace

// The initialisers depend on the order of the members: `profile_` must be filled before `layer_`
// and `log_` read from it. The operations capture `this`, so the adapter must stay where it was
// made.
NetworkAdapter::NetworkAdapter(Context& context, Profile profile)
    : AdAdapter(context.engine),
      context_(context),
      profile_(std::move(profile)),
      layer_(context, profile_.provider, profile_.layers),
      log_(context.core, "LIB_ADS_" + in_capitals(profile_.provider)) {
  call_plugin(profile_.set_debug_mode);

  init = [this](const InitParams& params) { initialize(params); };
  offer_banners();
  offer(Format::interstitial, load_interstitial, show_interstitial);
  offer(Format::skippable_video, load_video, show_video);
  offer(Format::rewarded_video, load_rewarded_video, show_rewarded_video);
  // Readiness is offered only where `offer` has just filled in the rewarded operations, so this
  // must follow those calls.
  if (load_rewarded_video) {
    is_rewarded_video_ready = [this](const Hook& hook) {
      debug_log("is_rewarded_video_ready");
      const bool ready = is_loaded(Format::rewarded_video, hook);
      log_("rewarded video ready: {}", ready);
      return ready;
    };
  }
  if (profile_.system.heard) onSystemEvent = [this](const SystemEvent& event) { follow_application(event); };

  // Last, because an adapter offers the same operations on every layer, also those that a library has no call for.
  if (layer_.route() == Route::library) profile_.through_library(profile_);
}

void NetworkAdapter::offer_banners() {
  // A reference into `profile_`, which the operations below keep. They therefore see the calls as
  // `through_library` leaves them, although it runs later.
  const BannerCalls& banner = profile_.banner;
  if (!banner.load.exists()) return;

  load_banner = [this, &banner](const Hook& hook) {
    debug_log("load_banner");
    if (begin(Step::load, "banner", banner.load, hook)) call(banner.load, hook);
  };
  show_banner = [this, &banner](const Hook& hook) {
    debug_log("show_banner");
    call(banner.show, hook);
  };
  hide_banner = [this, &banner](const Hook& hook) {
    debug_log("hide_banner");
    call(banner.hide, hook);
  };
  if (!banner.destroys) return;
  destroy_banner = [this, &banner](const Hook& hook) {
    debug_log(banner.destroy_debug_line);
    // A banner that cannot be freed must still leave the screen.
    call(layer_.offers(banner.destroy.name) ? banner.destroy : banner.hide, hook);
  };
}

// The show call decides for both operations. Without it they stay empty, which callers take as not
// offered.
void NetworkAdapter::offer(Format format, Operation& load_operation, Operation& show_operation) {
  if (!calls_of(format).show.exists()) return;
  load_operation = [this, format](const Hook& hook) { load(format, hook); };
  show_operation = [this, format](const Hook& hook) { show(format, hook); };
}

void NetworkAdapter::initialize(const InitParams& params) {
  debug_log("init");
  if (initialized_) return;

  const Start& start = profile_.init;
  // Reported before the latch is looked at, so an `init` that does not latch can be reported again
  // by the next one.
  const bool has_ids = has_arguments(start.call, ids_of(params));
  if (has_ids || start.reported_without_ids) report("init");
  // With `first_call`, an `init` without ids uses up the one start, and a later one with ids does
  // nothing. The other latches return here and leave the way open for it.
  if (start.latch != Latch::first_call && !has_ids) return;
  if (start.latch == Latch::with_ids_and_plugin && !layer_) return;

  // Set before the network starts, so that an `init` made from within `start_network` returns
  // early.
  initialized_ = true;
  start_network(params);
  if (profile_.event.empty() || (!layer_ && !start.listens_without_plugin)) return;
  listen<PluginEvent>([this](const PluginEvent& event) {
    // Plug-in events share one type, so the name tells this network's channel from the rest.
    if (event.name == profile_.event) on_adsRequest(event.fields);
  });
}

void NetworkAdapter::start_network(const InitParams& params) {
  call(profile_.init.call, ids_of(params));
  // The follow-up calls get an empty hook; one that requires an id would be dropped by `call`.
  for (const Call& next : profile_.init.then) call(next);
}

void NetworkAdapter::load(Format format, const Hook& hook) {
  log_("load_{}", name_of(format));
  const Call& request = calls_of(format).load;
  if (begin(Step::load, stem_of(format), request, hook)) call(request, hook);
}

bool NetworkAdapter::show(Format format, const Hook& hook) {
  log_("show_{}", name_of(format));
  const FormatCalls& calls = calls_of(format);
  // `begin` runs first, so a show is reported even when the layer does not offer it.
  if (!begin(Step::show, stem_of(format), calls.show, hook) || !layer_.offers(calls.show.name)) return false;

  if (calls.is_loaded.answers_later) {
    // The hook is captured by value because the answer may come after the caller's hook is gone.
    // Nothing is known to be shown yet, hence the false below.
    ask(calls.is_loaded, hook,
        [this, format, hook](bool loaded) { loaded ? show_now(format, hook) : log_not_ready(format); });
    return false;
  }
  if (calls.shows == Show::when_loaded && !is_loaded(format, hook)) {
    log_not_ready(format);
    return false;
  }
  show_now(format, hook);
  return true;
}

void NetworkAdapter::show_now(Format format, const Hook& hook) {
  // Cleared before the call: an answer to a new load that arrives during it would otherwise be
  // wiped out.
  if (format == Format::rewarded_video) rewarded_video_preloaded_ = false;
  call(calls_of(format).show, hook);
}

bool NetworkAdapter::is_loaded(Format format, const Hook& hook) const {
  const FormatCalls& calls = calls_of(format);
  // `call` gives null when it could not be made, and null is not equal to true, so that counts as
  // not loaded.
  if (calls.is_loaded.exists()) return !calls.is_loaded.answers_later && call(calls.is_loaded, hook) == true;
  return format == Format::rewarded_video && calls.show.exists() && rewarded_video_preloaded_;
}

void NetworkAdapter::is_rewarded_video_ready_check_async() {
  debug_log("is_rewarded_video_ready_check_async");
  // If the layer does not offer the query, `ask` never calls back and the flag keeps its old
  // value.
  ask(profile_.refresh_readiness, {}, [this](bool loaded) {
    rewarded_video_preloaded_ = loaded;
    log_("rewarded_video_preloaded: {}", loaded);
  });
}

void NetworkAdapter::on_adsRequest(const Json& event) {
  // Dumped before the ownership test, so events of other providers on the same channel show up in
  // the debug output too.
  dump_event(event);
  if (!is_own(event)) return;

  const auto outcome = translate(profile_.statuses, text_of(event, "type"), text_of(event, "status"));
  if (outcome) pass_on(*outcome, event);
}

bool NetworkAdapter::is_own(const Json& event) const {
  return !profile_.checks_provider || text_of(event, "provider") == profile_.provider;
}

void NetworkAdapter::pass_on(const Outcome& outcome, const Json& event) {
  report(outcome.analytics_action);
  // Only answers to loads touch the flag; a click or a close leaves it alone.
  if (outcome.unit == Unit::video && outcome.answers_load()) rewarded_video_preloaded_ = outcome.success;
  if (outcome.action) dispatch_answer(engine(), outcome.unit, answer_to(outcome, event));
}

AdAnswer NetworkAdapter::answer_to(const Outcome& outcome, const Json& event) const {
  return {.provider = std::string(profile_.provider),
          .action = outcome.action.value_or(AdAction::clicked),
          .success = outcome.success,
          .info = outcome.has_info ? core::as_text(core::field(event, "info")) : std::nullopt,
          ._event = event};
}

// Bypasses `pass_on`, so neither analytics nor `rewarded_video_preloaded_` takes note of it.
void NetworkAdapter::answer(Unit unit, AdAction action, bool success) const {
  dispatch_answer(engine(), unit, {.provider = std::string(profile_.provider), .action = action, .success = success});
}

void NetworkAdapter::follow_application(const SystemEvent& event) {
  log_("onSystemEvent: {}", name_of(event.type));
  switch (event.type) {
    case SystemEvent::Type::start: break;
    case SystemEvent::Type::suspend: on_pause(true); break;
    case SystemEvent::Type::resume: on_pause(false); break;
    case SystemEvent::Type::exit: on_destroy(); break;
  }
}

void NetworkAdapter::on_pause(bool paused) { call(paused ? profile_.system.on_pause : profile_.system.on_resume); }

void NetworkAdapter::on_destroy() {
  // Needs a profile whose banners have `destroys` set, since `offer_banners` fills
  // `destroy_banner` only then. The banner goes before the network itself is shut down.
  if (profile_.system.destroys_banner) destroy_banner({});
  call(profile_.system.on_destroy);
}

Group& NetworkAdapter::test(double x, double y) {
  auto& panel = engine().stage.add<TestPanel>(*this, Point{x, y});
  profile_.buttons(panel);
  return panel;
}

bool NetworkAdapter::begin(Step step, std::string_view stem, const Call& call, const Hook& hook) const {
  const bool has_ids = has_arguments(call, hook);
  // Under `shows_reported`, a show without ids is reported and a load without ids is not. The
  // result is false for both, so neither call goes out.
  const bool reported_anyway = profile_.without_ids == WithoutIds::all_reported ||
                               (profile_.without_ids == WithoutIds::shows_reported && step == Step::show);
  if (has_ids || reported_anyway) report(fmt::format("{}_{}", stem, step == Step::load ? "load" : "show"));
  return has_ids;
}

Json NetworkAdapter::call(const Call& call, const Hook& hook) const {
  if (!layer_ || !call.exists() || !has_arguments(call, hook)) return {};
  // Only logged: `invoke` makes the same test and returns null.
  if (!layer_.offers(call.name)) log_("{} not implemented", call.name);
  return layer_.invoke(call.name, arguments_of(call, hook));
}

void NetworkAdapter::call_plugin(const Call& plugin_call, const Hook& hook) const {
  if (layer_.route() == Route::plugin) call(plugin_call, hook);
}

void NetworkAdapter::ask(const Call& query, const Hook& hook, std::function<void(bool)> on_answer) {
  if (!layer_.offers(query.name)) return;
  // Here the callback runs before `ask` returns; below it may run much later, so it must not hold
  // references to the caller's locals.
  if (!query.answers_later) return on_answer(call(query, hook) == true);

  std::vector<Json> arguments = arguments_of(query, hook);
  // The answer function goes last, after the query's own arguments.
  arguments.push_back(
      answer_function(*this, fmt::format("{}.{}", profile_.provider, query.name),
                      [on_answer = std::move(on_answer)](const Json& value) { on_answer(value == true); }));
  layer_.invoke(query.name, std::move(arguments));
}

bool NetworkAdapter::has_arguments(const Call& call, const Hook& hook) const {
  // An empty text is not null and passes; a call without arguments always passes.
  return std::ranges::none_of(call.arguments, [&](const Argument& argument) {
    return argument.required && argument.value(context_, hook).is_null();
  });
}

std::vector<Json> NetworkAdapter::arguments_of(const Call& call, const Hook& hook) const {
  std::vector<Json> values;
  values.reserve(call.arguments.size());
  // Absent optional values are pushed as null, so that later arguments keep their positions.
  for (const Argument& argument : call.arguments) values.push_back(argument.value(context_, hook));
  return values;
}

const FormatCalls& NetworkAdapter::calls_of(Format format) const {
  switch (format) {
    case Format::interstitial: return profile_.interstitial;
    case Format::skippable_video: return profile_.skippable_video;
    case Format::rewarded_video: break;
  }
  return profile_.rewarded_video;
}

std::string_view NetworkAdapter::stem_of(Format format) const {
  if (!calls_of(format).reported_as.empty()) return calls_of(format).reported_as;
  // A skippable video without a name of its own is reported as an interstitial, for example as
  // "interstitial_load".
  return format == Format::rewarded_video ? "rewarded" : "interstitial";
}

void NetworkAdapter::report(std::string_view analytics_action) const {
  context_.lib_ads_utils.log(fmt::format("ads_{}", profile_.provider), analytics_action);
}

void NetworkAdapter::log_not_ready(Format format) const { log_("{} not ready", stem_of(format)); }

void NetworkAdapter::dump_event(const Json& event) const {
  // Without a label in the profile, "admob" gives "ADMOB ADS EVENT:".
  debug_dump(event, profile_.dump_label.empty() ? in_capitals(profile_.provider) + " ADS EVENT:" : profile_.dump_label);
}

void NetworkAdapter::debug_dump(const Json& value, std::string_view label) const {
  core::print_r(context_.core, value, label);
}

}  // namespace quillbee::lib_ads::adapters
