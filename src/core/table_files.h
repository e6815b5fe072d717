#pragma once

#include <optional>
#include <string>

#include "engine/device/plugins.h"
#include "engine/files.h"

namespace quillbee::core {

struct Context;

// Small records, each kept as one JSON document in a file of its own.
class TableFiles {
 public:
  explicit TableFiles(Context& context) : context_(context) {}

  bool fileExists(const std::string& name, Directory directory = Directory::documents) const;
  // Replaces a file of the documents directory; on failure the old one is kept and the answer is false.
  bool saveTable(const Json& table, const std::string& name) const;
  // Nothing for a file that is missing or not JSON. What it holds is not checked: see json_values.h.
  std::optional<Json> loadTable(const std::string& name, Directory directory = Directory::documents) const;

  // Reads `session`. A first launch, or one over a damaged file, creates and writes it.
  void load_session() const;
  void saveSession() const;

 private:
  Context& context_;
};

}  // namespace quillbee::core
