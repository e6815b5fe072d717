/*
 * Makes an endless shaft out of a fixed number of pictures. The constructor lays out bands of
 * rock, the distant ones in the back layer and the walls in the front one; scroll() moves both
 * pieces of a band by its share of the distance and puts the one that has passed the top under the
 * other.
 */
#include "wards/6_cave/shaft.h"

#include "core/tools/colours.h"
#include "engine/engine.h"
#include "wards/6_cave/images.h"

namespace quillbee::wards {
namespace {

constexpr double tile_height = 352;
constexpr double piece_height = 2 * tile_height;

struct Rock {
  std::array<std::string_view, 2> tiles;  // the upper one first
  double width;
};
constexpr Rock far_rock{{"bg_back_1.png", "bg_back_2.png"}, 140};
constexpr Rock middle_rock{{"bg_midle_1.png", "bg_midle_2.png"}, 111};
constexpr Rock wall{{"wall_a.png", "wall_b.png"}, 123};

constexpr Point unchanged{1, 1};
constexpr Point mirrored{-1, 1};
constexpr Point upside_down{1, -1};

// How far the walls reach beyond the screen's edges.
constexpr double wall_overhang = 30;

}  // namespace

struct Shaft::Column {
  Rock rock;
  double x;  // of the tiles' right edge, which mirroring makes their left one
  Point flip;
};

Shaft::Shaft(Group& back, Group& front, const Rect& screen) : screen_top_(screen.top) {
  const auto either_side = [](const Rock& rock, double gap) {
    // Tiles hang by their right edge, so the unmirrored column reaches left and the mirrored one
    // right, with twice the gap between them: 96 for the far rock.
    return std::vector<Column>{{rock, Screen::centre.x - gap, upside_down}, {rock, Screen::centre.x + gap, mirrored}};
  };
  back.add<Rectangle>(screen, core::rgb2lua(24, 45, 56));
  add_band(back, screen.top, 1.0 / 3, either_side(far_rock, 48));
  add_band(back, screen.top, 2.0 / 3, either_side(middle_rock, 80));
  // Mirrored around an edge 30 outside the screen, the wall shows 93 of its 123.
  add_band(front, screen.top, 1, {{wall, screen.left - wall_overhang, mirrored}});
  // Out of step with the left wall, so that the two do not look like mirror images.
  const double right_top = screen.top - front.engine().random.between(100, 200);
  add_band(front, right_top, 1, {{wall, screen.right + wall_overhang, unchanged}});
}

void Shaft::add_band(Group& layer, double top, double pace, const std::vector<Column>& columns) {
  const auto add_piece = [&](double y) {
    Group& piece = layer.add_group({.position = Point{0, y}});
    for (const auto& [rock, x, flip] : columns) {
      // The anchor is halfway up the edge, so the tiles sit at 176 and 528 and fill the piece's
      // 704.
      for (double tile_y = tile_height / 2; const std::string_view tile : rock.tiles) {
        const Placement placement{.position = Point{x, tile_y}, .anchor = anchors::right};
        piece.add_image(cave_image(tile), {rock.width, tile_height}, placement).scale = flip;
        tile_y += tile_height;
      }
    }
    return &piece;
  };
  bands_.push_back({{add_piece(top), add_piece(top + piece_height)}, pace});
}

void Shaft::scroll(double distance) {
  for (auto& [pieces, pace] : bands_) {
    auto& [upper, lower] = pieces;
    upper->position.y -= distance * pace;
    lower->position.y -= distance * pace;
    // With the screen's top at 0, a piece that reaches -704 goes to 704, under the other, now at
    // 0. The pair thus covers at least 704 below the top. One swap is enough as long as a step is
    // shorter than a piece.
    if (upper->position.y > screen_top_ - piece_height) continue;
    std::swap(upper, lower);
    lower->position.y = upper->position.y + piece_height;
  }
}

}  // namespace quillbee::wards
