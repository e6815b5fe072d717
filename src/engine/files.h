#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillbee {

enum class Directory {
  resource,   // shipped with the game, read only
  documents,  // the player's records and the caches
};

// A file by its name within a directory. A bare name is a resource.
struct FilePath {
  std::string name;
  Directory directory = Directory::resource;

  // NOLINTBEGIN(google-explicit-constructor)
  FilePath(std::string file, Directory in = Directory::resource) : name(std::move(file)), directory(in) {}
  FilePath(const char* file) : name(file) {}
  // NOLINTEND(google-explicit-constructor)

  auto operator<=>(const FilePath&) const = default;
};

inline FilePath document(std::string name) { return {std::move(name), Directory::documents}; }

// Nothing here throws. Names are trusted: check one that came from outside with `is_plain_name` first.
class Files {
 public:
  Files(std::filesystem::path resources, std::filesystem::path documents);

  std::filesystem::path path(const FilePath& file) const;
  // Whether it is a file that can be opened for reading.
  bool exists(const FilePath& file) const;
  std::optional<std::string> read(const FilePath& file) const;

  // The rest works in the documents directory.

  // Replaces the file whole or not at all: a failure, a full disk or a kill leaves the old contents.
  bool write(const std::string& name, std::string_view contents) const;
  // True when the file is gone afterwards.
  bool remove(const std::string& name) const;
  // True when the folder is there afterwards and can be entered; "" is the documents directory itself.
  bool make_folder(const std::string& name) const;

 private:
  std::filesystem::path resources_;
  std::filesystem::path documents_;
};

// A name that stays in its folder: not empty, "." or "..", and without slashes or control characters.
bool is_plain_name(std::string_view name);

}  // namespace quillbee
