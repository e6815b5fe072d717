/*
 * Simulates and draws particles in fixed steps of one frame. A running emitter turns each source's
 * rate into whole particles, and a one-shot start makes them all at once. Every frame then moves,
 * fades and scales those in flight and drops the ones that are finished, whether or not the
 * emitter is still sending. Particles live in the parent's coordinates, so moving the emitter
 * affects new ones only. Each holds a plain pointer to its type, which the shared pointer in the
 * source list keeps alive, so a source must outlast its particles.
 */
#include "engine/emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/painter.h"

namespace quillbee {
namespace {

constexpr double gravity = 600;
constexpr double frame_seconds = 1.0 / frames_per_second;

Point heading(double degrees) { return rotate_about({0, -1}, {}, degrees); }

}  // namespace

void Emitter::attach(std::shared_ptr<const ParticleType> type, const Emission& emission) {
  sources_.push_back({.type = std::move(type), .emission = emission});
}

// Types are matched by address, so it takes the very object that was attached; an equal copy
// changes nothing.
void Emitter::set_emission_rate(const ParticleType& type, double rate) {
  for (Source& source : sources_) {
    if (source.type.get() == &type) source.emission.rate = rate;
  }
}

void Emitter::follow(Node& target, Point offset) {
  target_ = target;
  target_offset_ = offset;
}

// A one-shot start also ends a continuous one that is under way, and ignores delay and duration.
void Emitter::start(bool one_shot) {
  active_ = !one_shot;
  elapsed_ = {};
  if (!one_shot) return;
  // The spray leaves at once, before the next frame would have moved the emitter to its target.
  move_to_target();
  for (const Source& source : sources_) {
    // A fractional rate rounds up: 2.5 sends 3.
    for (int i = 0; i < source.emission.rate; ++i) spawn(*source.type);
  }
}

void Emitter::run_frame() {
  move_to_target();
  // Emitting comes before ageing, so a new particle already moves and fades in the frame of its
  // birth.
  if (active_) emit();
  if (particles_.empty()) return;

  const Transform to_screen = parent()->to_content();
  for (Particle& particle : particles_) age(particle);
  std::erase_if(particles_, [&](const Particle& particle) {
    const ParticleType& type = *particle.type;
    // The margin grows with the particle's scaled width, so that one whose centre has just left
    // the screen is not removed while part of it may still show.
    const Rect screen = engine().screen.whole.grown(type.size.width * particle.scale);
    // The delay is checked too, because a particle that fades in may start at an alpha of 0.
    const bool faded = particle.age > type.fade_out_delay && particle.alpha <= 0;
    const bool lost = type.kill_outside_screen && !screen.contains(to_screen.apply(particle.position));
    return particle.age >= type.life_time || faded || lost;
  });
}

void Emitter::move_to_target() {
  if (target_ && parent()) position = parent()->content_to_local(target_->content_position()) + target_offset_;
}

void Emitter::emit() {
  const Millis from = std::exchange(elapsed_, elapsed_ + frame_time);
  bool more_to_come = false;
  for (Source& source : sources_) {
    const Millis end = source.emission.delay + source.emission.duration;
    // The part of this frame that falls within the source's sending time; zero or negative outside
    // it. With a delay of 10 ms, the first frame sends for about 6.7 ms.
    const Millis sending = std::min(elapsed_, end) - std::max(from, source.emission.delay);
    if (sending > Millis{}) source.owed += source.emission.rate * (sending / 1s);
    // Rounds to the nearest whole particle and carries the rest over, even below zero. At 24 a
    // second a full frame adds 0.4: none at 0.4, then one at 0.8, which leaves -0.2.
    for (; source.owed >= 0.5; source.owed -= 1) spawn(*source.type);
    more_to_come = more_to_come || elapsed_ + time_tolerance < end;
  }
  if (more_to_come) return;
  // With `loop` set, the delays and durations count from zero again on the next frame.
  active_ = loop;
  elapsed_ = {};
}

void Emitter::spawn(const ParticleType& type) {
  if (type.images.empty()) return;
  Random& random = engine().random;
  const auto picture = engine().pictures.load(random.pick(type.images));
  if (!picture) return;

  const auto varied = [&](double start, double variation) { return start + variation * random.fraction(); };
  // Direction spreads evenly to both sides: a rotation of 90 with a variation of 40 gives 70 to
  // 110. The other values start at their base and vary in one direction.
  const double direction = varied(rotation - type.direction_variation / 2, type.direction_variation);
  const double spin = varied(type.rotation_change, type.rotation_change_variation);
  particles_.push_back({
      .type = &type,
      .texture = picture->texture,
      .position = position + birth_offset(type),
      .velocity = heading(direction) * varied(type.velocity_start, type.velocity_variation),
      .rotation = varied(type.rotation_start, type.rotation_variation) + (type.use_emitter_rotation ? rotation : 0),
      .spin = random.between(0, 1) == 0 ? spin : -spin,
      .alpha = varied(type.alpha_start, type.alpha_variation),
      .scale = varied(type.scale_start, type.scale_variation),
  });
}

Point Emitter::birth_offset(const ParticleType& type) const {
  Random& random = engine().random;
  const double share = random.fraction();
  const Point on_rim = heading(360 * random.fraction()) * type.emission_radius;
  switch (type.emission_shape) {
    case EmissionShape::point: break;
    case EmissionShape::line: return heading(rotation + 90) * type.emission_radius * (2 * share - 1);
    case EmissionShape::ring: return on_rim;
    // Area grows with the square of the radius, so the root keeps the particles from crowding at
    // the centre: a share of 0.25 lands at half the radius.
    case EmissionShape::disc: return on_rim * std::sqrt(share);
  }
  return {};
}

void Emitter::age(Particle& particle) {
  const ParticleType& type = *particle.type;
  particle.age += frame_time;

  // A weight of 1 adds 10 to the downward speed each frame; a negative one makes the particle
  // rise.
  particle.velocity.y += type.weight * gravity * frame_seconds;
  particle.position += particle.velocity * frame_seconds;
  particle.rotation = type.auto_orientation ? angle_between({}, particle.velocity) + 90
                                            : particle.rotation + particle.spin * frame_seconds;

  // Both speeds are added, so fading out takes a negative `fade_out_speed`.
  const double fade = particle.age > type.fade_out_delay ? type.fade_out_speed : type.fade_in_speed;
  particle.alpha = std::min(particle.alpha + fade * frame_seconds, 1.0);
  particle.scale = std::min(particle.scale + type.scale_in_speed * frame_seconds, type.scale_max);
}

void Emitter::paint(Painter& painter) const {
  // Undoes the emitter's own transform, since the particles are in the parent's coordinates.
  // Without an inverse nothing can be drawn.
  const auto from_parent = to_parent().inverse();
  if (particles_.empty() || !from_parent) return;

  const Transform to_screen = parent()->to_content();
  for (const Particle& particle : particles_) {
    const ParticleType& type = *particle.type;
    // Tests the centre only, so a particle is drawn whole or not at all.
    if (type.drawing_area && !type.drawing_area->contains(to_screen.apply(particle.position))) continue;
    const Transform pose = Transform::of(particle.position, particle.rotation, {particle.scale, particle.scale});
    painter.picture(particle.texture, Painter::quad_of(Rect::around({}, type.size), *from_parent * pose),
                    {.color = {.alpha = particle.alpha}, .blend = type.blend});
  }
}

}  // namespace quillbee
