#include "play/toddler.h"

#include <algorithm>
#include <array>

#include "play/grown_up.h"
#include "play/ward_bots.h"

namespace quillbee::tests {
namespace {

void collect_touchables(const Node& node, std::vector<Rect>& areas) {
  if (!node.visible && !node.hit_testable) return;
  if (node.has_touch_listener()) areas.push_back(node.content_bounds());
  if (const Group* group = node.as_group()) {
    for (const Node* child : group->children()) collect_touchables(*child, areas);
  }
}

}  // namespace

Toddler::Toddler(Player& player, int seed) : player_(player) {
  random_.seed(seed);
  observer_.listen<SceneEvent>(
      [this](const SceneEvent& event) { scene_is_fresh_ = event.phase == SceneEvent::Phase::shown; });
}

void Toddler::play(Millis time) {
  const Clock& clock = player_.engine().clock;
  const Millis end = clock.now() + time;
  while (!clock.reached(end) && !player_.system().quit_requested()) {
    if (player_.system().alert()) {
      answer_alert();
    } else if (std::exchange(scene_is_fresh_, false) && one_in(3)) {
      get_help();
    } else {
      follow_whim();
    }
  }
  player_.engine().touch.cancel();
}

void Toddler::follow_whim() {
  struct Whim {
    void (Toddler::*act)();
    int percent;
  };
  static constexpr std::array<Whim, 7> whims{{{&Toddler::tap, 44},
                                              {&Toddler::drag, 30},
                                              {&Toddler::mash, 10},
                                              {&Toddler::dawdle, 7},
                                              {&Toddler::hear_from_ad_network, 5},
                                              {&Toddler::press_back_key, 1},
                                              {&Toddler::put_device_away, 3}}};
  int roll = random_.between(1, 100);
  const auto* whim = std::ranges::find_if(whims, [&roll](const Whim& each) { return (roll -= each.percent) <= 0; });
  (this->*whim->act)();
  wait(20);
}

void Toddler::tap() {
  const Point spot = pick_spot();
  player_.touch(TouchPhase::began, spot);
  wait(8);
  player_.touch(one_in(10) ? TouchPhase::cancelled : TouchPhase::ended, spot);
}

// On two spots by turns, faster than any button finishes its bounce.
void Toddler::mash() {
  const std::array spots{pick_spot(), pick_spot()};
  for (int taps = random_.between(3, 10); taps > 0; --taps) {
    player_.tap(random_.pick(spots));
    wait(4);
  }
}

void Toddler::drag() {
  Point finger = pick_spot();
  player_.touch(TouchPhase::began, finger);
  for (int strokes = random_.between(1, 3); strokes > 0; --strokes) {
    const Point goal = pick_spot();
    player_.slide(std::exchange(finger, goal), goal, frame_time * random_.between(1, 25));
  }
  // Otherwise the finger stays down through whatever comes next.
  if (!one_in(5)) player_.touch(one_in(6) ? TouchPhase::cancelled : TouchPhase::ended, finger);
}

void Toddler::press_back_key() {
  do {
    audit_.press_back_key();
    wait(10);
  } while (one_in(3) && !player_.system().alert());
}

// The reminders are renewed after half an hour, the ads after an hour, the lists and the locked door after a day.
void Toddler::put_device_away() {
  constexpr std::array<Millis, 8> times{0s, 1s, 1min, 1801s, 3601s, 13h, 25h, 24h * 40};
  player_.suspend(random_.pick(times));
}

void Toddler::hear_from_ad_network() {
  constexpr std::array types{"interstitial", "interstitial", "banner"};
  constexpr std::array statuses{"loaded", "noads", "displayed", "clicked", "closed", "error"};
  player_.plugins().report({{"name", "AdmobEvent"},
                            {"provider", "admob"},
                            {"type", random_.pick(types)},
                            {"status", random_.pick(statuses)}});
}

void Toddler::dawdle() { wait(240); }

// The game runs on behind an alert, but gets no touches.
void Toddler::answer_alert() {
  player_.engine().touch.cancel();
  wait(60);
  const int button = random_.between(0, static_cast<int>(player_.system().alert()->buttons.size()));
  button == 0 ? player_.system().dismiss_alert() : player_.answer_alert(button);
}

// Starts the game over, as a bot needs it, and plays up to the win or to any moment before it.
void Toddler::get_help() {
  const std::string game = player_.scene();
  if (std::ranges::count(ward_bots(), game, &WardBot::scene) == 0) return;
  // A finger left down lets go as the helper comes, and what it set moving, such as a drawer, comes to rest first.
  player_.engine().touch.cancel();
  player_.advance(1s);
  if (player_.scene() != game || is_covered(player_) || player_.engine().scenes.changing()) return;
  player_.jump_to(game);
  scene_is_fresh_ = false;
  const int last_frame = one_in(2) ? random_.between(1, 600) : 3600;
  player_.play_until(win_game, [last_frame](int frame) { return frame == last_frame; });
  // Too impatient to see the reward.
  if (const auto next = player_.find("button_next_11"); next && one_in(2)) player_.tap(next->bounds.centre());
}

// Given its fair share of the taps, the back button would end most games within seconds.
Point Toddler::pick_spot() {
  const Point spot = any_spot();
  const Point corner = player_.engine().screen.visible().point_at(anchors::bottom_left);
  const bool on_back_button = Rect::around(corner, {140, 140}).contains(spot);
  return on_back_button && !one_in(15) ? pick_spot() : spot;
}

Point Toddler::any_spot() {
  const Rect screen = player_.engine().screen.visible();
  std::vector<Rect> areas;
  if (one_in(3)) {
    for (const NodeReport& node : player_.nodes()) areas.push_back(node.bounds);
  } else {
    collect_touchables(player_.engine().stage, areas);
    // What lies on top catches the eye: the buttons of a dialog, say.
    if (areas.size() > 3 && one_in(3)) areas.erase(areas.begin(), areas.end() - 3);
  }
  std::erase_if(areas, [&](const Rect& area) { return !screen.contains(area.centre()); });
  // A finger also slips off the edge.
  return spot_in(areas.empty() || one_in(8) ? screen.grown(20) : random_.pick(areas));
}

Point Toddler::spot_in(const Rect& area) { return area.point_at({random_.fraction(), random_.fraction()}); }

// Often for no frame at all.
void Toddler::wait(int most_frames) {
  if (!one_in(4)) player_.advance(frame_time * random_.between(1, most_frames));
}

}  // namespace quillbee::tests
