/*
 * Places the patient and doctor in the same way for the scenes of the hub. Figures are rebuilt
 * from the ids in the hub context, so a patient looks the same from one scene to the next.
 */
#include "hub/staging.h"

#include "hub/context.h"

namespace quillbee::hub {

Character& add_patient(Group& parent, Context& hub, Point feet) {
  auto& patient =
      parent.add<Character>(hub, CharacterParams{.id = hub.patient_data.id, .body_id = hub.patient_data.body_id});
  patient.position = feet;
  return patient;
}

void add_disease_marks(Character& patient, std::optional<Department> disease) {
  // An empty disease equals neither department, so it leaves the patient unmarked.
  if (disease == Department::chickenpox) patient.add_chickenpox();
  if (disease == Department::allergycrush) patient.add_allergy();
}

// Both ends are included; the ids follow those of the patients, 1 to 8.
int draw_doctor_id(Random& random) { return random.between(9, 10); }

Character& add_bed_scene(Character& patient, Context& hub, int doctor_id, double bed_drop) {
  // The patient must already have a parent, since the bed and doctor are added to it.
  Group& room = *patient.parent();

  // `std::get` throws if the character's data holds the other kind of placement, so a patient
  // needs a bed entry and a doctor a bedside one.
  const auto& bed = std::get<BedPlacement>(patient.data.rooms.reception);
  // Patient and bed are both placed from this corner, so `bed_drop` moves them together.
  const Point corner{bed.bed_x, bed.bed_y + bed_drop};
  patient.open_eyes(false);
  patient.lay(true);
  patient.place({.position = corner + Point{bed.laying_offset_x, bed.laying_offset_y},
                 .scale = bed.laying_scale,
                 .rotation = bed.laying_rotation});
  room.add_image("images/reception/bg_bed_1.png", {275, 175}, {.position = corner, .anchor = anchors::bottom_left});

  auto& doctor = room.add<Character>(hub, CharacterParams{.id = doctor_id});
  const auto& bedside = std::get<DoctorPlacement>(doctor.data.rooms.reception);
  doctor.place({.position = Point{bedside.x, bedside.y}, .scale = bedside.scale});
  doctor.start_blinking(true);
  doctor.start_waving(true);
  doctor.wave();
  doctor.mute(false);
  return doctor;
}

}  // namespace quillbee::hub
