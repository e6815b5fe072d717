#pragma once

#include <GLES2/gl2.h>

#include <memory>
#include <vector>

#include "engine/draw_list.h"
#include "simulator/gl/decoders.h"
#include "simulator/gl/patches.h"

namespace quillbee::simulator {

struct Sampling {
  bool repeat = false;
  bool mipmaps = false;

  auto operator<=>(const Sampling&) const = default;
};

// What the textures of one context hold. A texture may end while another context is current, or none, so it
// only leaves its name here.
struct TextureLedger {
  std::size_t bytes = 0;
  std::vector<GLuint> ended;
  // A driver compiles other code for a picture that has mipmaps, even where a draw does not use them, unless it
  // is told to read only the largest.
  bool can_limit_levels = false;
};

// A texture's pixels on the graphics device.
class GlTexture : public Texture::Upload {
 public:
  GlTexture(const Decoded& decoded, std::shared_ptr<TextureLedger> ledger);
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture() override;

  // To the active texture unit.
  void bind(Sampling sampling = {});
  GLuint name() const { return name_; }
  bool has_mipmaps() const { return has_mipmaps_; }
  // Once its smaller levels are there. A texture that is read with mipmaps before makes them itself.
  void count_mipmaps();

  const Size pixels;
  const std::vector<Patch> patches;

 private:
  void apply(Sampling sampling);

  std::shared_ptr<TextureLedger> ledger_;
  std::size_t bytes_;
  GLuint name_ = 0;
  Sampling sampling_;
  bool has_mipmaps_ = false;
};

class GlTextures {
 public:
  GlTextures();

  // Uploads it on first use, with the pixels made ahead if there are any; null when it has no pixels.
  GlTexture* find(Texture& texture);
  // Uploads the list's new pictures, decoded side by side: a scene's first frame brings dozens. Those still to
  // come are decoded meanwhile, and wait for their first draw.
  void prepare(const DrawList& list);
  void delete_ended();
  std::size_t bytes() const { return ledger_->bytes; }
  bool can_limit_levels() const { return ledger_->can_limit_levels; }

 private:
  void decode_ahead(Texture& texture, Decoders::Need need);
  void upload(Texture& texture, const Decoded& decoded);

  std::shared_ptr<TextureLedger> ledger_ = std::make_shared<TextureLedger>();
  Decoders decoders_;
};

}  // namespace quillbee::simulator
