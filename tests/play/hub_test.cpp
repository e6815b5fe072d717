/*
 * Checks the rules of the menu, the reception, the lift and the locked door by playing them on a
 * simulated device. A test starts its own Player, moves with the hub bot, and compares what is on
 * the screen, in the saved records and in the log of events. That log keeps growing, so tests that
 * count sounds or scenes for one stretch clear it first. A new player has 10 stars, which is the
 * number that the star checks start from. Some tests jump straight to a scene and then set by hand
 * what the skipped scenes would have left in the hub.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "lib_ads/debug_tools.h"
#include "play/hub_bot.h"

namespace quillbee::tests {
namespace {

using hub::Department;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// In the order of building, since the log was last cleared; a scene built twice is listed twice.
std::vector<std::string> scenes_built(Player& player) {
  std::vector<std::string> names;
  for (const auto& built : player.events().all<simulator::SceneBuilt>()) names.push_back(built.name);
  return names;
}

// The night is the one shape that the reception and the lift show.
bool is_night(Player& player) {
  return std::ranges::any_of(player.nodes(), [](const NodeReport& node) { return !node.image && !node.text; });
}

// Every body on the screen, which tells who is there in which clothes.
std::vector<std::string> bodies(Player& player) {
  std::vector<std::string> files;
  for (const NodeReport& body : player.images("body_")) files.push_back(*body.image);
  return files;
}

// Bones gives neuron and the others give bones, so the answer differs from the argument whatever
// it is.
Department another_than(Department department) {
  return department == Department::bones ? Department::neuron : Department::bones;
}

TEST(Menu, OpensWithMusicAndStartsOnceHoweverOftenItIsPressed) {
  Player player;
  EXPECT_EQ(player.times_heard("bg_music"), 1);
  EXPECT_FALSE(player.sees("privacy"));

  // Does not wait for the reception, so the press inside press_start lands while the first one is
  // still being carried out. A second reception or a second click would show in the counts below.
  player.press("button_start");
  press_start(player);
  player.advance(1s);
  EXPECT_THAT(scenes_built(player), ElementsAre("menu", "scene_reception"));
  EXPECT_EQ(player.times_heard("snd_generic"), 1);
}

TEST(Menu, OneSwitchTurnsSoundAndMusicOffAndIsRemembered) {
  Player player;
  player.press("button_sound_11");
  player.advance(400ms);
  EXPECT_EQ(player.saved_record("session.dat")["sound"], false);
  EXPECT_EQ(player.saved_record("session.dat")["music"], false);

  press_start(player);
  // Leaving the reception builds the menu anew, so the switch has to take its picture from the
  // remembered setting.
  player.press_back();
  EXPECT_TRUE(player.sees("button_sound_12"));
}

TEST(Menu, DoctorsAndTheEagleKeepComingAndGoing) {
  Player player;
  // The second round proves that a visitor returns after having gone, not just that it comes once.
  for (int round = 0; round < 2; ++round) {
    for (const char* visitor : {"characters/char_", "eagle"}) {
      player.wait_for(visitor, 120s);
      player.wait_until_gone(visitor, 7s);
    }
  }
}

TEST(Menu, TheBackKeyAsksBeforeQuitting) {
  Player player({.platform = Platform::android, .locale = "de_DE"});
  // Button 2 is "Nein" and comes first; the check at the top of the next round then proves that it
  // did not quit. Button 1 is "Ja".
  for (const int button : {2, 1}) {
    EXPECT_FALSE(player.system().quit_requested());
    player.key("back");
    ASSERT_TRUE(player.system().alert());
    EXPECT_THAT(player.system().alert()->buttons, ElementsAre("Ja", "Nein"));
    player.answer_alert(button);
  }
  EXPECT_TRUE(player.system().quit_requested());
}

TEST(Menu, ThePrivacyPageWaitsForAGrownUpOnItunes) {
  Player player({.target = "itunes", .overrides = {{"hide_gdpr_notice", true}, {"disable_remote_config", true}}});
  player.press("menu/privacy");
  // Time enough for a question to appear if the press led to it directly; the digits have to be
  // entered first.
  player.advance(500ms);
  EXPECT_FALSE(player.system().alert());

  for (const char digit : player.gate_answer()) player.press(fmt::format("parental_gate/{}.png", digit));
  player.press("parental_gate/continue");
  player.wait_until("the question", [&] { return player.system().alert() != nullptr; });

  // Passing the gate opens nothing yet. The page opens on the answer to the question, and once.
  EXPECT_TRUE(player.events().all<simulator::UrlOpened>().empty());
  player.answer_alert(2);
  EXPECT_EQ(player.events().all<simulator::UrlOpened>().size(), 1);
}

TEST(Menu, TheStartButtonAndTheRideUpEachAskForAnAdByTheirOwnName) {
  for (const std::string hook : {"play_button", "change_scene"}) {
    SCOPED_TRACE(hook);
    Player player(
        {.target = "play",
         .debug = true,
         .overrides = {{"hide_gdpr_notice", true}, {"hide_crosspromo", true}, {"disable_remote_config", true}}});
    Json settings = Json::parse(R"({"a": "quillbee4", "uh": "12", "tba": "45",
        "s": {"play": [{"p": "admob", "pid": "A", "ty": "interstitial", "pr": 1, "s": 1}]}})");
    // The hook is the one setting that differs between the two rounds, so it alone decides which
    // press brings the ad.
    settings["h"] = hook;
    player.core().utils.saveTable(settings, "lib_ads_settings.json");
    lib_ads::LibAds& ads = *player.game().hub().lib_ads;
    ads.set_debug_params({.get_remote_settings_disabled = true});
    // An ad must be ready before the first press. Otherwise its absence after the start button
    // would prove nothing in the change_scene round.
    player.wait_until("an ad to load", [&] { return ads.is_interstitial_available(); });

    const auto ad_shows = [&] { return player.advance_until([&] { return !player.texts("<= admob").empty(); }, 1s); };
    press_start(player);
    // With change_scene this waits the whole second in vain, which shows that the start button
    // does not use the other hook's ad.
    ASSERT_EQ(ad_shows(), hook == "play_button");
    if (hook == "change_scene") {
      ride_up(player);
      EXPECT_TRUE(ad_shows());
    }
  }
}

TEST(Reception, AWrongDepartmentIsRefusedAndAskedForAgain) {
  Player player;
  press_start(player);
  std::set<bool> in_bed;
  // Goes on until a patient in bed and one without a bed have both been refused, as the set then
  // holds true and false. Forty visits are the limit if one kind stays away.
  for (int visit = 0; visit < 40 && in_bed.size() < 2; ++visit) {
    in_bed.insert(player.sees("bg_bed_1"));
    const Department needed = read_bubble(player);
    // The sounds of earlier visits would otherwise be counted in this one's refusals.
    player.events().clear();

    press_department(player, another_than(needed));
    player.advance(500ms);
    // This second wrong press comes while the first refusal is still going on, and must not start
    // another; hence the single "no." below.
    press_department(player, another_than(needed));
    EXPECT_FALSE(player.sees("bubble_"));
    // The bubble was just seen to be gone, so read_bubble waits for its return, and it must ask
    // for the same department.
    EXPECT_EQ(read_bubble(player), needed);
    EXPECT_EQ(player.times_heard("no."), 1);
    send_patient_home(player);
  }
  EXPECT_EQ(in_bed.size(), 2);
}

TEST(Reception, TheDoorsOpenUnderAFingerAndCloseByThemselves) {
  Player player;
  press_start(player);
  player.advance(1s);
  const auto door_x = [&] { return player.images("reception/bg_door_2").at(0).position.x; };
  const double closed = door_x();

  player.touch(TouchPhase::began, {230, 20});
  // The finger stays down all this time, so the door has to stay open as well as open.
  player.advance(4s);
  EXPECT_DOUBLE_EQ(door_x(), closed + 100);
  // The finger is lifted far from the door, which must still notice that it has been let go.
  player.touch(TouchPhase::ended, {0, 400});
  player.advance(2600ms);
  EXPECT_DOUBLE_EQ(door_x(), closed);
}

TEST(Reception, TheCallCanOnlyBeAnsweredWhileItRings) {
  Player player({.overrides = {{"fast_forward", true}}});
  press_start(player);
  // The laptop is silent here. Had this press opened the cave, the wait for the call would fail.
  player.press("laptop_laptop");
  player.wait_until(
      "the call", [&] { return ringing_laptop(player).has_value(); }, 5s);
  EXPECT_EQ(player.times_heard("comp_voice"), 1);
  player.wait_until(
      "its end", [&] { return !ringing_laptop(player); }, 10s);
  // Pressed after the ringing has ended; the half second that follows would show a change of
  // scene.
  player.press("gps.png");
  player.advance(500ms);
  EXPECT_EQ(player.scene(), "scene_reception");
}

TEST(Reception, LeavingFadesTheCallersVoiceButNotTheNextSoundOnItsChannel) {
  Player player({.overrides = {{"fast_forward", true}}});
  // First the reception is left in the middle of the voice, then after another sound has taken
  // over the voice's channel. The fade must reach the voice alone.
  for (const bool still_speaking : {true, false}) {
    press_start(player);
    player.events().clear();
    player.wait_until("the call", [&] { return ringing_laptop(player).has_value(); });
    const auto heard = player.events().all<SoundEvent>();
    const auto voice =
        std::ranges::find_if(heard, [](const auto& sound) { return sound.file.starts_with("sounds/comp_voice"); });
    ASSERT_NE(voice, heard.end());

    // Tries to start an endless sound on the voice's own channel. The playback is inactive for as
    // long as the voice holds it, so repeating this finds the moment when the channel is free.
    const auto take_channel = [&] {
      return player.core().sounds.play_sound("amb_reception", {.loops = forever, .channel = voice->channel});
    };
    Playback next;
    if (!still_speaking) player.wait_until("the voice's end", [&] { return (next = take_channel()).active(); });
    player.key("q");
    player.advance(1050ms);
    // In the first round nothing was started, so next is still an empty playback and inactive. In
    // the second it has to outlive the fade.
    EXPECT_EQ(next.active(), !still_speaking);
    EXPECT_EQ(player.stats().channels, still_speaking ? 1 : 2);  // with the music
  }
}

TEST(Reception, TheEagleComesFromTheRightAndThenFromTheLeft) {
  Player player;
  press_start(player);
  // The first eagle keeps away for at least this long after the reception opens.
  EXPECT_FALSE(player.advance_until([&] { return player.sees("eagle"); }, 7500ms));
  for (const bool from_right : {true, false, true}) {
    EXPECT_EQ(player.wait_for("eagle", 16s).position.x > Screen::centre.x, from_right);
    player.wait_until_gone("eagle", 3s);
  }
}

TEST(Reception, OverManyDaysOnlyTheLockedDepartmentsPatientsMeetTheDoor) {
  constexpr int days = 10;
  constexpr int visits_a_day = 12;  // enough to empty a whole bag
  Player player;
  press_start(player);
  Json yesterday;
  int nights = 0;
  int beds = 0;
  for (int day = 0; day < days; ++day) {
    const Json locked = player.saved_record("lrooms.dat")["rooms"];
    // The exchange hands back the previous day's rooms while storing today's, so two days running
    // must differ. On the first day it hands back an empty value.
    EXPECT_NE(locked, std::exchange(yesterday, locked));
    std::set<Department> needed;
    for (int visit = 1; visit <= visits_a_day; ++visit) {
      nights += is_night(player) ? 1 : 0;
      beds += player.sees("bg_bed_1") ? 1 : 0;
      const Department department = ride_up(player);
      needed.insert(department);
      // A department in the day's record leads to the locked door and the others straight to their
      // first step.
      EXPECT_EQ(player.scene(), locked.contains(first_scene(department)) ? "scene_locked" : first_scene(department));
      player.key("q");
      // The day turns while the patient is still upstairs, so the next reception already belongs
      // to the new day, whose rooms are read at the top of the loop.
      if (visit == visits_a_day) player.suspend(24h);
      // Nobody was healed and no door was paid, so the stars stay at 10 through all the visits.
      EXPECT_EQ(ride_down(player), 10);
    }
    EXPECT_EQ(needed.size(), 5);
  }
  // Of 120 visits 34.8 nights are expected, and 20 to 49 pass. For beds it is 24, and 11 to 37
  // pass. The margins leave room for chance.
  EXPECT_NEAR(nights, days * visits_a_day * 0.29, 15);
  EXPECT_NEAR(beds, days * visits_a_day * 0.2, 13);
}

TEST(Reception, LeavesNothingBehind) {
  Player player;
  const auto menu_after = [&](Millis stay) {
    press_start(player);
    player.advance(stay);
    player.key("q");
    player.wait_for_scene("menu");
    EngineStats left = player.stats();
    left.channels = 0;  // short sounds play out
    return left;
  };
  // The first stay is the measure instead of the untouched menu, since things that load once and
  // stay would look like leftovers.
  const EngineStats first = menu_after(1s);  // by then the ad library has started too
  // The stays end at once, early, and after the laptop and the eagle have had time to appear.
  // Whatever one of them leaves behind makes the figures differ.
  for (const Millis stay : {0s, 3s, 25s}) EXPECT_EQ(menu_after(stay), first);
}

TEST(Lift, ASecondPressDuringTheFadeEarnsNothing) {
  Player player;
  press_start(player);
  // The point is kept because the taps must go on during the fade, whereas press would look for
  // the button's picture again each time.
  const Point button = player.wait_for(fmt::format("{}_off", department_name(read_bubble(player)))).bounds.centre();
  player.events().clear();
  for (int press = 0; press < 10; ++press) player.tap(button);
  player.advance(1200ms);

  player.key("q");
  EXPECT_EQ(ride_down(player), 10);
  EXPECT_EQ(patient_counter(player), 0);
  // The log was cleared in the reception, so one lift and one reception mean that ten taps made a
  // single ride.
  EXPECT_THAT(scenes_built(player), ElementsAre("scene_lift", "scene_reception"));
}

TEST(Lift, TheBedAndTheWeatherRideUpAndThePatientComesDownStanding) {
  Player player;
  press_start(player);
  // Night in about 0.29 and a bed in about 0.2 of the visits make roughly 0.058 for both, if they
  // are drawn independently. That is one visit in 17, so 200 are ample.
  for (int visit = 0; visit < 200 && !(is_night(player) && player.sees("bg_bed_1")); ++visit) send_patient_home(player);
  // A copy, taken before the ride, so that the later checks compare with the patient as it was in
  // the reception.
  const hub::PatientData patient = player.game().hub().patient_data;
  ASSERT_TRUE(patient.doctor_id);

  press_department(player, read_bubble(player));
  player.wait_for_scene("scene_lift");
  EXPECT_TRUE(is_night(player));
  EXPECT_TRUE(player.sees("bg_bed_1"));
  // The list has to hold exactly one body, the doctor's; the patient in bed shows none of its own.
  EXPECT_THAT(bodies(player), ElementsAre(HasSubstr(fmt::format("char_{}/", *patient.doctor_id))));

  player.wait_for_next_scene();
  player.press_back();
  // Read again in the lift, because the weather on the way down need not be that of the way up.
  // The reception has to agree with this one.
  const bool night_below = is_night(player);
  EXPECT_THAT(bodies(player), ElementsAre(AllOf(HasSubstr(fmt::format("char_{}/", patient.id)),
                                                HasSubstr(fmt::format("body_{}", patient.body_id)))));
  ride_down(player);
  EXPECT_EQ(is_night(player), night_below);
}

TEST(Lift, APatientFetchedBackKeepsTheSpotsUntilTheLastStep) {
  Player player;
  for (const Department department : {Department::chickenpox, Department::allergycrush, Department::bones}) {
    for (const int step : {2, 3}) {
      // The jump skips the reception, where a patient's illness would have been settled.
      player.game().hub().last_disease_id = department;
      player.jump_to(step_scene(department, step));
      player.press_back();
      // Going back from step 2 shows five spots for the two spotty illnesses. From step 3 there
      // are none, and with bones none from either step.
      EXPECT_EQ(player.images("chickenpox_12").size(), department != Department::bones && step == 2 ? 5 : 0);
    }
  }
}

TEST(Lift, TheChosenGlovesComeDownFromTheChickenpoxWardsLastStepOnly) {
  Player player;
  hub::Context& hub = player.game().hub();
  for (const int step : {1, 3}) {
    player.jump_to(step_scene(Department::chickenpox, step));
    // Stands in for choosing the gloves in the ward; both hands get the same colour, so step 3
    // must show two pictures.
    hub.left_glove = hub.right_glove = hub::Glove::red;
    player.press_back();
    EXPECT_EQ(player.images("gloves_exit_red").size(), step == 3 ? 2 : 0);
  }
}

TEST(Lift, ACuredPatientIsCountedAndEarnsAStarWhenItLands) {
  Player player;
  // Jumping to the lift without a ward before it gives a ride down with a healed patient, who
  // brings the stars from 10 to 11.
  player.jump_to("scene_lift");
  EXPECT_EQ(ride_down(player), 11);
  EXPECT_EQ(patient_counter(player), 1);
  EXPECT_EQ(player.times_heard("veselje_lift"), 1);

  player.press_back();
  player.jump_to("scene_lift");
  player.wait_for("credits_star_3-1");
  // Leaves while the star is still on its way. The patient is counted, making two, but the stars
  // stay at 11.
  player.key("q");
  EXPECT_EQ(ride_down(player), 11);
  EXPECT_EQ(player.saved_record("session.dat")["patient_count"], 2);
}

// The chickenpox ward is locked today, and a patient who needs it stands at its door.
class LockedDoor : public testing::Test, public Player {
 protected:
  LockedDoor() {
    press_start(*this);
    Json record = saved_record("lrooms.dat");
    record["rooms"] = {{"game_chickenpox_1", true}};
    // Replaces the day's draw in the saved record. The patient is sent home afterwards so that a
    // new reception is built with this record in place.
    engine().files.write("lrooms.dat", record.dump());
    send_patient_home(*this);
    ride_to_door();
  }

  // Starts from the menu or the reception, so a test can call it again after a visit to see
  // whether the door is locked once more.
  void ride_to_door() {
    await_patient(*this, Department::chickenpox);
    ride_up(*this);
    EXPECT_TRUE(at_locked_door(*this));
  }
  void wait_for_dialog() {
    wait_for("ministore_window-small", 4s);
    advance(500ms);
  }
};

TEST_F(LockedDoor, GoingBackBringsThePatientDownUnhealedAndCostsNothing) {
  press_back();
  // The five spots show that the patient is still ill; a healed one would also have raised the
  // counter.
  EXPECT_EQ(images("chickenpox_12").size(), 5);
  EXPECT_EQ(ride_down(*this), 10);
  EXPECT_EQ(patient_counter(*this), 0);
}

TEST_F(LockedDoor, ThreeStarsOpenItForOneVisit) {
  pay_at_door(*this);
  EXPECT_EQ(saved_record("coins.dat")["coins"], 7);
  // Neither the back key nor another press on the lock may turn the player away once the stars are
  // taken.
  key("q");
  press("button_unlock_11");
  wait_for_next_scene();
  EXPECT_EQ(scene(), "game_chickenpox_1");

  press_back();
  EXPECT_EQ(ride_down(*this), 7);
  // Checks inside that the door is locked again, so the 3 stars that brought 10 down to 7 bought a
  // single visit.
  ride_to_door();
}

TEST_F(LockedDoor, BackTappedJustBeforeThePaymentDoesNotWasteIt) {
  press("button_unlock_11");
  wait_for_dialog();
  press("ministore_button-confirm_11");
  // Leaves the payment under way and not finished when the back button is tapped. The ward must
  // open all the same.
  advance(100ms);
  press("button_back_11");
  advance(500ms);
  key("q");
  wait_for_next_scene();
  EXPECT_EQ(scene(), "game_chickenpox_1");
}

TEST_F(LockedDoor, TheDoorAndTheSignOfferOneDialogAgainAndAgain) {
  for (int round = 0; round < 2; ++round) {
    events().clear();
    press("board_minigame_icon_1");
    press("board_minigame_icon_1");
    press("bg_door-sign_2");
    // Three presses are to give two knocks and one dialog. The second round repeats this after a
    // cancel, with the log cleared so that the knocks are counted afresh.
    EXPECT_EQ(times_heard("door_knock"), 2);
    advance(4s);
    EXPECT_EQ(images("ministore_window-small").size(), 1);
    press("ministore_button-cancel_11");
    wait_until_gone("ministore_window-small");
  }
  EXPECT_EQ(stars(), 10);
}

}  // namespace
}  // namespace quillbee::tests
