/*
 * Checks the random choices behind a visit: the department locked for the day, the patient, the
 * disease and the emergency call. The lock is kept in a file together with its date, so those
 * tests move the simulated clock or damage the file and then ask again. The other draws keep their
 * memory in the hub context, which is why they are repeated on one context, or on a fresh one
 * where the start of a run matters.
 */
#include "hub/reception/patient_draw.h"

#include <set>

#include "hub/hub_parts_test.h"

namespace quillbee::tests {
namespace {

using hub::Department;

class PatientDrawTest : public HubPartsTest {
 protected:
  PatientDrawTest() : HubPartsTest({.lockedItems = true}) {}

  std::optional<std::string> lock_file() { return engine().files.read(document("lrooms.dat")); }
  Department locked_today() {
    const hub::LockedRooms rooms = hub::get_locked_rooms(core_);
    EXPECT_EQ(rooms.size(), 1);
    return *rooms.begin();
  }
};

TEST_F(PatientDrawTest, EachDayLocksAnotherDepartmentButNeverDigestion) {
  std::set<Department> ever_locked;
  std::optional<Department> yesterday;
  for (int day = 0; day < 100; ++day) {
    const Department today = locked_today();
    EXPECT_NE(today, yesterday);
    ever_locked.insert(today);
    yesterday = today;

    // One second later on the same day, neither the department nor the content of the file may
    // change.
    const auto file = lock_file();
    engine().clock.skip(1s);
    EXPECT_EQ(locked_today(), today);
    EXPECT_EQ(lock_file(), file);
    engine().clock.skip(day % 10 == 9 ? -72h : 24h);  // a clock that is set back makes a new day too
  }
  // A set iterates in the order of the enum values, so the departments are listed in that order
  // here.
  EXPECT_THAT(ever_locked, testing::ElementsAre(Department::chickenpox, Department::allergycrush, Department::bones,
                                                Department::neuron));
}

TEST_F(PatientDrawTest, ADamagedLockFileIsReplaced) {
  locked_today();
  // Taken from a record just written, so that the cases built with it can be refused for their
  // rooms and not for their date.
  const std::string today = Json::parse(*lock_file())["date"].dump();
  const auto with_rooms = [&](std::string_view rooms) {
    // Doubled braces are literal ones to fmt: "null" for the rooms gives an object with today's
    // date and "rooms": null.
    return fmt::format(R"({{"date": {}, "rooms": {}}})", today, rooms);
  };

  // The damage goes from unreadable text over a wrong top-level type and a wrong date to today's
  // date with rooms that are null, empty, digestion's, unknown or too many.
  for (const std::string& damaged : std::vector<std::string>{
           "", "{", "[1]", "7", R"({"date": 3, "rooms": {"game_bones_1": true}})", with_rooms("null"), with_rooms("{}"),
           with_rooms(R"({"game_digestive_1": true})"), with_rooms(R"({"menu": true})"),
           with_rooms(R"({"game_bones_1": true, "game_neuron_1": true, "game_chickenpox_1": true})")}) {
    SCOPED_TRACE(damaged);
    engine().files.write("lrooms.dat", damaged);
    const Department locked = locked_today();
    EXPECT_NE(locked, Department::digestive);
    const Json record = Json::parse(*lock_file());
    EXPECT_EQ(record["rooms"], (Json{{hub::first_scene(locked), true}}));
    EXPECT_EQ(record["date"]["year"], 2023);
    EXPECT_EQ(record["date"]["month"], 11);
  }
}

TEST_F(PatientDrawTest, WithoutLockingThereIsNoFile) {
  core_.tivoro_settings.lockedItems = false;
  EXPECT_TRUE(hub::get_locked_rooms(core_).empty());
  EXPECT_FALSE(lock_file());
}

TEST_F(PatientDrawTest, AllPatientsComeAndNoneTwiceInARow) {
  std::set<int> seen;
  for (int visit = 0, last = 0; visit < 300; ++visit) {
    const int id = hub::select_patient(hub_);
    // `last` starts at 0, which is no patient's id, so the first visit passes; after that the
    // exchange hands back the previous id while storing the new one.
    EXPECT_NE(id, std::exchange(last, id));
    seen.insert(id);
  }
  EXPECT_THAT(seen, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(PatientDrawTest, TheBagDealsEvenlyAndKeepsBackWhatThePlayerCannotPayFor) {
  hub_.locked_rooms = {Department::bones};
  // With two stars the locked department stays out and four are dealt; three stars are enough to
  // bring in the fifth.
  for (const int stars : {2, 3}) {
    SCOPED_TRACE(stars);
    hub_.lib_coins.set_coins(stars);
    hub_.diseases_to_select.clear();
    std::set<Department> ever_dealt;
    for (int bag = 0; bag < 50; ++bag) {
      std::set<Department> dealt;
      // The bag is empty before the first draw and is filled by the draw itself, so the emptiness
      // check has to come after it.
      do {
        // Read ahead of the draw, which moves it on. The comparison also holds across the border
        // between two bags.
        const auto last = hub_.last_disease_id;
        const Department drawn = hub::draw_disease(hub_);
        EXPECT_NE(drawn, last);
        // `second` is false for a department that this bag has dealt before.
        EXPECT_TRUE(dealt.insert(drawn).second);
      } while (!hub_.diseases_to_select.empty());
      ever_dealt.merge(dealt);
    }
    EXPECT_EQ(ever_dealt.size(), stars == 2 ? 4 : 5);
    EXPECT_EQ(ever_dealt.contains(Department::bones), stars == 3);
  }
}

TEST_F(PatientDrawTest, ARunBeginsWithAnOpenDepartmentOtherThanDigestion) {
  for (int run = 0; run < 100; ++run) {
    hub::Context fresh{core_};
    fresh.locked_rooms = {Department::neuron};
    core_.app_reopened = true;
    EXPECT_THAT(hub::draw_disease(fresh),
                testing::AnyOf(Department::chickenpox, Department::allergycrush, Department::bones));
    // The first draw uses the flag up, so it is raised again for each run.
    EXPECT_FALSE(core_.app_reopened);
  }
}

TEST_F(PatientDrawTest, AtMostThreeVisitsInARowHaveNoCall) {
  std::set<int> gaps;
  for (int visit = 0, quiet = 0; visit < 300; ++visit) {
    if (hub::draw_emergency_call(hub_)) {
      // Records how many quiet visits came before the call: 0 for calls in direct succession, 3 at
      // the most.
      gaps.insert(std::exchange(quiet, 0));
    } else {
      ++quiet;
    }
  }
  EXPECT_THAT(gaps, testing::ElementsAre(0, 1, 2, 3));
}

}  // namespace
}  // namespace quillbee::tests
