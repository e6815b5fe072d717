/*
 * Tests the shader filters by drawing them over a picture whose colours are coordinates. Once a
 * filter has bent the picture, the colour at a point tells where it was sampled from, and this is
 * compared with the same formula worked out in C++. The fixture lets 1.5 s pass before drawing,
 * and the expected waves use that as their time.
 */
#include "core/shaders/shaders.h"

#include <cmath>

#include "engine/image_codec.h"
#include "support/engine_test.h"

namespace quillbee::core::shaders {
namespace {

// With 256 pixels a side, every coordinate from 0 to 255 fits exactly into one colour byte.
constexpr int side = 256;

// Shows a picture whose every pixel tells its own place, across in red and down in green, pixel for pixel.
class Filters : public tests::EngineTest {
 protected:
  Filters() : EngineTest({.display = {320, 480}}) {
    Bitmap map{.width = side, .height = side};
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) map.pixels.insert(map.pixels.end(), {std::uint8_t(x), std::uint8_t(y), 0, 255});
    }
    engine().files.write("map.png", encode_png(map));
    picture = &stage().add_image(document("map.png"), {side, side}, {.anchor = anchors::top_left});
    // Must match the constant time below, since the waves move with the clock.
    advance(1500ms);
  }

  // `source` tells from where in the picture a point must have its colour.
  void expect_drawn(const FilterDefinition& filter, std::map<std::string, double> parameters,
                    const std::function<Point(Point)>& source) {
    engine().filters[filter.name] = filter;
    picture->effect = Filter{filter.name, std::move(parameters)};
    const Bitmap shot = screenshot();
    for (const auto& [x, y] : {std::pair{100, 100}, {150, 110}, {128, 160}, {97, 143}}) {
      // The formula works on pixel centres in units of the picture's side, and the result is
      // turned back into a pixel index: 100 becomes 100.5 / 256, and if nothing moves it comes out
      // as 100 again.
      const Point expected = source(Point{x + 0.5, y + 0.5} / side) * side - Point{0.5, 0.5};
      const std::uint8_t* pixel = &shot.pixels[(y * shot.width + x) * 4];
      EXPECT_LT(distance({pixel[0], pixel[1]}, expected), 1) << filter.name << " at " << x << ", " << y;
    }
  }

  static constexpr double time = 1.5;
  Image* picture = nullptr;
};

auto flag_wave(Point reach, double intensity, double phase) {
  return [=](Point place) {
    // The second coordinate is computed from the shifted u, not from place.x, so the order of
    // these two steps matters.
    const double u = place.x + reach.x * std::sin(intensity * place.y + phase);
    return Point{u, place.y + reach.y * std::cos(intensity * u + phase)};
  };
}

TEST_F(Filters, FlagsWaveByTheirParameters) {
  expect_drawn(shader_flag(), {}, flag_wave({0.025, 0.1875}, 1, time));
  // The offset is added before the speed multiplies, so the phase is (1.5 + 2) * 3 = 10.5.
  expect_drawn(shader_flag_h(), {{"amount", 0.4}, {"intensity", 7}, {"speed", 3}, {"offset", 2}},
               flag_wave({0.3, 0.04}, 7, (time + 2) * 3));
}

TEST_F(Filters, WaterRipplesWhateverItsParameters) {
  // The speed of 9 has no place in the expected formula: water ignores it. Both shifts start from
  // the unshifted u and v, unlike the flag.
  expect_drawn(shader_water(), {{"speed", 9}}, [](Point place) {
    const auto [u, v] = place;
    return Point{u + 0.005 * std::cos(60 * v - 2 * time) + 0.009 * std::cos(5 * v - 2.3 * time),
                 v + 0.005 * std::sin(30 * u - 3 * time) + 0.019 * std::sin(7 * u - 2.7 * time)};
  });
}

}  // namespace
}  // namespace quillbee::core::shaders
