#include "simulator/gl/renderer.h"

#include <cmath>
#include <cstddef>

namespace quillbee::simulator {
namespace {

using Vec4 = std::array<float, 4>;

template <typename... Numbers>
std::array<float, sizeof...(Numbers)> floats(Numbers... values) {
  return {static_cast<float>(values)...};
}

int nearest(double value) { return static_cast<int>(std::lround(value)); }

// A stencil that the shader applies, because a scissor cannot.
struct Limit {
  Transform to_unit;
  GlTexture* mask = nullptr;
};

// A stencil with all those around it.
struct Confinement {
  Rect scissor;
  std::vector<Limit> limits;
};

// One for no stencil, and then one for each of the list's.
std::vector<Confinement> confine(const DrawList& list, GlTextures& textures) {
  std::vector<Confinement> all{{.scissor = list.view}};
  for (const Stencil& stencil : list.stencils) {
    Confinement own = all[stencil.outer + 1];
    const Transform to_content = stencil.to_unit.inverse().value_or(Transform{});
    own.scissor = own.scissor.intersected(to_content.apply(Rect{0, 0, 1, 1}));
    const bool upright = std::abs(to_content.x_axis.y) + std::abs(to_content.y_axis.x) < 1e-6;
    GlTexture* mask = stencil.texture ? textures.find(*stencil.texture) : nullptr;
    if (mask || !upright) own.limits.push_back({stencil.to_unit, mask});
    all.push_back(std::move(own));
  }
  return all;
}

// Completes the recipe, and answers the shader's `parameters`.
Vec4 add_effect(const Material& material, Recipe& recipe) {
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
    recipe.kernel = filter->definition->kernel;
    return filter->parameters;
  }
  return {};
}

void set_mixing(Mixing mixing) {
  if (mixing == Mixing::replace) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  glBlendFunc(mixing == Mixing::multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void clear_to(const Color& color) {
  const auto [red, green, blue] = floats(color.red, color.green, color.blue);
  glClearColor(red, green, blue, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// The GL calls for one picture.
class Pass {
 public:
  Pass(const DrawList& list, const Target& target, Programs& programs)
      : list_(list), target_(target), programs_(programs) {
    const Point scale{2 / list.view.width(), (target.top_row_first ? 2 : -2) / list.view.height()};
    const Point centre = list.view.centre();
    to_clip_ = Transform::of({-centre.x * scale.x, -centre.y * scale.y}, 0, scale);
  }

  void begin(bool with_background) const {
    const Rect& area = target_.area;
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    glViewport(nearest(area.left), nearest(area.top), nearest(area.width()), nearest(area.height()));
    glDisable(GL_SCISSOR_TEST);
    if (target_.framebuffer == 0) clear_to(colors::black);
    glEnable(GL_SCISSOR_TEST);
    set_scissor(list_.view);
    if (with_background) clear_to(list_.background);
  }

  void draw(const Batch& batch, const Confinement& confinement) const {
    const Material& material = batch.material;
    Recipe recipe{
        .textured = material.texture != nullptr, .framed = material.frame.has_value(), .tinted = material.tinted};
    const Vec4 parameters = add_effect(material, recipe);
    for (const Limit& limit : confinement.limits) {
      recipe.limits.push_back(limit.mask ? Recipe::Limit::mask : Recipe::Limit::clip);
    }

    const Program& program = programs_.find(recipe);
    glUseProgram(program.name);
    glUniform4fv(program.view, 1,
                 floats(to_clip_.x_axis.x, to_clip_.y_axis.y, to_clip_.origin.x, to_clip_.origin.y).data());
    glUniform4fv(program.parameters, 1, parameters.data());
    glUniform1f(program.time, static_cast<float>(list_.seconds));
    if (const auto& frame = material.frame) {
      glUniform4fv(program.frame, 1, floats(frame->left, frame->top, frame->right, frame->bottom).data());
    }
    set_limits(program, confinement.limits);
    if (material.texture) material.texture->bind(material.sampling);
    set_scissor(confinement.scissor);
    set_mixing(material.mixing);
    glDrawArrays(GL_TRIANGLES, batch.first_vertex, batch.vertex_count);
  }

 private:
  void set_scissor(const Rect& content) const {
    if (content.width() <= 0 || content.height() <= 0) return glScissor(0, 0, 0, 0);
    const Rect& area = target_.area;
    const Transform to_pixels = Transform::of(area.centre(), 0, {area.width() / 2, area.height() / 2}) * to_clip_;
    const Rect box = to_pixels.apply(content);
    glScissor(nearest(box.left), nearest(box.top), nearest(box.right) - nearest(box.left),
              nearest(box.bottom) - nearest(box.top));
  }

  static void set_limits(const Program& program, const std::vector<Limit>& limits) {
    for (size_t i = 0; i < limits.size(); ++i) {
      const auto& [across, down, origin] = limits[i].to_unit;
      glUniform3fv(program.to_unit[i], 2, floats(across.x, down.x, origin.x, across.y, down.y, origin.y).data());
      glActiveTexture(GL_TEXTURE1 + i);
      if (limits[i].mask) limits[i].mask->bind();
    }
    glActiveTexture(GL_TEXTURE0);
  }

  const DrawList& list_;
  const Target& target_;
  Programs& programs_;
  Transform to_clip_;
};

void describe_attribute(Program::Attribute attribute, int size, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer
  glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, sizeof(GlVertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

Renderer::Renderer() {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  describe_attribute(Program::position, 2, offsetof(GlVertex, x));
  describe_attribute(Program::texel, 2, offsetof(GlVertex, u));
  describe_attribute(Program::color, 4, offsetof(GlVertex, color));
  glDisable(GL_DITHER);
}

void Renderer::draw(const DrawList& list, const Target& target) {
  // All uploads come first: making the pixels of a snapshot draws another list.
  textures_.delete_ended();
  textures_.prepare(list);
  const Batches batches = list.draws.empty() ? warm_up_.next_step(textures_)
                                             : make_batches(list, target.area.width() / list.view.width(), textures_);
  const std::vector<Confinement> confinements = confine(list, textures_);

  const Pass pass(list, target, programs_);
  pass.begin(!batches.hides_background);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batches.vertices.size() * sizeof(GlVertex)),
               batches.vertices.data(), GL_STREAM_DRAW);
  for (const Batch& batch : batches.batches) pass.draw(batch, confinements[batch.material.stencil + 1]);
}

}  // namespace quillbee::simulator
