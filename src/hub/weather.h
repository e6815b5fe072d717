#pragma once

#include "engine/group.h"
#include "hub/context.h"

namespace quillbee::hub {

// The weather outside the reception and the lift. It darkens all that was added to its parent before it.
class WeatherView : public Group {
 public:
  // The darkness is as large as the visible screen, and lies around `centre`.
  WeatherView(Group& parent, Context& hub, Point centre);

  // Day or night; the rain and the leaves are ready, but no weather starts them.
  void set(const Weather& weather);
  // Draws a new weather, shows it and keeps it in `current_weather`.
  void change();

 private:
  void init_particles();

  Context& hub_;
  Node& night_darkness_;
  Group& weather_group_;
};

}  // namespace quillbee::hub
