/*
 * Plays additive white bursts, and keeps a set of busy keys so that a key gets its next burst only
 * after the last one has ended.
 */
#include "wards/common/white_splash.h"

#include "engine/sprite.h"

namespace quillbee::wards {

Sprite& add_white_splash(Group& layer, Point at, const std::string& sheet) {
  Sprite& splash = layer.add_sprite(sheet, {.position = at});
  splash.blend = Blend::add;
  splash.play();
  return splash;
}

void WhiteSplashes::white_splash(int key, Point at, Callback on_end) {
  if (!busy_keys_.insert(key).second) return;
  Sprite& splash = add_white_splash(layer_, at);
  splash.after(splash.sequence().time, guarded([this, key, &splash, on_end = std::move(on_end)] {
                 splash.destroy();
                 // The key is freed before `on_end` runs, so the callback can start another splash
                 // under the same key.
                 busy_keys_.erase(key);
                 if (on_end) on_end();
               }));
}

}  // namespace quillbee::wards
