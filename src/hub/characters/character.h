#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/object.h"
#include "core/ui_effects.h"
#include "engine/image.h"
#include "hub/character_table.h"

namespace quillbee::hub {

class CharacterMouth;
class Eye;
class Head;
struct Context;

struct CharacterParams {
  int id = 1;                  // 1 to 8 are the patients, 9 and 10 the doctors
  std::optional<int> body_id;  // drawn at random when the record has no such variant
  bool controls = false;       // adds the developer's panel
};

enum class Expression { normal, smile, sad, semisad };
enum class OpenMouth { teeth, smile };

// A speech bubble that a touch on the unmuted character brings back.
struct DialogReference {
  Ref<Node> dialog;
  std::function<void(bool)> show;
};

// The puppet of a patient or a doctor; its origin is the point between the feet. Operations on a part that
// its record lacks do nothing. Destroying it ends every particle effect, whoever started it.
class Character : public core::Object {
 public:
  // An id without a record is an error; `new_character` answers null instead.
  Character(Group& parent, Context& hub, const CharacterParams& params);

  const int id;
  const CharacterRecord& data;
  const int body_id;  // the variant that it was built with
  DialogReference dialog_reference;

  // What the wards aim at, by `content_position()`. Only patients have the two mouths.
  Image& head_1() const;
  Node& mouth_1_sad() const;  // there once the sad expression has been shown
  Node& mouth_2() const;

  // The face.

  void open_mouth(bool open, OpenMouth mode = OpenMouth::teeth);
  // Closes the mouth too.
  void mouth_expression(Expression expression);
  // The pupils of the open-mouth head follow the target; null lets them rest.
  void look_at(Node* target);
  // Closing is heard, unless it is silent.
  void open_eyes(bool open, bool silent = false);
  void blink_eyes(Millis closed_for = 200ms, Callback callback = {});
  // Stopping in the middle of a blink leaves the eyes closed.
  void start_blinking(bool on, Millis min = 4000ms, Millis max = 6000ms);
  void tremble(bool on, Millis time = 20ms);
  // Doctor 9 turns red and shakes his head. Without a callback he stays red.
  void swear(Callback callback = {});
  // `clear` also removes the tears that are falling.
  void cry(bool start, bool clear = false);

  // The body.

  void set_pos(std::optional<double> x, std::optional<double> y = {});
  // Hides all but the head, which the caller turns onto a pillow.
  void lay(bool laying);
  bool laying_down() const { return laying_down_; }
  // The first wave fixes the loops of all later ones, and a running wave is not restarted.
  void wave(int loops = 2);
  void start_waving(bool on, Millis min = 6000ms, Millis max = 8000ms);
  // Likewise; a call during a shake only replaces the callback.
  void shake_head(int loops = 2, Callback callback = {}, bool silent = false);
  // Unmuted, the character takes every touch on it. It starts muted.
  void mute(bool muted = true);

  // Marks and props.

  void add_chickenpox();
  void add_allergy();
  void add_snot();
  // Puts on the pair chosen in the chickenpox ward and clears the choice; does nothing without both gloves.
  void add_handgloves();
  void add_helmet();
  void add_rope();
  void add_backpack();
  void add_head_bandage();
  void add_needle_mark();
  // Plaster number `kind` over the needle mark.
  void add_hand_bandage(int kind);
  // The emitters of the tears and the drool.
  void init_particles();
  void destroy_particles();

 private:
  void on_destroy() override;

  std::string folder() const;
  Point body_top() const { return {0, -data.body.height}; }
  Group& arm_layer(ArmLayer which) const { return which == ArmLayer::back ? back_ : front_; }
  Head& add_head(const ImagePart& head, const ImagePart& eyes, const ImagePart& eyes_closed);
  void add_open_head(const ImagePart& head);
  Image& add_arm(const ImagePart& arm, ArmLayer group, Point arm_anchor);
  void raise_arms();
  Head& shown_head() const;
  void touch_eyes(Node& eyes, const TouchEvent& touch);
  void reopen_touched_eyes();
  Millis draw_pause(Millis min, Millis max) const;
  std::vector<Image*> add_spots();

  Context& hub_;
  core::DebugLog log_{context(), "CHARACTER"};
  Group& back_;
  Group& front_;
  Group& front_rope_;
  Image* body_ = nullptr;
  Head* head_1_group_ = nullptr;
  Head* head_2_group_ = nullptr;
  Image* arm_left_ = nullptr;
  Image* arm_right_ = nullptr;
  CharacterMouth* mouth_2_ = nullptr;
  Image* mouth_smile_ = nullptr;

  // Built when they are first needed.
  std::map<Expression, Image*> closed_mouths_;
  std::vector<Image*> angry_heads_;
  std::vector<Node*> on_arms_;  // gloves and plasters, which stay above the arms
  Image* infusion_mark_ = nullptr;
  std::optional<core::ui_effects::ShakeEffect> wave_;
  std::optional<core::ui_effects::ShakeEffect> head_shake_;

  Timer blink_timer_;     // until the next automatic blink
  Timer reopen_timer_;    // until a blink ends
  Timer blinking_timer_;  // until touched eyes open, and then until they blink again
  Timer wave_timer_;
  Millis eyes_touch_time_{};
  bool was_blinking_ = false;
  bool laying_down_ = false;
};

// Null for an id without a record.
Character* new_character(Group& parent, Context& hub, const CharacterParams& params);

}  // namespace quillbee::hub
