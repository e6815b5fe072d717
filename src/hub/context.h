#pragma once

#include <optional>
#include <vector>

#include "hub/character_table.h"
#include "hub/department.h"
#include "hub/glove.h"
#include "hub/parental_gate.h"
#include "hub/reception/locked_rooms.h"
#include "hub/stars/star_store.h"

namespace quillbee::lib_ads {
class LibAds;
}

namespace quillbee::services {
struct Context;
}

namespace quillbee::hub {

// Enough to build the same patient again in the next scene.
struct PatientData {
  int id = 1;
  int body_id = 1;
  std::optional<int> doctor_id;  // only for a patient who came in bed
};

struct Weather {
  bool night = false;
  bool rain = false;
  bool wind = false;
};

// The hospital's modules, and what its scenes and the wards hand on to one another. It lasts for the run;
// none of the hand-off values is saved.
struct Context {
  explicit Context(core::Context& core_context) : core(core_context) {}

  core::Context& core;
  StarStore lib_coins{core};
  ParentalGate parental_gate{core};
  lib_ads::LibAds* lib_ads = nullptr;     // set by the start-up, before the first scene
  services::Context* services = nullptr;  // likewise

  PatientData patient_data;                   // patient 1 with body 1 until the reception has drawn one
  std::optional<Department> last_disease_id;  // where the patient is sent
  std::optional<Department> prev_illnes;      // what the patient asked for
  std::optional<Weather> current_weather;
  LockedRooms locked_rooms;  // as of the last visit to the reception

  // What the reception remembers between its visits.
  std::optional<int> last_patient_id;
  std::vector<Department> diseases_to_select;  // the bag
  int last_call_before = 0;                    // visits in a row without an emergency call
  int patient_cnt = 0;                         // 1 from the first visit on

  bool back_pressed = false;                // the patient comes down unhealed
  std::optional<SizedImage> patient_image;  // the clipboard's photo, in "images/interface/icons/"
  std::vector<int> medication_index{1, 2};  // the allergens on the chart, in its order
  std::optional<Glove> left_glove;
  std::optional<Glove> right_glove;
};

}  // namespace quillbee::hub
