#pragma once

#include <functional>
#include <memory>
#include <variant>

#include "engine/node.h"

class b2Body;  // NOLINT(readability-identifier-naming): Box2D's

namespace quillbee {

struct BodyOptions {
  enum class Type { fixed, dynamic };

  Type type = Type::dynamic;
  // In content units around the node's position, turning with it. The node's scale has no effect.
  std::variant<Rect, Circle> shape;
  double density = 1;  // kilograms a square metre; with 0 a dynamic body weighs one gram
  double friction = 0.3;
  double bounce = 0.2;
  bool sensor = false;  // reports contacts, but passes through
  bool fixed_rotation = false;
  double gravity_scale = 1;
};

struct Contact {
  enum class Phase { began, ended };

  Phase phase;
  Node& other;
};

// Moves a node, and follows it when code sets its position or rotation. The node's parents are not taken
// into account: bodies that meet must share their coordinates. It ends with its node or its world.
class Body : public Owner {
 public:
  Body(Node& node, b2Body& body, double units_per_metre);
  ~Body() override;

  // Content units a second.
  void set_velocity(Point velocity);
  // Degrees a second.
  void set_spin(double spin);
  // Newtons for one step, at a point in the coordinates that the body moves in.
  void apply_force(Point force, Point at);

  // Called after the step in which a contact begins or ends, while both bodies exist.
  void on_contact(const Owner& owner, std::function<void(const Contact&)> handler);

  // Takes the body out of the world; the node stays where it is.
  void destroy();

 private:
  friend class PhysicsWorld;

  bool in_play() const { return alive() && node_; }
  void follow_node();
  void move_node();

  Ref<Node> node_;
  b2Body& body_;
  double units_per_metre_;
  Point synced_position_;
  double synced_rotation_;
  std::function<void(const Contact&)> on_contact_;
};

struct WorldOptions {
  Point gravity{0, 9.8};  // metres a second squared
  double units_per_metre = 30;
  bool allow_sleeping = true;
};

// A world of bodies that steps once a frame. It is an invisible node, so it ends with the scene that it
// is added to and none of its settings outlive it.
class PhysicsWorld : public Node {
 public:
  PhysicsWorld(Group& parent, const WorldOptions& options);
  ~PhysicsWorld() override;

  // In place of any body that the node has.
  Ref<Body> add_body(Node& node, const BodyOptions& options);

  Rect local_bounds() const override { return {}; }
  bool covers(Point /*local*/) const override { return false; }
  void paint(Painter& /*painter*/) const override {}

 protected:
  void on_destroy() override;

 private:
  struct State;

  void step();
  void sweep();
  void report_contacts();

  std::unique_ptr<State> state_;
};

}  // namespace quillbee
