/*
 * Shows short messages that pop in, rise and fade out. `show` adds all copies at once, and each
 * then runs on its own timers and destroys itself at the end.
 */
#include "core/osd.h"

#include "engine/engine.h"

namespace quillbee::core::osd {
namespace {

struct DestroyEvent {
  static constexpr std::string_view event_name = "osd_destroy";
};

// One copy, from the moment that it is planned.
class Message : public Group {
 public:
  Message(Group& parent, Options options, Millis wait) : Group(parent), options_(std::move(options)) {
    place({.position = options_.position, .scale = 0.01, .visible = false});
    // Listening from the start lets `destroy` also remove copies that are still waiting.
    listen<DestroyEvent>([this](const DestroyEvent&) { destroy(); });
    after(wait, [this] { build(); });
  }

 private:
  void build() {
    // Nodes may have been added above it during the wait.
    to_front();
    if (options_.image) {
      add_image(*options_.image, options_.image_size);
    } else {
      add<Text>(options_.text, TextStyle{.font = options_.font, .size = options_.size}).color = options_.color;
    }
    after(options_.delay, [this] { pop_in(); });
  }

  void pop_in() {
    visible = true;
    // The rise lasts as long as the other steps together: 300, 1000 and 500 ms make 1800.
    const Millis life = options_.scalein_time + options_.fadeout_delay + options_.fadeout_time;
    if (!options_.fixed) animate(*this, {.y = position.y - options_.distance, .time = life});
    animate(*this, {.scale = 1, .time = options_.scalein_time}, [this] {
      animate(*this, {.alpha = 0, .time = options_.fadeout_time, .delay = options_.fadeout_delay},
              [this] { destroy(); });
    });
  }

  Options options_;
};

}  // namespace

void show(Engine& engine, const Options& options) {
  Group& holder = options.group ? *options.group : engine.stage;
  // Three copies 200 ms apart wait 0, 200 and 400 ms.
  for (int copy = 0; copy < options.cnt; ++copy) holder.add<Message>(options, copy * options.cnt_delay);
}

void destroy(Engine& engine) { engine.events.dispatch(DestroyEvent{}); }

}  // namespace quillbee::core::osd
