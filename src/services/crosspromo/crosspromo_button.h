#pragma once

#include "core/object.h"
#include "services/crosspromo/crosspromo.h"

namespace quillbee::services {

// Opens the screen of games. It comes and goes with remote configuration, and wears a badge while there are
// games that the player has not seen.
class CrosspromoButton : public core::Object {
 public:
  CrosspromoButton(Group& parent, Crosspromo& crosspromo, CrosspromoButtonOptions options);

 private:
  void press();
  void end_press();
  void remote_config_event(bool switched_on);
  void new_crosspromo_apps(bool any);

  Crosspromo& crosspromo_;
  bool mini_;
  Image& button_;
  Ref<Image> exclamation_;
  bool enabled_ = true;
};

}  // namespace quillbee::services
