/*
 * Makes the random choices behind a visit and keeps their history in the hub context, so a draw
 * depends on the visits before it. Departments come from a bag that is used up before it is
 * refilled, which spreads them evenly. The locked rooms must be up to date before a department is
 * drawn.
 */
#include "hub/reception/patient_draw.h"

#include "core/context.h"
#include "core/tools/chance.h"
#include "engine/engine.h"
#include "hub/context.h"

namespace quillbee::hub {
namespace {

constexpr int patient_count = 8;
constexpr int most_visits_without_call = 3;
constexpr int call_percent = 29;

void refill_bag(Context& hub) {
  const bool can_pay = hub.lib_coins._load_coins() >= unlock_price;
  for (const Department department : departments) {
    if (can_pay || !hub.locked_rooms.contains(department)) hub.diseases_to_select.push_back(department);
  }
}

}  // namespace

core::DebugLog reception_log(const Context& hub) {
  return {hub.core, "SCENE RECEPTION", core::DebugLog::Style::hub_scene};
}

int select_patient(Context& hub) {
  hub.last_patient_id = core::different_random(hub.core.engine.random, 1, patient_count, hub.last_patient_id);
  return *hub.last_patient_id;
}

Department select_disease(Context& hub) {
  auto& bag = hub.diseases_to_select;
  while (true) {
    if (bag.empty()) refill_bag(hub);
    const Department drawn = hub.core.engine.random.pick(bag);
    // A repeat of the last department leaves the bag too, and the loop draws again, refilling if
    // that emptied it.
    std::erase(bag, drawn);
    if (drawn != hub.last_disease_id) return drawn;
  }
}

Department draw_disease(Context& hub) {
  const auto log = reception_log(hub);
  const bool first_of_run = std::exchange(hub.core.app_reopened, false);
  if (first_of_run) log("app_reopened ");

  Department drawn{};
  do {
    drawn = select_disease(hub);
    // Set inside the loop, so the draw after a rejected department cannot return it again.
    hub.last_disease_id = drawn;
  } while (first_of_run && (drawn == spared_department || hub.locked_rooms.contains(drawn)));

  log("selected disease {}", disease_id(drawn));
  return drawn;
}

std::optional<Millis> draw_emergency_call(Context& hub) {
  Random& random = hub.core.engine.random;
  if (hub.core.tivoro_settings.fast_forward) return Millis{random.between(1000, 5000)};

  // With the count at 0, 1 or 2 a roll of 30 to 100 means no call; at 3 the roll is skipped and
  // the call is certain.
  if (hub.last_call_before < most_visits_without_call && random.between(1, 100) > call_percent) {
    ++hub.last_call_before;
    return {};
  }
  hub.last_call_before = 0;
  return Millis{random.between(500, 3000)};
}

}  // namespace quillbee::hub
