/*
 * Turns a draw list into GL calls on a canvas, and copies a finished canvas into the window.
 * Renderer::draw readies textures, batches, confinements and mipmaps before any drawing, because
 * those steps change GL state; a Pass then issues one glDrawArrays for each batch. For each of
 * them the material and its confinement become a Recipe, which picks the shader from Programs. The
 * vertex buffer and attribute layout that the constructor sets up serve all these draws, so
 * whoever draws refills that buffer first.
 */
#include "simulator/gl/renderer.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "simulator/gl/mipmaps.h"
#include "simulator/gl/warm_up.h"

namespace quillbee::simulator {
namespace {

using Vec4 = std::array<float, 4>;

// The cast is needed because braces refuse to narrow a double to a float. The result is a
// temporary, so a pointer from data() holds just until the end of the full expression, which is
// long enough for a glUniform call.
template <typename... Numbers>
std::array<float, sizeof...(Numbers)> floats(Numbers... values) {
  return {static_cast<float>(values)...};
}

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int nearest(double value) { return static_cast<int>(std::lround(value)); }

// Texture coordinates that no picture reaches, not even a repeated one.
constexpr Rect unbounded{-1e6, -1e6, 1e6, 1e6};

// A stencil with all those around it.
struct Confinement {
  // In content coordinates; set_scissor turns it into pixels.
  Rect scissor;
  // Outermost first, since each stencil copies its outer's list and appends to it.
  std::vector<Limit> limits;
};

// One for no stencil, and then one for each of the list's.
std::vector<Confinement> confine(const DrawList& list, GlTextures& textures) {
  // Entry 0 stands for no stencil, so the stencil with index i is at i + 1, and an index of -1
  // finds entry 0.
  std::vector<Confinement> all{{.scissor = list.view}};
  for (const Stencil& stencil : list.stencils) {
    // A copy, as other stencils may share the same outer one. The outer stencil has to come
    // earlier in the list, or its entry would not exist yet.
    Confinement own = all[stencil.outer + 1];
    const Transform to_content = stencil.to_unit.inverse().value_or(Transform{});
    // A stencil covers the unit square of its own coordinates. One that is 100 by 50 at (10, 20)
    // gives the box from (10, 20) to (110, 70), which is then cut down to what the outer ones
    // leave.
    own.scissor = own.scissor.intersected(to_content.apply(Rect{0, 0, 1, 1}));
    // True without rotation or skew, when the scissor box alone cuts exactly. A quarter turn does
    // not count as upright, as its axes lie wholly in the two terms added here.
    const bool upright = std::abs(to_content.x_axis.y) + std::abs(to_content.y_axis.x) < 1e-6;
    GlTexture* mask = stencil.texture ? textures.find(*stencil.texture) : nullptr;
    if (mask || !upright) own.limits.push_back({stencil.to_unit, mask});
    all.push_back(std::move(own));
  }
  return all;
}

// Completes the recipe, and answers the shader's `parameters`.
Vec4 add_effect(const Material& material, Recipe& recipe) {
  // This may be null. std::get_if answers null for a null variant, so a material without an effect
  // falls through to the zeros at the end.
  const auto* effect = material.effect;
  if (const auto* monotone = std::get_if<Monotone>(effect)) {
    recipe.effect = Recipe::Effect::monotone;
    return floats(monotone->color.red, monotone->color.green, monotone->color.blue, monotone->color.alpha);
  }
  if (const auto* blur = std::get_if<BoundBlur>(effect)) {
    recipe.effect = Recipe::Effect::blur;
    return floats(blur->kernel.x, blur->kernel.y, material.mipmap_bias, 0);
  }
  if (const auto* filter = std::get_if<BoundFilter>(effect)) {
    recipe.effect = Recipe::Effect::filter;
    // The kernel is part of the recipe's ordering, so two filters with different kernels get
    // separate shaders.
    recipe.kernel = filter->definition->kernel;
    return filter->parameters;
  }
  return {};
}

// The factors expect colours already multiplied by their alpha. Multiply gives source * target +
// target * (1 - alpha): an opaque 0.5 over 0.8 leaves 0.4, and a fully transparent source leaves
// 0.8 as it was.
void set_mixing(Mixing mixing) {
  if (mixing == Mixing::replace) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  glBlendFunc(mixing == Mixing::multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// glClear heeds the scissor box but not the viewport, so the caller must set or disable the
// scissor first. The colour's own alpha is ignored.
void clear_to(const Color& color) {
  const auto [red, green, blue] = floats(color.red, color.green, color.blue);
  glClearColor(red, green, blue, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// The GL calls for one picture.
class Pass {
 public:
  // The pass keeps references, so the list, the canvas and the programs must outlive it.
  Pass(const DrawList& list, const Canvas& canvas, Programs& programs)
      : list_(list), canvas_(canvas), programs_(programs) {
    // The top row first, as a bitmap has it.
    const Point scale{2 / list.view.width(), 2 / list.view.height()};
    const Point centre = list.view.centre();
    // For a view of 400 by 200 from the origin, the scale is (0.005, 0.01) and the offset (-1,
    // -1), so x = 0 lands at -1 and x = 400 at 1. The y axis is not flipped, which puts the
    // smallest y in the framebuffer's first row.
    to_clip_ = Transform::of({-centre.x * scale.x, -centre.y * scale.y}, 0, scale);
  }

  void begin(bool with_background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_.framebuffer);
    glViewport(0, 0, nearest(canvas_.size.width), nearest(canvas_.size.height));
    glEnable(GL_SCISSOR_TEST);
    // The box of an earlier draw would otherwise still hold and cut the clear short.
    set_scissor(list_.view);
    if (with_background) clear_to(list_.background);
  }

  // Answers what the driver has met.
  Pipeline draw(const Material& material, const Confinement& confinement, int first_vertex, int vertex_count) const {
    Pipeline pipeline{.mixing = material.mixing};
    Recipe& recipe = pipeline.recipe;
    const Vec4 parameters = add_effect(material, recipe);
    if (const GlTexture* texture = material.texture) {
      // Mipmaps and effects always have a frame, one that holds nothing back if need be, so that they share shaders.
      recipe.textured = true;
      recipe.framed = material.sampling.mipmaps || material.effect;
      pipeline.sampling = material.sampling;
      pipeline.picture = PictureKind::of(texture->pixels);
    }
    for (const Limit& limit : confinement.limits) {
      // The order must match the confinement's, because set_limits pairs limit i with to_unit[i]
      // and texture unit i + 1.
      recipe.limits.push_back(limit.mask ? Recipe::Limit::mask : Recipe::Limit::clip);
      if (limit.mask) pipeline.masks.push_back(PictureKind::of(limit.mask->pixels));
    }

    const Program& program = programs_.find(recipe);
    glUseProgram(program.name);
    glUniform4fv(program.view, 1,
                 floats(to_clip_.x_axis.x, to_clip_.y_axis.y, to_clip_.origin.x, to_clip_.origin.y).data());
    // GL ignores a uniform whose location is -1, so a shader without parameters or time needs no
    // special case.
    glUniform4fv(program.parameters, 1, parameters.data());
    glUniform1f(program.time, static_cast<float>(list_.seconds));
    if (recipe.framed) {
      const Rect frame = material.frame.value_or(unbounded);
      glUniform4fv(program.frame, 1, floats(frame.left, frame.top, frame.right, frame.bottom).data());
    }
    set_limits(program, confinement.limits);
    // This follows set_limits, which leaves texture unit 0 active for the picture.
    if (material.texture) material.texture->bind(material.sampling);
    set_scissor(confinement.scissor);
    set_mixing(material.mixing);
    glDrawArrays(GL_TRIANGLES, first_vertex, vertex_count);
    return pipeline;
  }

 private:
  void set_scissor(const Rect& content) const {
    // Nested stencils that do not overlap can leave a negative size, which glScissor rejects,
    // keeping the old box. An empty box lets nothing through.
    if (content.width() <= 0 || content.height() <= 0) return glScissor(0, 0, 0, 0);
    const Rect area = Rect::at({}, canvas_.size);
    // Goes from content through clip coordinates to pixels. With a view 400 wide on a canvas of
    // 800 pixels, x = 100 becomes -0.5 and then 400 - 0.5 * 400 = 200.
    const Transform to_pixels = Transform::of(area.centre(), 0, {area.width() / 2, area.height() / 2}) * to_clip_;
    const Rect box = to_pixels.apply(content);
    // The edges are rounded, not the size, so that neighbouring boxes meet without a gap. Edges at
    // 10.4 and 20.6 give 10 and a width of 11, though the exact width is 10.2.
    glScissor(nearest(box.left), nearest(box.top), nearest(box.right) - nearest(box.left),
              nearest(box.bottom) - nearest(box.top));
  }

  static void set_limits(const Program& program, const std::vector<Limit>& limits) {
    for (size_t i = 0; i < limits.size(); ++i) {
      const auto& [across, down, origin] = limits[i].to_unit;
      // Each row holds the factors of x and y and then the offset, so its dot product with (x, y,
      // 1) gives one unit coordinate.
      glUniform3fv(program.to_unit[i], 2, floats(across.x, down.x, origin.x, across.y, down.y, origin.y).data());
      glActiveTexture(GL_TEXTURE1 + i);
      if (limits[i].mask) limits[i].mask->bind();
    }
    glActiveTexture(GL_TEXTURE0);
  }

  const DrawList& list_;
  const Canvas& canvas_;
  Programs& programs_;
  Transform to_clip_;
};

// GL remembers the buffer bound at this call as the attribute's source, so the vertex buffer must
// be bound beforehand.
void describe_attribute(Program::Attribute attribute, int size, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer
  glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, sizeof(GlVertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

Canvas Canvas::make(Size size) {
  Canvas canvas{.size = size};
  glGenTextures(1, &canvas.texture);
  glBindTexture(GL_TEXTURE_2D, canvas.texture);
  // It is copied pixel for pixel.
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
  // OpenGL ES 2 cannot sample a texture whose sides are not powers of two unless it clamps.
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  // Without pixels this just reserves storage, whose contents are undefined until something is
  // drawn. Sides are rounded as in Pass::begin, so the viewport fits.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, nearest(size.width), nearest(size.height), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  glGenFramebuffers(1, &canvas.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvas.texture, 0);
  return canvas;
}

// Resets the names to 0, which GL ignores when deleting, so a second call does nothing.
void Canvas::remove() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &texture);
  *this = {};
}

// The buffer's name is not kept: it stays bound and goes with the context. glBufferData later
// replaces its storage but not the name, so the attribute pointers remain valid.
Renderer::Renderer() {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  describe_attribute(Program::position, 2, offsetof(GlVertex, x));
  describe_attribute(Program::texel, 2, offsetof(GlVertex, u));
  describe_attribute(Program::color, 4, offsetof(GlVertex, color));
  glDisable(GL_DITHER);
}

void Renderer::present(const Canvas& canvas, const Rect& area) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  clear_to(colors::black);
  glViewport(nearest(area.left), nearest(area.top), nearest(area.width()), nearest(area.height()));
  // From the unit square, whose top row is the canvas's first, to the window's clip coordinates.
  const Program& program = programs_.find({.textured = true});
  glUseProgram(program.name);
  // Maps (0, 0) to (-1, 1), the upper left, and (1, 1) to (1, -1). Here y is flipped, unlike in a
  // Pass, because the window's first row is its lowest.
  glUniform4fv(program.view, 1, floats(2, -2, -1, 1).data());
  // The position doubles as the texture coordinate, and white leaves the picture's colours
  // unchanged.
  const auto corner = [](float x, float y) { return GlVertex{x, y, x, y, {1, 1, 1, 1}}; };
  const std::array square{corner(0, 0), corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 1), corner(1, 0)};
  glBufferData(GL_ARRAY_BUFFER, sizeof(square), square.data(), GL_STREAM_DRAW);
  glBindTexture(GL_TEXTURE_2D, canvas.texture);
  set_mixing(Mixing::replace);
  glDrawArrays(GL_TRIANGLES, 0, square.size());
}

void Renderer::draw(const DrawList& list, const Canvas& canvas) {
  // All uploads come first: making the pixels of a snapshot draws another list.
  textures_.delete_ended();
  std::optional<WarmUp> warm_up;  // its samples last until they have been drawn
  std::vector<WarmUpDraw> warm_up_draws;
  // The exchange makes this happen on the first call alone. The draws point into the WarmUp, which
  // is why it is declared outside the condition.
  if (std::exchange(is_cold_, false)) warm_up_draws = warm_up.emplace().draws(textures_);
  textures_.prepare(list);
  // The second argument is the number of pixels to a content unit: 800 pixels for a view 400 wide
  // make 2.
  const Batches batches = make_batches(list, canvas.size.width / list.view.width(), textures_);
  const std::vector<Confinement> confinements = confine(list, textures_);

  // Before the pass, whose state they change.
  const auto prepare_mipmaps = [this](const Material& material) {
    GlTexture* texture = material.texture;
    if (material.sampling.mipmaps && texture && !texture->has_mipmaps() && textures_.can_limit_levels()) {
      make_mipmaps(*texture);
    }
  };
  for (const WarmUpDraw& draw : warm_up_draws) prepare_mipmaps(draw.material);
  for (const Batch& batch : batches.batches) prepare_mipmaps(batch.material);

  const Pass pass(list, canvas, programs_);
  pass.begin(!batches.hides_background);
  if (!warm_up_draws.empty()) {
    // Three equal corners enclose no area, so these draws put the driver to work without changing
    // a pixel.
    const std::array<GlVertex, 3> nowhere{};
    glBufferData(GL_ARRAY_BUFFER, sizeof(nowhere), nowhere.data(), GL_STREAM_DRAW);
    for (const auto& [material, limits] : warm_up_draws) {
      warmed_.insert(pass.draw(material, {.scissor = list.view, .limits = limits}, 0, nowhere.size()));
    }
  }
  // Replaces the warm-up's vertices in the same buffer. Each batch's first_vertex counts from the
  // start of this upload.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batches.vertices.size() * sizeof(GlVertex)),
               batches.vertices.data(), GL_STREAM_DRAW);
  for (const Batch& batch : batches.batches) {
    const Pipeline pipeline =
        pass.draw(batch.material, confinements[batch.material.stencil + 1], batch.first_vertex, batch.vertex_count);
    // What the warm-up has drawn is already in warmed_, so a pipeline recorded here is one that it
    // missed.
    if (!warmed_.contains(pipeline)) unwarmed_.insert(pipeline);
  }
}

}  // namespace quillbee::simulator
