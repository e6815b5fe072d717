/*
 * Turns physics contacts into the state of a catch game. A finger on the touch area opens the box;
 * an item that then meets the opening goes through collision() to catch_item(), and a piece or a
 * bomb changes bone_health_, from which the bone and the progress bar are redrawn. Caught or
 * missed, items go back to the spawner. stop_play() shuts off the spawner, the touch area and
 * catching together; after a bomb a timer turns play on again, after the win nothing does.
 */
#include "wards/4_bones/catch_step.h"

#include <algorithm>

#include "engine/sprite.h"
#include "wards/4_bones/images.h"
#include "wards/common/pop_in.h"
#include "wards/common/press.h"
#include "wards/common/wall.h"

namespace quillbee::wards {
namespace {

// Eighty pieces without a bomb win the step, and each bomb costs up to ten of them.
constexpr int full_health = 80;
constexpr int bomb_damage = 10;

constexpr StepOptions step_options{.department = hub::Department::bones,
                                   .number = 2,
                                   .dim_delay = 2000ms,
                                   .show_delay = 2500ms,
                                   .scene = {.log_screen = false}};

constexpr SparkleStyle catch_sparkles{.speed = 60,
                                      .speed_variation = 70,
                                      .fade_out_speed = -3,
                                      .fade_out_delay = 300ms,
                                      .kill_outside_screen = true,
                                      .emission = {.rate = 80, .duration = 150ms}};

constexpr SparkleStyle win_sparkles{.emitter = "WinEmmiter",
                                    .type = "WinEnd",
                                    .speed = 90,
                                    .speed_variation = 90,
                                    .fade_out_speed = -0.8,
                                    .kill_outside_screen = true,
                                    .emission = {.rate = 80, .duration = 200ms}};

Sprite& add_glint(Group& layer) {
  Sprite& glint = layer.add_sprite(bones_image("sparkle_sparkle.png"));
  glint.blend = Blend::add;
  return glint;
}

// The alpha is set again because a glint from the pool comes back faded to 0.
void light_glint(Sprite& glint, Point at) {
  glint.place({.position = at, .alpha = 1});
  glint.play("1");
}

}  // namespace

// The members are made in the order of the class: box_ needs world_, and outside_ is placed from
// sea_front_, 100 further down and ten times as wide.
CatchStep::CatchStep(Group& parent, hub::Context& hub)
    : Step(parent, hub, step_options),
      game_(add_layer_above(layers_.middle)),
      world_(add<PhysicsWorld>(WorldOptions{.gravity = {0, 5}, .units_per_metre = 100, .allow_sleeping = false})),
      progress_bar_(layers_.ui.add<WardProgressBar>(ProgressBarOptions{.position = progress_point()})),
      box_(layers_.middle.add<BoneBox>(layers_.tools, world_)),
      combo_text_(layers_.tools.add<ComboText>()),
      explosion_(layers_.tools.add<CoffeeExplosion>(new_explosion(*this))),
      sea_front_(add_wall(layers_.back, world_, {Screen::centre.x, screen_.height() + 50}, {200, 4})),
      outside_(add_wall(layers_.back, world_, sea_front_.position + Point{0, 100}, {2000, 4})),
      touch_(add_touch_area(layers_.front, screen_)),
      spawner_(layers_.front, world_, context(),
               [this](ThrownItem& item, const Node& other) { collision(item, other); }) {
  for (const char* name : {"bg_b.png", "bg_f.png"}) {
    layers_.back.add_image(bones_image(name), screen_.size(), {.position = Screen::centre});
  }
  game_.set_mask(bones_image("mask.png"), {Screen::centre.x, 295}, {3, 2});
  make_pressable(
      touch_, [this] { open_box(true); }, [this] { open_box(false); });
  add_hud();
}

void CatchStep::open_box(bool open) {
  box_open_ = game_.visible = open;
  box_.show_open(open);
  sounds_.play_sound(open ? "bone_box_open" : "bone_box_close");
}

// The lid stays as it is, and a finger that is down counts no longer.
void CatchStep::stop_play() {
  spawner_.set_paused(true);
  touch_.release_focus();
  touch_.hit_testable = false;
  box_open_ = false;
}

void CatchStep::collision(ThrownItem& item, const Node& other) {
  // An open box is tried first; with the box shut, meeting it has no effect here. A piece that
  // reaches sea_front_ breaks the combo, but one that gets past to outside_ is only recycled.
  if (box_open_ && box_.at_opening(other, item.position)) return catch_item(item);
  if (&other == &sea_front_ && !item.bomb()) combo_text_.end_combo();
  if (&other == &sea_front_ || &other == &outside_) spawner_.recycle_object(item);
}

void CatchStep::catch_item(ThrownItem& item) {
  item.picked = true;
  // In game_ the item is seen only through the mask and only while the box is open; it stays there
  // for 500 ms before it is recycled.
  game_.insert(item);
  item.end_after(500ms, [this, &item] { spawner_.recycle_object(item); });
  if (item.bomb()) {
    catch_bomb(item.position);
  } else {
    catch_piece(item.position);
  }
}

void CatchStep::catch_piece(Point at) {
  combo_text_.count_catch();
  change_health(1);
  sounds_.play_random("bone_catch");
  glow_at_random();
  const Point below = at + Point{0, 10};
  catch_sparkle(below);
  sparkle(layers_.front, below, catch_sparkles);
}

void CatchStep::catch_bomb(Point at) {
  combo_text_.end_combo();
  sounds_.play_sound("bone_explosion");
  explosion_.explode(at);
  spawner_.kick_all(at);
  bomb_penalty();
}

void CatchStep::bomb_penalty() {
  // No catch can happen in the second that follows, so neither a win nor another penalty can
  // overlap the timer that turns play on again.
  stop_play();
  change_health(-bomb_damage);
  after(1000ms, [this] {
    open_box(false);
    touch_.hit_testable = true;
    spawner_.set_paused(false);
  });
}

void CatchStep::change_health(int delta) {
  // A bomb at health 4 gives 0, not -6. At 40 the fraction is 40 / 80 = 0.5, and at 0 it is raised
  // to vanishing_scale.
  bone_health_ = std::max(bone_health_ + delta, 0);
  const bool healed = bone_health_ >= full_health;
  const double fraction = std::clamp(static_cast<double>(bone_health_) / full_health, vanishing_scale, 1.0);
  box_.bone_glow(healed ? BoneGlow::both : BoneGlow::none);
  box_.show_health(fraction);
  progress_bar_.set_value(fraction);
  if (healed) game_won();
}

void CatchStep::game_won() {
  combo_text_.end_combo();
  spawner_.kick_all({0, 0});
  stop_play();
  win_with_sparkles(Screen::centre, win_sparkles);
  glow_at_random();
  sparkle_over_bone(0);
  // Three more rounds of ten glints start while earlier ones still run, now up to 10 units above
  // or below the bone's centre.
  every(
      500ms, [this] { sparkle_over_bone(10); }, 3);
}

void CatchStep::glow_at_random() { box_.bone_glow(engine().random.pick(std::array{BoneGlow::warm, BoneGlow::cool})); }

void CatchStep::catch_sparkle(Point at) {
  Sprite* glint = sparkle_pool_.take();
  // A new glint is made only when all the earlier ones are still fading.
  if (!glint) glint = &add_glint(game_);
  glint->to_front();
  light_glint(*glint, at);
  animate(*glint, {.alpha = 0, .time = 100ms}, [this, glint] { sparkle_pool_.put(*glint); });
}

// Ten glints, one after another.
void CatchStep::sparkle_over_bone(int spread_y) {
  const auto sparkle_spark = [this, spread_y] {
    Random& random = engine().random;
    Sprite& glint = add_glint(layers_.front);
    light_glint(glint, box_.bone_point() + Point{random.between(-100, 100), random.between(-spread_y, spread_y)});
    animate(glint, {.alpha = 0, .time = 100ms, .delay = 750ms});
  };
  every(100ms, sparkle_spark, 10);
}

}  // namespace quillbee::wards
