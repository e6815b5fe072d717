/*
 * Ties nodes to Box2D bodies, with content units and degrees on one side and metres and radians on
 * the other. Each frame the world drops ended bodies, passes on positions that code has set, steps
 * Box2D, writes dynamic bodies back to their nodes and then tells the contact handlers. A body
 * that ends stays in the world's list until the next sweep, so contacts noted during a step can
 * still be matched to their bodies.
 */
#include "engine/physics.h"

#include <box2d/box2d.h>

#include "engine/engine.h"

namespace quillbee {
namespace {

constexpr float lightest_mass = 0.001F;
constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;

b2Vec2 to_vector(Point point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

Point to_point(b2Vec2 vector) { return {vector.x, vector.y}; }

float to_angle(double degrees) { return static_cast<float>(to_radians(degrees)); }

// Box2D takes half sizes in metres: at 30 units a metre, a rectangle of 60 by 30 units becomes a
// box with halves 1 and 0.5. `CreateFixture` copies the shape, so the locals here are enough.
void add_fixture(b2Body& body, const BodyOptions& options, double units_per_metre) {
  b2PolygonShape box;
  b2CircleShape disc;
  b2FixtureDef fixture;
  if (const auto* rect = std::get_if<Rect>(&options.shape)) {
    const b2Vec2 half = to_vector(Point{rect->width(), rect->height()} / 2 / units_per_metre);
    box.SetAsBox(half.x, half.y, to_vector(rect->centre() / units_per_metre), 0);
    fixture.shape = &box;
  } else {
    const auto& circle = std::get<Circle>(options.shape);
    disc.m_p = to_vector(circle.centre / units_per_metre);
    disc.m_radius = static_cast<float>(circle.radius / units_per_metre);
    fixture.shape = &disc;
  }
  fixture.density = static_cast<float>(options.density);
  fixture.friction = static_cast<float>(options.friction);
  fixture.restitution = static_cast<float>(options.bounce);
  fixture.isSensor = options.sensor;
  body.CreateFixture(&fixture);

  // Box2D lets a body without mass hang in the air.
  const b2MassData lightest{.mass = lightest_mass, .center = {0, 0}, .I = 0};
  if (body.GetType() == b2_dynamicBody && body.GetMass() == 0) body.SetMassData(&lightest);
}

}  // namespace

Body::Body(Node& node, b2Body& body, double units_per_metre)
    : Owner(node.engine()),
      node_(node),
      body_(body),
      units_per_metre_(units_per_metre),
      synced_position_(node.position),
      synced_rotation_(node.rotation) {
  ++engine().body_count;
}

Body::~Body() { destroy(); }

// Only marks the end, so it may be called from a contact handler; `sweep` removes the Box2D body
// later. The destructor calls it again, and the first check keeps the count from dropping twice.
void Body::destroy() {
  if (!alive()) return;
  end_life();
  --engine().body_count;
}

void Body::set_velocity(Point velocity) { body_.SetLinearVelocity(to_vector(velocity / units_per_metre_)); }

void Body::set_spin(double spin) { body_.SetAngularVelocity(to_angle(spin)); }

void Body::apply_force(Point force, Point at) {
  // A position set since the last step must reach Box2D first, or the force would turn the body
  // about its old place.
  follow_node();
  body_.ApplyForce(to_vector(force), to_vector(at / units_per_metre_), true);
}

void Body::on_contact(const Owner& owner, std::function<void(const Contact&)> handler) {
  on_contact_ = owner.guarded(std::move(handler));
}

void Body::follow_node() {
  // Exact comparison works because `move_node` stores the very same values in the node and in the
  // synced copies. A difference therefore means that other code has moved the node.
  if (!node_ || (node_->position == synced_position_ && node_->rotation == synced_rotation_)) return;
  synced_position_ = node_->position;
  synced_rotation_ = node_->rotation;
  body_.SetTransform(to_vector(synced_position_ / units_per_metre_), to_angle(synced_rotation_));
  // A sleeping body would otherwise stay where it was put, even in mid-air.
  body_.SetAwake(true);
}

// Relies on `sweep` having dropped bodies whose node is gone, so `node_` is not tested. Fixed
// bodies are skipped: their nodes keep the exact values that code gave them.
void Body::move_node() {
  if (body_.GetType() != b2_dynamicBody) return;
  node_->position = synced_position_ = to_point(body_.GetPosition()) * units_per_metre_;
  node_->rotation = synced_rotation_ = to_degrees(body_.GetAngle());
}

// Nothing may change while Box2D steps, so contacts are only noted then.
struct PhysicsWorld::State : b2ContactListener {
  struct Meeting {
    Contact::Phase phase;
    const b2Body* a;
    const b2Body* b;
  };

  explicit State(const WorldOptions& options)
      : world(to_vector(options.gravity)), units_per_metre(options.units_per_metre) {
    world.SetAllowSleeping(options.allow_sleeping);
    world.SetContactListener(this);
  }

  void BeginContact(b2Contact* contact) override { note(Contact::Phase::began, *contact); }
  void EndContact(b2Contact* contact) override { note(Contact::Phase::ended, *contact); }
  void note(Contact::Phase phase, const b2Contact& contact) {
    // Destroying a body also ends its contacts, but outside a step. Those are not noted, since the
    // pointer would soon refer to a body that no longer exists.
    if (world.IsLocked())
      meetings.push_back({phase, contact.GetFixtureA()->GetBody(), contact.GetFixtureB()->GetBody()});
  }

  b2World world;
  double units_per_metre;
  std::vector<std::unique_ptr<Body>> bodies;
  std::vector<Meeting> meetings;
};

PhysicsWorld::PhysicsWorld(Group& parent, const WorldOptions& options)
    : Node(parent), state_(std::make_unique<State>(options)) {
  visible = false;
  each_frame([this] { step(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::on_destroy() {
  for (const auto& body : state_->bodies) body->destroy();
}

Ref<Body> PhysicsWorld::add_body(Node& node, const BodyOptions& options) {
  for (const auto& body : state_->bodies) {
    // The old body is only ended here and leaves the list at the next sweep; erasing it now would
    // break this loop.
    if (body->node_.get() == &node) body->destroy();
  }
  b2BodyDef definition;
  definition.type = options.type == BodyOptions::Type::dynamic ? b2_dynamicBody : b2_staticBody;
  definition.position = to_vector(node.position / state_->units_per_metre);
  definition.angle = to_angle(node.rotation);
  definition.fixedRotation = options.fixed_rotation;
  definition.gravityScale = static_cast<float>(options.gravity_scale);
  b2Body& body = *state_->world.CreateBody(&definition);
  add_fixture(body, options, state_->units_per_metre);
  return *state_->bodies.emplace_back(std::make_unique<Body>(node, body, state_->units_per_metre));
}

void PhysicsWorld::step() {
  // Sweeping comes first, so that the loops below meet only bodies with a live node and Box2D does
  // not step ended ones.
  sweep();
  for (const auto& body : state_->bodies) body->follow_node();
  // The step has a fixed length, whatever time the frame really took.
  state_->world.Step(1.0F / frames_per_second, velocity_iterations, position_iterations);
  for (const auto& body : state_->bodies) body->move_node();
  report_contacts();
}

void PhysicsWorld::sweep() {
  std::erase_if(state_->bodies, [this](const auto& body) {
    if (body->in_play()) return false;
    // Must happen outside a step, and before the `Body` that refers to it is erased.
    state_->world.DestroyBody(&body->body_);
    return true;
  });
}

void PhysicsWorld::report_contacts() {
  const auto find = [this](const b2Body* wanted) -> Body& {
    // The search cannot fail: each noted body was in the list during the step, and only `sweep`
    // takes bodies out.
    return **std::ranges::find(state_->bodies, wanted, [](const auto& body) { return &body->body_; });
  };
  const auto tell = [this](Body& body, Body& other, Contact::Phase phase) {
    // Tested before each call, because an earlier handler may have ended either body.
    if (!body.in_play() || !other.in_play() || !body.on_contact_) return;
    const auto handler = body.on_contact_;  // it may replace itself
    engine().dispatcher.run("contact", [&] { handler({phase, *other.node_}); });
  };
  for (const auto& [phase, a, b] : std::exchange(state_->meetings, {})) {
    tell(find(a), find(b), phase);
    tell(find(b), find(a), phase);
  }
}

}  // namespace quillbee
