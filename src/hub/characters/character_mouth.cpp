/*
 * Builds an open mouth as a stack of pictures and then hides or shows single teeth in it. The
 * constructor adds the layers from back to front, so the teeth lie over the gums and under the
 * lips.
 */
#include "hub/characters/character_mouth.h"

#include <utility>

#include "engine/image.h"
#include "engine/shape.h"
#include "hub/character_table.h"

namespace quillbee::hub {

std::string mouth_file(std::string_view name) { return "images/characters/mouth/" + std::string(name); }

CharacterMouth::CharacterMouth(Group& parent) : Group(parent) {
  add_image(mouth_file("c_mouth_1.png"), mouth_size);   // the throat
  add_image(mouth_file("c_mouth_21.png"), mouth_size);  // the back gums

  // The room between the gums, in which a tooth can grow.
  Group& grow_group = add_group();
  grow_group.add<Disc>(1).alpha = 0;
  grow_group.set_mask(mouth_file("c_mouth_2_mask.png"));

  add_image(mouth_file("c_mouth_22.png"), mouth_size);  // the front gums
  for (const ToothRecord& row : tooth_table) {
    Image& tooth = add_image(mouth_file(row.healthy.image), {row.healthy.width, row.healthy.height});
    tooth.position = {row.x, row.y};
    tooth.scale.x = row.scale;
    // The order of the table must be kept here, because tooth n is found at index n - 1.
    teeth_.push_back(&tooth);
  }
  add_image(mouth_file("c_mouth_3.png"), mouth_size);  // the lips
}

void CharacterMouth::set_tooth(int number, ToothType type) {
  if (!alive() || number < 1 || std::cmp_greater(number, teeth_.size())) return;
  // A black tooth is hidden rather than repainted, so making it healthy again just shows the same
  // picture.
  teeth_[number - 1]->visible = type != ToothType::black;
}

void CharacterMouth::set_teeth(ToothType type) {
  for (int number = 1; std::cmp_less_equal(number, teeth_.size()); ++number) set_tooth(number, type);
}

}  // namespace quillbee::hub
