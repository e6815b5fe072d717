#pragma once

#include "engine/group.h"

namespace quillbee::hub {

struct Context;

// A speech bubble that says "three stars open this". It starts hidden.
class PriceDialog : public Group {
 public:
  PriceDialog(Group& parent, Context& hub);

  // Hides at once, or pops up after the delay and stays for a moment.
  void show(bool shown = false, Millis delay = 200ms);

 private:
  void pop_up();

  Context& hub_;
  Timer timer_;
};

}  // namespace quillbee::hub
