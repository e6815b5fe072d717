/*
 * Creates a sprite whose frames come from the sheet's own data, and whose sequences come from
 * there or from a named file beside it.
 */
#include "wards/common/animation.h"

#include <filesystem>

#include "engine/engine.h"

namespace quillbee::wards {

Sprite& add_animation(Group& parent, const std::string& sheet, const Animation& animation, const Placement& placement) {
  SpriteDataStore& data = parent.engine().sprite_data;
  const SpriteData& frames = data.beside(sheet);
  std::vector<Sequence> sequences =
      animation.sequences.empty()
          ? frames.sequences
          : data.load(std::filesystem::path(sheet).replace_filename(animation.sequences).string()).sequences;
  // The vector is this function's own, so the stored data keeps its values. An unset option
  // changes nothing, while 0 counts as set.
  for (Sequence& sequence : sequences) {
    sequence.time = animation.time.value_or(sequence.time);
    sequence.loop_count = animation.loop_count.value_or(sequence.loop_count);
  }
  auto& sprite = parent.add<Sprite>(sheet, frames, std::move(sequences));
  sprite.place(placement);
  return sprite;
}

}  // namespace quillbee::wards
