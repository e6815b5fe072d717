#include "engine/snapshot.h"

#include "engine/device/graphics.h"
#include "engine/engine.h"
#include "engine/painter.h"

namespace quillbee {

Snapshot::Snapshot(Group& parent, const Node& subject) : Node(parent) {
  texture_ = std::make_shared<Texture>(
      [&graphics = engine().graphics, list = Painter::record(subject)] { return graphics.capture(list); });
}

Rect Snapshot::local_bounds() const { return engine().screen.whole; }

void Snapshot::paint(Painter& painter) const {
  // There is no texture yet while the snapshot records its own parent.
  if (texture_) painter.picture(texture_, Painter::quad_of(local_bounds()), {});
}

}  // namespace quillbee
