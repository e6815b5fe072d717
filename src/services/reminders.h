#pragma once

#include <array>
#include <optional>

#include "core/context.h"
#include "core/debug_log.h"
#include "engine/owner.h"

namespace quillbee::services {

// Local notifications that call the player back: the ten texts in a random order, on a ladder of days counted
// from the latest registration. Nothing happens while the session's `notifications` is off.
class Reminders : private Owner {
 public:
  using Ladder = std::array<Seconds, 13>;

  // Chooses the native layer; schedules nothing yet.
  explicit Reminders(core::Context& core);

  // Registers now, and again after a long absence or a change of language.
  void init();
  // Replaces all pending reminders. Without `force` it is skipped within an hour of the last time, and only
  // a registration that was carried out answers true.
  bool register_notifications(bool force = false);
  void cancel_notifications();

  bool initialized() const { return initialized_; }
  // The delays; one that is left without a text is not used.
  const Ladder& time_def() const { return timing_.ladder; }

 private:
  struct Timing {
    Ladder ladder;
    Millis least_pause;    // between two unforced registrations
    Seconds long_absence;  // after which a resume registers again
  };

  static Timing timing_for(bool debug);
  void schedule_ladder();
  void schedule(const core::NotificationRecord& record, Seconds delay);
  void clear_badge();
  void onSystemEvent(const SystemEvent& event);
  bool on_itunes() const { return core_.tivoro_settings.targetPlatform == core::Target::itunes; }

  core::Context& core_;
  core::DebugLog log_{core_, "LIB_NOTIFICATION"};
  Timing timing_;
  Plugin* native_ = nullptr;  // the platform's facility on "itunes", otherwise the maker's plug-in
  bool initialized_ = false;
  std::optional<Seconds> last_registration_;
  std::optional<Seconds> last_suspend_;
};

}  // namespace quillbee::services
