#pragma once

#include <array>
#include <string_view>

#include "core/languages/text_tables.h"
#include "engine/geometry.h"

namespace quillbee::core {

struct LanguageRecord {
  struct Icon {
    std::string_view image;  // in "languages/icons/"
    Size size{22, 16};
  };

  int index;  // the row's place, counted from 1; the session stores it
  std::string_view name_english;
  std::string_view code;
  std::string_view name;
  std::string_view file;  // the name of its text table
  Icon icon;
  const LanguageTextTable* texts = nullptr;  // giving a row its texts enables it
  std::string_view csv_tag;                  // its column in the translation sheet
  bool locale_identifier = false;            // `code` names a language and a region

  bool disabled() const { return texts == nullptr; }
};

inline constexpr int language_count = 27;
extern const std::array<LanguageRecord, language_count> def_languages;

}  // namespace quillbee::core
