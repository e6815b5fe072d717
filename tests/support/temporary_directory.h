#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quillbee::tests {

// The names of the files in a folder, sorted; none when the folder is not there.
std::vector<std::string> files_in(const std::filesystem::path& folder);

// A new, empty directory that goes with all it holds.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();

  const std::filesystem::path& path() const { return path_; }
  // Makes the folders on the way.
  void write(const std::string& name, std::string_view contents) const;
  // Empty when there is no such file.
  std::string read(const std::string& name) const;
  bool has(const std::string& name) const { return exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

}  // namespace quillbee::tests
