#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quillbee::core {

inline constexpr std::size_t notification_count = 10;

// All that the game says in one language: the menu's exit question and the reminders.
struct LanguageTextTable {
  std::string_view language_name;
  std::string_view native_confirm;
  std::string_view native_do_exit;
  std::string_view native_yes;
  std::string_view native_no;
  std::array<std::string_view, notification_count> notifications;
};

extern const LanguageTextTable language_eng;
extern const LanguageTextTable language_fre;
extern const LanguageTextTable language_ger;
extern const LanguageTextTable language_ita;
extern const LanguageTextTable language_por;
extern const LanguageTextTable language_spa;

}  // namespace quillbee::core
