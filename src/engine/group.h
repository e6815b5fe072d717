#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <vector>

#include "engine/files.h"
#include "engine/node.h"

namespace quillbee {

class Image;
class Sprite;
class Texture;

// A greyscale picture through which a group is seen: white shows, black and all around the picture hide.
struct Mask {
  std::shared_ptr<Texture> texture;
  Size size;       // at scale 1
  Point position;  // of its centre, in the group's coordinates
  Point scale{1, 1};

  Rect bounds() const { return Rect::around(position, {size.width * scale.x, size.height * scale.y}); }
};

// A node that holds others, the later above the earlier.
class Group : public Node {
 public:
  explicit Group(Group& parent) : Node(parent) {}
  // The stage.
  explicit Group(Engine& engine) : Node(engine) {}
  ~Group() override;

  // Whether `anchor` places the group by the bounds of what it holds (hidden children count), not by its origin.
  bool anchor_children = false;
  // Makes it a container of this size around its origin: children show and take touches only inside.
  std::optional<Size> clip;
  std::optional<Mask> mask;

  // Builds a `T(*this, arguments...)` on top of the children.
  template <std::derived_from<Node> T = Group, typename... Arguments>
  T& add(Arguments&&... arguments) {
    auto node = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
    T& added = *node;
    adopt(std::move(node));
    return added;
  }
  Group& add_group(const Placement& placement = {});
  // A picture stretched to a size.
  Image& add_image(const FilePath& file, Size size, const Placement& placement = {});
  // A sprite whose frames and sequences are in the data file beside its image; not yet playing.
  Sprite& add_sprite(const std::string& image, const Placement& placement = {});

  // Moves a node here from wherever it is, on top or to a place counted from 0. Its own values stay.
  void insert(Node& child) { insert_at(children_.size(), child); }
  void insert_at(size_t index, Node& child);
  // Bottom to top. Walk a copy when the walk adds, moves or destroys any.
  const std::vector<Node*>& children() const { return children_; }

  // A mask the size of the picture. One that cannot be loaded is reported and masks nothing.
  void set_mask(const FilePath& file, Point centre = {}, Point mask_scale = {1, 1});

  Rect local_bounds() const override;
  // Whether a point passes the clip and lies within the mask's rectangle.
  bool covers(Point local) const override;
  void paint(Painter& /*painter*/) const override {}
  const Group* as_group() const final { return this; }

 protected:
  Point pivot() const override { return anchor_children ? Node::pivot() : Point{}; }

 private:
  friend class Engine;
  friend class Node;

  void adopt(std::unique_ptr<Node> node);
  void discard() final;
  void destroy_children() final;
  void discard_children();

  std::vector<Node*> children_;
};

}  // namespace quillbee
