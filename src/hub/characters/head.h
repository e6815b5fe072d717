#pragma once

#include <string>
#include <vector>

#include "engine/group.h"
#include "engine/image.h"
#include "hub/character_table.h"

namespace quillbee::hub {

class Eye;

constexpr Size size_of(const ImagePart& part) { return {part.width, part.height}; }
constexpr Point offset_of(const ImagePart& part) { return {part.offset_x, part.offset_y}; }

// One of a character's heads, with its eyes. Its origin is the centre of its picture; it stands on the neck
// by the picture's bottom centre, whatever is put on it.
class Head : public Group {
 public:
  struct Parts {
    ImagePart head;
    ImagePart eyes;
    ImagePart eyes_closed;
  };

  Head(Group& parent, std::string folder, const Parts& parts, Point body_top);

  Image& picture() const { return *picture_; }
  Image& eyes() const { return *eyes_; }
  // Null until the eyes have been closed once.
  Image* eyes_closed() const { return eyes_closed_; }
  const std::vector<Eye*>& pupils() const { return pupils_; }

  // A picture of the character's own folder, at its offset from the centre.
  Image& add_part(const ImagePart& part);
  void add_pupil(const EyeballPart& eyeball);
  // Keeps the node above the eyes from now on.
  void wear(Node& headgear) { headgear_.push_back(&headgear); }

  void show_eyes(bool open);
  // Brings the eyes, and the headgear over them, in front of all else.
  void raise_eyes();

  Rect local_bounds() const override { return Rect::around({}, size_of(parts_.head)); }

 private:
  void raise_headgear();

  std::string folder_;
  Parts parts_;
  Image* picture_;
  Image* eyes_;
  Image* eyes_closed_ = nullptr;
  std::vector<Eye*> pupils_;
  std::vector<Node*> headgear_;
};

}  // namespace quillbee::hub
