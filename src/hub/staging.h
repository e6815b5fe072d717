// How the hub's scenes present the patient and the doctors.
#pragma once

#include "hub/characters/character.h"
#include "hub/department.h"

namespace quillbee::hub {

// The patient of `patient_data`, with the feet at a point.
Character& add_patient(Group& parent, Context& hub, Point feet);

// Spots for chickenpox and for an allergy; the other diseases do not show.
void add_disease_marks(Character& patient, std::optional<Department> disease);

int draw_doctor_id(Random& random);

// Puts the patient to bed, asleep, and answers the doctor who waves beside it. `bed_drop` lowers the bed.
Character& add_bed_scene(Character& patient, Context& hub, int doctor_id, double bed_drop = 0);

}  // namespace quillbee::hub
