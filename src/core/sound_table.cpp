/*
 * Maps sound names to a volume and a file stem, in tables fixed at compile time. The button click
 * and the background music stand apart from the array of effects, so sounds_def() does not list
 * them, while find_sound() knows them too. Sounds asks find_sound() for the stem when it loads a
 * file and for the volume when it plays one. The entries are constants of static storage, so the
 * pointers, the span and the string views taken from them stay valid while the program runs.
 */
#include "core/sound_table.h"

#include <algorithm>
#include <array>

namespace quillbee::core {
namespace {

constexpr SoundDefinition click{.name = "button_sound", .stem = "snd_generic"};
constexpr SoundDefinition music{.name = "bg_music"};

// The order within an entry is name, volume, stem. A name alone gets volume 1 and itself as stem,
// so {"popup"} plays the file "popup" at 1, while "comp_voice_01" and "comp_voice_03" both borrow
// the file of "comp_voice_02". A numbered family has to start at 1 and run without a gap, because
// Sounds::random_name() counts upwards until a name is unknown: without "plop_03", only the first
// two of the six would ever be drawn.
constexpr auto effects = std::to_array<SoundDefinition>({
    // The interface and the hub.
    {"board_whoosh"},
    {"board_checked"},
    {"get_star"},
    {"give_star"},
    {"star_other"},
    {"success_all"},
    {"star_receive"},
    {"bubble_speach"},
    {"popup"},
    {"shelve_slide"},
    {"on_desk"},
    {.name = "well_done", .stem = "all_well_done"},
    {"unlock_popup"},
    {"door_knock"},
    {"success"},
    {"veselje_lift"},
    {"ice_cream_eat"},
    {"lift_open"},
    {"lift_close"},
    {"lift_up"},
    {"lift_down"},
    {"lift_ping"},
    {"au"},
    {"cry_boy"},
    {"cry_girl"},
    {"no"},
    {"blink_eye"},
    {"kid_scare"},
    {"amb_ambulants"},
    {"amb_reception"},
    {"amb_rain"},
    {"amb_stomach"},
    {"ambulance_sirene"},
    {"helicopter_pass_01"},
    {"helicopter_pass_02"},
    {"helicopter_pass_03"},
    {.name = "comp_voice_01", .stem = "comp_voice_02"},
    {"comp_voice_02"},
    {.name = "comp_voice_03", .stem = "comp_voice_02"},
    // The examinations and the allergy ward.
    {"mri_pills_open"},
    {"mri_pill_fly"},
    {"mri_swallow_pill"},
    {"stomach_scan_1"},
    {"stomach_scan_2"},
    {"respirator_loop"},
    {"alergy_mask_snap"},
    {"crush_move"},
    {"crush_wrong_move"},
    {"crush_bliss"},
    {"crush_power_horizont"},
    {"crush_power_vert"},
    {"crush_power_rad"},
    {"crush_fall_01"},
    {"crush_fall_02"},
    {"crush_fall_03"},
    {"crush_fall_04"},
    {"crush_fall_05"},
    {"crush_fall_06"},
    // The chickenpox ward.
    {"temp_red_light"},
    {"plop_01"},
    {"plop_02"},
    {"plop_03"},
    {"plop_04"},
    {"plop_05"},
    {"plop_06"},
    {"gloves_on_01"},
    {"gloves_on_02"},
    {"chick_jump_01", 0.3},
    {"chick_jump_02", 0.3},
    {"chick_jump_03", 0.9},
    {"chick_fail", 0.5},
    // The bone ward.
    {"bone_scanner"},
    {"bone_box_open"},
    {"bone_box_close"},
    {"bone_fly_01", 0.4},
    {"bone_fly_02", 0.4},
    {"bone_fly_03", 0.4},
    {"bone_fly_04", 0.4},
    {"bone_catch_01"},
    {"bone_catch_02"},
    {"bone_catch_03"},
    {"bone_catch_04"},
    {"bone_catch_05"},
    {"bone_catch_06"},
    {"bone_explosion"},
    // The cave.
    {"cave_amb"},
    {"cave_hit_stone"},
    {"cave_kids"},
    {"cave_rope_up"},
    {"cave_hit_01"},
    {"cave_hit_02"},
    {"cave_hit_03"},
    {"cave_hit_04"},
    {"cave_hit_05"},
    {"doctor_move"},
    {.name = "kid_jump_01", .stem = "kid_jump"},
    {"kid_jump_02"},
    // The digestive ward. A family's names are its prefix, "_0" and a number, so the tenth ends in "_010".
    {"digest_monster_01"},
    {"digest_monster_02"},
    {"digest_monster_03"},
    {"digest_monster_04"},
    {"digest_monster_05"},
    {"digest_monster_06"},
    {"digest_monster_07"},
    {"digest_monster_08"},
    {"digest_monster_09"},
    {"digest_monster_010"},
    {"digest_monst_explode_01"},
    {"digest_monst_explode_02"},
    {"digest_monst_explode_03"},
    {"digest_touch_01"},
    {"digest_touch_02"},
    {"digest_touch_03"},
    {"digest_fly_01"},
    {"digest_fly_02"},
    {"digest_fly_03"},
    {"syrup_spoon"},
    {"syrup_drink"},
    // The neuron ward.
    {"brain_electrode_snap"},
    {"neuron_loop"},
    {"neuron_conect_01"},
    {"neuron_conect_02"},
    {"neuron_conect_03"},
    {"neuron_conect_04"},
    {"neuron_conect_fail"},
});

}  // namespace

std::span<const SoundDefinition> sounds_def() { return effects; }

// Compares whole names, with regard to case, and looks through the array from its start, so of two
// entries with one name the first would win.
const SoundDefinition* find_sound(std::string_view name) {
  if (name == click.name) return &click;
  if (name == music.name) return &music;
  const auto* const found = std::ranges::find(effects, name, &SoundDefinition::name);
  // The end of the array is not an entry, so it is turned into the null that callers test for
  // before they read a stem or a volume.
  return found == effects.end() ? nullptr : found;
}

}  // namespace quillbee::core
