#pragma once

#include <optional>

#include "core/object.h"
#include "engine/screen.h"

namespace quillbee {
class Emitter;
class Text;
}  // namespace quillbee

namespace quillbee::hub {

struct Context;

struct CoinsDisplayOptions {
  Point position;  // of the top edge, 10 units left of the star
  bool update_effect_on_create = true;
  bool update_effect = true;  // bounces after every add and take
};

struct AddCoinsOptions {
  bool animation = false;  // a star pops up and flies to the display, and counts only when it lands
  Group* group = nullptr;  // holds the star and its trail; without one they lie above every scene
  Millis collect_time = 500ms;
  Point from = Screen::centre;
};

// The star count in the corner of the screen. Destroying it ends every particle effect, whoever started it,
// and forgoes a star that has not landed.
class CoinsDisplay : public core::Object {
 public:
  CoinsDisplay(Group& parent, Context& hub, const CoinsDisplayOptions& options = {});

  // Shows the current count.
  void update(bool effect = true);
  void update_effect();
  // Answers how long the effect takes. A star that is still on its way is dropped for the new one.
  Millis add_coins(int count = 1, const AddCoinsOptions& options = {});
  // Lands a star that is on its way at once, and otherwise does nothing: for a scene that is being left.
  void collect_flying_star();
  void take_coins(int count = 1);
  // Slides back in, or out to the left.
  void show(bool shown = true);
  bool is_hidden() const { return is_hidden_; }

 private:
  void on_destroy() override;
  Point pivot() const override;
  void fly_star(Millis time);
  void remove_star();

  Context& hub_;
  CoinsDisplayOptions params_;
  Text* coin_ammount_ = nullptr;
  Node* coin_icon_ = nullptr;
  Point collect_point_;  // where stars land, in content coordinates
  Ref<Node> star_;
  Ref<Emitter> trail_;
  std::optional<int> flying_coins_;
  bool is_hidden_ = false;
};

// The display as every scene shows it: in the top-left corner, without bounces.
CoinsDisplay& new_coins_display(Group& parent, Context& hub);

}  // namespace quillbee::hub
