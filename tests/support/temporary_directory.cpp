/*
 * Gives a test a directory of its own on disk, whose name is made unique by the system, and takes
 * the whole tree away when the object ends.
 */
#include "support/temporary_directory.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/files.h"

namespace quillbee::tests {

std::vector<std::string> files_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code, a folder that is not there gives an empty loop instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename());
  }
  // The order of a directory iterator is unspecified, so tests could not compare the names without
  // this.
  std::ranges::sort(names);
  return names;
}

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = std::filesystem::temp_directory_path() / "quillbee-test-XXXXXX";
  // mkdtemp writes the final name over the X's in place, hence the mutable string.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  remove_all(path_, ignored);
}

void TemporaryDirectory::write(const std::string& name, std::string_view contents) const {
  create_directories((path_ / name).parent_path());
  std::ofstream(path_ / name, std::ios::binary) << contents;
}

std::string TemporaryDirectory::read(const std::string& name) const {
  return Files(path_, path_).read(name).value_or("");
}

}  // namespace quillbee::tests
