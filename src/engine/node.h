#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/geometry.h"
#include "engine/owner.h"

namespace quillbee {

class Group;
class Painter;

// Answers true when it has handled the touch, which then goes no further.
using TouchHandler = std::function<bool(const TouchEvent&)>;

// Where a node goes and how it looks, in one expression. What is not given stays as it is.
struct Placement {
  std::optional<Point> position;
  std::optional<Point> anchor;
  std::optional<double> scale;
  std::optional<double> rotation;
  std::optional<double> alpha;
  std::optional<bool> visible;
};

// Anything in the display tree. Nodes are made with `Group::add` and end with `destroy`, their own or an
// ancestor's; the engine owns their memory.
class Node : public Owner {
 public:
  explicit Node(Group& parent);
  ~Node() override;

  Point position;  // of the anchor point, in the parent's coordinates
  Point anchor = anchors::centre;
  Point scale{1, 1};  // a negative one mirrors
  double rotation = 0;
  double alpha = 1;
  bool visible = true;
  bool hit_testable = false;  // takes touches even while hidden or at alpha 0

  void place(const Placement& placement);
  void set_scale(double both = 1) { scale = {both, both}; }

  // Null for the stage and for a destroyed node.
  Group* parent() const { return parent_; }
  void to_front();
  void to_back();

  // The extent in the node's own coordinates, before its anchor, scale and rotation.
  virtual Rect local_bounds() const = 0;
  Size size() const { return local_bounds().size(); }
  // The upright rectangle around the node, in its parent's coordinates and in content coordinates.
  Rect bounds_in_parent() const { return to_parent().apply(local_bounds()); }
  Rect content_bounds() const { return to_content().apply(local_bounds()); }

  // From the node's own coordinates. A picture's or shape's origin is its centre, wherever its anchor is.
  Transform to_parent() const;
  Transform to_content() const;
  Point local_to_content(Point local = {}) const { return to_content().apply(local); }
  // The origin for a node scaled to nothing.
  Point content_to_local(Point content) const;
  // Where the anchor point is on the screen.
  Point content_position() const;

  // Sets the node's one touch listener, in place of any it had. A group hears the touches on its children.
  void on_touch(const Owner& owner, TouchHandler handler);
  void remove_touch_listener() { touch_listener_.reset(); }
  bool has_touch_listener() const { return touch_listener_ && touch_listener_->owner.alive(); }
  // Calls the listener as if the player had touched the node, shown or not; true when it handled the touch.
  bool send_touch(const TouchEvent& touch);
  // While a node has the focus, every touch goes to it alone. It keeps it until it releases it, another
  // node takes it or it is destroyed.
  void take_focus();
  // Does nothing when another node has the focus.
  void release_focus();
  bool has_focus() const;

  // Takes the node and all below it off the screen and silences their callbacks; a second call does
  // nothing. The memory lasts until the running dispatch has unwound, so a handler may destroy its own node.
  void destroy();

  // Whether a point in the node's own coordinates lies on it.
  virtual bool covers(Point local) const { return local_bounds().contains(local); }
  // Describes the node's picture, in its own coordinates.
  virtual void paint(Painter& painter) const = 0;
  virtual const Group* as_group() const { return nullptr; }

 protected:
  explicit Node(Engine& engine) : Owner(engine) {}

  // Runs first in `destroy`, while the children and the timers still exist. Tidying that reaches beyond the
  // node belongs here and not in the destructor, which runs later and also when the whole game goes down.
  virtual void on_destroy() {}
  // Runs right after it: for a base class whose tidying must not depend on what its heirs do in their hook.
  virtual void after_destroy_hook() {}
  // The point of the node's own coordinates that lies at `position`.
  virtual Point pivot() const { return local_bounds().point_at(anchor); }

 private:
  friend class Group;
  struct TouchListener {
    Lifetime owner;
    TouchHandler handler;
  };

  // Ends the node without running its hook or those of its children.
  virtual void discard();
  virtual void destroy_children() {}
  void leave_parent();

  Group* parent_ = nullptr;
  std::shared_ptr<const TouchListener> touch_listener_;
  bool destroying_ = false;
};

}  // namespace quillbee
