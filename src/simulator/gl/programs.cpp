/*
 * Writes, compiles and keeps the shader programs, one for each recipe. The fragment shader's text
 * is put together from the recipe, linked with a vertex shader that all programs share, and its
 * uniforms are looked up once. Kernels read the texture through `picture`, so framing and mipmap
 * bias are settled in one place. A context has to be current when a recipe is new, and building
 * leaves that program in use.
 */
#include "simulator/gl/programs.h"

#include <fmt/format.h>

#include <array>
#include <iostream>

namespace quillbee::simulator {
namespace {

// The view's first two numbers scale a position and the last two shift it. The position is also
// passed on unscaled, because the limits are tested in those coordinates.
constexpr const char* vertex_source = R"(
attribute vec2 a_position;
attribute vec2 a_texel;
attribute vec4 a_color;
uniform vec4 u_view;
varying vec2 v_position;
varying vec2 v_texel;
varying vec4 v_color;
void main() {
  v_position = a_position;
  v_texel = a_texel;
  v_color = a_color;
  gl_Position = vec4(a_position * u_view.xy + u_view.zw, 0.0, 1.0);
})";

// `to_unit` applies the two rows of an affine map, the third number of each being the shift.
// `inside` is 1 within the unit square, edges included, and 0 outside, so multiplying by it cuts a
// pixel off. A recipe's own kernel can use everything declared here.
constexpr const char* fragment_head = R"(
precision highp float;
varying vec2 v_position;
varying vec2 v_texel;
varying vec4 v_color;
uniform sampler2D u_picture;
uniform vec4 u_frame;
uniform float time;
uniform vec4 parameters;
vec2 to_unit(vec3 across, vec3 down) { return vec2(dot(across, vec3(v_position, 1.0)), dot(down, vec3(v_position, 1.0))); }
float inside(vec2 unit) { return step(max(abs(unit.x - 0.5), abs(unit.y - 0.5)), 0.5); }
)";

// The parameters are the colour, and its alpha the strength.
constexpr const char* monotone_kernel = R"(
vec4 filter_pixel(vec2 uv) {
  vec4 pixel = picture(uv);
  float brightness = dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
  return vec4(mix(pixel.rgb, brightness * parameters.rgb, parameters.a), pixel.a);
})";

// The first two parameters are the kernel's size, which spans four standard deviations; the third is the mipmap bias.
constexpr const char* blur_kernel = R"(
vec4 filter_pixel(vec2 uv) {
  vec4 sum = vec4(0.0);
  float total = 0.0;
  for (int row = -3; row <= 3; ++row) {
    for (int column = -3; column <= 3; ++column) {
      vec2 offset = vec2(column, row) / 6.0;
      float weight = exp(-8.0 * dot(offset, offset));
      sum += weight * picture(uv + offset * parameters.xy);
      total += weight;
    }
  }
  return sum / total;
})";

// Whatever is returned has to define `filter_pixel(vec2)`, which the shader's main function calls;
// without an effect it passes the picture through.
std::string kernel_of(const Recipe& recipe) {
  switch (recipe.effect) {
    case Recipe::Effect::monotone: return monotone_kernel;
    case Recipe::Effect::blur: return blur_kernel;
    case Recipe::Effect::filter: return recipe.kernel;
    case Recipe::Effect::none: break;
  }
  return "vec4 filter_pixel(vec2 uv) { return picture(uv); }";
}

// The order of the parts matters, since GLSL needs a function declared before its use: head,
// uniforms, `picture`, kernel, main. Each limit becomes a factor of the final colour, so a pixel
// has to pass them all. A fill samples plain white and so ends up as the vertex colour times its
// limits.
std::string fragment_source(const Recipe& recipe) {
  const char* texel = recipe.framed ? "clamp(uv, u_frame.xy, u_frame.zw)" : "uv";
  const char* bias = recipe.effect == Recipe::Effect::blur ? ", parameters.z" : "";
  const std::string sample = recipe.textured ? fmt::format("texture2D(u_picture, {}{})", texel, bias) : "vec4(1.0)";
  std::string uniforms;
  std::string factors = " * v_color";
  for (size_t i = 0; i < recipe.limits.size(); ++i) {
    const std::string unit = fmt::format("to_unit(u_to_unit{0}[0], u_to_unit{0}[1])", i);
    uniforms += fmt::format("uniform vec3 u_to_unit{0}[2];\nuniform sampler2D u_mask{0};\n", i);
    factors += fmt::format(" * inside({})", unit);
    // A mask's red channel is its strength; a clip has only the hard edge of `inside`.
    if (recipe.limits[i] == Recipe::Limit::mask) factors += fmt::format(" * texture2D(u_mask{}, {}).r", i, unit);
  }
  return fmt::format(
      "{}{}vec4 picture(vec2 uv) {{ return {}; }}\n{}\nvoid main() {{ gl_FragColor = filter_pixel(v_texel){}; }}",
      fragment_head, uniforms, sample, kernel_of(recipe), factors);
}

void attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // A failure is only reported here. The program then fails to link, which is how the caller
  // learns of it.
  if (compiled == GL_FALSE) {
    std::array<char, 512> reason{};
    glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
    std::cerr << "A shader does not compile: " << reason.data() << '\n';
  }
  glAttachShader(program, shader);
  // The shader is only marked for deletion, and goes when the program it is attached to does.
  glDeleteShader(shader);
}

// 0 when it fails.
GLuint link(const Recipe& recipe) {
  const GLuint name = glCreateProgram();
  attach(name, GL_VERTEX_SHADER, vertex_source);
  attach(name, GL_FRAGMENT_SHADER, fragment_source(recipe).c_str());
  // Locations take effect at linking, so they are bound before it. Being the same in every
  // program, they let one vertex layout serve them all.
  glBindAttribLocation(name, Program::position, "a_position");
  glBindAttribLocation(name, Program::texel, "a_texel");
  glBindAttribLocation(name, Program::color, "a_color");
  glLinkProgram(name);
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return name;
  glDeleteProgram(name);
  return 0;
}

Program build(Recipe recipe) {
  GLuint name = link(recipe);
  // A kernel that does not compile costs only its effect: the picture is still drawn, with the
  // same frame and limits.
  if (name == 0) {
    recipe.effect = Recipe::Effect::none;
    name = link(recipe);
  }
  const auto uniform = [name](const std::string& called) { return glGetUniformLocation(name, called.c_str()); };
  Program program{.name = name,
                  .view = uniform("u_view"),
                  .frame = uniform("u_frame"),
                  .time = uniform("time"),
                  .parameters = uniform("parameters")};
  // glUniform1i sets the program in use, so this has to come before the loop.
  glUseProgram(name);
  for (int i = 0; i < std::ssize(recipe.limits); ++i) {
    program.to_unit.push_back(uniform(fmt::format("u_to_unit{}", i)));
    // Unit 0 is left to the picture, whose sampler starts out at 0. Clips take up a number too:
    // after one clip, a mask reads unit 2. A clip's own sampler is not used by the shader, so its
    // location is -1, which OpenGL ignores.
    glUniform1i(uniform(fmt::format("u_mask{}", i)), i + 1);
  }
  return program;
}

}  // namespace

const Program& Programs::find(const Recipe& recipe) {
  const auto [entry, is_new] = compiled_.try_emplace(recipe);
  // The result is kept under the recipe that was asked for, even when its effect had to be
  // dropped, so a failing kernel is not compiled and reported again on every draw.
  if (is_new) entry->second = build(recipe);
  return entry->second;
}

}  // namespace quillbee::simulator
