/*
 * Runs a lane game in which germs come down to hit circles and are punched by tapping. Each lane's
 * post holds a queue of waiting germs; a timer moves one at a time onto the shared `track_`, and
 * every frame advances those there. A missed or knocked-out germ goes back to its queue, so the
 * germs made at the start serve for the whole game. Knock-outs fill the progress bar, and the
 * frame that finds it full ends the step.
 */
#include "wards/1_chickenpox/germ_lanes_step.h"

#include <fmt/format.h>

#include "core/ui_effects.h"
#include "wards/1_chickenpox/images.h"

namespace quillbee::wards {
namespace {

constexpr int notes_to_destroy = 20;
constexpr int germs_per_lane = 4;
constexpr double hit_circle_scale = 0.9;

struct GlowPulse {
  double width;
  Millis time;  // each way
};
// One pulse for each glow picture, matched by index: the first swells by 5% and back in 200 ms,
// the last by 20% in 1000 ms.
constexpr std::array<GlowPulse, 3> glow_pulses{{{1.05, 100ms}, {1.1, 300ms}, {1.2, 500ms}}};

std::vector<BurstPiece> germ_pieces(const std::string& colour) {
  return {{.images = {chickenpox_image("particles/body_" + colour + ".png")},
           .size = {10, 10},
           .scale_max = 2,
           .count = 10},
          {.images = {chickenpox_image("particles/eye_1.png"), chickenpox_image("particles/pox.png")},
           .size = {12, 12},
           .speed_variation = 100}};
}

}  // namespace

GermLanesStep::GermLanesStep(Group& parent, hub::Context& hub)
    : Step(parent, hub, {.department = hub::Department::chickenpox, .number = 2}),
      germ_layer_(add_layer_above(layers_.middle)),
      prog_bar_(layers_.ui.add<WardProgressBar>(ProgressBarOptions{.position = progress_point()})),
      flash_(new_explosion(*this)),
      splashes_(layers_.middle),
      bursts_(layers_.middle, {"blue", "orange", "green"}, germ_pieces) {
  add_track();
  for (const Lane& lane : lanes) add_post(lane);
  // A second loop, so that every post has its circle and boxer before germs exist; a germ hops,
  // and calls `sound_hop`, while it is still being built.
  for (const Lane& lane : lanes) {
    add_touch_area(lane);
    for (int count = 0; count < germs_per_lane; ++count) spawn_germ(lane);
  }
  after(1000ms, [this] { germ_spawner_no_music(); });
  add_hud();
}

void GermLanesStep::add_track() {
  const auto add_full_screen = [this](const std::string& name) {
    return &layers_.back.add_image(chickenpox_image(name), backdrop_size, {.position = Screen::centre});
  };
  add_full_screen("bg.png");
  // The pictures are numbered from 1, while `glows_` and `glow_pulses` are indexed from 0, so
  // glow_1.png gets the first pulse.
  for (int number = 1; Image * &glow : glows_) glow = add_full_screen(fmt::format("glow_{}.png", number++));
  add_on_bottom_edge(layers_.back, chickenpox_image("track.png"), {319, 704});
}

void GermLanesStep::add_post(const Lane& lane) {
  Image& circle = layers_.back.add_image(chickenpox_image(fmt::format("circle_{}.png", lane.colour)), {86, 55},
                                         {.position = lane.hit_centre(screen_), .scale = hit_circle_scale});
  circle.on_touch(*this, [this, &lane](const TouchEvent& touch) {
    touch_hit_circle(lane, touch);
    return true;
  });
  post(lane).hit_circle = &circle;
  // The delay grows with the lane: id 1 gives 0 ms, id 2 gives 300 ms and id 3 gives 600 ms.
  post(lane).boxer = &layers_.front.add<Leukocyte>(lane.boxer_point(screen_), 300ms * (lane.id - 1));
}

// The whole foot of the lane counts as its hit circle.
void GermLanesStep::add_touch_area(const Lane& lane) {
  const std::vector<Point> corners = lane.touch_area(screen_);
  auto& area = layers_.front.add<Polygon>(corners);
  area.place({.position = Rect::enclosing(corners).centre(), .visible = false});
  // The polygon is not drawn but still has to receive touches, which it passes on to the circle's
  // own listener.
  area.hit_testable = true;
  area.on_touch(*this, [this, &lane](const TouchEvent& touch) { return post(lane).hit_circle->send_touch(touch); });
}

void GermLanesStep::spawn_germ(const Lane& lane) {
  log_("Spawning new germ aka note");
  post(lane).wait.push_back(
      &germ_layer_.add<Germ>(lane, [this](const Germ& germ, Germ::Mood mood) { sound_hop(germ, mood); }));
}

void GermLanesStep::germ_spawner_no_music() {
  // Both handles are kept because the win has to cancel them.
  spawn_timer_ = every(2000ms, [this] { send_germ(); });
  frame_listener_ = each_frame([this] { run_frame(); });
}

void GermLanesStep::send_germ() {
  std::deque<Germ*>& wait = post(engine().random.pick(lanes)).wait;
  // When all germs of the chosen lane are out, this turn is skipped and no other lane is tried.
  if (wait.empty()) return;
  track_.push_back(wait.front());
  wait.pop_front();
  track_.back()->to_front();
}

void GermLanesStep::run_frame() {
  // Goes through a copy, because `miss` erases the germ from `track_` and would upset a loop over
  // the original.
  for (Germ* germ : std::vector(track_)) {
    germ->advance_frame();
    if (germ->run().missed()) miss(*germ);
  }
  if (prog_bar_.full()) finish();
}

void GermLanesStep::miss(Germ& germ) {
  flash_.reset();
  return_to_queue(germ);
  sounds_.play_random("neuron_conect");
  post(germ.lane).boxer->flinch();
}

// Puts the germ at the back of its own lane's queue, behind those that have waited longer. Both a
// miss and a knock-out end here.
void GermLanesStep::return_to_queue(Germ& germ) {
  std::erase(track_, &germ);
  germ.return_to_start();
  post(germ.lane).wait.push_back(&germ);
}

void GermLanesStep::touch_hit_circle(const Lane& lane, const TouchEvent& touch) {
  Image& circle = *post(lane).hit_circle;
  const auto spring_back = [&circle](Easing easing) {
    // Stops a return still under way from an earlier tap, so that two transitions do not pull at
    // the scale together.
    circle.cancel_transition("squeeze");
    circle.animate("squeeze", circle, {.scale = hit_circle_scale, .time = 200ms, .easing = easing});
  };
  if (touch.began()) {
    // With the focus the circle also gets the end of this touch, and the test below ignores the
    // end of a touch that did not begin here.
    circle.take_focus();
    circle.set_scale(0.8);
    spring_back(Easing::in_sine);
    punch(lane);
  } else if (touch.finished() && circle.has_focus()) {
    circle.release_focus();
    spring_back(Easing::out_sine);
  }
}

// Germs in reach are hit also while the boxer is still busy with an earlier punch.
void GermLanesStep::punch(const Lane& lane) {
  if (Leukocyte& boxer = *post(lane).boxer; boxer.punch_done()) {
    boxer.box();
    // Whether the punch hit anything is decided by the loop below, which has run long before these
    // 100 ms are over. The exchange also clears the flag for the next punch.
    after(100ms, [this] {
      if (!std::exchange(germ_dest_, false)) sounds_.play_sound("chick_fail");
    });
  }
  for (Germ* germ : track_) {
    if (&germ->lane != &lane || !germ->visible || !germ->run().in_reach()) continue;
    scale_glow();
    // The blow is already on its way: a second tap makes the glow pulse again, but neither
    // restarts the timer nor counts twice.
    if (germ->box_hide.active()) continue;
    germ_dest_ = true;
    // The germ stays on the track and keeps moving for these 150 ms, until the blow lands.
    germ->box_hide = after(150ms, [this, germ] { knock_out(*germ); });
  }
}

void GermLanesStep::scale_glow() {
  for (size_t index = 0; index < glows_.size(); ++index) {
    const auto [width, time] = glow_pulses.at(index);
    core::ui_effects::bounce(
        *glows_.at(index),
        {.frames = {{time, width, Easing::in_bounce}, {time, 1, Easing::out_bounce}}, .y_fixed = true});
  }
}

void GermLanesStep::knock_out(Germ& germ) {
  sounds_.play_random("plop");
  if (!germ.visible) return;  // the win has burst it meanwhile

  const Point hit_centre = germ.lane.hit_centre(screen_);
  splashes_.white_splash(germ.lane.id, hit_centre);
  // Cuts the growl short, but `monster_loop_` runs on, so the next growl still has to wait out its
  // 5 seconds.
  monster_handle_.stop();
  return_to_queue(germ);
  bursts_.burst(germ.lane.colour, hit_centre);
  // Each knock-out adds 1/20, or 0.05, and a miss takes nothing away. `run_frame` notices the full
  // bar, not this method.
  prog_bar_.update(1.0 / notes_to_destroy);
}

void GermLanesStep::finish() {
  spawn_timer_.cancel();
  // Also cancels the frame listener, without which the next frame would find the bar still full
  // and win again.
  destroy_all_enemies();
  sound_germ_ = nullptr;
  win();
}

void GermLanesStep::destroy_all_enemies() {
  frame_listener_.cancel();
  monster_loop_.cancel();
  monster_handle_.fade_out();
  // The germs are hidden but stay in `track_`, so the loop is undisturbed, and a blow still on its
  // way finds its germ invisible and stops there.
  for (int place = 1; Germ * germ : track_) {
    splashes_.white_splash(place++, germ->position);
    germ->visible = false;
    bursts_.burst(germ->lane.colour, germ->position);
  }
}

void GermLanesStep::sound_hop(const Germ& germ, Germ::Mood mood) {
  if (!first_in_scene_ && germ.position.y > screen_.top) start_jump_sound();
  if (&germ == sound_germ_) sounds_.play_random("chick_jump");
  // Only an angry germ growls, and only once it is more than 100 units below the top edge.
  if (mood == Germ::Mood::angry && germ.visible && germ.position.y > screen_.top + 100) growl();
}

// The hopping is heard from the moment that a germ is first seen.
void GermLanesStep::start_jump_sound() {
  first_in_scene_ = true;
  const std::deque<Germ*>& wait = posts_.front().wait;
  // `sound_hop` plays the jump sound for this one germ alone; the others hop without it.
  if (!wait.empty()) sound_germ_ = wait.front();
}

void GermLanesStep::growl() {
  if (monster_loop_.active()) return;
  monster_handle_ = sounds_.play_sound(fmt::format("digest_monster_0{}", engine().random.between(3, 8)));
  // A timer that does nothing when it ends: as long as it is active, further growls are held back,
  // so they start at least 5 seconds apart.
  monster_loop_ = after(5000ms, [] {});
}

}  // namespace quillbee::wards
