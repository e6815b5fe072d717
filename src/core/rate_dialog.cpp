/*
 * Decides when to ask for a rating and records the answer in the database. A question needs both
 * switches on, a stored choice of asking later, and either enough days since that choice or the
 * one-time first-start rule. The answer comes through a callback, which stores the choice and the
 * time that the next check reads.
 */
#include "core/rate_dialog.h"

#include "core/context.h"
#include "core/database.h"
#include "engine/engine.h"

namespace quillbee::core {
namespace {

// The numbers follow the order of the button texts in the alert, so change them together.
constexpr int rate_button = 1;
constexpr int remind_button = 2;

}  // namespace

RateDialog::RateDialog(Context& context) : context_(context), alert_owner_(context.engine) {}

bool RateDialog::rateDialog() {
  Engine& engine = context_.engine;
  const Settings& settings = context_.tivoro_settings;
  const Database database(engine);
  database.create();
  if (!showRateDialog || !settings.rateDialog) return false;

  const bool first_start_rule = fire_first_start_rule();
  const auto last = database.getRateDialog();
  if (!last || last->choice != RateChoice::ask_later) return false;
  const bool days_passed = engine.clock.wall() - last->date >= settings.rate_after_days * 24h;
  if (!days_passed && !first_start_rule) return false;

  const Alert question{settings.rate_dialog_title, settings.rate_dialog_message, {"Rate", "Remind me later"}};
  engine.show_alert(alert_owner_, question, [this](AlertAnswer answer) { store_answer(answer); });
  return true;
}

// Once in an installation, some minutes after its first launch.
bool RateDialog::fire_first_start_rule() {
  Session& session = context_.session;
  const auto wait = context_.tivoro_settings.rate_after_first_run;
  const Seconds now = context_.engine.clock.wall();
  // A missing first_run counts as now, so no time has passed. With a wait of 600 s, 600 is still
  // too early and 601 fires.
  if (!wait || session.first_day_rate == 1 || now - session.first_run.value_or(now) <= *wait) return false;
  session.first_day_rate = 1;
  context_.utils.saveSession();
  return true;
}

void RateDialog::store_answer(AlertAnswer answer) {
  // Any other answer leaves the stored choice and its date as they were.
  if (answer != rate_button && answer != remind_button) return;
  Engine& engine = context_.engine;
  const std::string& page = context_.tivoro_settings.ReviewURL;
  if (answer == rate_button && !page.empty()) engine.system.open_url(page);
  const RateChoice choice = answer == rate_button ? RateChoice::never_ask : RateChoice::ask_later;
  Database(engine).setRateDialog(choice, engine.clock.wall());
}

}  // namespace quillbee::core
