// What the ten puppets are made of, and where the scenes put them.
//
// Lengths are in the character's own units, before its scale; x runs to the right and y downwards.
// File names are relative to "images/characters/char_<id>/" unless a field says otherwise.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace quillbee::hub {

struct SizedImage {
  std::string_view image;
  float width = 0;
  float height = 0;
};

// A picture, and its place relative to the point that the owning field names.
struct ImagePart {
  std::string_view image;
  float width = 0;
  float height = 0;
  float offset_x = 0;
  float offset_y = 0;
};

struct PartOffset {
  float offset_x = 0;
  float offset_y = 0;
};

struct Place {
  float x = 0;
  float y = 0;
};

// A patient in bed: the bed's bottom-left corner, and the puppet's feet relative to that corner.
struct BedPlacement {
  float scale = 1;
  float bed_x = 0;
  float bed_y = 0;
  float laying_scale = 1;
  float laying_offset_x = 0;
  float laying_offset_y = 0;
  float laying_rotation = 0;
};

// A doctor at the bedside.
struct DoctorPlacement {
  float x = 0;
  float y = 0;
  float scale = 1;
};

struct ElevatorPlacement {
  float scale = 1;
  float bed_x = 0;
  float bed_y = 0;
  float bed_scale = 1;
};

struct LockedPlacement {
  float scale = 1;
  float x = 0;
  float y = 0;
  bool visible = true;
};

struct Rooms {
  std::variant<BedPlacement, DoctorPlacement> reception;  // The lift shows the same bed scene.
  ElevatorPlacement elevator;
  LockedPlacement locked;
};

struct BodyPart {
  std::span<const std::string_view> image;  // Body variant n is image[n - 1].
  float width = 0;
  float height = 0;
};

struct HeadPart {
  ImagePart part;
  std::string_view measles;
  float shake_offset_x = 0;  // The pivot of the head shake, from the head's bottom centre.
  float shake_offset_y = 0;
};

struct MouthPart {
  ImagePart part;
  float thermometer_offset_x = 0;
  float thermometer_offset_y = 0;
};

struct EyeballPart {
  ImagePart part;
  float size = 0;      // The radius of the hidden eye white, and how far the pupil may move.
  float center_x = 0;  // Where the pupil rests.
  float center_y = 0;
};

enum class ArmAnchor { top_right, top_left, bottom_right, bottom_left };
enum class ArmLayer { front, back };

struct LeftArmPart {
  ImagePart part;
  std::string_view measles;
  ArmAnchor ref = ArmAnchor::top_right;
  ArmLayer group = ArmLayer::front;
  float shake_angle = 10;
  float shake_offset_x = 0;  // The pivot of the wave, from the anchor.
  float shake_offset_y = 0;
};

// Anchored at its top-left corner.
struct RightArmPart {
  ImagePart part;
  std::string_view measles;
  float injection_offset_x = 0;
  float injection_offset_y = 0;
  ArmLayer group = ArmLayer::front;
};

struct BrokenArmPart {
  ImagePart part;
  std::string_view mask;
  float xScale = 1;
};

struct SkeletonPart {
  ImagePart part;
  std::string_view pain_coords;
};

struct CharacterRecord {
  std::string_view sex;  // "boy" or "girl": the end of the crying sound's name.
  float scale = 1;
  Rooms rooms;
  BodyPart body;
  std::string_view hair_color;

  // The closed-mouth head: its bottom centre from the body's top centre, its parts from its own centre.
  HeadPart head_1;
  ImagePart eyes_1;
  ImagePart eyes_1_closed;
  std::optional<MouthPart> mouth_1;
  std::optional<ImagePart> mouth_1_smile;
  std::optional<ImagePart> mouth_1_sad;
  std::optional<ImagePart> mouth_1_semisad;

  // The open-mouth head, placed likewise. Its eyes, mouth and eyeballs count only where it exists.
  std::optional<ImagePart> head_2;
  ImagePart eyes_2;
  ImagePart eyes_2_closed;
  PartOffset mouth_2;

  std::optional<ImagePart> bandage;  // In "images/2_brain/3_step/"; from the centre of head_1.
  PartOffset infusion;               // From the right arm's anchor.
  float bed_offset = 0;
  Place surgery_offset;
  EyeballPart eyeball_left;  // From the centre of eyes_2.
  EyeballPart eyeball_right;
  std::optional<LeftArmPart> arm_left;  // On the viewer's left; its anchor from the body's top centre.
  std::optional<RightArmPart> arm_right;
  std::optional<BrokenArmPart> arm_left_broken;
  std::optional<BrokenArmPart> arm_right_broken;
  std::optional<SkeletonPart> skeleton;
  Place dialog;  // The top-left corner of the reception's speech bubble.
  std::array<int, 3> skin_color{};
  std::optional<SizedImage> photo;  // In "images/interface/icons/".
};

struct ToothRecord {
  SizedImage healthy;  // In "images/characters/mouth/".
  float x = 0;         // From the centre of the open mouth.
  float y = 0;
  float scale = 1;  // Horizontal: -1 mirrors.
};

// Character id n is character_table[n - 1]: 1 to 8 are the patients, 9 and 10 the doctors.
extern const std::array<CharacterRecord, 10> character_table;

constexpr bool is_patient(int id) { return id >= 1 && id <= 8; }

// The upper row, then the lower row, each in pairs from the middle outwards.
extern const std::array<ToothRecord, 16> tooth_table;

// The record of a character id, or null for an id outside the table.
const CharacterRecord* get_patient_data(int id);

}  // namespace quillbee::hub
