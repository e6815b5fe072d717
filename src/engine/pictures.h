#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/files.h"
#include "engine/geometry.h"
#include "engine/texture.h"

namespace quillbee {

class Engine;

struct Picture {
  std::shared_ptr<Texture> texture;
  Size size;        // in content units: the pixels of the plain file
  int density = 1;  // the texture's pixels to a unit
};

// Finds PNG and JPEG files and shares their textures. On a fine screen "name-hd.png" stands in for
// "name.png" where it exists.
class Pictures {
 public:
  explicit Pictures(Engine& engine) : engine_(engine) {}

  // Reads only the file's header. A file that is missing or no picture is reported with a
  // `ResourceMissingEvent`; one whose pixels are damaged, when it is first drawn. Documents may change
  // between two calls.
  std::optional<Picture> load(const FilePath& file);
  // Lets go of the textures that no node uses.
  void release_unused();
  // The textures made since the last call that are still alive: a scene loads its pictures when it is built,
  // and many are first drawn much later.
  std::vector<std::weak_ptr<Texture>> take_coming();

 private:
  std::optional<Picture> open(const FilePath& file, int density, const std::string& reported_name);

  Engine& engine_;
  std::map<FilePath, Picture> loaded_;
  std::vector<std::weak_ptr<Texture>> coming_;
};

}  // namespace quillbee
