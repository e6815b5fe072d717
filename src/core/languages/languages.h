#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/debug_log.h"
#include "core/languages/def_languages.h"

namespace quillbee::core {

// After every selection made while the session's `notifications` is on: reminders that are already scheduled
// must be registered again, in the texts of `curr_lang`.
struct LanguageSelectedEvent {
  static constexpr std::string_view event_name = "language_selected";
};

// Chooses the language, by its index in `def_languages`, and keeps its texts in `curr_lang`.
class Languages {
 public:
  explicit Languages(Context& context) : context_(context), log_(context, "LIB_LANGUAGES") {}

  int default_language() const;
  bool is_language_enabled(int index) const;
  std::vector<LanguageRecord> get_active_languages() const;
  int get_device_language() const;
  int get_selected_language() const;
  // Without a choice, or with one that is not enabled: the stored language, or at first the device's.
  void set_language(std::optional<int> choice = {});

  // Both select a language if none is, and answer "" for what the table lacks. Each "%s" takes an argument.
  std::string get_text(std::string_view key, const std::vector<std::string>& arguments = {});
  // An entry of a group, counted from 1. The only group is "notifications".
  std::string get_text(int number, std::string_view group, const std::vector<std::string>& arguments = {});

 private:
  const LanguageTextTable& texts();

  Context& context_;
  DebugLog log_;
};

}  // namespace quillbee::core
