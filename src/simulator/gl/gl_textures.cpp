#include "simulator/gl/gl_textures.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <utility>

namespace quillbee::simulator {
namespace {

// Each of them once.
std::vector<Texture*> awaiting_decoding(const DrawList& list) {
  std::vector<Texture*> waiting;
  for (const Draw& draw : list.draws) {
    Texture* texture = draw.texture.get();
    if (!texture || texture->upload || !texture->source.thread_safe) continue;
    if (std::ranges::count(waiting, texture) == 0) waiting.push_back(texture);
  }
  return waiting;
}

}  // namespace

GlTexture::GlTexture(const Bitmap& bitmap, std::shared_ptr<TextureLedger> ledger)
    : pixels(bitmap.width, bitmap.height),
      patches(find_patches(bitmap)),
      ledger_(std::move(ledger)),
      bytes_(bitmap.pixels.size()) {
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
  if (!texture.upload) upload(texture, texture.source.produce());
  return dynamic_cast<GlTexture*>(texture.upload.get());
}

void GlTextures::prepare(const DrawList& list) {
  const std::vector<Texture*> waiting = awaiting_decoding(list);
  if (waiting.size() < 2) return;

  std::vector<std::packaged_task<Bitmap()>> jobs;
  std::vector<std::future<Bitmap>> bitmaps;
  for (const Texture* texture : waiting)
    bitmaps.push_back(jobs.emplace_back(std::cref(texture->source.produce)).get_future());

  std::atomic<size_t> next_job = 0;
  std::vector<std::jthread> workers(std::clamp<size_t>(std::thread::hardware_concurrency(), 1, jobs.size()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t job = next_job++; job < jobs.size(); job = next_job++) std::exchange(jobs[job], {})();
    });
  }
  for (size_t i = 0; i < waiting.size(); ++i) upload(*waiting[i], bitmaps[i].get());
}

void GlTextures::upload(Texture& texture, const Bitmap& bitmap) {
  if (!bitmap.pixels.empty()) {
    texture.upload = std::make_unique<GlTexture>(bitmap, ledger_);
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
