/*
 * Splits a picture into rectangles by its alpha, the last of each pixel's four bytes. The picture
 * is first sorted into a grid of tiles, then like tiles are merged greedily, from the top row down
 * and from left to right. Tiles that a patch has taken are marked empty in the grid, which is what
 * keeps patches from overlapping.
 */
#include "simulator/gl/patches.h"

#include <algorithm>
#include <cstdint>

namespace quillbee::simulator {
namespace {

// In pixels. Smaller tiles fit closer, but each patch is two more triangles.
constexpr int tile_size = 32;

enum class Tile { empty, opaque, mixed };

// Smoothing mixes in the pixels around a tile, so they count as part of it.
Tile classify(const Bitmap& bitmap, int column, int row) {
  // With the extra pixel on both sides, column 1 reads from 31 up to but not including 65, cut off
  // at the picture's edges.
  const int left = std::max(column * tile_size - 1, 0);
  const int right = std::min((column + 1) * tile_size + 1, bitmap.width);
  const int bottom = std::min((row + 1) * tile_size + 1, bitmap.height);
  // `any` stays 0 only if every alpha is 0, and `all` stays 255 only if every alpha is 255. A
  // single alpha of 128 makes both 128, so the tile is mixed.
  std::uint8_t any = 0;
  std::uint8_t all = 255;
  for (int y = std::max(row * tile_size - 1, 0); y < bottom; ++y) {
    const std::uint8_t* line = bitmap.pixels.data() + static_cast<size_t>(y) * bitmap.width * 4;
    for (int x = left; x < right; ++x) {
      any |= line[x * 4 + 3];
      all &= line[x * 4 + 3];
    }
    if (any != 0 && all != 255) return Tile::mixed;
  }
  return any == 0 ? Tile::empty : Tile::opaque;
}

std::vector<std::vector<Tile>> classify_all(const Bitmap& bitmap) {
  std::vector<std::vector<Tile>> rows;
  for (int row = 0; row * tile_size < bitmap.height; ++row) {
    auto& tiles = rows.emplace_back();
    for (int column = 0; column * tile_size < bitmap.width; ++column) tiles.push_back(classify(bitmap, column, row));
  }
  return rows;
}

}  // namespace

std::vector<Patch> find_patches(const Bitmap& bitmap) {
  // The last tile may reach beyond the picture: at 40 pixels wide, two tiles give 64 / 40 = 1.6,
  // which is cut to 1.
  const auto fraction = [](auto tiles, int pixels) { return std::min(1.0, 1.0 * tiles * tile_size / pixels); };
  auto rows = classify_all(bitmap);
  std::vector<Patch> patches;

  // Each patch takes all the like tiles to its right, and then grows downwards.
  for (size_t top = 0; top < rows.size(); ++top) {
    for (int left = 0; left < std::ssize(rows[top]); ++left) {
      const Tile kind = rows[top][left];
      if (kind == Tile::empty) continue;
      const auto differs = [kind](Tile tile) { return tile != kind; };
      const auto right = std::find_if(rows[top].begin() + left, rows[top].end(), differs) - rows[top].begin();
      size_t bottom = top;
      // The first round takes the top row itself, so a patch is at least one tile high. A lower
      // row joins only if its tiles match over the whole width.
      for (; bottom < rows.size(); ++bottom) {
        const auto tiles = rows[bottom].begin();
        if (std::any_of(tiles + left, tiles + right, differs)) break;
        std::fill(tiles + left, tiles + right, Tile::empty);
      }
      patches.push_back({{fraction(left, bitmap.width), fraction(top, bitmap.height), fraction(right, bitmap.width),
                          fraction(bottom, bitmap.height)},
                         kind == Tile::opaque});
    }
  }
  return patches;
}

}  // namespace quillbee::simulator
