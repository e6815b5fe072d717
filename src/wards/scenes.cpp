/*
 * Ties each scene name to the class that plays it, and hands the hub's context along for when the
 * scene is made. The steps never name each other's classes: they move on by scene name, so this
 * table alone decides which game follows which.
 */
#include "wards/scenes.h"

#include "wards/1_chickenpox/germ_lanes_step.h"
#include "wards/1_chickenpox/gloves_step.h"
#include "wards/1_chickenpox/thermometer_step.h"
#include "wards/2_alergycrush/match_three_step.h"
#include "wards/2_alergycrush/pills_step.h"
#include "wards/2_alergycrush/respirator_step.h"
#include "wards/3_digestive/pill_flick_step.h"
#include "wards/3_digestive/syrup_step.h"
#include "wards/3_digestive/tummy_scan_step.h"
#include "wards/4_bones/bone_scanner_step.h"
#include "wards/4_bones/calcium_food_step.h"
#include "wards/4_bones/catch_step.h"
#include "wards/5_neuron/brain_food_step.h"
#include "wards/5_neuron/brain_scan_step.h"
#include "wards/5_neuron/spinning_neuron_step.h"
#include "wards/6_cave/cave_rescue.h"

namespace quillbee::wards {

void add_scenes(hub::Context& hub) {
  SceneManager& scenes = hub.core.engine.scenes;

  // `Step::go_next` asks `hub::step_scene` for the following name, so the names here must match
  // what that gives. The number at the end has to agree with the step's own `StepOptions::number`.
  scenes.add<ThermometerStep>("game_chickenpox_1", hub);
  scenes.add<GermLanesStep>("game_chickenpox_2", hub);
  scenes.add<GlovesStep>("game_chickenpox_3", hub);
  // The scene names spell allergy with two l's, unlike the folder of these classes.
  scenes.add<RespiratorStep>("game_allergycrush_1", hub);
  scenes.add<MatchThreeStep>("game_allergycrush_2", hub);
  scenes.add<PillsStep>("game_allergycrush_3", hub);
  scenes.add<TummyScanStep>("game_digestive_1", hub);
  scenes.add<PillFlickStep>("game_digestive_2", hub);
  scenes.add<SyrupStep>("game_digestive_3", hub);

  scenes.add<BoneScannerStep>("game_bones_1", hub);
  scenes.add<CatchStep>("game_bones_2", hub);
  scenes.add<CalciumFoodStep>("game_bones_3", hub);

  scenes.add<BrainScanStep>("game_neuron_1", hub);
  scenes.add<SpinningNeuronStep>("game_neuron_2", hub);
  scenes.add<BrainFoodStep>("game_neuron_3", hub);

  // The cave has a single scene.
  scenes.add<CaveRescue>("game_cave_1", hub);
}

}  // namespace quillbee::wards
