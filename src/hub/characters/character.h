#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/object.h"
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

  Context& hub_;
  bool laying_down_ = false;
};

// Null for an id without a record.
Character* new_character(Group& parent, Context& hub, const CharacterParams& params);

}  // namespace quillbee::hub
