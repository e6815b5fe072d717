#pragma once

#include <array>

#include "hub/characters/character.h"
#include "wards/common/minigame.h"
#include "wards/common/sparkles.h"

namespace quillbee::core {
class Scoreboard;
}

namespace quillbee::wards {

struct StepOptions {
  hub::Department department;
  int number;  // 1 to 3
  // From the win until the screen dims, and until the clipboard swings in.
  Millis dim_delay = 750ms;
  Millis show_delay = 1000ms;
  core::SceneOptions scene;
};

// One of a department's three games. Its constructor builds the play, ends with `add_hud`, and the play ends
// with `win`; the clipboard, the way on to the following step and the way back to the lift are all here.
class Step : public Minigame {
 protected:
  Step(Group& parent, hub::Context& hub, const StepOptions& options);

  // The current patient, blinking, on top of the middle layer. Its photo goes onto the clipboard.
  hub::Character& add_patient(const Placement& placement);
  int patient_id() const { return hub_.patient_data.id; }
  // Patients 2, 3 and 6 must sit lower for their faces to be where the others' are.
  bool tall_patient() const { return patient_id() == 2 || patient_id() == 3 || patient_id() == 6; }
  // The current patient's entry in a table of all eight; zero for anybody else.
  template <typename T>
  T for_patient(const std::array<T, 8>& table) const {
    return patient_id() >= 1 && patient_id() <= std::ssize(table) ? table[patient_id() - 1] : T{};
  }
  Image& add_table(Group& into, double width) { return add_on_bottom_edge(into, "images/table.png", {width, 150}); }

  // The clipboard with the earlier steps ticked, the star display and the buttons.
  void add_hud();

  // Brings in the clipboard, ticks the step and offers next. Only the first call does anything.
  void win();
  // The same, with sparkles in the front layer and the sound of success.
  void win_with_sparkles(Point at = Screen::centre, const SparkleStyle& style = {});

 private:
  void go_back() final;
  void go_next() final;
  bool last_step() const { return options_.number == 3; }
  void bounce_next_button();

  StepOptions options_;
  Ref<core::Scoreboard> scoreboard_;
};

}  // namespace quillbee::wards
