/*
 * Draws the box with the bone in it, and gives the physics world a fixed bar on which falling
 * items are caught. The lid, the health and the glow are set independently from outside; health
 * only blends three pictures of the bone. The cracks lie in a separate layer, so whatever shows,
 * hides or pulses the bone group must do the same to them.
 */
#include "wards/4_bones/bone_box.h"

#include <algorithm>
#include <array>

#include "engine/image.h"
#include "engine/screen.h"
#include "wards/4_bones/images.h"
#include "wards/common/pop_in.h"

namespace quillbee::wards {
namespace {

constexpr Point box_centre{Screen::centre.x, 460};
constexpr Rect catch_bar = Rect::around({0, -70}, {120, 4});
// 460 - 25 = 435: an item at y 435 or higher up still counts, one at 436 is already past the
// opening.
constexpr double catch_line = box_centre.y - 25;

constexpr Point bone_centre = box_centre - Point{0, 55};
constexpr Size bone_size{256, 93};
constexpr double bone_scale = 0.7;

struct FlareStage {
  double scale;
  Easing easing;
};
constexpr std::array<FlareStage, 4> flare_stages{
    {{1, Easing::in_sine}, {0.9, Easing::out_sine}, {1.2, Easing::in_sine}, {vanishing_scale, Easing::out_sine}}};

}  // namespace

BoneBox::BoneBox(Group& parent, Group& cracks_layer, PhysicsWorld& world)
    : Group(parent),
      chest_(add_group({.position = box_centre, .scale = 0.9})),
      chest_top_opened_(chest_.add_image(bones_image("box_open.png"), {249, 134}, {.position = Point{0, -170}})),
      chest_top_closed_(chest_.add_image(bones_image("box_closed.png"), {312, 110}, {.position = Point{0, -50}})),
      bone_glow2_(add_glow("bone_glow_2.png", {270, 120})),
      bone_glow1_(add_glow("bone_glow_1.png", {251, 141})),
      bone_group_(add_group({.position = bone_centre, .scale = bone_scale})),
      bone_back_(bone_group_.add_image(bones_image("bone_back.png"), bone_size)),
      bone_front_(bone_group_.add_image(bones_image("bone_front.png"), bone_size, {.alpha = 0.5})),
      bone_middle_(cracks_layer.add_image(bones_image("bone_middle.png"), bone_size,
                                          {.position = bone_centre, .scale = bone_scale})) {
  chest_.add_image(bones_image("box.png"), {309, 208}).to_back();
  world.add_body(chest_, {.type = BodyOptions::Type::fixed, .shape = catch_bar});
  show_open(false);
}

Image& BoneBox::add_glow(std::string_view name, Size glow_size) {
  Image& glow = add_image(bones_image(name), glow_size, {.position = bone_centre, .alpha = 0.5, .visible = false});
  glow.blend = Blend::add;
  return glow;
}

bool BoneBox::at_opening(const Node& met, Point item) const { return &met == &chest_ && item.y <= catch_line; }

void BoneBox::show_open(bool open) {
  chest_top_opened_.visible = bone_group_.visible = bone_middle_.visible = open;
  chest_top_closed_.visible = !open;
}

void BoneBox::show_health(double fraction) {
  // At 0.5 the broken picture and the cracks are at 0.5 and the sound one at 0.7; the sound one
  // never goes below 0.7, and brightens only past that fraction.
  bone_back_.alpha = bone_middle_.alpha = 1 - fraction;
  bone_front_.alpha = std::max(fraction, 0.7);
}

void BoneBox::bone_glow(BoneGlow kind) {
  for (Node* part : std::array<Node*, 2>{&bone_group_, &bone_middle_}) {
    part->set_scale(0.8);
    animate(*part, {.scale = bone_scale, .time = 500ms, .easing = Easing::out_sine});
  }
  if (kind == BoneGlow::warm || kind == BoneGlow::both) {
    bone_glow1_.visible = true;
    // The end of the warm flare hides both glows; the cool one has no callback, and when both run
    // together they take the same 200 ms.
    flare(bone_glow1_, 0, [this] { bone_glow1_.visible = bone_glow2_.visible = false; });
  }
  if (kind == BoneGlow::cool || kind == BoneGlow::both) {
    bone_glow2_.visible = true;
    flare(bone_glow2_, 0);
  }
}

void BoneBox::flare(Image& glow, size_t stage, Callback on_end) {
  // Each stage starts the next from its end callback and hands on_end along; only the last of the
  // four stages runs it.
  Callback then = stage + 1 == flare_stages.size()
                      ? std::move(on_end)
                      : Callback([this, &glow, stage, on_end] { flare(glow, stage + 1, on_end); });
  const auto [glow_scale, easing] = flare_stages.at(stage);
  animate(glow, {.scale = glow_scale, .time = 50ms, .easing = easing}, std::move(then));
}

}  // namespace quillbee::wards
