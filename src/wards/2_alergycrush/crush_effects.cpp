/*
 * Shows and sounds what happens when pieces are cleared. A popped piece gets a ring, stars and a
 * chime, a row or column gets a streak, and lightning joins two points. Rings and streaks are
 * destroyed when their animation ends, while the star emitters are numbered and used again. The
 * two playback handles keep the chime and the lightning sound from stacking up when many pieces
 * pop together.
 */
#include "wards/2_alergycrush/crush_effects.h"

#include "engine/engine.h"
#include "engine/image.h"
#include "wards/2_alergycrush/images.h"
#include "wards/common/animation.h"
#include "wards/common/named_emitter.h"

namespace quillbee::wards {
namespace {

constexpr int star_emitter_count = 15;
constexpr std::string_view blast_sheet = "effects/row_crush/four_row.png";
constexpr Millis blast_time = 440ms;

ParticleType star() {
  return {.images = {allergy_image("effects/starr_particle.png")},
          .size = {23, 23},
          .blend = Blend::add,
          .life_time = 1500ms,
          .emission_shape = EmissionShape::point,
          .emission_radius = 10,
          .velocity_start = 60,
          .velocity_variation = 20,
          .direction_variation = 360,
          .rotation_start = 180,
          .fade_out_speed = -3.5,
          .fade_out_delay = 150ms,
          .scale_start = 0.2,
          .scale_variation = 0.8,
          .scale_in_speed = 0.05,
          .scale_max = 2,
          .kill_outside_screen = true};
}

Emitter& star_emitter(Group& layer, int number) {
  return named_emitter(layer, {.name = fmt::format("StarEmitter{}", number),
                               .type_name = fmt::format("starEnd{}", number),
                               .type = star(),
                               .emission = {.rate = 40, .duration = 100ms}});
}

}  // namespace

CrushEffects::CrushEffects(Group& front, Group& tools, core::Sounds& sounds, const core::DebugLog& log)
    : front_(front),
      tools_(tools),
      sounds_(sounds),
      log_(log),
      lightning_(front, front),
      blast_sheet_(front.engine().pictures.load(allergy_image(blast_sheet))) {}

// The ring is added at once, at a tenth of its size, and waits there for the returned call, which
// spreads and fades it in 100 ms and then destroys it. A caller that drops the call leaves the
// small ring on the board.
Callback CrushEffects::pop(Point at) {
  if (!bliss_handle_.active()) {
    log_("bliss");
    bliss_handle_ = sounds_.play_sound("crush_bliss");
  }
  Image& ring = front_.add_image(allergy_image("effects/crush_particle.png"), {45, 45}, {.position = at, .scale = 0.1});
  shed_stars(at);
  return ring.guarded([&ring] {
    ring.animate(ring, {.scale = 1, .alpha = 0, .time = 100ms, .easing = Easing::in_sine}, [&ring] { ring.destroy(); });
  });
}

// When all the emitters are busy there are stars enough.
void CrushEffects::shed_stars(Point at) {
  // Takes the first idle emitter, so up to fifteen bursts can overlap and a sixteenth is left out.
  for (int number = 1; number <= star_emitter_count; ++number) {
    Emitter& emitter = star_emitter(front_, number);
    if (emitter.active()) continue;
    emitter.to_front();
    emitter.position = at;
    return emitter.start();
  }
}

void CrushEffects::blast(Point at, double rotation, std::string_view sound) {
  Sprite& streak = add_animation(tools_, allergy_image(blast_sheet), {.sequences = "blast.json", .time = blast_time},
                                 {.position = at, .rotation = rotation});
  streak.play();
  // The delay equals the running time of the sheet, so the streak goes as its animation ends.
  streak.after(blast_time, [&streak] { streak.destroy(); });
  sounds_.play_sound(sound);
}

void CrushEffects::lightning(Point from, Point to) {
  // Only the sound is held back while it is still playing; the bolt is requested on every call.
  if (!lightning_handle_.active()) lightning_handle_ = sounds_.play_sound("crush_power_rad");
  lightning_.lightning(from, to);
}

}  // namespace quillbee::wards
