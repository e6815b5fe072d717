/*
 * Puts one head together from its pictures and switches it between open and closed eyes. Parts lie
 * at offsets from the centre of the head's picture. The closed eyes are created only when first
 * needed and so land on top of everything, which is why headgear is remembered and raised again
 * afterwards.
 */
#include "hub/characters/head.h"

#include "hub/characters/eye.h"

namespace quillbee::hub {

// The folder is moved into its member first, and the pictures are loaded from that member, so the
// order of the declarations matters.
Head::Head(Group& parent, std::string folder, const Parts& parts, Point body_top)
    : Group(parent),
      folder_(std::move(folder)),
      parts_(parts),
      picture_(&add_image(folder_ + std::string(parts.head.image), size_of(parts.head))),
      eyes_(&add_part(parts.eyes)) {
  anchor_children = true;
  anchor = anchors::bottom;
  position = body_top + offset_of(parts.head);
}

Image& Head::add_part(const ImagePart& part) {
  return add_image(folder_ + std::string(part.image), size_of(part), {.position = offset_of(part)});
}

void Head::add_pupil(const EyeballPart& eyeball) {
  auto& pupil = add<Eye>(EyeParams{.center = {eyeball.center_x, eyeball.center_y},
                                   .white_size = eyeball.size,
                                   .stroke = 0,
                                   .black_image = folder_ + std::string(eyeball.part.image),
                                   .black_image_size = size_of(eyeball.part),
                                   .follow_distance = eyeball.size,
                                   .force_target_mode = true});
  pupil.position = eyes_->position + offset_of(eyeball.part);
  pupils_.push_back(&pupil);
}

void Head::show_eyes(bool open) {
  if (!open && !eyes_closed_) {
    eyes_closed_ = &add_part(parts_.eyes_closed);
    raise_headgear();
  }
  eyes_->visible = open;
  for (Eye* pupil : pupils_) pupil->visible = open;
  if (eyes_closed_) eyes_closed_->visible = !open;
}

void Head::raise_eyes() {
  eyes_->to_front();
  if (eyes_closed_) eyes_closed_->to_front();
  // Headgear goes last, or the eyes would be drawn over it.
  raise_headgear();
}

void Head::raise_headgear() {
  for (Node* node : headgear_) node->to_front();
}

}  // namespace quillbee::hub
