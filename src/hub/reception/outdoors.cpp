/*
 * Animates the view outside: clouds that drift to and fro, and an ambulance that flies past at
 * intervals. Both run as chains without end, each move starting the next from its callback. The
 * ambulance is built for its first flight and used again, and `dir_` turns round before each one.
 */
#include "hub/reception/outdoors.h"

#include "core/ui_effects.h"
#include "hub/ambulance.h"

namespace quillbee::hub {
namespace {

struct Cloud {
  const char* image;
  Size size;
  double y;
  int spread;  // how far from the middle it may start
};

constexpr std::array clouds{Cloud{"images/reception/cloud_1.png", {91, 20}, -34, 200},
                            Cloud{"images/reception/cloud_2.png", {95, 29}, -1, 300},
                            Cloud{"images/reception/cloud_3.png", {108, 29}, 34, 200}};
constexpr double cloud_drift = 500;

constexpr double flight_height = 100;
constexpr double flight_reach = 250;  // to either side of the middle

}  // namespace

Outdoors::Outdoors(Group& parent, core::Context& core) : Object(parent, core) {
  // The clouds are added before the landscape so that they lie behind it.
  add_clouds();
  add_image("images/reception/bg_1.png", {360, 346}, {.position = landscape_centre});
  start_drive_by();
}

void Outdoors::add_clouds() {
  for (const Cloud& cloud : clouds) {
    const double x = Screen::centre.x + engine().random.between(-cloud.spread, cloud.spread);
    float_clouds(add_image(cloud.image, cloud.size, {.position = Point{x, cloud.y}}));
  }
}

void Outdoors::float_clouds(Node& cloud) {
  // A cloud heads for the far side of the middle. One that starts 100 to the right ends 400 to the
  // left after 300 seconds, and then drifts back.
  const double drift = cloud.position.x > Screen::centre.x ? -cloud_drift : cloud_drift;
  animate(cloud, {.x = drift, .time = 300s, .easing = Easing::out_sine, .mode = TweenMode::by},
          [this, &cloud] { float_clouds(cloud); });
}

void Outdoors::start_drive_by(int shortest_pause, int longest_pause) {
  after(Millis{engine().random.between(shortest_pause, longest_pause)}, [this] { drive_by(); });
}

void Outdoors::drive_by() {
  Random& random = engine().random;
  if (!ambulance_) {
    ambulance_ = &new_ambulance(*this, context());
    ambulance_->position.y = flight_height;
  }
  dir_ = -dir_;

  // The farther away, the smaller it is and the less it climbs or sinks.
  const double nearness = 1.0 / random.between(1, 3);
  // A negative `dir_` mirrors the picture, so it faces the way it flies.
  ambulance_->scale = {dir_ * nearness, nearness};
  ambulance_->set_pos(Screen::centre.x + flight_reach * dir_);
  // The goal is measured from `flight_height`, so climbs do not add up over many flights and it
  // stays between 0 and 200. A draw of 80 with `dir_` 1 and a nearness of 0.5 ends at 140.
  const Point goal{Screen::centre.x - flight_reach * dir_, flight_height + random.between(-100, 100) * dir_ * nearness};

  context().sounds.play_random("helicopter_pass");
  core::ui_effects::bouncexy(
      *ambulance_,
      {.frames = {{Millis{random.between(2000, 3000)}, goal}}, .fixed = true, .name = "transition", .callback = [this] {
         // `dir_` still holds the direction of the flight just finished, as only `drive_by` turns
         // it. A flight from right to left is followed by a pause of 5 to 8 seconds.
         dir_ == 1 ? start_drive_by(5000, 8000) : start_drive_by();
       }});
}

}  // namespace quillbee::hub
