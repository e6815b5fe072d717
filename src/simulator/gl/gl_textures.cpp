#include "simulator/gl/gl_textures.h"

namespace quillbee::simulator {

GlTexture::GlTexture(const Bitmap& bitmap, std::shared_ptr<TextureLedger> ledger)
    : pixels(bitmap.width, bitmap.height),
      patches(find_patches(bitmap)),
      ledger_(std::move(ledger)),
      bytes_(bitmap.pixels.size()) {
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  apply({});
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

void GlTexture::apply(Sampling sampling) {
  sampling_ = sampling;
  if (sampling.mipmaps && !std::exchange(has_mipmaps_, true)) {
    glGenerateMipmap(GL_TEXTURE_2D);
    const std::size_t smaller_levels = bytes_ / 3;
    bytes_ += smaller_levels;
    ledger_->bytes += smaller_levels;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

GlTexture* GlTextures::find(Texture& texture) {
  if (!texture.upload) {
    const Bitmap bitmap = texture.produce();
    // A bare upload remembers the failure, so that it is not tried and reported on every frame.
    texture.upload =
        bitmap.pixels.empty() ? std::make_unique<Texture::Upload>() : std::make_unique<GlTexture>(bitmap, ledger_);
  }
  return dynamic_cast<GlTexture*>(texture.upload.get());
}

void GlTextures::delete_ended() {
  glDeleteTextures(static_cast<GLsizei>(ledger_->ended.size()), ledger_->ended.data());
  ledger_->ended.clear();
}

}  // namespace quillbee::simulator
