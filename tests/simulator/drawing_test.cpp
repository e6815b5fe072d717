/*
 * Draws scenes on a simulated device, takes a screenshot and compares single pixels, or counts of
 * pixels, with the colours that geometry and blending should give. Scenes are mostly built from
 * small pictures written on the spot. expect() takes a new screenshot before it probes, whereas
 * at() and count() read the one taken last, so a shot must come before them. The tests of decoding
 * hold a producer of pixels at a Gate, which lets them observe the order in which threads take up
 * work without relying on sleeps.
 */
#include <cmath>
#include <future>
#include <numbers>
#include <random>
#include <thread>

#include "engine/bitmap_text.h"
#include "engine/image_codec.h"
#include "engine/snapshot.h"
#include "simulator/gl/decoders.h"
#include "simulator/gl/mipmaps.h"
#include "simulator/overlay.h"
#include "support/draw_lists.h"
#include "support/engine_test.h"

namespace quillbee::tests {
namespace {

using Rgb = std::array<int, 3>;
using Rgba = std::array<std::uint8_t, 4>;

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};
constexpr Rgb red{255, 0, 0};
constexpr Rgb green{0, 255, 0};
constexpr Rgb blue{0, 0, 255};

Rgba solid(Rgb color) { return {std::uint8_t(color[0]), std::uint8_t(color[1]), std::uint8_t(color[2]), 255}; }

// Pixels are gathered row by row from the top, four bytes each, the same order in which at()
// indexes a screenshot; x therefore runs right and y down.
std::string png(int width, int height, const std::function<Rgba(int x, int y)>& pixel_at) {
  Bitmap bitmap{.width = width, .height = height};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) std::ranges::copy(pixel_at(x, y), std::back_inserter(bitmap.pixels));
  }
  return encode_png(bitmap);
}

std::string plain_png(int side, Rgb color) {
  return png(side, side, [color](int, int) { return solid(color); });
}

// Three steps per channel leave room for rounding: 128 accepts 125 to 131. The lambda takes ints,
// so a byte below its target gives a negative difference instead of wrapping. Ranges of different
// lengths do not match.
MATCHER_P(IsAbout, color, "is about " + testing::PrintToString(color)) {
  return std::ranges::equal(arg, color, [](int a, int b) { return std::abs(a - b) <= 3; });
}

// A base of its own, so that it can stand before EngineTest in a list of bases: the directory then
// exists when the engine is given its path, and outlives the engine.
struct WithResources {
  TemporaryDirectory resources;
};

// Pixels of one colour that are made only once the test opens the gate, and tell which thread makes them.
struct Gate {
  // A device that never begins fails the test after a while, rather than leaving it hanging.
  bool wait_until_begun() { return began_on.wait_for(1min) == std::future_status::ready; }
  // Asks without waiting, so false means only "not yet". To prove that a job was passed over, a
  // test first waits until a job started after it has begun.
  bool has_begun() { return began_on.wait_for(0s) == std::future_status::ready; }
  // A promise can be fulfilled only once, and a second set_value() throws. The flag makes repeated
  // calls harmless, as when OpenAtTheEnd reaches a gate that the test has already opened.
  void let_through() {
    if (!opened.test_and_set()) opening.set_value();
  }

  // Members are initialised in the order of declaration, so each promise must stay above the
  // future that is taken from it.
  std::promise<std::thread::id> beginning;
  // get() empties this future: the thread's id can be read once, and neither of the two questions
  // above may be asked after that.
  std::future<std::thread::id> began_on = beginning.get_future();
  std::promise<void> opening;
  std::shared_future<void> open = opening.get_future().share();
  std::atomic_flag opened;
  std::atomic<int> calls = 0;
};

constexpr int gated_side = 8;

// The function shares ownership of the gate, so the gate's use count shows whether a producer is
// still held somewhere.
std::function<Bitmap()> gated_pixels(const std::shared_ptr<Gate>& gate, Rgb color) {
  return [gate, color] {
    // Counted first, because a second run would throw on the next line, where the promise is
    // already fulfilled; the count would still tell of it.
    ++gate->calls;
    gate->beginning.set_value(std::this_thread::get_id());
    gate->open.wait();
    Bitmap bitmap{.width = gated_side, .height = gated_side};
    for (int pixel = 0; pixel < gated_side * gated_side; ++pixel)
      std::ranges::copy(solid(color), std::back_inserter(bitmap.pixels));
    return bitmap;
  };
}

// Lets every gate through at the end of a test, so that no thread is left waiting for one that failed early.
struct OpenAtTheEnd {
  ~OpenAtTheEnd() {
    for (const auto& gate : gates) gate->let_through();
  }
  std::vector<std::shared_ptr<Gate>> gates;
};

// The producer blocks until the test opens the gate. Run on the test's own thread, it would wait
// for something that only that thread can do, hence the mark that it may run elsewhere.
std::shared_ptr<Texture> gated_texture(const std::shared_ptr<Gate>& gate, Rgb color) {
  return std::make_shared<Texture>(Texture::Source{.produce = gated_pixels(gate, color), .thread_safe = true});
}

// One that may be drawn as its patches only.
DrawList covered_by_quad(std::shared_ptr<Texture> texture, const Rect& view) {
  DrawList list = covered_by(std::move(texture), view);
  list.draws.front().is_quad = true;
  return list;
}

// A black screen of two pixels to a unit, and "quarters.png": red and green above blue and white.
class DrawingTest : protected WithResources, public EngineTest {
 protected:
  // The 640 by 960 pixels show 320 by 480 units. A picture of 64 pixels drawn 40 units wide fills
  // 80 pixels, so it is slightly enlarged.
  DrawingTest() : EngineTest({.display = {640, 960}, .resources = resources.path()}) {
    resources.write("quarters.png", png(64, 64, [](int x, int y) {
                      return solid(y < 32 ? (x < 32 ? red : green) : (x < 32 ? blue : white));
                    }));
  }

  // The picture is centred on its position unless the anchor is changed: at {30, 30} it covers 10
  // to 50 both ways, which puts {20, 20} in the red quarter and {40, 40} in the white one.
  Image& add_quarters(Point position, Group* parent = nullptr) {
    return (parent ? *parent : stage()).add_image("quarters.png", {40, 40}, {.position = position});
  }

  void shoot() { shot_ = screenshot(); }

  // Units become whole pixels by doubling and truncating: (9.5, 20) is column 19 of row 40, so its
  // bytes start at (40 * 640 + 19) * 4 = 102476. Halves thus address single pixels. Keep x below
  // 320, as a larger one counts on into the next row.
  Rgb at(double x, double y) const {
    const size_t index = (static_cast<size_t>(y * 2) * shot_.width + static_cast<size_t>(x * 2)) * 4;
    return {shot_.pixels.at(index), shot_.pixels.at(index + 1), shot_.pixels.at(index + 2)};
  }

  // The right and bottom edges are excluded, so {10, 100, 50, 120} tests 80 by 40 pixels. Halving
  // x and y here is undone exactly by the doubling in at().
  int count(const Rect& area, const std::function<bool(Rgb)>& test) const {
    int found = 0;
    for (int y = static_cast<int>(area.top * 2); y < area.bottom * 2; ++y) {
      for (int x = static_cast<int>(area.left * 2); x < area.right * 2; ++x) found += test(at(x / 2.0, y / 2.0));
    }
    return found;
  }

  // The shot stays in place afterwards, so a test may follow up with at() or count() on the same
  // picture.
  void expect(const std::vector<std::pair<Point, Rgb>>& probes) {
    shoot();
    for (const auto& [point, color] : probes) {
      EXPECT_THAT(at(point.x, point.y), IsAbout(color)) << "at " << point.x << ", " << point.y;
    }
  }

 private:
  Bitmap shot_;
};

TEST_F(DrawingTest, PlacesTurnsMirrorsTintsAndFadesImages) {
  add_quarters({30, 30});
  // A quarter turn clockwise brings the blue quarter to the top left and the red one to the top
  // right.
  add_quarters({80, 30}).rotation = 90;
  add_quarters({130, 30}).scale = {-1, 1};
  add_quarters({180, 30}).color = {0.5, 1, 0};
  // The alphas of group and image multiply: 0.5 * 0.5 leaves a quarter of the white, 64 of 255,
  // over black.
  add_quarters({230, 30}, &stage().add_group({.alpha = 0.5})).alpha = 0.5;
  add_quarters({280, 30}).visible = false;
  add_quarters({10, 100}).anchor = anchors::top_left;
  // Only one corner moves, from x = 120 to 150, so the right edge slants back to 120 at the
  // bottom. At y = 103 it lies near 148 and x = 140 is inside; at y = 137 it lies near 122 and the
  // same x is outside.
  add_quarters({100, 120}).corners.top_right = {30, 0};

  expect({{{20, 20}, red},
          {{40, 20}, green},
          {{20, 40}, blue},
          {{9.5, 20}, black},
          {{70, 20}, blue},
          {{90, 20}, red},
          {{120, 20}, green},
          {{190, 40}, {128, 255, 0}},
          {{240, 40}, {64, 64, 64}},
          {{290, 40}, black},
          {{10, 100}, red},
          {{49.5, 139.5}, white},
          {{140, 103}, green},
          {{140, 137}, black}});
}

TEST_F(DrawingTest, BlendsAndFilters) {
  // The first parameter is there only to push "across" into parameters.y. The 7 given below is
  // held to the maximum of 0.5, which moves the probe in the red quarter half a picture sideways,
  // into the green.
  engine().filters["shift"] = {
      .kernel = "vec4 filter_pixel(vec2 uv) { return picture(uv + vec2(parameters.y, time)); }",
      .parameters = {{{.name = "unused"}, {.name = "across", .max = 0.5}}}};
  engine().filters["broken"] = {.kernel = "no shader"};
  // A grey of 102 tells the blends apart: adding red gives {255, 102, 102}, multiplying by it
  // gives {102, 0, 0}. On black, the one would look like plain drawing and the other would vanish.
  engine().background = {0.4, 0.4, 0.4};
  add_quarters({30, 30}).blend = Blend::add;
  add_quarters({80, 30}).blend = Blend::multiply;
  // The tint is scaled by brightness: pure red weighs about 0.3, so it becomes 76 in the two
  // tinted channels, while white keeps the full 255.
  add_quarters({130, 30}).effect = Monotone{{1, 1, 0}};
  // With no vertical blur, a probe one unit above the middle stays pure red; sideways, green must
  // reach the red half at x = 178, two units left of the seam.
  add_quarters({180, 30}).effect = Blur{.horizontal = 16, .vertical = 0};
  add_quarters({230, 30}).effect = Filter{"shift", {{"across", 7}}};
  // An unknown filter, like one whose kernel does not compile, leaves the picture drawn plainly.
  add_quarters({280, 30}).effect = Filter{"unknown"};
  add_quarters({30, 80}).effect = Filter{"broken"};

  expect({{{20, 20}, {255, 102, 102}},
          {{70, 20}, {102, 0, 0}},
          {{120, 20}, {76, 76, 0}},
          {{140, 40}, {255, 255, 0}},
          {{163, 29}, red},
          {{220, 20}, green},
          {{270, 20}, red},
          {{20, 70}, red}});
  EXPECT_GT(at(178, 20)[1], 20) << "the blur has spread the green";

  // The kernel also adds the time to the vertical position, so half a second moves the probe from
  // the green quarter down to the white one.
  advance(500ms);
  expect({{{220, 20}, white}});
}

TEST_F(DrawingTest, ClipsAndMasksNestAndTurn) {
  resources.write("mask.png", png(40, 40, [](int x, int) { return solid(x < 20 ? white : Rgb{128, 128, 128}); }));
  const auto flooded = [](Group& group) { group.add<Rectangle>(Size{900, 900}); };

  // The outer clip spans 30 to 70 both ways, the inner one 50 to 90 across and 40 to 60 down. Only
  // their overlap, 50 to 70 by 40 to 60, may be white, and the probes sit on both sides of its
  // edges.
  Group& outer = stage().add_group({.position = Point{50, 50}});
  outer.clip = Size{40, 40};
  Group& inner = outer.add_group({.position = Point{20, 0}});
  inner.clip = Size{40, 20};
  flooded(inner);
  // The two probes tell a turned clip from an upright one: {175, 50} lies 25 from the centre,
  // beyond an upright half side of 20 but within the half diagonal of 28; {168, 68} is the
  // reverse.
  Group& diamond = stage().add_group({.position = Point{150, 50}, .rotation = 45});
  diamond.clip = Size{40, 40};
  flooded(diamond);
  Group& masked = stage().add_group({.position = Point{100, 200}});
  // Shifted by 10 and stretched to 80 by 40 units, the mask spans 70 to 150 across and 180 to 220
  // down. Its grey half lets through half of the white, and outside it nothing is drawn.
  masked.set_mask("mask.png", {10, 0}, {2, 1});
  flooded(masked);

  expect({{{50, 40}, white},
          {{69.5, 59.5}, white},
          {{49.5, 50}, black},
          {{70, 50}, black},
          {{60, 60}, black},
          {{175, 50}, white},
          {{168, 68}, black},
          {{72, 200}, white},
          {{148, 200}, {128, 128, 128}},
          {{68, 200}, black},
          {{100, 222}, black}});
}

TEST_F(DrawingTest, FillsAndStrokesShapesWithSmoothEdges) {
  // The stroke straddles the edge, reaching from 8 to 12 along the top, so {30, 9} is blue
  // although it lies outside the rectangle.
  stage().add<Rectangle>(Rect{10, 10, 50, 50}, colors::red, 12).stroke = {.color = {0, 0, 1}, .width = 4};
  stage().add<Disc>(20).position = {100, 30};
  // The outline is concave: a fill that only spans its corners would also cover the gap between
  // the arms, where {170, 15} must stay black.
  const std::vector<Point> u_shape{{0, 0}, {10, 0}, {10, 30}, {30, 30}, {30, 0}, {40, 0}, {40, 40}, {0, 40}};
  stage().add<Polygon>(u_shape, Color{0, 1, 0}).position = {170, 30};
  // The half-transparent stroke must not be laid twice where the segments meet: {249, 11} would
  // then be about 191 instead of 128. {230, 30} lies on the straight way back to the start and
  // shows that the line is not closed.
  stage()
      .add<Line>(std::vector<Point>{{210, 10}, {250, 10}}, Stroke{.color = {1, 1, 1, 0.5}, .width = 6})
      .append({250, 50});
  // Both rectangles end within the same column of pixels, as 30.3 units are 60.6 pixels. If each
  // edge were softened on its own, the two partial covers would not add up to white and the column
  // would show.
  stage().add<Rectangle>(Rect{10, 100, 30.3, 120});
  stage().add<Rectangle>(Rect{30.3, 100, 50, 120});

  expect({{{30, 30}, red},
          {{30, 9}, blue},
          {{10, 10}, black},
          {{100, 11}, white},
          {{116, 14}, black},
          {{155, 15}, green},
          {{170, 15}, black},
          {{170, 45}, green},
          {{230, 8}, {128, 128, 128}},
          {{249, 11}, {128, 128, 128}},
          {{230, 30}, black}});
  EXPECT_GT(count({75, 5, 125, 55}, [](Rgb pixel) { return pixel[0] > 40 && pixel[0] < 215; }), 100)
      << "the disc's rim";
  EXPECT_EQ(count({10, 100, 50, 120}, [](Rgb pixel) { return pixel != white; }), 0) << "a seam";
}

TEST_F(DrawingTest, RepeatsATileWithAnOffset) {
  // A scale of a third makes the tile 40 units wide, so it repeats three times. The offset counts
  // in tiles: at x = 15 the position is 0.375 + 0.25 = 0.625, which is green, and at x = 35 it is
  // 1.125, which wraps to red.
  stage().add_image("quarters.png", {120, 40}, {.position = Point{60, 20}}).tiling = Tiling{.scale = {1 / 3.0, 1}};
  stage().add_image("quarters.png", {120, 40}, {.position = Point{60, 70}}).tiling =
      Tiling{.scale = {1 / 3.0, 1}, .offset = {0.25, 0}};

  expect({{{5, 10}, red}, {{25, 10}, green}, {{45, 10}, red}, {{115, 10}, green}, {{15, 60}, green}, {{35, 60}, red}});
}

TEST_F(DrawingTest, SpritesShowOneFrameAndNothingOfItsNeighbours) {
  // The second frame is green between two red ones, so red that leaks in from either side can be
  // counted.
  resources.write("sheet.png", png(150, 50, [](int x, int) { return solid(x / 50 == 1 ? green : red); }));
  resources.write("sheet.json", R"({"frames": [{"x": 0, "y": 0, "width": 50, "height": 50},
                                               {"x": 50, "y": 0, "width": 50, "height": 50}],
                                    "sequences": [{"name": "go", "frames": [1, 2], "time": 200, "loopCount": 1}]})");
  // Enlarging blends texels across a frame's edge, and strong reduction averages over wide areas;
  // both could draw in a neighbour. The odd positions keep the edges off the pixel grid.
  for (const auto& [y, scale] : {std::pair{100.3, 3.1}, {220.1, 0.21}, {250.2, 0.07}}) {
    stage().add_sprite("sheet.png", {.position = Point{100.2, y}, .scale = scale}).play();
  }
  expect({{{100, 100}, red}});

  // The sequence runs once and is over by now; its last frame, the second by a count from one, has
  // to remain.
  advance(1s);
  expect({{{100, 100}, green}, {{100, 220}, green}, {{100, 250}, green}});
  EXPECT_EQ(count({0, 0, 320, 300}, [](Rgb pixel) { return pixel[0] > 0; }), 0);
}

// Large pictures are drawn in patches. Their joints must not show, nor a dark fringe around the picture.
TEST_F(DrawingTest, ALargeCutOutKeepsEveryPixel) {
  resources.write("ring.png", png(300, 300, [](int x, int y) {
                    const double radius = std::hypot(x - 150, y - 150);
                    return radius > 50 && radius < 140 ? solid(red) : Rgba{};
                  }));
  engine().background = {1, 1, 1};
  // The size and position are fractional, so that joints between patches fall inside pixels, where
  // a gap or an overlap would show.
  Image& ring = stage().add_image("ring.png", {290.7, 290.7}, {.position = Point{160.1, 240.3}});

  for (const double rotation : {0.0, 33.0}) {
    ring.rotation = rotation;
    ring.alpha = 1;
    shoot();
    // On white, a pixel of the ring is known by its low green; those at the rim count when they
    // are more than about half covered. The ring should have some 201,800 pixels, at 1.938 screen
    // pixels to each of the picture's.
    const int area = count(engine().screen.whole, [](Rgb pixel) { return pixel[1] < 128; });
    EXPECT_NEAR(area, std::numbers::pi * (140 * 140 - 50 * 50) * std::pow(2 * 290.7 / 300, 2), 300);
    // Red and white both have a full red channel. A darker one can only come from the transparent
    // black around the ring being mixed into its edge.
    EXPECT_EQ(count(engine().screen.whole, [](Rgb pixel) { return pixel[0] < 253; }), 0);

    ring.alpha = 0.5;
    shoot();
    // This area lies wholly inside the ring. At half alpha its green is 128; patches that overlap
    // would darken it to 64, and a gap would leave it at 255.
    EXPECT_EQ(count({110, 130, 210, 185}, [](Rgb pixel) { return std::abs(pixel[1] - 128) > 3; }), 0);
  }
}

TEST_F(DrawingTest, AFullScreenPictureHidesWhatIsBelowOnlyWhenItIsOpaque) {
  resources.write("wall.png", plain_png(8, blue));
  add_quarters({30, 30});
  Image& wall = stage().add_image("wall.png", Screen::content, {.position = Screen::centre});
  add_quarters({80, 30});
  expect({{{0, 0}, blue}, {{319.5, 479.5}, blue}, {{20, 20}, blue}, {{70, 20}, red}});

  // The same picture no longer hides what is below once it lets light through, nor, after the next
  // step, once it is moved 21 units and leaves a strip on the left uncovered.
  wall.alpha = 0.5;
  expect({{{20, 20}, {128, 0, 128}}});
  wall.place({.position = Screen::centre + Point{21, 0}, .alpha = 1});
  expect({{{20, 20}, red}, {{0, 0}, black}});
}

TEST_F(DrawingTest, TheWarmUpDrawsNothingAndWhatItLeftOutIsNamed) {
  engine().filters["shift"] = {.kernel = "vec4 filter_pixel(vec2 uv) { return picture(uv + 0.1); }"};
  shoot();
  EXPECT_EQ(count(engine().screen.whole, [](Rgb pixel) { return pixel != black; }), 0);

  resources.write("plain.png", plain_png(30, white));  // no side a power of two
  const auto add_plain = [&](Point position, Size size, Group* parent = nullptr) -> Image& {
    return (parent ? *parent : stage()).add_image("plain.png", size, {.position = position});
  };
  // These draws vary size, alpha, blend, effect, reduction and clip. Of them all, only the picture
  // in the turned clip and the one with the custom filter may be named as not warmed up; the
  // latter's kernel is cut to its first 40 characters.
  add_plain({30, 30}, {40, 40});
  add_plain({80, 30}, {40, 40}).alpha = 0.5;
  add_plain({130, 30}, {4, 4});
  add_plain({180, 30}, {40, 40}).blend = Blend::multiply;
  add_plain({230, 30}, {40, 40}).effect = Monotone{{1, 0, 0}};
  add_quarters({30, 80}, &stage().add_group({.alpha = 0.5})).scale = {0.1, 0.1};
  Group& turned = stage().add_group({.position = Point{80, 80}, .rotation = 30});
  turned.clip = Size{30, 30};
  add_plain({}, {40, 40}, &turned);
  add_plain({130, 80}, {40, 40}).effect = Filter{"shift"};
  shoot();

  EXPECT_THAT(graphics().unwarmed(),
              testing::UnorderedElementsAre("a picture of n x n, over what is below, within a turned clip",
                                            "a picture of n x n, held within a frame, filtered by vec4 "
                                            "filter_pixel(vec2 uv) { return pict, over what is below"));
}

// Level by level they are within a step of those that the driver makes, which a context that cannot limit its
// levels still uses.
TEST_F(DrawingTest, MipmapsAreMadeAsTheDriverMakesThem) {
  simulator::GlGraphics device({}, nullptr);
  device.limits();  // makes its context current
  auto ledger = std::make_shared<simulator::TextureLedger>();
  // A fixed seed gives the same pixels on each run, so a failure can be repeated.
  std::mt19937 random(7);
  // The sizes include odd sides, a flat shape and a width of one, where halving rounds down or a
  // side stays at one while the other still shrinks.
  for (const auto [width, height] : {std::pair{54, 24}, {31, 19}, {64, 9}, {1, 5}}) {
    simulator::Decoded decoded{.bitmap = {.width = width, .height = height}};
    for (int pixel = 0; pixel < width * height; ++pixel) {
      const auto alpha = static_cast<std::uint8_t>(random() % 256);
      // No colour exceeds its alpha, as premultiplied pixels require.
      for (int channel = 0; channel < 3; ++channel) decoded.bitmap.pixels.push_back(random() % (alpha + 1));
      decoded.bitmap.pixels.push_back(alpha);
    }
    simulator::GlTexture ours_made(decoded, ledger);
    simulator::GlTexture made(decoded, ledger);
    simulator::make_mipmaps(ours_made);
    made.bind({.mipmaps = true});
    // A full chain of levels is booked as a third more than the picture: 54 by 24 takes 5184 bytes
    // and 1728 for the levels, times two for the two textures.
    EXPECT_EQ(ledger->bytes, 2 * (decoded.bitmap.pixels.size() + decoded.bitmap.pixels.size() / 3));

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Attaches one level to the framebuffer and reads it back from there. The framebuffer bound
    // above must stay bound while this is used.
    const auto level_of = [](const simulator::GlTexture& texture, int level, int level_width, int level_height) {
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), level);
      std::vector<std::uint8_t> pixels(static_cast<size_t>(level_width * level_height * 4));
      glReadPixels(0, 0, level_width, level_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
      return pixels;
    };
    // Runs until both sides are one: 54 by 24 goes through 27 by 12, 13 by 6, 6 by 3 and 3 by 1 to
    // 1 by 1.
    for (int level = 1, w = width, h = height; w > 1 || h > 1; ++level) {
      w = std::max(w / 2, 1);
      h = std::max(h / 2, 1);
      const std::vector<std::uint8_t> ours = level_of(ours_made, level, w, h);
      const std::vector<std::uint8_t> drivers = level_of(made, level, w, h);
      EXPECT_TRUE(std::ranges::equal(ours, drivers, [](int a, int b) { return std::abs(a - b) <= 1; }))
          << width << "x" << height << ", level " << level;
    }
    glDeleteFramebuffers(1, &framebuffer);
  }
}

TEST_F(DrawingTest, PrefersTheFinePictureAndReadsDocumentsAfresh) {
  resources.write("icon.png", plain_png(20, red));
  resources.write("icon-hd.png", plain_png(40, green));
  engine().files.write("ad-hd.png", plain_png(40, blue));
  auto& icon = stage().add<Image>("icon.png");
  stage().add<Image>(document("ad.png")).position = {50, 0};
  // Written between the two additions, so the first image must keep the blue it had and the second
  // must read the file again.
  engine().files.write("ad-hd.png", plain_png(40, white));
  stage().add<Image>(document("ad.png")).position = {100, 0};

  // The size is that of the plain picture in units, although the pixels come from the one with
  // twice as many.
  EXPECT_EQ(icon.size(), Size(20, 20));
  expect({{{5, 5}, green}, {{50, 5}, blue}, {{100, 5}, white}});

  // At 1.5 pixels to a unit the plain red picture is chosen, so the first byte is 255 where green
  // would give 0. The last check shows that the finer device keeps its own choice.
  TestDevice coarse({.display = {480, 720}, .resources = resources.path()});
  coarse.engine().stage.add<Image>("icon.png");
  EXPECT_EQ(coarse.screenshot().pixels.at(0), 255);
  expect({{{5, 5}, green}});
}

TEST_F(DrawingTest, ReportsPicturesThatAreMissingDamagedOrAbsurdAndDrawsNothing) {
  const std::string good = plain_png(64, red);
  std::string huge = good;
  // A PNG holds its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte first.
  // A one in the second byte of each adds 65536, which turns 64 into 65600.
  huge[17] = huge[21] = 1;  // over 65536 pixels each way
  resources.write("cut.png", good.substr(0, good.size() / 2));
  resources.write("huge.png", huge);
  resources.write("page.png", "<html>");
  for (const char* name : {"absent.png", "cut.png", "huge.png", "page.png"}) {
    expect_missing(name);
    EXPECT_EQ(stage().add_image(name, {40, 40}).size(), Size(40, 40));
  }

  add_quarters({100, 100});  // is decoded beside the damaged one

  expect({{{5, 5}, black}, {{90, 90}, red}});
  // A further frame must not report them again: the four events are one for each picture.
  shoot();
  EXPECT_EQ(events().all<ResourceMissingEvent>().size(), 4);
}

TEST_F(DrawingTest, ATextureToComeIsDecodedOnAnotherThreadAndUploadedOnlyWhenDrawn) {
  const auto gate = std::make_shared<Gate>();
  const auto texture = gated_texture(gate, green);
  // Nothing is drawn here; naming the texture as coming is enough to start its decoding.
  graphics().draw_off_screen({.view = engine().screen.whole, .coming = {texture}});
  const bool begun = gate->wait_until_begun();
  const std::size_t memory = graphics().texture_memory();
  // Opened before the assertion, which returns on failure and would leave the thread waiting at
  // the gate.
  gate->let_through();
  ASSERT_TRUE(begun);
  EXPECT_NE(gate->began_on.get(), std::this_thread::get_id());
  EXPECT_EQ(graphics().texture_memory(), memory);

  const Bitmap shot = graphics().capture(covered_by_quad(texture, engine().screen.whole));
  EXPECT_THAT(std::vector(shot.pixels.begin(), shot.pixels.begin() + 3), IsAbout(green));
  // Only the draw uploads it: 8 * 8 pixels of four bytes are 256 bytes more, from a single run of
  // the producer.
  EXPECT_EQ(graphics().texture_memory(), memory + gated_side * gated_side * 4);
  EXPECT_EQ(gate->calls, 1);
}

TEST_F(DrawingTest, ATextureThatGoesWhileItIsDecodedLeavesNothingBehind) {
  const auto gate = std::make_shared<Gate>();
  {
    simulator::GlGraphics device({}, nullptr);
    auto texture = gated_texture(gate, red);
    device.draw_off_screen({.view = engine().screen.whole, .coming = {texture}});
    const bool begun = gate->wait_until_begun();
    // The test's own reference goes while the producer is still held, so the decoding has to
    // manage without it.
    texture.reset();
    gate->let_through();
    ASSERT_TRUE(begun);
  }  // waits for its threads
  // The producer held a share of the gate; a count of one shows that it was released along with
  // the device.
  EXPECT_EQ(gate.use_count(), 1);
}

// Two threads, of which one may work for later.
TEST(Decoders, TakeWhatIsNeededNowFirstAndOnlySoManyJobsForLaterAtOnce) {
  using Need = simulator::Decoders::Need;
  std::array<std::shared_ptr<Gate>, 4> gates;
  for (auto& gate : gates) gate = std::make_shared<Gate>();
  simulator::Decoders decoders(2, 1);
  // Made after the gates are filled, since it copies them, and after the decoders, so that it is
  // destroyed before them and no thread is still held when they go.
  const OpenAtTheEnd opener{{gates.begin(), gates.end()}};
  const auto start = [&](int job, Rgb color, Need need) {
    return decoders.start(gated_pixels(gates[job], color), need);
  };

  const auto first_later = start(0, red, Need::later);
  ASSERT_TRUE(gates[0]->wait_until_begun());
  // One thread is free, yet this job has to wait, as the first already takes the one place for
  // later work. The job needed now is started after it and begins before it.
  const auto second_later = start(1, green, Need::later);
  const auto first_now = start(2, blue, Need::now);
  ASSERT_TRUE(gates[2]->wait_until_begun());
  EXPECT_FALSE(gates[1]->has_begun());

  // Both threads are busy, so this job queues behind the second for later; when the first ends,
  // its thread must still go to the one needed now.
  const auto second_now = start(3, white, Need::now);
  gates[0]->let_through();
  ASSERT_TRUE(gates[3]->wait_until_begun());
  EXPECT_FALSE(gates[1]->has_begun());

  gates[2]->let_through();
  ASSERT_TRUE(gates[1]->wait_until_begun());
  for (const auto& gate : gates) gate->let_through();
  for (const auto& [decoding, color] :
       {std::pair{first_later, red}, {second_later, green}, {first_now, blue}, {second_now, white}}) {
    const Bitmap bitmap = decoding->take().bitmap;
    EXPECT_THAT(std::vector(bitmap.pixels.begin(), bitmap.pixels.begin() + 3), IsAbout(color));
  }
}

TEST(Decoders, AJobForLaterThatIsHurriedTakesAFreeThread) {
  using Need = simulator::Decoders::Need;
  const auto busy = std::make_shared<Gate>();
  const auto hurried = std::make_shared<Gate>();
  simulator::Decoders decoders(2, 1);
  const OpenAtTheEnd opener{{busy, hurried}};

  const auto keeps_a_thread = decoders.start(gated_pixels(busy, red), Need::later);
  ASSERT_TRUE(busy->wait_until_begun());
  // The busy job fills the one place for later work, so without the hurry this one would not begin
  // until that gate opens, which happens only at the end of the test.
  const auto decoding = decoders.start(gated_pixels(hurried, green), Need::later);
  decoders.hurry(decoding);
  ASSERT_TRUE(hurried->wait_until_begun());
  hurried->let_through();
  EXPECT_EQ(decoding->take().bitmap.pixels.at(1), 255);
  EXPECT_EQ(hurried->calls, 1);
}

TEST_F(DrawingTest, PicturesDecodedAheadDrawAsBeforeAndADamagedOneIsReportedOnceWhenShown) {
  const std::string good = plain_png(64, red);
  resources.write("cut.png", good.substr(0, good.size() / 2));
  expect_missing("cut.png");
  Image& cut = stage().add_image("cut.png", {40, 40}, {.position = Point{20, 20}});
  Image& quarters = add_quarters({80, 30});
  cut.visible = quarters.visible = false;
  expect({{{70, 20}, black}});
  // A hidden picture may be decoded, but its damage is not reported until it is to be shown.
  EXPECT_TRUE(events().all<ResourceMissingEvent>().empty());

  cut.visible = quarters.visible = true;
  expect({{{20, 20}, black}, {{70, 20}, red}, {{90, 20}, green}, {{70, 40}, blue}, {{90, 40}, white}});
  shoot();
  EXPECT_EQ(events().all<ResourceMissingEvent>().size(), 1);
}

TEST_F(DrawingTest, ASnapshotOutlastsItsSubjectAndFreesItsTexture) {
  Group& subject = stage().add_group();
  add_quarters({30, 30}, &subject);
  auto& snapshot = stage().add<Snapshot>(subject);
  subject.destroy();
  snapshot.alpha = 0.5;
  expect({{{20, 20}, {128, 0, 0}}, {{20, 40}, {0, 0, 128}}});

  EXPECT_GT(graphics().texture_memory(), 0);
  // After this, neither the snapshot nor the cached picture may keep texture memory.
  stage().after(0ms, [&] {  // as at the end of a fade, where the node is not freed at once
    snapshot.destroy();
    engine().pictures.release_unused();
  });
  advance();
  EXPECT_EQ(graphics().texture_memory(), 0);
}

TEST_F(DrawingTest, TextsWrapAlignAndTakeTheirColour) {
  auto& word = stage().add<Text>("Hi", TextStyle{.size = 20, .width = 200, .align = TextAlign::right});
  word.place({.position = Point{0, 0}, .anchor = anchors::top_left});
  word.color = colors::red;
  // A byte that is not valid UTF-8 and a font that does not exist must not prevent the text from
  // being set; the font is replaced by the bold system one.
  auto& wrapped = stage().add<Text>("one two three \xff", TextStyle{.font = "NoSuch-Font", .size = 20, .width = 60});
  wrapped.position = {100, 200};
  shoot();

  const auto is_inked = [](Rgb pixel) { return pixel != black; };
  EXPECT_EQ(count({0, 0, 170, 40}, is_inked), 0);
  EXPECT_GT(count({170, 0, 200, 40}, [](Rgb pixel) { return pixel == red; }), 100);
  EXPECT_GE(wrapped.size().height, 2.9 * word.size().height);
  // Ink in the wide area must equal ink within the bounds, give or take a unit, so nothing is
  // drawn outside what the text reports as its extent.
  EXPECT_EQ(count({0, 100, 320, 300}, is_inked), count(wrapped.content_bounds().grown(1), is_inked));
  EXPECT_EQ(engine().typesetter.measure("Bee", {.font = "NoSuch-Font"}),
            engine().typesetter.measure("Bee", {.font = fonts::system_bold}));
}

TEST_F(DrawingTest, BitmapTextSetsItsGlyphsSideBySide) {
  resources.write("quarters.json", R"({"size": 32, "line_height": 32, "glyphs": {
      "é": {"x": 0, "y": 0, "width": 32, "height": 32, "advance": 32}, " ": {"advance": 16},
      "w": {"x": 32, "y": 32, "width": 32, "height": 32, "advance": 32}}})");
  // At half the font's size the advances are 16 for the first glyph, 8 for the space and 16 for
  // the last; the question mark has no glyph and takes no room. That makes 40 units, from 10 to
  // 50.
  auto& text = stage().add<BitmapText>("é ?w", "quarters.png", 16);
  text.place({.position = Point{10, 30}, .anchor = anchors::bottom_left});
  text.color = {1, 0, 1};

  EXPECT_EQ(text.content_bounds(), (Rect{10, 14, 50, 30}));
  expect({{{18, 22}, red}, {{30, 22}, black}, {{42, 22}, {255, 0, 255}}});
}

TEST_F(DrawingTest, AnAlertLiesAboveTheGameAndTakesAClick) {
  stage().add<Rectangle>(engine().screen.whole, colors::red);
  AlertAnswer answer;
  engine().show_alert(stage(), {.title = "Rate us?", .buttons = {"No", "Yes"}},
                      [&](AlertAnswer given) { answer = given; });
  expect({{{160, 200}, white}});
  // The alert dims the red around its panel. It is no node of the stage, which still holds only
  // the rectangle.
  EXPECT_LT(at(5, 5)[0], 160);
  EXPECT_EQ(nodes().size(), 1);

  overlay().touch(TouchPhase::began, {220, 258});
  overlay().touch(TouchPhase::ended, {220, 258});
  // Buttons are counted from one, so the second answers 2.
  EXPECT_EQ(answer, 2);
  expect({{{160, 200}, red}});
}

}  // namespace
}  // namespace quillbee::tests
