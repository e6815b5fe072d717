#pragma once

#include "core/object.h"

namespace quillbee::hub {

struct Context;

// The life on the title picture: by turns of chance a doctor leans in and waves, or the eagle flies across.
class Visitors : public core::Object {
 public:
  Visitors(Group& parent, Context& hub);

  // The next one comes in a second, and others after it without end.
  void expect_visitor();

 private:
  void doctor_visit();
  void eagle_flight();

  Context& hub_;
  Sprite* eagle_ = nullptr;  // built for its first flight
  bool eagle_flew_right_ = false;
};

}  // namespace quillbee::hub
