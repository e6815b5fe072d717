/*
 * Turns a directory and a name into a path, and reads, replaces or removes what is there,
 * reporting failure by return value. Reads go through `open_regular`. A write fills a ".part" file
 * beside the target, syncs it, renames it over the target and then syncs the folder; that order
 * keeps the target whole throughout.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

namespace quillbee {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File open_regular(const fs::path& path) {
  // The type is checked first because `fopen` can succeed on a directory in read mode.
  std::error_code error;
  return File(fs::is_regular_file(path, error) ? std::fopen(path.c_str(), "rb") : nullptr);
}

bool write_synced(const fs::path& path, std::string_view contents) {
  const File file(std::fopen(path.c_str(), "wb"));
  // `fwrite` returns 0 for a size of 0, so empty contents skip it and still give an empty file.
  // `fflush` must precede `fsync`, which sees only what has left the stdio buffer.
  return file && (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1) &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

// A rename survives a power cut only once its folder has reached the disk.
void sync_folder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

Files::Files(fs::path resources, fs::path documents)
    : resources_(std::move(resources)), documents_(std::move(documents)) {}

fs::path Files::path(const FilePath& file) const {
  return (file.directory == Directory::resource ? resources_ : documents_) / file.name;
}

bool Files::exists(const FilePath& file) const { return open_regular(path(file)) != nullptr; }

std::optional<std::string> Files::read(const FilePath& file) const {
  const File opened = open_regular(path(file));
  if (!opened) return std::nullopt;
  std::string contents;
  std::array<char, 16384> piece;
  while (const size_t count = std::fread(piece.data(), 1, piece.size(), opened.get())) {
    contents.append(piece.data(), count);
  }
  // `fread` returns 0 both at the end and on an error; without this test a broken read would pass
  // for a shorter file.
  if (std::ferror(opened.get())) return std::nullopt;
  return contents;
}

bool Files::write(const std::string& name, std::string_view contents) const {
  const fs::path target = documents_ / name;
  const fs::path temporary = fs::path(target) += ".part";
  if (!write_synced(temporary, contents) || std::rename(temporary.c_str(), target.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  sync_folder(target.parent_path());
  return true;
}

bool Files::remove(const std::string& name) const {
  std::error_code error;
  fs::remove(documents_ / name, error);
  // Removing a name that does not exist sets no error, so it counts as success.
  return !error;
}

bool Files::make_folder(const std::string& name) const {
  const fs::path folder = documents_ / name;
  std::error_code error;
  fs::create_directories(folder, error);
  // Judged by the outcome: `is_directory` overwrites any error from the creation.
  return fs::is_directory(folder, error) && access(folder.c_str(), X_OK) == 0;
}

bool is_plain_name(std::string_view name) {
  // Taken as unsigned, or the bytes of UTF-8 letters could be negative and count as control
  // characters.
  const auto forbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20 || c == 0x7f; };
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

}  // namespace quillbee
