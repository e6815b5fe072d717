#pragma once

#include <vector>

#include "engine/group.h"
#include "engine/pictures.h"

namespace quillbee::wards {

// Electric bolts that crackle for a moment between two points, with a glow at both ends.
class Lightning : private Owner {
 public:
  // The bolts and the bright halves of the glows go into `front`, the halos into `back`, which may be the same.
  Lightning(Group& back, Group& front);

  // In the layers' coordinates. Bolts that overlap in time share the first one's start glow; one of no length
  // is not drawn.
  void lightning(Point from, Point to);

 private:
  struct Glow {
    Ref<Node> back;
    Ref<Node> front;

    void destroy();
  };
  struct Bolt {
    Ref<Node> strike;
    Glow end_circle;
  };

  Sprite& add_strike(Point from, Point to);
  Glow add_glow(Point at, double scale);
  void remove_newest_bolt();

  Group& back_;
  Group& front_;
  // Held from the start, so that its sheet is ready before the first bolt.
  std::optional<Picture> bolt_sheet_;
  std::vector<Bolt> bolts_;
  Glow start_circle_;
};

}  // namespace quillbee::wards
