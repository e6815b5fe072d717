/*
 * Picks the language of the game and hands out its texts. A selection goes from the caller's
 * choice, or at first from the device's locale, through the index stored in the session to
 * `curr_lang`, which both text getters read. A getter that finds `curr_lang` unset makes a
 * selection itself, so merely asking for a text can save the session and send
 * LanguageSelectedEvent. Indexes count from 1, one more than the position in `def_languages`.
 */
#include "core/languages/languages.h"

#include <algorithm>
#include <iterator>

#include "core/context.h"
#include "core/tools/strings.h"
#include "engine/engine.h"

namespace quillbee::core {
namespace {

constexpr int english = 1;

const LanguageRecord& row(int index) { return def_languages[index - 1]; }

std::string_view or_nil(const std::string& text) { return text.empty() ? "nil" : std::string_view(text); }

// Searching goes on behind the inserted argument, so a "%s" inside an argument is kept as text:
// "%s and %s" with "%s" and "b" gives "%s and b". Surplus arguments are ignored, and surplus "%s"
// stay.
std::string filled_in(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string text(pattern);
  size_t place = 0;
  for (const std::string& argument : arguments) {
    place = text.find("%s", place);
    if (place == std::string::npos) break;
    text.replace(place, 2, argument);
    place += argument.size();
  }
  return text;
}

}  // namespace

int Languages::default_language() const {
  const int index = context_.tivoro_settings.default_language;
  return is_language_enabled(index) ? index : english;
}

bool Languages::is_language_enabled(int index) const {
  // The range must be tested first, because `row` does not check its index and would read outside
  // the table.
  return index >= 1 && index <= language_count && !row(index).disabled();
}

std::vector<LanguageRecord> Languages::get_active_languages() const {
  std::vector<LanguageRecord> active;
  std::ranges::remove_copy_if(def_languages, std::back_inserter(active), &LanguageRecord::disabled);
  return active;
}

int Languages::get_device_language() const {
  if (!context_.tivoro_settings.use_device_language) return default_language();
  const Locale& locale = context_.engine.system.info().locale;
  log_("ui_language:    {}", or_nil(locale.ui_language));
  log_("sys_language:   {}", or_nil(locale.language));
  log_("sys_identifier: {}", or_nil(locale.identifier));
  log_("sys_country:    {}", or_nil(locale.country));

  for (const LanguageRecord& language : get_active_languages()) {
    // The record decides whether its code is compared with the full locale identifier or with the
    // language alone. The first match wins.
    const std::string& device_code = language.locale_identifier ? locale.identifier : locale.language;
    if (lower_case(language.code) != lower_case(device_code)) continue;
    log_("setting language (from device): {} ({})", language.name_english, language.index);
    context_.utils.logEvent("select_content", {{"content_type", "init_language"}, {"item_id", language.name_english}});
    return language.index;
  }
  return default_language();
}

// Only reads: before the first selection it answers the default language, not the device's, and
// stores nothing.
int Languages::get_selected_language() const { return context_.session.language_index.value_or(default_language()); }

void Languages::set_language(std::optional<int> choice) {
  if (choice && !is_language_enabled(*choice)) {
    log_("WARNING: language index {} not enabled!", *choice);
    choice.reset();
  }
  std::optional<int>& stored = context_.session.language_index;
  // Runs once per session record, even when a choice was given: with device language 3 and choice
  // 2, 3 is saved here and 2 below.
  if (!stored) {
    log_("setting initial language");
    stored = get_device_language();
    context_.utils.saveSession();
  }

  // A stored language may have been disabled since it was saved, hence the second check.
  const int chosen = choice.value_or(is_language_enabled(*stored) ? *stored : default_language());
  context_.curr_lang = row(chosen).texts;
  if (std::exchange(stored, chosen) != chosen) context_.utils.saveSession();
  log_("set language: {} ({})", row(chosen).name_english, chosen);
  if (context_.session.notifications) context_.engine.events.dispatch(LanguageSelectedEvent{});
}

std::string Languages::get_text(std::string_view key, const std::vector<std::string>& arguments) {
  const LanguageTextTable& table = texts();
  for (const auto& [name, text] : {std::pair{"language_name", table.language_name},
                                   {"native_confirm", table.native_confirm},
                                   {"native_do_exit", table.native_do_exit},
                                   {"native_yes", table.native_yes},
                                   {"native_no", table.native_no}}) {
    if (key == name) return filled_in(text, arguments);
  }
  return "";
}

std::string Languages::get_text(int number, std::string_view group, const std::vector<std::string>& arguments) {
  const auto& entries = texts().notifications;
  if (group != "notifications" || number < 1 || number > std::ssize(entries)) return "";
  return filled_in(entries[number - 1], arguments);
}

const LanguageTextTable& Languages::texts() {
  if (!context_.curr_lang) set_language();
  return *context_.curr_lang;
}

}  // namespace quillbee::core
