/*
 * Keeps the rating choice and the dates together in one JSON file. Setters pass only their own
 * keys to `update`, which loads the file, merges them in and saves the whole; getters load it and
 * convert single fields.
 */
#include "core/database.h"

#include "core/json_values.h"
#include "core/load_save.h"
#include "engine/engine.h"

namespace quillbee::core {
namespace {

constexpr const char* file = "options.data";
constexpr const char* choice_key = "rate_dialog_choice";
constexpr const char* date_key = "rate_dialog_first_show_date";
constexpr const char* gift_key = "gift_last_show_date";

Json rate_dialog_fields(RateChoice choice, Seconds date) {
  return {{choice_key, static_cast<int>(choice)}, {date_key, date.count()}};
}

}  // namespace

void Database::create() const {
  // An existing file is left alone, so calling this again does not restart the wait that is
  // counted from the stored date.
  if (engine_.files.exists(document(file))) return;
  load_save::Save(engine_, rate_dialog_fields(RateChoice::ask_later, engine_.clock.wall()), file);
}

void Database::setRateDialog(RateChoice choice, Seconds date) const { update(rate_dialog_fields(choice, date)); }

std::optional<RateDialogRecord> Database::getRateDialog() const {
  const Json options = load();
  const auto choice = as_int(field(options, choice_key));
  const auto date = as_seconds(field(options, date_key));
  if (!choice || !date) return std::nullopt;
  return RateDialogRecord{static_cast<RateChoice>(*choice), *date};
}

void Database::setGift(Seconds date) const { update({{gift_key, date.count()}}); }

std::optional<Seconds> Database::getGift() const { return as_seconds(field(load(), gift_key)); }

// When nothing can be loaded, an empty object stands in: getters then find no values, and `update`
// writes a file with just its changes.
Json Database::load() const { return load_save::Load(engine_, file).value_or(Json::object()); }

void Database::update(const Json& changes) const {
  Json options = load();
  options.update(changes);
  load_save::Save(engine_, options, file);
}

}  // namespace quillbee::core
