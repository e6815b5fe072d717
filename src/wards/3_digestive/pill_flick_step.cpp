/*
 * Runs the pill game as a loop of timers and callbacks. offer_pill() waits for a throw,
 * start_flight() hands the pill to fly() for each frame, and the flight ends either off the screen
 * or in feed(). The fed monster bursts, and then count_feed() or multiply() brings in newcomers
 * and the next pill, or ends the game. germ_table_ holds the monsters that have not burst, and is
 * shared by the flight, the random pushes and the choice of the next colour.
 */
#include "wards/3_digestive/pill_flick_step.h"

#include <fmt/format.h>

#include "wards/3_digestive/images.h"
#include "wards/common/drag.h"
#include "wards/common/pop_in.h"
#include "wards/common/wall.h"

namespace quillbee::wards {
namespace {

constexpr int goal = 11;
// From so many on, monsters refuse pills of another colour.
constexpr size_t full_crowd = 5;
constexpr double wall_thickness = 10;

std::vector<std::string> burst_colours() {
  std::vector<std::string> colours;
  for (const MonsterKind& kind : monster_kinds) colours.emplace_back(kind.colour);
  return colours;
}

std::vector<BurstPiece> monster_pieces(const std::string& colour) {
  const auto image = [&](int number) {
    return digestive_image(fmt::format("particles/particle_{}_{}.png", number, colour));
  };
  return {{.images = {image(1)}, .size = {11.5, 6.75}, .count = 10},
          {.images = {image(2)}, .size = {34, 21}, .speed_variation = 100, .count = 4},
          {.images = {image(3)},
           .size = {21, 21},
           .speed_variation = 100,
           .scale_start = 0.3,
           .scale_max = 0.8,
           .count = 2}};
}

}  // namespace

PillFlickStep::PillFlickStep(Group& parent, hub::Context& hub)
    : Step(parent, hub, {.department = hub::Department::digestive, .number = 2}),
      germ_layer_(add_layer_above(layers_.middle)),
      world_(add<PhysicsWorld>(WorldOptions{.gravity = {0, -0.3}})),
      prog_bar_(layers_.ui.add<WardProgressBar>(ProgressBarOptions{.position = progress_point()})),
      hint_(layers_.front.add<SwipeHint>(screen_.point_at(anchors::bottom))),
      splashes_(layers_.middle),
      bursts_(layers_.front, burst_colours(), monster_pieces),
      frame_delta_(engine().clock, 60) {
  for (const MonsterKind& kind : monster_kinds) {
    if (auto sheet = engine().pictures.load(sheet_file(kind))) monster_sheets_.push_back(*sheet);
  }
  layers_.back.add_image(digestive_image("bg.png"), backdrop_size, {.position = Screen::centre});
  build_box();
  // demonstrate() aims at the front of germ_table_, so one monster has to exist by then; two more
  // bring the crowd to three.
  new_germ(Screen::centre);
  const auto add_monster = [this] { spawn_germ(); };
  every(200ms, add_monster, 2);
  every(5000ms, [this] { apply_random_push(); });
  demonstrate();
  add_hud();
}

void PillFlickStep::build_box() {
  for (const double y : {context().utils.calcY(50), screen_.bottom - 30}) {
    add_wall(layers_.front, world_, {Screen::centre.x, y}, {screen_.width(), wall_thickness});
  }
  for (const double x : {screen_.left, screen_.right}) {
    add_wall(layers_.front, world_, {x, Screen::centre.y}, {wall_thickness, screen_.height()});
  }
}

void PillFlickStep::new_germ(Point at) {
  const MonsterKind& kind = engine().random.pick(monster_kinds);
  const double cus_scale = engine().random.between(6, 10) / 10.0;
  germ_table_.push_back(&germ_layer_.add<Monster>(world_, kind, at, cus_scale));
  sounds_.play_random("digest_monster");
}

void PillFlickStep::spawn_germ() {
  const auto draw = [this](double low, double high) {
    return engine().random.between(static_cast<int>(low), static_cast<int>(high));
  };
  const Rect area = spawn_area(screen_);
  new_germ({draw(area.left, area.right), draw(area.top, area.bottom)});
}

// Keeps the monsters from settling under the ceiling for good.
void PillFlickStep::apply_random_push() {
  // The timer can still fire after game_finished() has burst the last monster.
  if (germ_table_.empty()) return;
  Monster& monster = *engine().random.pick(germ_table_);
  monster.push({engine().random.between(-20, 20), 50});
}

// The hand shows the way to the first monster, and the first pill goes there by itself.
void PillFlickStep::demonstrate() {
  const Monster& first = *germ_table_.front();
  after(1000ms, [this, &first] {
    spawn_pill(first.kind);
    hint_.to_front();
    hint_.first_hint(first.position);
  });
  after(2500ms, [this, &first] {
    // Starting the flight at the monster, without speed, leaves the feeding to fly(), as with a
    // thrown pill.
    animate(*pill_, {.position = first.position, .time = 300ms, .easing = Easing::in_sine},
            [this] { start_flight({.position = pill_->position}); });
  });
}

// In place of the last one.
void PillFlickStep::spawn_pill(const MonsterKind& kind) {
  pill_.destroy();
  // Points at the entry behind the reference, not into the monster, so it stays valid when that
  // monster bursts.
  pill_kind_ = &kind;
  pill_ = layers_.front.add_image(digestive_image(fmt::format("tablette_{}.png", kind.colour)), {85, 65},
                                  {.position = Point{Screen::centre.x, screen_.bottom - safe_offset() - 20}});
  pop_in(*pill_, 200ms, Easing::out_bounce);
  // The first pill was the demonstration, so the second is the first one for the player.
  if (++pill_spawned_ == 2) hint_.start_hint();
}

// The pill stays where it is until it is thrown.
void PillFlickStep::offer_pill() {
  // Drawn from the monsters present, so a mouth of the pill's colour is there when it appears.
  spawn_pill(engine().random.pick(germ_table_)->kind);
  make_draggable(*pill_, {.on_grab = [this](Point finger) { grab_pill(finger); },
                          .on_move = [this](Point finger) { swipe_to(finger); },
                          .on_release = [this](Point finger) { throw_pill(finger); }});
}

void PillFlickStep::grab_pill(Point finger) {
  grab_point_ = finger;
  grab_time_ = engine().clock.now();
  // As the step's own sound, the loop ends with the step.
  play_sound(sounds_.random_name("digest_touch"), {.volume = 1, .loops = forever});
  hint_.hide_hint();
}

void PillFlickStep::swipe_to(Point finger) {
  if (distance(grab_point_, finger) > longest_flick) throw_pill(finger);
}

void PillFlickStep::throw_pill(Point finger) {
  // swipe_to() can throw while the finger is still down; a pill left draggable could then be
  // thrown again on release.
  make_undraggable(*pill_);
  cancel_sound();
  after(10ms, [this] { sounds_.play_random("digest_fly"); });
  const Flick flick{.start = grab_point_, .release = finger, .time_held = engine().clock.now() - grab_time_};
  start_flight(PillFlight::thrown(pill_->position, flick, screen_));
}

void PillFlickStep::start_flight(const PillFlight& flight) {
  flight_ = flight;
  // The wait since the last flight must not count as one long first frame.
  frame_delta_.restart();
  flight_listener_ = each_frame([this] { fly(); });
}

void PillFlickStep::fly() {
  flight_.advance_frame(frame_delta_());
  pill_->place({.position = flight_.position, .scale = flight_.scale});
  // eat() puts off the burst by 600 ms, so germ_table_ doesn't change under this loop.
  for (Monster* monster : germ_table_) {
    if (flight_.touches(monster->position, monster->scale.x) && offer_to(*monster)) return;
  }
  if (!flight_.lost(screen_)) return;
  flight_listener_.cancel();
  offer_pill();
}

// True when the monster takes the pill.
bool PillFlickStep::offer_to(Monster& monster) {
  // Kinds are compared by address, so both must refer to entries of monster_kinds.
  if (&monster.kind == pill_kind_) {
    feed(monster, monster.kind.mouth, [this] { count_feed(); });
    return true;
  }
  // On its way up a pill passes the mouths of other colours and can still reach its own.
  if (!flight_.falling()) return false;
  if (germ_table_.size() >= full_crowd) {
    monster.close_mouth();
    return false;
  }
  feed(monster, usual_mouth, [this] { multiply(); });
  return true;
}

void PillFlickStep::feed(Monster& monster, Point mouth, Callback after_burst) {
  // Has to come before the animation, or fly() would go on moving the pill as well. The pill then
  // arrives in 250 ms, and the mouth closes on it at 400 ms.
  flight_listener_.cancel();
  animate(*pill_, {.position = monster.position + mouth, .scale = vanishing_scale, .time = 250ms});
  monster.eat([this, &monster, after_burst = std::move(after_burst)] {
    // The eaten monster must have left germ_table_ before the callback, which may draw the next
    // colour from it or count it for the final bursts.
    burst(monster);
    after_burst();
  });
}

void PillFlickStep::count_feed() {
  prog_bar_.update(1.0 / goal);
  if (++germs_killed_ == goal) return game_finished();
  spawn_germ();
  offer_pill();
}

void PillFlickStep::multiply() {
  // A crowd of three loses the one that burst and gains three, which makes five, the full crowd.
  for (int count = 0; count < 3; ++count) spawn_germ();
  offer_pill();
}

void PillFlickStep::burst(Monster& monster) {
  sounds_.play_random("digest_monst_explode");
  const int key = ++splash_key_;
  splashes_.white_splash(key, monster.position, [this, key] {
    --splash_key_;
    log_("id is {}", key);
  });
  bursts_.burst(monster.kind.colour, monster.position);
  // Off the table first, so that no pointer to a destroyed monster stays behind.
  std::erase(germ_table_, &monster);
  monster.destroy();
}

void PillFlickStep::game_finished() {
  pill_.destroy();
  const auto burst_newest = [this] { burst(*germ_table_.back()); };
  // Nothing joins the table any more, so as many runs as there are monsters empty it, and back()
  // is valid in each.
  every(100ms, burst_newest, static_cast<int>(germ_table_.size()));
  win();
}

}  // namespace quillbee::wards
