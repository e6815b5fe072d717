/*
 * Keeps its own ledger of stars and patients and settles it at each scene change. The hiding event
 * takes the patients counted since the last one; the built event compares the star file and the
 * game with what is due, then makes the saved stars the opening balance of the next visit.
 */
#include "play/star_audit.h"

#include <algorithm>

namespace quillbee::tests {

StarAudit::StarAudit(Player& player) : Owner(player.engine()), player_(player) {
  listen<SceneEvent>([this](const SceneEvent& event) {
    if (event.phase == SceneEvent::Phase::built) close_visit(event.name);
    if (event.phase != SceneEvent::Phase::hiding) return;
    // Now, because the lift counts its patient while it is built.
    const int patients = saved("session.dat", "patient_count");
    // If the file says 5 and `patients_` was 4, one has been counted, and 5 is kept for the next
    // time.
    counted_ = patients - std::exchange(patients_, patients);
  });
}

void StarAudit::press_back_key() {
  back_key_down_ = true;
  player_.key(player_.options().platform == Platform::simulator ? "q" : "back");
  back_key_down_ = false;
}

void StarAudit::close_visit(const std::string& next_scene) {
  SCOPED_TRACE("from " + scene_ + " to " + next_scene);
  const bool door_opened = scene_ == "scene_locked" && next_scene != "scene_lift";
  const bool may_forgo = scene_ == "scene_lift" && back_key_down_;
  // With 6 stars and one patient counted 7 are due, less the price if a door opened. The cap keeps
  // the price from exceeding the stars held on entering.
  const int due = stars_ + counted_ - (door_opened ? std::min(stars_, hub::unlock_price) : 0);
  const int stars = saved("coins.dat", "coins");

  EXPECT_THAT(counted_, testing::AnyOf(0, 1));
  EXPECT_THAT(stars, testing::AnyOf(due, may_forgo ? stars_ : due));
  EXPECT_EQ(player_.game().hub().lib_coins.get_coins(), stars);
  EXPECT_FALSE(player_.game().hub().back_pressed) << "the next cure would go unrewarded";
  stars_ = stars;
  scene_ = next_scene;
}

int StarAudit::saved(const std::string& file, const char* key) const {
  return player_.core().utils.loadTable(file).value().at(key);
}

}  // namespace quillbee::tests
