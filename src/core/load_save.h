// A flat text of records "key<=>value~", or "outer:key<=>value~" for the members of a nested table.
// Keys and values must not contain "~", ":" or "<=>".
#pragma once

#include <optional>
#include <string>

#include "engine/device/plugins.h"
#include "engine/files.h"

namespace quillbee {
class Engine;
}

namespace quillbee::core::load_save {

// An object of booleans, numbers, texts and objects of those. A failure leaves the old file.
void Save(const Engine& engine, const Json& table, const std::string& name = "data.txt");
// Values that read as booleans or numbers come back as such. Nothing when there is no file.
std::optional<Json> Load(const Engine& engine, const std::string& name = "data.txt",
                         Directory directory = Directory::documents);

}  // namespace quillbee::core::load_save
