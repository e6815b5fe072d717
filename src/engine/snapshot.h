#pragma once

#include <memory>

#include "engine/node.h"
#include "engine/texture.h"

namespace quillbee {

// A still, screen-sized picture of what a node showed, over the background, when the snapshot was made.
// It outlasts that node, and takes no touches.
class Snapshot : public Node {
 public:
  // The subject may be the parent.
  Snapshot(Group& parent, const Node& subject);

  Rect local_bounds() const override;
  bool covers(Point /*local*/) const override { return false; }
  void paint(Painter& painter) const override;

 protected:
  Point pivot() const override { return {}; }
  // The texture holds those of the subject, which must not wait until this node is freed.
  void on_destroy() override { texture_.reset(); }

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace quillbee
