/*
 * Runs the devices on the desk as one: `switch_devices` sets `is_on_` and the animation of them
 * all. `play_computer` starts the ringing and a voice, and a timer ends the ringing. Touches reach
 * `on_answer_` only in between.
 */
#include "hub/reception/emergency_desk.h"

#include <fmt/format.h>

namespace quillbee::hub {

EmergencyDesk::EmergencyDesk(Group& parent, core::Context& core, Callback on_answer)
    : Object(parent, core), on_answer_(std::move(on_answer)) {
  add_device("laptop", "laptop_laptop.png", {245, 262});
  add_image("images/reception/map.png", {91, 32}, {.position = Point{70, 302}});
  add_device("gps", "gps.png", {100, 322});
  // Comes after both devices are added, so that each starts with its "off" sequence.
  stop_computer();
}

void EmergencyDesk::add_device(std::string_view name, std::string_view image, Point centre) {
  const std::string folder = fmt::format("images/reception/sprites/{}/", name);
  SpriteDataStore& data = engine().sprite_data;
  // The sequences of both files go into one sprite, which can then switch by name.
  std::vector<Sequence> sequences = data.load(folder + "off.json").sequences;
  std::ranges::copy(data.load(folder + "on.json").sequences, std::back_inserter(sequences));

  // For "laptop" the data comes from "images/reception/sprites/laptop/laptop_laptop.json".
  auto& device = add<Sprite>(fmt::format("{}{}", folder, image),
                             data.load(fmt::format("{0}{1}_{1}.json", folder, name)), std::move(sequences));
  device.position = centre;
  device.on_touch(*this, [this](const TouchEvent& touch) {
    if (touch.began() && is_on_) on_answer_();
    return true;
  });
  devices_.push_back(&device);
}

void EmergencyDesk::play_computer() {
  switch_devices(true);
  // The handle is kept for `on_destroy`; `stop_computer` does not touch the voice.
  gps_handle_ = context().sounds.play_random("comp_voice");
  after(Millis{engine().random.between(6000, 10000)}, [this] { stop_computer(); });
}

void EmergencyDesk::stop_computer() { switch_devices(false); }

void EmergencyDesk::switch_devices(bool on) {
  is_on_ = on;
  for (Sprite* device : devices_) device->play(on ? "on" : "off");
}

void EmergencyDesk::on_destroy() { gps_handle_.fade_out(); }

}  // namespace quillbee::hub
