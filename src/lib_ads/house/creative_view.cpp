#include "lib_ads/house/creative_view.h"

#include "core/web_address.h"
#include "lib_ads/house/item_placing.h"
#include "lib_ads/house/rating_widget.h"

namespace quillbee::lib_ads::house {
namespace {

constexpr Millis back_key_delay = 1000ms;
// The clip lies this far outside the view, so that rounding never shaves its edge.
constexpr double clip_margin = 1;

Group& find_or_add(auto& groups, const std::string& name, Group& parent) {
  Group*& group = groups[name];
  if (!group) group = &parent.add<Group>();
  return *group;
}

Node* member(const auto& collection, const std::string& id) {
  const auto found = collection.find(id);
  return found == collection.end() ? nullptr : found->second;
}

}  // namespace

CreativeView::CreativeView(Group& parent, core::Context& context, core::Gate gate, const CreativeTemplate& layout,
                           const CreativeData& creative)
    : Object(parent, context, Rect::around({}, layout.view_size).grown(clip_margin).size()),
      gate_(std::move(gate)),
      view_size_(layout.view_size),
      action_url_(creative.url) {
  for (const char* name : {"back", "main", "front"}) find_or_add(named_layers_, name, *this);
  for (int number = 0; const TemplateItem& item : layout.items) add_item(item, ++number, creative);

  listen<KeyEvent>([this](const KeyEvent& event) { return key(event); });
  after("enable_back_button", back_key_delay, [this] { back_button_enabled_ = true; });
}

void CreativeView::close(bool clicked) {
  if (on_close) on_close(clicked);
  destroy();
}

void CreativeView::add_item(const TemplateItem& item, int number, const CreativeData& creative) {
  Group& holder = holder_of(item);
  const auto* control = std::get_if<ControlItem>(&item.content);
  Node* node = control ? controlled(*control) : draw(holder, item, creative);
  if (!node) return;

  place_item(*node, item.placement, Rect::around(local_to_content(), view_size_));
  if (item.touch_id) {
    node->on_touch(*this, [this, node, role = *item.touch_id](const TouchEvent& event) {
      touch(*node, role, event);
      return true;
    });
  }
  auto* figure = dynamic_cast<Figure*>(node);
  if (figure && !std::holds_alternative<std::monostate>(item.effect)) figure->effect = item.effect;
  apply_custom_params(*node, item.custom_params);
  if (!control) items_[std::to_string(number)] = node;
}

// Every item sets the offsets of its layer and its group, so the topmost one decides.
Group& CreativeView::holder_of(const TemplateItem& item) {
  Group& in_layer = find_or_add(named_layers_, item.layer, *this);
  in_layer.position = item.layer_offset;
  if (!item.group) return in_layer;

  Group& in_group = find_or_add(named_groups_, *item.group, in_layer);
  in_group.position = item.group_offset;
  return in_group;
}

Node* CreativeView::draw(Group& holder, const TemplateItem& item, const CreativeData& creative) {
  if (const auto* image = std::get_if<ImageItem>(&item.content)) return draw_image(holder, *image, creative);
  if (const auto* rect = std::get_if<RectItem>(&item.content)) return &holder.add<Rectangle>(rect->size, rect->color);
  if (const auto* rating = std::get_if<RatingItem>(&item.content))
    return &holder.add<RatingWidget>(*rating, creative.rating);
  return nullptr;
}

Node* CreativeView::draw_image(Group& holder, const ImageItem& image, const CreativeData& creative) {
  if (!creative.assets || !creative.assets->contains(image.asset)) return nullptr;
  // By its plain name: the engine adds the suffix that the file was stored with.
  const auto asset = locate_asset(creative.assets->at(image.asset));
  if (!asset || ++picture_count_ > most_pictures) return nullptr;
  return &holder.add_image(document(asset->file), image.size);
}

Node* CreativeView::controlled(const ControlItem& control) const {
  if (control.object == "layers") return member(named_layers_, control.object_id);
  if (control.object == "groups") return member(named_groups_, control.object_id);
  return control.object == "items" ? member(items_, control.object_id) : nullptr;
}

// A touch counts wherever it ends, and also when it is cancelled.
void CreativeView::touch(Node& item, TouchRole role, const TouchEvent& touch) {
  if (role == TouchRole::block) return;
  if (touch.began()) item.take_focus();
  if (!touch.finished() || !item.has_focus()) return;

  item.release_focus();
  if (role == TouchRole::close) return close();
  gate_.show_dialog(guarded([this] { follow_link(); }));
}

void CreativeView::follow_link() {
  const bool on_the_web = core::is_web_address(action_url_);
  if (on_the_web) engine().system.open_url(action_url_);
  close(/*clicked=*/on_the_web);
}

bool CreativeView::key(const KeyEvent& key) {
  if (gate_.is_open()) return false;
  if (!back_button_enabled_) return true;
  if (!context().is_back_key(key)) return false;
  if (key.phase == KeyPhase::down) close();
  return true;
}

}  // namespace quillbee::lib_ads::house
