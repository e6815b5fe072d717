/*
 * Writes a table as one flat text and reads it back. Types are not stored: `Load` guesses them
 * from the text, so a saved text "12" returns as a number and "true" as a boolean.
 */
#include "core/load_save.h"

#include <fmt/format.h>

#include "core/json_values.h"
#include "core/tools/strings.h"
#include "engine/engine.h"

namespace quillbee::core::load_save {
namespace {

Json typed(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  if (const auto number = parse_number(text)) return *number;
  return text;
}

void read_pair(std::string_view pair, Json& table) {
  const auto pieces = split(pair, "<=>");
  // Skips what has no "<=>", such as an empty piece after the last "~". A repeated key keeps its
  // last value.
  if (pieces.size() >= 2) table[pieces[0]] = typed(pieces[1]);
}

void read_record(std::string_view record, Json& table) {
  if (record.find(':') == std::string_view::npos) return read_pair(record, table);
  const auto pieces = split(record, ":");
  if (pieces.size() < 2) return;
  // "a:b<=>1" sets b inside a. A plain value already stored under a gives way to the object.
  Json& nested = table[pieces[0]];
  if (!nested.is_object()) nested = Json::object();
  read_pair(pieces[1], nested);
}

}  // namespace

void Save(const Engine& engine, const Json& table, const std::string& name) {
  std::string text;
  for (const auto& [key, value] : table.items()) {
    if (!value.is_object()) {
      text += fmt::format("{}<=>{}~", key, to_text(value));
      continue;
    }
    // An empty inner table writes no record, so it is missing after loading.
    for (const auto& [inner_key, inner_value] : value.items()) {
      text += fmt::format("{}:{}<=>{}~", key, inner_key, to_text(inner_value));
    }
  }
  engine.files.write(name, text);
}

std::optional<Json> Load(const Engine& engine, const std::string& name, Directory directory) {
  const auto text = engine.files.read({name, directory});
  if (!text) {
    engine.system.log("No data to load yet.");
    return std::nullopt;
  }
  // Starts as an object, so an empty file gives an empty table rather than null.
  std::optional<Json> table(std::in_place, Json::value_t::object);
  for (const std::string& record : split(*text, "~")) read_record(record, *table);
  return table;
}

}  // namespace quillbee::core::load_save
