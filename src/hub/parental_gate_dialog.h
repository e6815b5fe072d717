#pragma once

#include <string>
#include <string_view>

#include "core/debug_log.h"
#include "engine/color.h"
#include "engine/group.h"
#include "engine/random.h"
#include "engine/text.h"
#include "hub/parental_gate.h"

namespace quillbee::hub {

struct GateSum {
  int first = 0;
  int second = 0;

  int total() const { return first + second; }
};

// An addition with a two-digit result that needs no carry: easy for a grown-up, too hard for the player.
GateSum draw_sum(Random& random);

// The gate's panel: the sum, a keypad and three buttons. It owns the device's back key while it is open.
class ParentalGateDialog : public Group {
 public:
  ParentalGateDialog(Group& parent, core::Context& core, GateSum sum, GateRequest request);

 private:
  void on_destroy() override;

  void add_heading();
  void add_sum();
  void add_key(const std::string& name, Point centre);
  void add_button(std::string_view name, Size size, Point centre, Callback action);

  bool key(const KeyEvent& event);
  void type(const std::string& name);
  void check_answer();
  void shake(size_t step);
  void color_texts(Color sum, Color input);
  void give_up();
  void close(const Callback& callback);

  core::Context& core_;
  core::DebugLog log_{core_, "PARENTRAL_GATE"};
  GateSum sum_;
  GateRequest request_;
  Text* text_ = nullptr;
  Text* input_text_ = nullptr;
  bool enabled_ = true;  // false while an answer is shown as right or wrong
};

}  // namespace quillbee::hub
