/*
 * Lists the combinations of shader, blending and sampling that the game is expected to draw with,
 * and puts a combination into words. Small helpers build one pipeline each from the defaults, and
 * the list is strung together from them. Pipelines compare by all their fields, so an entry that
 * differs from a real draw in a single flag stands for another pipeline.
 */
#include "simulator/gl/pipelines.h"

#include <fmt/format.h>

#include <array>
#include <bit>

namespace quillbee::simulator {
namespace {

// Neither side is a power of two here, which is the kind that most sizes fall into.
constexpr PictureKind any_sides{};
constexpr std::array<PictureKind, 4> every_kind{{any_sides, {true, false}, {false, true}, {true, true}}};

Pipeline fill(Mixing mixing) { return {.mixing = mixing}; }

// With mipmaps or an effect the picture is also framed, which makes the shader clamp its texture
// coordinates to the frame.
Pipeline picture(PictureKind kind, Mixing mixing, Sampling sampling = {},
                 Recipe::Effect effect = Recipe::Effect::none) {
  return {.recipe = {.textured = true, .framed = sampling.mipmaps || effect != Recipe::Effect::none, .effect = effect},
          .mixing = mixing,
          .sampling = sampling,
          .picture = kind};
}

// The limits and the masks have to stay in step: one kind in `masks` for each limit that is a
// mask.
Pipeline masked(PictureKind mask) {
  Pipeline pipeline = picture(any_sides, Mixing::over);
  pipeline.recipe.limits = {Recipe::Limit::mask};
  pipeline.masks = {mask};
  return pipeline;
}

std::string sides(PictureKind kind) {
  const auto side = [](bool power_of_two) { return power_of_two ? "2^n" : "n"; };
  return fmt::format("{} x {}", side(kind.power_of_two_width), side(kind.power_of_two_height));
}

}  // namespace

PictureKind PictureKind::of(Size pixels) {
  // The fraction of a side is dropped before the test: 256 and 256.5 both pass, 300 and 0 do not.
  const auto is_power_of_two = [](double side) { return std::has_single_bit(static_cast<unsigned>(side)); };
  return {is_power_of_two(pixels.width), is_power_of_two(pixels.height)};
}

// 8 is a power of two and 6 is not, so `of` turns the sample's size back into the same kind:
// {true, false} gives 8 x 6.
Size PictureKind::sample_size() const { return {power_of_two_width ? 8 : 6, power_of_two_height ? 8 : 6}; }

// Makes 19 pipelines. All four kinds of sides are listed only for pictures blended over what is
// below.
std::vector<Pipeline> game_pipelines() {
  constexpr Sampling shrunk{.mipmaps = true};
  // Shapes, and the opaque parts of most pictures, in place of what lies below.
  std::vector<Pipeline> all{fill(Mixing::replace), fill(Mixing::over), picture(any_sides, Mixing::replace)};
  // Pictures and texts, whose sides can be any, as they are and shrunk.
  for (const PictureKind kind : every_kind) {
    all.push_back(picture(kind, Mixing::over));
    all.push_back(picture(kind, Mixing::over, shrunk));
  }
  // Shadows.
  all.push_back(picture(any_sides, Mixing::multiply));
  all.push_back(picture(any_sides, Mixing::multiply, shrunk));
  // Tiled floors.
  all.push_back(picture(any_sides, Mixing::replace, {.repeat = true}));
  // Masks: a mouth that grows, a screen, a thumb.
  all.push_back(masked(any_sides));
  all.push_back(masked({false, true}));
  // A face that turns red, and the effects of a house ad.
  all.push_back(picture(any_sides, Mixing::over, {}, Recipe::Effect::monotone));
  all.push_back(picture(any_sides, Mixing::over, shrunk, Recipe::Effect::monotone));
  all.push_back(picture(any_sides, Mixing::over, shrunk, Recipe::Effect::blur));
  return all;
}

// The words are picked by the enumerators' numeric values, so both arrays have to follow the order
// of their enums; `at` throws for a value past the end. A picture through a mask, both of kind n x
// n, reads "a picture of n x n, over what is below, through a mask of n x n".
std::string describe(const Pipeline& pipeline) {
  const Recipe& recipe = pipeline.recipe;
  constexpr std::array mixings{"in place of what is below", "over what is below", "multiplying what is below"};
  constexpr std::array effects{"", ", in one colour", ", blurred", ", filtered"};
  std::string words = recipe.textured ? "a picture of " + sides(pipeline.picture) : std::string("a fill");
  if (pipeline.sampling.repeat) words += ", repeated";
  if (pipeline.sampling.mipmaps) words += ", with mipmaps";
  if (recipe.framed) words += ", held within a frame";
  words += effects.at(static_cast<size_t>(recipe.effect));
  if (recipe.effect == Recipe::Effect::filter) words += " by " + recipe.kernel.substr(0, 40);
  words += fmt::format(", {}", mixings.at(static_cast<size_t>(pipeline.mixing)));
  auto mask = pipeline.masks.begin();
  // Clips have no entry in `masks`, so the iterator moves on only at a mask.
  for (const Recipe::Limit limit : recipe.limits) {
    words += limit == Recipe::Limit::mask ? ", through a mask of " + sides(*mask++) : ", within a turned clip";
  }
  return words;
}

}  // namespace quillbee::simulator
