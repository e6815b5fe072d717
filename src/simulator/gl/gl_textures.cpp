#include "simulator/gl/gl_textures.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <string_view>
#include <thread>
#include <utility>

namespace quillbee::simulator {
namespace {

// The pixels of a texture that has not been drawn yet, while they are made and once they are ready.
struct Ahead : Texture::Upload {
  explicit Ahead(std::shared_ptr<Decoding> decoding) : decoding(std::move(decoding)) {}

  std::shared_ptr<Decoding> decoding;
};

// More than any picture has; the largest is level 0.
constexpr GLint most_levels = 1000;

// The game's thread makes pixels too while it waits for them.
size_t worker_count() { return std::max(std::thread::hardware_concurrency(), 2U) - 1; }
// A scene loads dozens of pictures when it is built. With more threads on them its first frames take longer, and
// with one the last are not ready for some seconds.
constexpr size_t threads_for_later = 2;

bool is_uploaded(const Texture& texture) { return texture.upload && !dynamic_cast<const Ahead*>(texture.upload.get()); }

// Each of them once.
std::vector<Texture*> awaiting_upload(const DrawList& list) {
  std::vector<Texture*> waiting;
  for (const Draw& draw : list.draws) {
    Texture* texture = draw.texture.get();
    if (!texture || is_uploaded(*texture) || !texture->source.thread_safe) continue;
    if (std::ranges::count(waiting, texture) == 0) waiting.push_back(texture);
  }
  return waiting;
}

}  // namespace

GlTexture::GlTexture(const Decoded& decoded, std::shared_ptr<TextureLedger> ledger)
    : pixels(decoded.bitmap.width, decoded.bitmap.height),
      patches(decoded.patches),
      ledger_(std::move(ledger)),
      bytes_(decoded.bitmap.pixels.size()) {
  const Bitmap& bitmap = decoded.bitmap;
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  apply({});  // first, or the driver sets room aside for mipmaps
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  ledger_->bytes += bytes_;
}

GlTexture::~GlTexture() {
  ledger_->bytes -= bytes_;
  ledger_->ended.push_back(name_);
}

void GlTexture::bind(Sampling sampling) {
  glBindTexture(GL_TEXTURE_2D, name_);
  if (sampling != sampling_) apply(sampling);
}

void GlTexture::count_mipmaps() {
  if (std::exchange(has_mipmaps_, true)) return;
  const std::size_t smaller_levels = bytes_ / 3;
  bytes_ += smaller_levels;
  ledger_->bytes += smaller_levels;
}

void GlTexture::apply(Sampling sampling) {
  sampling_ = sampling;
  if (sampling.mipmaps && !has_mipmaps_) {
    glGenerateMipmap(GL_TEXTURE_2D);
    count_mipmaps();
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  if (has_mipmaps_ && ledger_->can_limit_levels) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, sampling.mipmaps ? most_levels : 0);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

namespace {

// Part of OpenGL ES 3, and of an extension to 2.
bool context_can_limit_levels() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return (version && std::string_view(version).starts_with("OpenGL ES 3")) ||
         (extensions && std::string_view(extensions).find("GL_APPLE_texture_max_level") != std::string_view::npos);
}

}  // namespace

GlTextures::GlTextures() : decoders_(worker_count(), threads_for_later) {
  ledger_->can_limit_levels = context_can_limit_levels();
}

GlTexture* GlTextures::find(Texture& texture) {
  if (const auto* ahead = dynamic_cast<const Ahead*>(texture.upload.get())) {
    upload(texture, ahead->decoding->take());
  } else if (!texture.upload) {
    upload(texture, decode(texture.source.produce));
  }
  return dynamic_cast<GlTexture*>(texture.upload.get());
}

void GlTextures::prepare(const DrawList& list) {
  const std::vector<Texture*> waiting = awaiting_upload(list);
  if (waiting.size() > 1) {
    for (Texture* texture : waiting) decode_ahead(*texture, Decoders::Need::now);
  }
  for (Texture* texture : waiting) find(*texture);
  // After the others, which are needed now.
  for (const std::weak_ptr<Texture>& coming : list.coming) {
    if (const std::shared_ptr<Texture> texture = coming.lock()) decode_ahead(*texture, Decoders::Need::later);
  }
}

void GlTextures::decode_ahead(Texture& texture, Decoders::Need need) {
  if (const auto* ahead = dynamic_cast<const Ahead*>(texture.upload.get())) {
    if (need == Decoders::Need::now) decoders_.hurry(ahead->decoding);
  } else if (!texture.upload && texture.source.thread_safe) {
    texture.upload = std::make_unique<Ahead>(decoders_.start(texture.source.produce, need));
  }
}

void GlTextures::upload(Texture& texture, const Decoded& decoded) {
  if (!decoded.bitmap.pixels.empty()) {
    texture.upload = std::make_unique<GlTexture>(decoded, ledger_);
    return;
  }
  // A bare upload remembers the failure, so that it is not tried and reported on every frame.
  texture.upload = std::make_unique<Texture::Upload>();
  if (texture.source.on_failure) texture.source.on_failure();
}

void GlTextures::delete_ended() {
  glDeleteTextures(static_cast<GLsizei>(ledger_->ended.size()), ledger_->ended.data());
  ledger_->ended.clear();
}

}  // namespace quillbee::simulator
