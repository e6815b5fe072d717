#pragma once

#include <optional>
#include <string>

#include "engine/group.h"

namespace quillbee::hub {

struct EyeParams {
  Point center;  // where the pupil rests

  // The white is never seen: it only gives the eye its extent. Without a picture or a size there is none.
  std::optional<std::string> white_image;
  Size white_image_size{50, 50};
  std::optional<double> white_size;  // a radius
  double stroke = 2;

  std::optional<std::string> black_image;
  Size black_image_size{25, 25};
  double black_size = 25;  // the radius of a pupil without a picture

  double follow_distance = 20;

  // It follows the first of these that is given, and else the touches that nothing else takes.
  Node* target = nullptr;
  bool force_target_mode = false;  // waits for a target
  Node* touch_target = nullptr;    // the touches that fall within its bounds
};

// A movable pupil, placed by the bounds of its content.
class Eye : public Group {
 public:
  enum class Follow { target, touch };

  Eye(Group& parent, const EyeParams& params);

  const Node& black() const { return *black_; }
  // Turns the pupil towards a point in content coordinates.
  void updateEye(Point point);
  // Glides back to rest.
  void center_eye();
  // Follows a node or its touches from now on; without one, nothing.
  void swap_target(Follow kind, Node* node);

 private:
  void add_white(const EyeParams& params);
  void add_black(const EyeParams& params);
  void follow_target(Ref<Node> target);
  void follow_touches(Node* within);

  Point center_;
  double follow_distance_;
  Node* black_ = nullptr;
  Listener listener_;
  Transition return_;
};

// Two eyes that meet at the origin.
class EyePair : public Group {
 public:
  // For eyes that are alike.
  EyePair(Group& parent, const EyeParams& both) : EyePair(parent, both, both) {}
  EyePair(Group& parent, const EyeParams& left, const EyeParams& right);

  Eye& left_eye;
  Eye& right_eye;

  // Calls back at the moment the eyes are shut.
  void blink(Callback callback = {});

 private:
  Transition blink_transition_;
};

}  // namespace quillbee::hub
