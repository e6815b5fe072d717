/*
 * Keeps a ladder of local notifications pending, each registration replacing the one before. init
 * registers once and then listens: a resume after a long absence registers again if the last time
 * is not too recent, and a change of language does so regardless. The constructor decides which
 * native layer is used; where it finds none, texts are still chosen and logged, but nothing is
 * scheduled.
 */
#include "services/reminders.h"

#include <numeric>
#include <vector>

#include "core/tools/chance.h"
#include "engine/engine.h"

namespace quillbee::services {
namespace {

constexpr std::string_view makers_plugin = "plugin.tivoro.notifications_v2";
constexpr std::string_view platform_facility = "plugin.local_notifications";

// The count must match Reminders::Ladder, as timing_for writes one delay for each entry.
constexpr std::array ladder_days{1, 2, 3, 7, 14, 21, 28, 35, 42, 49, 56, 63, 70};
constexpr Seconds debug_step = 20s;

bool carries_makers_plugin(const core::Settings& settings) {
  using enum core::Target;
  const core::Target target = settings.targetPlatform;
  const bool android_store = target == play || target == amazon || target == huawei;
  // A premium version qualifies on whichever target gets here; the Android stores otherwise need
  // nativeEnterprise.
  return settings.premium_version || (android_store && settings.nativeEnterprise);
}

}  // namespace

Reminders::Reminders(core::Context& core)
    : Owner(core.engine), core_(core), timing_(timing_for(core.tivoro_settings.debug)) {
  const core::Settings& settings = core.tivoro_settings;
  if (!settings.push_notifications || engine().system.info().is_simulator()) return;

  if (on_itunes()) {
    native_ = engine().plugins.find(platform_facility);
  } else if (carries_makers_plugin(settings)) {
    native_ = engine().plugins.find(makers_plugin);
    if (!native_) return;
    native_->call("SetDebugMode", settings.debug);
    native_->call("SetExactMode", false);
  }
}

Reminders::Timing Reminders::timing_for(bool debug) {
  const Seconds day = debug ? 60s : 86400s;
  // The least pause is a 24th of a day: 3600 s normally, 2.5 s in debug, where a day is 60 s. The
  // debug ladder runs from 20 s to 260 s in steps of 20.
  Timing timing{.ladder = {}, .least_pause = Millis(day) / 24, .long_absence = debug ? 60s : 1800s};
  for (int step = 0; step < std::ssize(ladder_days); ++step) {
    timing.ladder[step] = debug ? debug_step * (step + 1) : day * ladder_days[step];
  }
  return timing;
}

void Reminders::init() {
  if (initialized_ || !core_.session.notifications) return;
  // Set before registering, because register_notifications calls init again and the two would
  // otherwise recurse without end.
  initialized_ = true;
  clear_badge();
  register_notifications();
  listen<SystemEvent>([this](const SystemEvent& event) { onSystemEvent(event); });
  // Forced, since the pending texts are in the old language however recent they are.
  listen<core::LanguageSelectedEvent>([this](const auto&) { register_notifications(/*force=*/true); });
}

bool Reminders::register_notifications(bool force) {
  if (!core_.session.notifications) return false;
  init();

  const Seconds now = engine().clock.wall();
  if (!force && last_registration_ && now - *last_registration_ < timing_.least_pause) {
    log_("registered a short while ago, skipping");
    return false;
  }
  last_registration_ = now;
  // Without this the new ladder would be added to the old one.
  cancel_notifications();
  schedule_ladder();
  return true;
}

void Reminders::cancel_notifications() {
  if (native_) native_->call("cancel_all");
}

void Reminders::schedule_ladder() {
  auto& records = core_.tivoro_settings.notifications;
  std::vector<int> order(records.size());
  std::iota(order.begin(), order.end(), 0);
  // Indices are shuffled, not the records, because a record's index also finds its text: record 4
  // takes text 5.
  core::shuffle_array(engine().random, order);

  // The shorter list decides: ten records use the delays up to 49 days and leave the last three
  // unused.
  for (size_t step = 0; step < std::min(order.size(), timing_.ladder.size()); ++step) {
    core::NotificationRecord& record = records[order[step]];
    // Without a chosen language the record keeps the alert it has.
    if (core_.curr_lang) record.alert = core_.utils.get_text(order[step] + 1, "notifications");
    schedule(record, timing_.ladder[step]);
  }
}

void Reminders::schedule(const core::NotificationRecord& record, Seconds delay) {
  log_("in {} s: {}", delay.count(), record.alert);
  if (!native_) return;
  if (on_itunes()) {
    native_->call("schedule_notification", delay.count(),
                  Json{{"alert", record.alert},
                       {"badge", record.badge},
                       {"custom", {{"msg", record.custom.msg}}},
                       {"category", record.category}});
  } else {
    native_->call("schedule_notification", Json{{"text", record.alert}, {"delay", delay.count()}});
  }
}

void Reminders::clear_badge() {
  if (native_ && on_itunes()) native_->call("set_badge_number", 0);
}

void Reminders::onSystemEvent(const SystemEvent& event) {
  const Seconds now = engine().clock.wall();
  if (event.type == SystemEvent::Type::suspend) last_suspend_ = now;
  if (event.type != SystemEvent::Type::resume || !core_.tivoro_settings.push_notifications) return;

  clear_badge();
  // The absolute value also covers a clock that was set back. The pause still applies: after 40
  // minutes away, a registration made 50 minutes ago is not repeated.
  if (last_suspend_ && std::chrono::abs(now - *last_suspend_) > timing_.long_absence) register_notifications();
}

}  // namespace quillbee::services
