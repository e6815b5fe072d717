#pragma once

#include "play/star_audit.h"

namespace quillbee::tests {

// Taps, drags and mashes at random, mostly on what is there to be touched. Meanwhile the device is put away for a
// moment or a month, an ad network says what it likes, and now and then an older child takes over a game for a
// while, which gets the toddler into its late stages. The same seed on the same device does the same again.
class Toddler {
 public:
  Toddler(Player& player, int seed);

  // Ends early when the game has been told to quit. No finger is down afterwards.
  void play(Millis time);

 private:
  void follow_whim();
  void tap();
  void mash();
  void drag();
  void press_back_key();
  void put_device_away();
  void hear_from_ad_network();
  void dawdle();
  void answer_alert();
  void get_help();

  Point pick_spot();
  Point any_spot();
  Point spot_in(const Rect& area);
  void wait(int most_frames);
  bool one_in(int count) { return random_.between(1, count) == 1; }

  Player& player_;
  StarAudit audit_{player_};
  Random random_;  // apart from the game's
  Owner observer_{player_.engine()};
  bool scene_is_fresh_ = false;
};

}  // namespace quillbee::tests
