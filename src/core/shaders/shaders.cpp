/*
 * Builds filter definitions from shader source text. The flag kernel samples the picture at a
 * point shifted by a sine and a cosine, and flag() puts the reach of that shift in front of it.
 * moving_filter() adds the parameter list that the flags and the water share.
 */
#include "core/shaders/shaders.h"

#include <fmt/format.h>

namespace quillbee::core::shaders {
namespace {

constexpr const char* flag_kernel = R"(
vec4 filter_pixel(vec2 uv) {
  float amount = parameters.x;
  float intensity = parameters.y;
  float phase = (time + parameters.w) * parameters.z;
  uv.x += reach.x * amount * sin(intensity * uv.y + phase);
  uv.y += reach.y * amount * cos(intensity * uv.x + phase);
  return picture(uv);
})";

constexpr const char* water_kernel = R"(
vec4 filter_pixel(vec2 uv) {
  float across = 0.005 * cos(60.0 * uv.y - 2.0 * time) + 0.009 * cos(5.0 * uv.y - 2.3 * time);
  float down = 0.005 * sin(30.0 * uv.x - 3.0 * time) + 0.019 * sin(7.0 * uv.x - 2.7 * time);
  return picture(uv + vec2(across, down));
})";

FilterDefinition moving_filter(std::string name, std::string kernel, double amount) {
  return {.name = std::move(name),
          .kernel = std::move(kernel),
          .time_dependent = true,
          .parameters = {
              {{"amount", amount, 0, 1}, {"intensity", 1, 0, 100}, {"speed", 1, 0, 100}, {"offset", 0, 0, 100}}}};
}

// At the full amount a point moves by up to these fractions of the picture.
FilterDefinition flag(std::string name, double across, double down) {
  // The kernel is passed as an argument, so its own braces are not taken for format fields.
  const std::string kernel = fmt::format("const vec2 reach = vec2({}, {});{}", across, down, flag_kernel);
  // With the amount at 0.25, a reach of 0.75 shifts by at most 0.1875.
  return moving_filter(std::move(name), kernel, 0.25);
}

}  // namespace

FilterDefinition shader_flag() { return flag("flag_shader", 0.1, 0.75); }

FilterDefinition shader_flag_h() { return flag("flag_shader_h", 0.75, 0.1); }

FilterDefinition shader_water() { return moving_filter("water_shader", water_kernel, 0); }

}  // namespace quillbee::core::shaders
