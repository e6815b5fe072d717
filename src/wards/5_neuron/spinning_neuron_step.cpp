/*
 * Runs a timing game in which a tap must come while the neuron's hand is near the newest dot. A
 * hit makes that dot the new pivot, adds progress and a further dot, and slides the whole scene
 * back to the centre; a miss takes progress away. The newest dot, at the back of the queue, is the
 * target, so a reached dot must be settled on before another is added.
 */
#include "wards/5_neuron/spinning_neuron_step.h"

#include "wards/5_neuron/images.h"
#include "wards/common/press.h"

namespace quillbee::wards {
namespace {

constexpr int goal = 30;
constexpr double dot_distance = 120;
constexpr size_t most_dots = 5;
constexpr Millis slide_time = 400ms;

// A node has one slide at a time: a new one takes the place of one that is still under way.
void slide(Node& node, Point to, Callback on_arrival = {}) {
  node.cancel_transition("slide");
  node.animate("slide", node, {.position = to, .time = slide_time}, std::move(on_arrival));
}

}  // namespace

SpinningNeuronStep::SpinningNeuronStep(Group& parent, hub::Context& hub)
    : Step(parent, hub, {.department = hub::Department::neuron, .number = 2}),
      main_circle_(layers_.front.add<Neuron>(Screen::centre, log_)),
      bg1_(new_bg()),
      touch_rect_(add_touch_area(add_layer_above(layers_.front), screen_)),
      flash_(new_explosion(*this)),
      prog_bar_(layers_.ui.add<WardProgressBar>(ProgressBarOptions{.position = progress_point(), .floor = 0.001})),
      frame_delta_(engine().clock, 60) {
  add_dot();
  after(1000ms, [this] { start(); });
  add_hud();
}

Image& SpinningNeuronStep::new_bg() {
  Image& pattern = layers_.back.add_image(neuron_image("patern.png"), {1000, 1000}, {.position = Screen::centre});
  pattern.tiling = Tiling{.scale = {0.1, 0.1}};
  return pattern;
}

// Always on the right of the neuron.
void SpinningNeuronStep::add_dot() {
  Random& random = engine().random;
  const Point pivot_point = main_circle_.position;
  // Starts straight above the pivot and turns clockwise: 90 degrees puts the dot level with the
  // neuron, 120 to its right.
  const Point place = rotate_about(pivot_point - Point{0, dot_distance}, pivot_point, random.between(50, 150));
  // Draws from 1 to 3 leave out blue, which marks a dot that has been reached.
  goal_dots_.push_back(&layers_.back.add<GoalDot>(place, static_cast<DotColor>(random.between(1, 3))));
  // The sixth dot removes the first, which was told to fade when the second was reached.
  if (goal_dots_.size() > most_dots) {
    goal_dots_.front()->destroy();
    goal_dots_.pop_front();
  }
}

void SpinningNeuronStep::settle_on_last_dot() {
  GoalDot& reached = *goal_dots_.back();
  reached.passed();
  reached.hide_centre();
  main_circle_.change_anchor(reached.position);
  if (goal_dots_.size() > 1) goal_dots_.at(goal_dots_.size() - 2)->fade_away();
}

void SpinningNeuronStep::start() {
  // Keeps the wait before the start out of the first frame's spin.
  frame_delta_.restart();
  each_frame([this] { run_frame(); });
  rotation_sound_ = sounds_.play_sound("neuron_loop", {.loops = forever});
  make_pressable(touch_rect_, [this] { judge_tap(); });
}

// Everything drifts together, so the drift never changes where the hand passes the dots.
void SpinningNeuronStep::run_frame() {
  main_circle_.spin(frame_delta_());
  const Point drift = main_circle_.drift();
  main_circle_.position += drift;
  // Follows the neuron, except while its own slide is moving it.
  if (!bg1_.transition("slide").active()) bg1_.position = main_circle_.position;
  for (GoalDot* dot : goal_dots_) dot->position += drift;
}

void SpinningNeuronStep::judge_tap() {
  if (main_circle_.reaches(goal_dots_.back()->position)) return connect();
  miss();
}

void SpinningNeuronStep::connect() {
  sounds_.play_random("neuron_conect");
  settle_on_last_dot();
  prog_bar_.update(1.0 / goal);
  if (prog_bar_.full()) {
    touch_rect_.remove_touch_listener();
  } else {
    add_dot();
  }
  // Comes after add_dot, so that the new dot slides along with the rest.
  slide_to_centre();
}

void SpinningNeuronStep::miss() {
  flash_.reset();
  sounds_.play_sound("neuron_conect_fail");
  // Half of what a hit earns: 1/60 against 1/30, so two misses undo one hit.
  prog_bar_.update(-1.0 / (2 * goal));
}

void SpinningNeuronStep::slide_to_centre() {
  const Point offset = Screen::centre - main_circle_.position;
  slide(bg1_, rotate_about(Screen::centre - Point{0, 2}, Screen::centre, main_circle_.rotation));
  // One offset serves the neuron and the dots, which keeps the distances between them.
  for (GoalDot* dot : goal_dots_) slide(*dot, dot->position + offset);
  slide(main_circle_, Screen::centre, [this] {
    // Each hit ends in this callback, but only the one that filled the bar wins.
    if (!prog_bar_.full()) return;
    touch_rect_.release_focus();
    win();
  });
}

}  // namespace quillbee::wards
