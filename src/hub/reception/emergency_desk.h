#pragma once

#include "core/object.h"

namespace quillbee::hub {

// The laptop, the map and the GPS unit on the desk. The two devices ring together when a call comes in.
class EmergencyDesk : public core::Object {
 public:
  // `on_answer` runs when a device is touched while it rings.
  EmergencyDesk(Group& parent, core::Context& core, Callback on_answer);

  // Rings for six to ten seconds.
  void play_computer();
  void stop_computer();

 private:
  void add_device(std::string_view name, std::string_view image, Point centre);
  void switch_devices(bool on);
  void on_destroy() override;

  Callback on_answer_;
  std::vector<Sprite*> devices_;
  bool is_on_ = false;
  Playback gps_handle_;  // the caller's voice
};

}  // namespace quillbee::hub
