#pragma once

#include "engine/effects.h"
#include "engine/node.h"

namespace quillbee {

// A node with a picture of its own: an image, a sprite, a text or a shape. Its origin is its centre.
class Figure : public Node {
 public:
  using Node::Node;

  // Fills a shape or a text, and multiplies a picture. A transparent one still takes touches.
  Color color = colors::white;
  Blend blend = Blend::normal;
  Effect effect;
};

}  // namespace quillbee
