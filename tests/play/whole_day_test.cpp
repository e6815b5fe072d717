/*
 * Plays one installation until every department has come up, pays at any locked door and answers a
 * rescue call. A second player then starts an hour later on the same documents, and its stars and
 * patient counter are held against the test's own tally.
 */
#include <set>

#include "play/hub_bot.h"
#include "play/ward_bots.h"

namespace quillbee::tests {
namespace {

TEST(WholeDay, EveryDepartmentAPaidDoorAndARescueAreStillThereAfterARelaunch) {
  const TemporaryDirectory documents;
  int patients = 0;
  int doors = 0;
  // Captures by reference, so each call uses the counts of that moment: four patients and one door
  // make the starting coins plus 4, less one price.
  const auto stars_due = [&] { return hub::StarStore::starting_coins + patients - doors * hub::unlock_price; };
  std::set<hub::Department> locked;
  {
    Player player({.documents = documents.path()});
    press_start(player);
    // A department that comes up again adds a patient but not to `seen`, so the two numbers can
    // differ.
    for (std::set<hub::Department> seen; seen.size() < hub::departments.size();) {
      ASSERT_LT(patients, 10) << "two bags hold every department";
      const hub::Department department = ride_up(player);
      seen.insert(department);
      if (at_locked_door(player)) {
        pay_at_door(player);
        player.wait_for_next_scene();
        locked.insert(department);
        ++doors;
      }
      treat_patient(player);
      ++patients;
      ASSERT_EQ(ride_down(player), stars_due());
    }
    answer_call(player);
    win_game(player);
    player.press_next();
    ++patients;
    EXPECT_EQ(player.stars(), stars_due());
  }
  // An assertion, because `*locked.begin()` below needs an element.
  ASSERT_EQ(locked.size(), 1);

  // No goodbye was said: the game has simply been killed.
  Player player({.documents = documents.path(), .clock = test_clock + 1h});
  await_patient(player, *locked.begin());
  EXPECT_EQ(player.stars(), stars_due());
  EXPECT_EQ(patient_counter(player), patients);
  ride_up(player);
  EXPECT_TRUE(at_locked_door(player));
}

}  // namespace
}  // namespace quillbee::tests
