#include "engine/pictures.h"

#include <fstream>
#include <utility>

#include "engine/engine.h"
#include "engine/image_codec.h"

namespace quillbee {
namespace {

FilePath hd_twin(const FilePath& file) {
  std::filesystem::path name = file.name;
  name.replace_filename(name.stem().string() + "-hd" + name.extension().string());
  return {name.string(), file.directory};
}

// Enough for the header of nearly every picture.
std::string read_beginning(const std::filesystem::path& path) {
  std::string bytes(2048, '\0');
  std::ifstream stream(path, std::ios::binary);
  stream.read(bytes.data(), std::ssize(bytes));
  bytes.resize(stream.gcount());
  return bytes;
}

void forget_ended(std::vector<std::weak_ptr<Texture>>& textures) {
  std::erase_if(textures, [](const auto& texture) { return texture.expired(); });
}

}  // namespace

std::optional<Picture> Pictures::load(const FilePath& file) {
  if (const auto known = loaded_.find(file); known != loaded_.end()) return known->second;

  std::optional<Picture> picture;
  if (engine_.screen.uses_hd()) picture = open(hd_twin(file), 2, file.name);
  if (!picture) picture = open(file, 1, file.name);

  if (!picture) {
    engine_.events.dispatch(ResourceMissingEvent{file.name});
  } else if (file.directory == Directory::resource) {
    loaded_.emplace(file, *picture);
  }
  return picture;
}

std::optional<Picture> Pictures::open(const FilePath& file, int density, const std::string& reported_name) {
  std::optional<Size> pixels;
  if (file.directory == Directory::resource) pixels = measure_image(read_beginning(engine_.files.path(file)));

  // A document is read whole now: it may be replaced or deleted before it is drawn.
  std::optional<std::string> contents;
  if (!pixels) contents = engine_.files.read(file);
  if (contents) pixels = measure_image(*contents);
  if (!pixels) return std::nullopt;

  // A copy of the files, because the device may still be decoding when the engine has gone.
  auto decode = [files = engine_.files, file, contents = std::move(contents)] {
    return decode_image(contents ? *contents : files.read(file).value_or(""));
  };
  auto report = [&events = engine_.events, reported_name] { events.dispatch(ResourceMissingEvent{reported_name}); };
  Texture::Source source{.produce = std::move(decode), .thread_safe = true, .on_failure = std::move(report)};
  auto texture = std::make_shared<Texture>(std::move(source));
  coming_.push_back(texture);
  return Picture{std::move(texture), *pixels * (1.0 / density), density};
}

void Pictures::release_unused() {
  std::erase_if(loaded_, [](const auto& entry) { return entry.second.texture.use_count() == 1; });
  forget_ended(coming_);  // a game that is not drawn gathers them
}

std::vector<std::weak_ptr<Texture>> Pictures::take_coming() {
  forget_ended(coming_);
  return std::exchange(coming_, {});
}

}  // namespace quillbee
