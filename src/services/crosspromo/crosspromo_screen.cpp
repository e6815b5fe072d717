/*
 * Builds the full-screen grid in layers: a backdrop that takes stray touches, a scroll view and a
 * top bar. It then asks the catalogue for a list. A complete one becomes cells at once; otherwise
 * a timer checks the cache until the icons are there, or falls back on the built-in list. Touches
 * on the cells and the close button count only while enabled_ is set, but the back key also works
 * during the fades. Closing fades the screen out and then destroys it.
 */
#include "services/crosspromo/crosspromo_screen.h"

#include <algorithm>
#include <cmath>

#include "core/hud/loading_dots.h"
#include "core/ui_effects.h"
#include "services/crosspromo/pieces.h"

namespace quillbee::services {
namespace {

constexpr double tile_side = 128;
constexpr double bar_height = 53;
// The scroll view starts here, so the last 5 of the bar's 53 overlap it.
constexpr double bar_height_without_shadow = 48;
constexpr double room_below_grid = 35;
// That is {43.2, -58.5} from the cell's centre, just inside the icon's top right corner at {48,
// -65}.
constexpr Point badge_position{0.45 * GridLayout::icon_size.width, -0.45 * GridLayout::icon_size.height};

constexpr Millis fade_time = 200ms;
constexpr Millis check_interval = 500ms;
// With 500 ms between checks the downloads get about 10 seconds.
constexpr int check_retries = 20;
// A finger that has gone further up or down is scrolling, not tapping.
constexpr double drag_threshold = 10;

GridLayout grid_for(const core::Context& context) {
  const Screen& screen = context.engine.screen;
  const Size visible = screen.visible().size();
  // The narrowest of the three widths wins, so the grid keeps within each of them.
  return {visible, std::min({screen.safe.width(), visible.width, context.utils.get_safe_width()})};
}

}  // namespace

CrosspromoScreen::CrosspromoScreen(Group& parent, Crosspromo& crosspromo)
    : Object(parent, crosspromo.core()),
      crosspromo_(crosspromo),
      screen_(engine().screen.visible()),
      grid_(grid_for(context())) {
  context().KEY_EVENT_BLOCKED = true;
  // The parental gate clears the flag when it closes above this screen.
  each_frame([this] { context().KEY_EVENT_BLOCKED = true; });
  listen<KeyEvent>([this](const KeyEvent& event) { return key(event); });

  add_backdrop();
  // This must come before generate, which puts its cells into crosspromo_group_.
  add_scroll_view();
  add_top_bar();
  generate();

  alpha = 0.01;  // not 0, so that it already keeps touches from the menu
  fade_ = animate(*this, {.alpha = 1, .time = fade_time, .easing = Easing::in_sine}, [this] { enabled_ = true; });
}

void CrosspromoScreen::add_backdrop() {
  Image& bg = add_crosspromo_image(*this, "pattern.png", screen_.size(), {.position = Screen::centre});
  // The scale is a tile's share of the screen: on a width of 320 it is 128 / 320 = 0.4.
  bg.tiling = Tiling{.scale = {tile_side / screen_.width(), tile_side / screen_.height()}};
  // Claims whatever the cells and buttons leave, so that a touch beside them does not reach the
  // menu.
  bg.on_touch(*this, [](const TouchEvent&) { return true; });
}

void CrosspromoScreen::add_scroll_view() {
  Rect window = screen_;
  // The window is 48 shorter than the screen, and its centre therefore lies 24 lower.
  window.top += bar_height_without_shadow;
  crosspromo_group_ = &add<ScrollView>(ScrollOptions{.size = window.size(), .bounce = false});
  crosspromo_group_->position = window.centre();

  Group& content = crosspromo_group_->content();
  const Point icon_centre{grid_.side_margin() + 33, 40};
  add_crosspromo_image(content, "console_icon.png", {30, 28}, {.position = icon_centre});
  content.add<Text>("More Tivoro games!", TextStyle{.font = "FredokaOne-Regular", .size = 13})
      .place({.position = icon_centre + Point{20, 0}, .anchor = anchors::left});
}

void CrosspromoScreen::add_top_bar() {
  const Rect bar = Rect::at(screen_.point_at(anchors::top_left), {screen_.width(), bar_height});
  add_crosspromo_image(*this, "white_bg.png", bar.size(), {.position = bar.centre()});
  add_crosspromo_image(*this, "tivoro.png", {70, 40},
                       {.position = Point{bar.left + grid_.side_margin() + 16, bar.top}, .anchor = anchors::top_left});

  constexpr Size close_size{38, 38};
  const Point close_centre{bar.right - 10 - close_size.width / 2, bar.centre().y - 3};
  Image& top_close = add_crosspromo_image(*this, "close_button.png", close_size, {.position = close_centre});
  top_close.on_touch(*this, [this, &top_close](const TouchEvent& touch) {
    if (enabled_ && completes_press(top_close, touch)) press_close_button(top_close);
    return true;
  });
}

void CrosspromoScreen::generate() {
  auto list = crosspromo_.catalogue().load_game_list();
  if (!list) await_downloads();
  // Without a list an empty one goes through: it adds no cell, leaves the dots in place and is not
  // saved, as its from_web is false.
  create_cross_slider(std::move(list).value_or(GameList{}), Directory::documents);
}

void CrosspromoScreen::await_downloads() {
  // A second round can come through check_downloads and generate, when the catalogue still wants a
  // refresh. The dots then stay, and the count of checks starts again.
  if (!loading_image_) {
    loading_image_ = crosspromo_group_->content().add<core::LoadingDots>(context());
    loading_image_->position = grid_.middle_of_first_row();
  }
  current_check_ = 0;
  download_check_ = every(check_interval, [this] { check_downloads(); });
}

// Looks only at what is on disk, so a check that finds icons missing starts no request of its own.
void CrosspromoScreen::check_downloads() {
  const GameCatalogue& catalogue = crosspromo_.catalogue();
  if (catalogue.all_icons_present()) {
    // Cancel first: generate may start a new timer in the same member, and a later cancel would
    // stop that one.
    download_check_.cancel();
    generate();
  } else if (++current_check_ == check_retries) {
    download_check_.cancel();
    // These icons ship with the game, hence the resource directory.
    if (auto list = catalogue.built_in_list()) create_cross_slider(std::move(*list), Directory::resource);
  }
}

void CrosspromoScreen::create_cross_slider(GameList list, Directory icons) {
  if (!list.games.empty()) loading_image_.destroy();
  int index = 0;
  for (CrosspromoGame& game : list.games) {
    add_cell(game, index++, icons);
    // Cleared after the cell is built, so the badge shows this time and the saved list no longer
    // asks for it.
    game.is_new = false;
  }
  // Only a list from the web is written back. Saving the built-in one would replace the cached
  // list with it.
  if (list.from_web) crosspromo_.catalogue().save_game_list(std::move(list));
  // Comes after the cells, because it measures the height of the content.
  fit_scrolling();
  engine().events.dispatch(NewCrosspromoAppsEvent{.status = false});
}

void CrosspromoScreen::add_cell(const CrosspromoGame& game, int index, Directory icons) {
  Group& cell =
      crosspromo_group_->content().add_group({.position = grid_.cell_centre(index), .scale = grid_.icon_scale()});
  // A game without a usable icon name still gets its cell, its badge and its touch handler.
  if (const auto file = icon_file_name(game.url_icon)) {
    // Built-in icons lie in the cross-promotion's folder, fetched ones directly in the documents
    // directory.
    cell.add_image({icons == Directory::resource ? crosspromo_folder + *file : *file, icons}, GridLayout::icon_size);
  }
  if (game.is_new) {
    add_crosspromo_image(cell, "new_big.png", {36, 36}, {.position = badge_position});
  } else {
    add_crosspromo_image(cell, "download_button.png", {30, 30}, {.position = badge_position});
  }
  // The cell keeps its own copy of the game: a late reply may replace the list under the grid.
  cell.on_touch(*this, [this, &cell, game](const TouchEvent& touch) {
    if (enabled_) touch_cell(cell, game, touch);
    return true;
  });
}

void CrosspromoScreen::fit_scrolling() {
  const double length = crosspromo_group_->content().size().height + room_below_grid;
  crosspromo_group_->set_scroll_length(length);
  crosspromo_group_->locked = length < screen_.height();
}

// Tells a tap from a scroll by the vertical distance alone. From y 200, a move to 211 hands the
// touch to the scroll view, while one to 210 may still end as a tap. A cell does not take the
// focus itself.
void CrosspromoScreen::touch_cell(Group& cell, const CrosspromoGame& game, const TouchEvent& touch) {
  if (touch.moved() && std::abs(touch.position.y - touch.start.y) > drag_threshold) {
    crosspromo_group_->take_touch(touch);
  }
  // game_selected_ drops taps on this or another cell until the bounce has ended and the gate has
  // been asked.
  if (touch.phase != TouchPhase::ended || game_selected_) return;

  game_selected_ = true;
  context().sounds.play_sound("button_sound");
  // Runs when the bounce ends, after this call has returned, so it copies the game.
  const auto open_store = [this, game] {
    context().utils.logEvent("crosspromo_v3", Json{{"app_name", game.app_name}});
    crosspromo_.open_store_page(game.url_store);
    game_selected_ = false;
  };
  // The frames are multiples of the cell's own scale. At 0.5 they are 0.45, 0.525 and 0.5; ending
  // at 1 would leave the icon too large.
  const double rest = grid_.icon_scale();
  core::ui_effects::bounce(
      cell, {.frames = {{80ms, 0.9 * rest}, {100ms, 1.05 * rest}, {80ms, rest}}, .callback = open_store});
}

void CrosspromoScreen::press_close_button(Node& button) {
  enabled_ = false;
  context().sounds.play_sound("button_sound");
  // The frames add up to about 427 ms, and only then does the fade of 200 ms begin.
  core::ui_effects::bounce(button, {.frames = {{100ms, {1.1025, 0.9047619}},
                                               {280.0ms / 3, {0.9142857, 1.092}},
                                               {260.0ms / 3, {1.0815, 0.9238095}},
                                               {80ms, {0.9333333, 1.071}},
                                               {200.0ms / 3, 1}},
                                    .callback = [this] { close(); }});
}

bool CrosspromoScreen::key(const KeyEvent& key) {
  // While the gate lies above this screen, the key is left unhandled here.
  if (!context().is_back_key(key) || crosspromo_.gate_is_open()) return false;
  if (key.phase == KeyPhase::down) close();
  // The release of the key is claimed as well, though only the press closes.
  return true;
}

void CrosspromoScreen::close() {
  enabled_ = false;
  // A fade-in that ran on to its end would set enabled_ again and let touches through on a closing
  // screen.
  fade_.cancel();
  fade_ = animate(*this, {.alpha = 0, .time = fade_time, .easing = Easing::in_sine}, [this] { destroy(); });
}

}  // namespace quillbee::services
