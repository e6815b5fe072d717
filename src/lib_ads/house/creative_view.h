#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/gate.h"
#include "core/object.h"
#include "lib_ads/house/creative_data.h"
#include "lib_ads/house/creative_template.h"

namespace quillbee::lib_ads::house {

// A house ad: a creative's pictures from the cache, laid out by a template around the view's origin.
class CreativeView : public core::Object {
 public:
  CreativeView(Group& parent, core::Context& context, core::Gate gate, const CreativeTemplate& layout,
               const CreativeData& creative);

  // Runs just before a view that closes is destroyed.
  std::function<void(bool clicked)> on_close;

  void close(bool clicked = false);

 private:
  template <typename T>
  using Collection = std::map<std::string, T*, std::less<>>;

  void add_item(const TemplateItem& item, int number, const CreativeData& creative);
  Group& holder_of(const TemplateItem& item);
  // Null for an item that draws nothing.
  Node* draw(Group& holder, const TemplateItem& item, const CreativeData& creative);
  Node* draw_image(Group& holder, const ImageItem& image, const CreativeData& creative);
  Node* controlled(const ControlItem& control) const;

  void touch(Node& item, TouchRole role, const TouchEvent& touch);
  void follow_link();
  bool key(const KeyEvent& key);

  core::Gate gate_;
  Size view_size_;
  std::string action_url_;
  Collection<Group> named_layers_;
  Collection<Group> named_groups_;
  Collection<Node> items_;
  size_t picture_count_ = 0;
  bool back_button_enabled_ = false;
};

}  // namespace quillbee::lib_ads::house
