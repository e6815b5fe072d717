/*
 * Shows the engine's listeners as a tree in a drawer that slides in from the right. The tree is
 * described by functions that fetch their entries when called, and the drawer passes its root to a
 * row inside a scroll view. Touches on the handle move the drawer directly, and letting go ends in
 * `show`, which settles it at one of two x positions fixed at construction. `shown_` changes as
 * soon as a slide starts, so it tells where the drawer is heading.
 */
#include "core/developer/object_browser.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/developer/slider_sheet.h"
#include "core/developer/small_print.h"
#include "core/tools/colours.h"

namespace quillbee::core {
namespace {

constexpr Color background_color = rgb2lua(0, 0, 128, 192);
constexpr Color handle_color = rgb2lua(0, 0, 192, 128);
constexpr Color logo_color = rgb2lua(0, 0, 128);
constexpr Stroke outline{.color = rgb2lua(0, 0, 200), .width = 3};

constexpr double corner_radius = 10;
constexpr Point handle_home{-2, 60};
constexpr Size handle_size{15, 50};
// The speed of a slide: 300 units take 400 ms.
constexpr double units_per_millisecond = 0.75;
constexpr double longest_tap = 2;
constexpr double shortest_pull = 50;

BrowsedValue listeners_of(const Engine& engine, std::string_view event) {
  // The directory is read when the entries are asked for, so they reflect the listeners of that
  // moment.
  const auto entries = [&engine, event] {
    BrowsedValue::Entries listeners;
    EventBus::Directory directory = engine.events.directory();
    for (const std::source_location& origin : directory[event]) {
      const std::string file = std::filesystem::path(origin.file_name()).filename();
      listeners.emplace_back(
          std::to_string(listeners.size() + 1),
          BrowsedValue{BrowsedValue::Kind::function, fmt::format("function: {}:{}", file, origin.line())});
    }
    return listeners;
  };
  return {BrowsedValue::Kind::table, "table: listeners", entries};
}

}  // namespace

BrowsedValue runtime_object(const Engine& engine) {
  // Holds the engine by reference, so the engine must outlive the value.
  const auto entries = [&engine] {
    BrowsedValue::Entries events;
    for (const auto& [name, origins] : engine.events.directory()) events.emplace_back(name, listeners_of(engine, name));
    return events;
  };
  return {BrowsedValue::Kind::table, "table: runtime", entries};
}

// The order of the members matters: `open_x_` needs the two before it, and building the handle
// needs the frame's size. With the screen's right edge at 320 and a frame 280 wide, `open_x_` is
// 50; the frame then ends at 330, which puts its right-hand rounded corners off the screen.
BrowserDrawer::BrowserDrawer(Group& parent, Context& context, BrowsedValue root)
    : Object(parent, context),
      frame_size_(context.utils.visible().grown(-20).size()),
      closed_x_(context.utils.visible().right),
      open_x_(closed_x_ - frame_size_.width + corner_radius),
      handle_(add_frame_and_handle()) {
  load_menu(std::move(root));
  position.y = Screen::centre.y;
  show(false, true);
}

void BrowserDrawer::show(bool open, bool at_once) {
  // Both earlier transitions are stopped, or they would go on pulling towards the old place.
  cancel_transition("show");
  cancel_transition("show_handle");
  to_front();
  shown_ = open;
  const double x = open ? open_x_ : closed_x_;
  // Lines the handle's top up with the frame's top when open: for a frame 440 high, y is (50 -
  // 440) / 2 = -195, and half a handle above that is -220, the frame's edge.
  const double handle_y = open ? (handle_size.height - frame_size_.height) / 2 : handle_home.y;
  if (at_once) {
    position.x = x;
    handle_.position.y = handle_y;
    return;
  }
  // The time follows the distance still to go, so a drawer let go halfway takes half as long.
  const Millis time{std::abs(x - position.x) / units_per_millisecond};
  animate("show", *this, {.x = x, .time = time, .easing = Easing::out_bounce});
  animate("show_handle", handle_, {.y = handle_y, .time = time, .easing = Easing::out_bounce});
}

Group& BrowserDrawer::add_frame_and_handle() {
  Group& layer = add_layer("bg");
  auto& frame = layer.add<Rectangle>(frame_size_, background_color, corner_radius);
  frame.anchor = anchors::left;
  frame.stroke = outline;
  // Takes touches on the frame, so that they don't act on what lies beneath the drawer.
  frame.on_touch(*this, [](const TouchEvent&) { return true; });

  Group& handle = layer.add_group({.position = handle_home});
  auto& tab = handle.add<Rectangle>(handle_size, handle_color, handle_size.width / 2);
  tab.anchor = anchors::right;
  tab.stroke = outline;
  add_small_print(handle, "<°)))>{", {{-10, 0}, anchors::centre, logo_color}).rotation = 270;
  handle.on_touch(*this, [this](const TouchEvent& event) { return touch(event); });
  return handle;
}

void BrowserDrawer::load_menu(BrowsedValue root) {
  auto& menu =
      add_layer("menu").add<ScrollView>(ScrollOptions{.size = {frame_size_.width - 20, frame_size_.height - 40},
                                                      .scroll_length = 800,
                                                      .margin_before = 10,
                                                      .margin_after = 40});
  menu.place({.position = Point{10, 10 - frame_size_.height / 2}, .anchor = anchors::top_left});
  // Rows reach the scroll view through these hooks: one hands it a touch, the other fits the
  // scroll length to the content's height. They refer to `menu`, which holds the rows.
  const RowHooks hooks{.take_focus = [&menu](const TouchEvent& event) { menu.take_touch(event); },
                       .reposition = [&menu] { menu.set_scroll_length(menu.content().size().height); }};
  menu.content().add<BrowserRow>(context(), std::move(root), BrowserRow::Params{.x = 20}, hooks);
}

bool BrowserDrawer::touch(const TouchEvent& touch) {
  if (touch.began()) {
    // Stops a running slide, which would otherwise fight the finger for the drawer's x.
    cancel_transition("show");
    handle_.take_focus();
    grip_ = touch.position.x - position.x;
  }
  if (!handle_.has_focus()) return true;
  // The clamp needs `open_x_` to be no greater than `closed_x_`, which holds while the frame is
  // wider than its corner radius.
  if (touch.moved()) position.x = std::clamp(touch.position.x - grip_, open_x_, closed_x_);
  if (touch.finished()) let_go(touch.start.x - touch.position.x);
  return true;
}

// From 50 units on, the direction decides: left opens, right closes. Up to 2 units counts as a tap
// and toggles. A pull in between, say 20, slides back to the state before it.
void BrowserDrawer::let_go(double pulled_left) {
  handle_.release_focus();
  if (std::abs(pulled_left) >= shortest_pull) return show(pulled_left > 0);
  show(std::abs(pulled_left) <= longest_tap ? !shown_ : shown_);
}

void ObjectBrowser::init() {
  const DebugLog log(context_, "CF_COB");
  log("init()");
  Engine& engine = context_.engine;
  engine.background = colors::white;
  if (!context_.utils.fileExists(slider_sheet::file)) {
    log("create asset: {}", slider_sheet::file);
    engine.files.write(slider_sheet::file, slider_sheet::png());
  }
  if (!drawer_) drawer_ = engine.stage.add<BrowserDrawer>(context_, runtime_object(engine));
}

}  // namespace quillbee::core
