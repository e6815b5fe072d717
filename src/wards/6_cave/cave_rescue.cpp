/*
 * Runs the rescue from the first tap to the reward. Taps reach change_side(), which starts the
 * descent on the second change; from then on run_frame() moves the shaft and the ledges, looks for
 * bumps and fills the bar. A full bar stops new ledges and brings up the floor, whose arrival
 * cancels the frame loop. The rest is a chain of callbacks: lowering, the two children, the haul
 * up and the reward. The pace is overall_speed_, which a hit resets and the frames raise towards
 * wanted_speed_.
 */
#include "wards/6_cave/cave_rescue.h"

#include <algorithm>

#include "hub/stars/coins_display.h"
#include "wards/common/press.h"
#include "wards/common/sparkles.h"

namespace quillbee::wards {
namespace {

// Per frame.
constexpr double progress_to_give = 1.0 / 1500;
// From a standstill it takes about 150 frames to reach the first wanted speed of 1.5.
constexpr double acceleration = 0.01;

// A bump takes back what 150 frames without one have given.
constexpr double progress_to_take = -0.1;
constexpr double speed_after_hit = fps_step_factor == 2 ? 0.3 : 0.8;
constexpr double approach_speed = 2;
// At speed 1, in a thirtieth of a second.
constexpr double wall_distance = 6;

constexpr double first_ledge_spacing = 800.0 / 3;
constexpr double ledge_spacing = 350;
constexpr double half_ledge_height = 50;
// The descent ends when the floor is this near to its place.
constexpr double floor_arrival = 15;

// The player shows that they can lean both ways before anything moves, and once more before the hint goes.
constexpr int changes_to_start = 2;
constexpr int changes_with_hint = 3;

constexpr SparkleStyle rescue_sparkles{
    .fade_out_speed = -1, .kill_outside_screen = true, .emission = {.rate = 200, .duration = 300ms}};

}  // namespace

// Members are built in the order of their declaration, so the rescuer exists before the cloud that
// keeps a reference to him.
CaveRescue::CaveRescue(Group& parent, hub::Context& hub)
    : Minigame(parent, hub),
      shaft_(layers_.back, layers_.front, screen_),
      light_(layers_.tools.add<Lamplight>(context().utils.calcY(Screen::centre.y + 100))),
      rescuer_(layers_.front.add<Rescuer>(hub, context().utils.calcY(Screen::centre.y + 10))),
      angry_cloud_(layers_.tools.add<AngryCloud>(rescuer_)),
      halves_{&add_touch_half(Side::left), &add_touch_half(Side::right)},
      hint_(layers_.front.add<PressHint>(hint_point(Side::left))),
      prog_bar_(layers_.ui.add<WardProgressBar>(ProgressBarOptions{.position = progress_point()})) {
  // The music is silent while the cave's own sound loops; on_hiding() brings it back.
  sounds_.bgMusic("bg_music", 0);
  ambient_handle_ = sounds_.play_sound("cave_amb", {.volume = 0.5, .loops = forever});
  // The three start at 70, about 337 and about 603 below the screen, on the right, left and right.
  // LedgeSides counts on the last one being on the right.
  for (int index = 0; Ledge * &slot : shelves_table_) {
    const Side side = index % 2 == 0 ? Side::right : Side::left;
    slot = &layers_.middle.add<Ledge>(side, screen_.bottom + 70 + first_ledge_spacing * index++);
  }
  hint_.start_hint();
  add_coins_and_navigation();
}

void CaveRescue::on_hiding() {
  // Next is offered while the star is still flying.
  coins_display().collect_flying_star();
  ambient_handle_.fade_out(100ms);
  sounds_.bgMusic("bg_music", core::bg_music_volume);
}

Node& CaveRescue::add_touch_half(Side side) {
  Rect area = screen_;
  (side == Side::left ? area.right : area.left) = Screen::centre.x;
  Node& half = add_touch_area(layers_.front, area);
  half.on_touch(*this, [this, side](const TouchEvent& touch) {
    if (touch.began()) change_side(side);
    return true;
  });
  return half;
}

Point CaveRescue::hint_point(Side side) const {
  const double quarter = screen_.width() / 4;
  return {side == Side::left ? quarter - 20 : 3 * quarter, Screen::centre.y - 50};
}

// A tap on the side he already leans to counts for nothing. He starts to the right, so the first
// change is to the left, the second, back to the right, starts the descent, and the third hides
// the hint. A bump that turns him comes through here and counts too.
void CaveRescue::change_side(Side side) {
  if (side == rescuer_.current_dir()) return;
  sounds_.play_sound("doctor_move");
  rescuer_.lean(side);

  if (hint_pressed_ == changes_with_hint) return;
  hint_.position = hint_point(opposite(side));
  ++hint_pressed_;
  if (hint_pressed_ == changes_to_start) start_descent();
  if (hint_pressed_ == changes_with_hint) hint_.hide_hint();
}

void CaveRescue::start_descent() {
  frame_delta_.restart();
  after(Millis(engine().random.between(1000, 3000)), [this] { sounds_.play_sound("cave_kids"); });
  frame_loop_ = each_frame([this] { run_frame(); });
}

void CaveRescue::run_frame() {
  if (angry_cloud_.swearing_active()) {
    angry_cloud_.follow_head();
  } else {
    prog_bar_.update(progress_to_give);
  }
  // The test comes before the step, so the speed ends up less than one step above the wanted one.
  // At 1.5 the walls move 9 in a thirtieth of a second.
  if (overall_speed_ < wanted_speed_) overall_speed_ += acceleration;

  const double distance = wall_distance * overall_speed_ * frame_delta_();
  shaft_.scroll(distance);
  if (bottom_group_) {
    bottom_group_->position.y -= distance;
    // Returning here keeps the ledges from moving or hitting him once the finale has begun.
    if (bottom_group_->position.y <= floor_arrival) return start_finale();
  }
  move_ledges(distance);
  if (prog_bar_.full()) approach_floor();
}

void CaveRescue::move_ledges(double distance) {
  const Point head = rescuer_.head_point();
  for (Ledge*& ledge : shelves_table_) {
    ledge->position.y -= distance;
    // While the cloud shows, for about 1.3 seconds, he cannot be hit again; otherwise the same
    // spikes could count in frame after frame.
    if (ledge->visible && !angry_cloud_.swearing_active() && ledge->injury_circle().contains(head)) hit(*ledge);
    if (!prog_bar_.full() && ledge->position.y + half_ledge_height <= screen_.top) recycle(ledge);
  }
}

void CaveRescue::hit(const Ledge& ledge) {
  overall_speed_ = speed_after_hit;
  // A full bar is left alone, since recycling and approach_floor() both go by it: a loss now would
  // bring new ledges while the floor is on its way.
  if (!prog_bar_.full()) prog_bar_.update(progress_to_take);
  change_side(opposite(ledge.side));

  sounds_.play_sound("cave_hit_stone");
  after(210ms, [this] { sounds_.play_random("cave_hit"); });
  angry_cloud_.show();
  rescuer_.swear();
  if (!flash_) {
    log_("SPAWNING NEW explosion");
    flash_ = &new_explosion(*this);
  }
  flash_->reset();
}

void CaveRescue::recycle(Ledge*& slot) {
  const Ledge* lowest = std::ranges::max(shelves_table_, {}, [](const Ledge* ledge) { return ledge->position.y; });
  // Measured before the old ledge is destroyed, as that one is among those compared. The slot
  // refers into the table, so the new ledge replaces the old pointer there.
  const double y = lowest->position.y + ledge_spacing;
  slot->destroy();
  slot = &layers_.middle.add<Ledge>(ledge_sides_.next(engine().random), y);
}

// The ledges that have not yet come into view never will.
void CaveRescue::approach_floor() {
  // Tried on each frame with a full bar, as the ledge in the last slot may still have to rise to y
  // 0; what follows the exchange runs only once.
  if (shelves_table_.back()->position.y <= 0) wanted_speed_ = approach_speed;
  if (std::exchange(last_step_, true)) return;

  for (Ledge* ledge : shelves_table_) ledge->visible = ledge->position.y - half_ledge_height <= screen_.bottom;
  after(2000ms, [this] {
    bottom_group_ = &layers_.middle.add<CaveFloor>(screen_);
    sounds_.play_sound("cave_kids");
  });
}

void CaveRescue::start_finale() {
  frame_loop_.cancel();
  // A tap now would call lean(), which starts the swaying that lower() has to stop.
  for (Node* half : halves_) half->remove_touch_listener();
  // Left where it is, the floor would have the children's feet below the screen.
  animate(*bottom_group_, {.y = 0, .time = 100ms, .easing = Easing::out_sine});
  light_.follow_light(rescuer_.body());
  rescuer_.lower([this] { pick_up_first_child(); });
}

void CaveRescue::pick_up_first_child() {
  LostChild& child = bottom_group_->child(0);
  sounds_.play_sound("kid_jump_01");
  rescuer_.catch_child(child, 7, 15, [this, &child] {
    sparkle(layers_.front, rescuer_.feet() - Point{0, 50}, rescue_sparkles);
    sounds_.play_sound("success");
    child.cheer_up();
    pick_up_second_child();
  });
}

void CaveRescue::pick_up_second_child() {
  LostChild& child = bottom_group_->child(1);
  sounds_.play_sound("kid_jump_02");
  rescuer_.catch_child(child, -7, 18, [this, &child] {
    child.cheer_up();
    haul_up();
  });
}

void CaveRescue::haul_up() {
  sounds_.play_sound("cave_rope_up");
  rescuer_.haul_up([this] {
    light_.stop_following();
    reward();
  });
}

void CaveRescue::reward() {
  if (!complete()) return;
  coins_display().show(true);
  coins_display().add_coins(1, {.animation = true, .group = &layers_.ui});
  hide_back_button();
  show_next_button();
  rescuer_.stop_blinking();
  context().session.count_patient();
  context().utils.saveSession();
}

}  // namespace quillbee::wards
