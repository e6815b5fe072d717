#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/particle_type.h"
#include "engine/texture.h"

namespace quillbee {

// What an emitter sends out of one type after each start.
struct Emission {
  double rate = 0;  // particles a second
  Millis duration{};
  Millis delay{};
};

// Sends out particles from its position, in the direction of its rotation (0 is up). They are drawn at its
// place among its parent's children and fly on in the parent's coordinates, wherever the emitter goes next.
// It takes no room and no touches. Made by `Particles::create_emitter`.
class Emitter : public Node {
 public:
  using Node::Node;

  // Begins its emissions again each time they have all run out.
  bool loop = false;

  // Later changes to the type apply to this emitter too.
  void attach(std::shared_ptr<const ParticleType> type, const Emission& emission);
  void set_emission_rate(const ParticleType& type, double rate);
  // Keeps the emitter on a node, wherever that is in the tree.
  void follow(Node& target, Point offset = {});
  void stop_following() { target_ = {}; }

  // A one-shot start sends a second's worth of each type at once, as one spray, and no more.
  void start(bool one_shot = false);
  // The particles in flight fly on.
  void stop() { active_ = false; }
  // Whether it is still sending.
  bool active() const { return active_; }
  void clear() { particles_.clear(); }
  int particle_count() const { return static_cast<int>(particles_.size()); }

  void run_frame();

  Rect local_bounds() const override { return {}; }
  bool covers(Point /*local*/) const override { return false; }
  void paint(Painter& painter) const override;

 private:
  struct Source {
    std::shared_ptr<const ParticleType> type;
    Emission emission;
    double owed = 0;  // the part of a particle that earlier frames have left over
  };
  struct Particle {
    const ParticleType* type;
    std::shared_ptr<Texture> texture;
    Point position;
    Point velocity;
    double rotation;
    double spin;
    double alpha;
    double scale;
    Millis age{};
  };

  void move_to_target();
  void emit();
  void spawn(const ParticleType& type);
  Point birth_offset(const ParticleType& type) const;
  static void age(Particle& particle);

  std::vector<Source> sources_;
  std::vector<Particle> particles_;
  Ref<Node> target_;
  Point target_offset_;
  Millis elapsed_{};
  bool active_ = false;
};

}  // namespace quillbee
