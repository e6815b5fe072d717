/*
 * Holds the measurements of ten puppets and sixteen teeth as constants worked out at compile time.
 * The first patient is written out in full, and the other records grow from short designs:
 * patient() borrows his bed, scale and bandage, while doctor() works from figures of its own. Both
 * functions place the parts around a face point, so a new head picture needs only its size and
 * that point. The header declares the tables extern, which gives these constexpr definitions
 * external linkage. Callers reach a record by its id through get_patient_data.
 */
#include "hub/character_table.h"

#include <utility>

namespace quillbee::hub {
namespace {

using namespace std::string_view_literals;

constexpr std::array light_skin{249, 195, 157};
constexpr std::array tan_skin{224, 162, 114};
constexpr std::array dark_skin{169, 107, 63};

constexpr std::array first_patient_bodies{"c1_body_1.png"sv, "c1_body_2.png"sv, "c1_body_3.png"sv};
// The records keep spans of these arrays, not copies, so the arrays must have static storage. The
// order counts, as a body variant is an index into it.
constexpr std::array bodies{"body_1.png"sv, "body_2.png"sv, "body_3.png"sv};

// With the bed's corner at (30, 360), the offsets put the lying puppet's feet at (115, 247). The
// other patients start from these numbers, so a change here moves them all.
constexpr BedPlacement first_patient_bed{.scale = 0.5F,
                                         .bed_x = 30,
                                         .bed_y = 360,
                                         .laying_scale = 0.38F,
                                         .laying_offset_x = 85,
                                         .laying_offset_y = -113,
                                         .laying_rotation = 70};

// The model for the other patients, who share his bed, his bandage and his place in the rooms.
constexpr CharacterRecord first_patient{
    .sex = "boy",
    .scale = 0.5F,
    .rooms = {.reception = first_patient_bed,
              .elevator = {.scale = 0.5F, .bed_x = 30, .bed_y = 425, .bed_scale = 1},
              .locked = {.scale = 0.6F, .x = 80, .y = 460, .visible = true}},
    .body = {first_patient_bodies, 165, 241},
    .hair_color = "b",
    .head_1 = {.part = {"c1_head_11.png", 272, 292, -10, 32},
               .measles = "c1_head_dots.png",
               .shake_offset_x = 5,
               .shake_offset_y = -20},
    .eyes_1 = {"c1_eyes_11.png", 143, 118, 8, 0},
    .eyes_1_closed = {"c1_eyes_12.png", 143, 118, 8, 0},
    .mouth_1 =
        MouthPart{
            .part = {"c1_mouth_11.png", 107, 33, 10, 80}, .thermometer_offset_x = -20, .thermometer_offset_y = 19},
    .mouth_1_smile = ImagePart{"c1_mouth_12.png", 107, 33, 10, 80},
    .mouth_1_sad = ImagePart{"c1_mouth_13.png", 107, 33, 10, 80},
    .mouth_1_semisad = ImagePart{"c1_mouth_14.png", 107, 33, 10, 80},
    .head_2 = ImagePart{"c1_head_21.png", 275, 312, -14, 27},
    .eyes_2 = {"c1_eyes_21.png", 144, 98, 4, -25},
    .eyes_2_closed = {"c1_eyes_22.png", 144, 98, 4, -25},
    .mouth_2 = {9, 74},
    .bandage = ImagePart{"bandage_boy_brown_hair.png", 375, 122, 0, -60},
    .infusion = {16, 18},
    .bed_offset = 20,
    .surgery_offset = {79, -105},
    .eyeball_left = {.part = {"c1_eyeball_left.png", 16, 22, -29, 10}, .size = 20, .center_x = 3, .center_y = 13},
    .eyeball_right = {.part = {"c1_eyeball_right.png", 16, 22, 36, 10}, .size = 20, .center_y = 13},
    .arm_left = LeftArmPart{.part = {"c1_arm_left.png", 45, 99, -40, 56}, .measles = "c1_arm_left_dots.png"},
    .arm_right = RightArmPart{.part = {"c1_arm_right.png", 43, 98, 34, 54},
                              .measles = "c1_arm_right_dots.png",
                              .injection_offset_x = -3,
                              .injection_offset_y = -20},
    .arm_left_broken = BrokenArmPart{.part = {"c1_arm_healed.png", 101, 103, -15, 6}, .mask = "c1_arm_mask.png"},
    .arm_right_broken =
        BrokenArmPart{.part = {"c1_arm_healed.png", 101, 103, 7, 6}, .mask = "c1_arm_mask.png", .xScale = -1},
    .skeleton = SkeletonPart{.part = {"c_skeleton_11.png", 209, 468, -8, 0}, .pain_coords = "type_1"},
    .dialog = {165, 80},
    .skin_color = light_skin,
    .photo = SizedImage{"board-photo_c1.png", 73, 73},
};

// Patients 2 to 8 are drawn on one pattern; this is all that sets their records apart.
struct PatientDesign {
  std::string_view sex;
  std::string_view hair_color;
  std::array<int, 3> skin_color = light_skin;
  std::string_view photo;
  // Also the distance from the feet up to the point where head and arms are attached, so a wrong
  // value shifts them all.
  float body_height = 0;
  float spine_x = 0;  // The body's centre line, midway between the points where the gloves go.
  bool tall = false;  // Wears the larger clothes and arms.
  float head_width = 0;
  float head_height = 0;
  Place face;  // The point between the eyes, from the centre of head_1; the spots lie around it.
  // The respirator step sets the mask down left of the sad mouth's picture, which makes up for it with a margin.
  float sad_mouth_shift = 0;
};

// Moves the lying puppet along its own axis, so that every face rests on the same spot of the pillow.
constexpr BedPlacement bed_for(float body_height) {
  constexpr float sine = 0.94F;  // Of the laying rotation.
  constexpr float cosine = 0.342F;
  BedPlacement bed = first_patient_bed;
  // Measured against the first patient, in the scale used for lying. A body of 292 is 51 taller
  // than his 241, which makes 51 * 0.38 = 19.38.
  const float extra_length = (body_height - first_patient.body.height) * bed.laying_scale;
  // The feet move away from the pillow by the extra length, split along the tilted axis: for
  // 19.38, x goes from 85 to about 66.8 and y from -113 to about -106.4. A shorter body gives a
  // negative length and moves the other way.
  bed.laying_offset_x -= extra_length * sine;
  bed.laying_offset_y += extra_length * cosine;
  return bed;
}

// Derives a full record from a design. Head offsets run from the body's top centre to the head's
// bottom centre, but face parts are placed from the head's centre, so the sums below convert
// between the two. The skeleton and the broken arms stay empty, as only the first patient has
// them.
constexpr CharacterRecord patient(const PatientDesign& design) {
  constexpr float face_above_body = 95;
  constexpr float gape = 32;      // How much taller the open-mouth head is.
  constexpr float jaw_drop = 22;  // How much of that goes downwards, which keeps tall hair on a short screen.
  // Applies to the arms and the infusion point. The body's width has its own pair of values, 165
  // and 185, in nearly the same ratio.
  const float build = design.tall ? 1.12F : 1;
  const Place face = design.face;
  // The open head's centre lies 6 lower than the closed one's, 22 of jaw less half of the 32 of
  // added height. Going up by 22 from there leaves the eyes 16 higher than on the closed head.
  const Place face_2{face.x, face.y - 22};
  // Puts the face on the spine even where the picture is lopsided: a face 43 right of the centre
  // moves the head 43 to the left.
  const float head_x = design.spine_x - face.x;
  // Brings the face point to 95 above the body's top whatever the picture's height. For patient 2
  // this is 185 - 60 - 95 = 30: the head's bottom lies 30 below the body's top, its centre 155
  // above it, and the face 60 below that centre.
  const float head_y = (design.head_height / 2) - face.y - face_above_body;

  const auto eyes = [](std::string_view image, Place at) { return ImagePart{image, 150, 90, at.x, at.y - 10}; };
  // Only the sad picture is given a shift. For patient 3 it moves that mouth from x = -5 to 0.
  const auto mouth = [&](std::string_view image, float shift = 0) {
    return ImagePart{image, 107, 33, face.x + shift, face.y + 61};
  };
  // Measured from the centre of the open eyes, not of the head, so the design's face point plays
  // no part here.
  const auto eyeball = [](float x) { return EyeballPart{.part = {"eyeball.png", 26, 30, x, 10}, .size = 20}; };
  // The side is -1 for the viewer's left and 1 for the right. With the larger build an arm is 56
  // by 112 and hangs 39.2 from the spine, 61.6 below the body's top.
  const auto arm = [&](std::string_view image, float side) {
    return ImagePart{image, 50 * build, 100 * build, design.spine_x + (side * 35 * build), 55 * build};
  };
  // Keeps the picture and size of the first patient's bandage and moves only its place. His record
  // must have one: without it this constant expression would not compile.
  ImagePart bandage = *first_patient.bandage;
  bandage.offset_x = face.x - 8;
  bandage.offset_y = face.y - 79;

  // The head shakes about a point on the spine 12 below the body's top. As the pivot is given from
  // the head's bottom centre, the head's own offset is taken off again: patient 2 gets (43, 12 -
  // 30), that is (43, -18).
  return {
      .sex = design.sex,
      .scale = first_patient.scale,
      .rooms = {bed_for(design.body_height), first_patient.rooms.elevator, first_patient.rooms.locked},
      .body = {bodies, design.tall ? 185.F : 165.F, design.body_height},
      .hair_color = design.hair_color,
      .head_1 = {.part = {"head_1.png", design.head_width, design.head_height, head_x, head_y},
                 .shake_offset_x = face.x,
                 .shake_offset_y = 12 - head_y},
      .eyes_1 = eyes("eyes_1.png", face),
      .eyes_1_closed = eyes("eyes_1_closed.png", face),
      .mouth_1 = MouthPart{.part = mouth("mouth_1.png")},
      .mouth_1_smile = mouth("mouth_1_smile.png"),
      .mouth_1_sad = mouth("mouth_1_sad.png", design.sad_mouth_shift),
      .mouth_1_semisad = mouth("mouth_1_semisad.png"),
      .head_2 = ImagePart{"head_2.png", design.head_width, design.head_height + gape, head_x, head_y + jaw_drop},
      .eyes_2 = eyes("eyes_2.png", face_2),
      .eyes_2_closed = eyes("eyes_2_closed.png", face_2),
      .mouth_2 = {face_2.x, face_2.y + 78},
      .bandage = bandage,
      .infusion = {25 * build, 32 * build},
      .eyeball_left = eyeball(-35),
      .eyeball_right = eyeball(35),
      .arm_left = LeftArmPart{.part = arm("arm_left.png", -1)},
      .arm_right = RightArmPart{.part = arm("arm_right.png", 1)},
      .dialog = {176, 58},  // Clear of the widest hair.
      .skin_color = design.skin_color,
      .photo = SizedImage{design.photo, 73, 73},
  };
}

// What sets one doctor's record apart from another's. The widths and offsets they share are
// written in doctor(), for a size of 1.
struct DoctorDesign {
  std::string_view sex;
  std::string_view hair_color;
  std::array<int, 3> skin_color = light_skin;
  float head_height = 0;
  float size = 1;  // Of the whole puppet. On the menu, where all are at one scale, it must stay under the title.
};

// A doctor's left hand is raised: it waves, and in the cave it holds the rope.
constexpr CharacterRecord doctor(const DoctorDesign& design) {
  const float size = design.size;
  // Cancels the size, so that both doctors stand equally tall at their own scale: a body of 200 *
  // 0.86 = 172 units at about 0.93 comes to the same 160 as 200 at 0.8. The size shows only where
  // a scene sets a scale of its own.
  const float scale = 0.8F / size;
  // The head's bottom lies 22 below the body's top, so this keeps the face 63 above it for any
  // head height. Heads of 190 and 230 give 10 and 30, before the size is applied.
  const float face_y = (design.head_height / 2) - 85;
  // Applies the size to pictures and offsets alike. Lengths that do not pass through here, such as
  // the body and the pivots, have to be multiplied by hand.
  const auto part = [size](std::string_view image, float width, float height, float x, float y) {
    return ImagePart{image, width * size, height * size, x * size, y * size};
  };
  return {
      .sex = design.sex,
      .scale = scale,
      .rooms = {.reception = DoctorPlacement{.x = 84, .y = 380, .scale = scale}},
      .body = {std::span(bodies).first(2), 110 * size, 200 * size},
      .hair_color = design.hair_color,
      .head_1 = {.part = part("head_1.png", 164, design.head_height, 0, 22), .shake_offset_y = -14 * size},
      .eyes_1 = part("eyes_1.png", 96, 46, 0, face_y),
      .eyes_1_closed = part("eyes_1_closed.png", 96, 46, 0, face_y),
      .mouth_1 = MouthPart{.part = part("mouth_1.png", 52, 24, 0, face_y + 45)},
      .arm_left = LeftArmPart{.part = part("arm_left.png", 72, 92, -26, -28),
                              .group = ArmLayer::back,
                              .shake_offset_x = -10 * size,
                              .shake_offset_y = 50 * size},
      .arm_right = RightArmPart{.part = part("arm_right.png", 42, 108, 26, 3), .group = ArmLayer::back},
      .dialog = {140, 30},
      .skin_color = design.skin_color,
  };
}

}  // namespace

// clang-format off
constexpr std::array<CharacterRecord, 10> character_table{
    first_patient,
    patient({.sex = "girl", .hair_color = "y", .photo = "board-photo_c2.png",
             .body_height = 292, .tall = true, .head_width = 330, .head_height = 370, .face = {43, 60}}),
    patient({.sex = "girl", .hair_color = "r", .photo = "board-photo_c3.png", .body_height = 283,
             .spine_x = -2.5F, .tall = true, .head_width = 290, .head_height = 324, .face = {-5, -17},
             .sad_mouth_shift = 5}),
    patient({.sex = "boy", .hair_color = "k", .photo = "board-photo_c4.png",
             .body_height = 246, .spine_x = -2, .head_width = 290, .head_height = 312, .face = {11, 11}}),
    patient({.sex = "girl", .hair_color = "k", .skin_color = dark_skin, .photo = "board-photo_c5.png",
             .body_height = 244, .spine_x = -3.5F, .head_width = 340, .head_height = 332, .face = {-4, 12},
             .sad_mouth_shift = 9}),
    patient({.sex = "boy", .hair_color = "k", .skin_color = dark_skin, .photo = "board-photo_c6.png",
             .body_height = 292, .spine_x = -1.5F, .tall = true, .head_width = 260, .head_height = 308,
             .face = {-6, 27}, .sad_mouth_shift = 9}),
    patient({.sex = "boy", .hair_color = "y", .photo = "board-photo_c7.png",
             .body_height = 243, .spine_x = 0.5F, .head_width = 324, .head_height = 288, .face = {6, 18}}),
    patient({.sex = "girl", .hair_color = "k", .photo = "board-photo_c8.png",
             .body_height = 239, .spine_x = -2, .head_width = 276, .head_height = 320, .face = {4, 17},
             .sad_mouth_shift = 3.5F}),
    doctor({.sex = "boy", .hair_color = "b", .head_height = 190}),
    doctor({.sex = "girl", .hair_color = "k", .skin_color = tan_skin, .head_height = 230, .size = 0.86F}),
};

// Both teeth of a pair share one picture, and the second is mirrored. Their x values are set
// separately and are not exact opposites, as 9.5 and -7 in the first pair show, so neither can be
// worked out from the other.
constexpr std::array<ToothRecord, 16> tooth_table{{
    {{"c_mouth_tooth_11.png", 16, 21}, 9.5F, -22, 1},  {{"c_mouth_tooth_11.png", 16, 21}, -7, -22, -1},
    {{"c_mouth_tooth_21.png", 16, 21}, 25.5F, -21, 1}, {{"c_mouth_tooth_21.png", 16, 21}, -23.5F, -21, -1},
    {{"c_mouth_tooth_31.png", 16, 19}, 41.5F, -19, 1}, {{"c_mouth_tooth_31.png", 16, 19}, -39.75F, -19, -1},
    {{"c_mouth_tooth_41.png", 15, 14}, 57, -16, 1},    {{"c_mouth_tooth_41.png", 15, 14}, -56, -15, -1},
    {{"c_mouth_tooth_51.png", 16, 19}, 9, 25, 1},      {{"c_mouth_tooth_51.png", 16, 19}, -7, 25, -1},
    {{"c_mouth_tooth_61.png", 16, 18}, 24.75F, 24, 1}, {{"c_mouth_tooth_61.png", 16, 18}, -23.25F, 24, -1},
    {{"c_mouth_tooth_71.png", 16, 19}, 41, 21, 1},     {{"c_mouth_tooth_71.png", 16, 19}, -39.5F, 21, -1},
    {{"c_mouth_tooth_81.png", 15, 14}, 57, 17, 1},     {{"c_mouth_tooth_81.png", 15, 14}, -56, 16, -1},
}};
// clang-format on

const CharacterRecord* get_patient_data(int id) {
  // Comparing with cmp_greater avoids the signed and unsigned mix of a plain comparison. Ids 0 and
  // 11 both give null, while 1 and 10 reach the first and last records.
  if (id < 1 || std::cmp_greater(id, character_table.size())) return nullptr;
  return &character_table.at(id - 1);
}

}  // namespace quillbee::hub
