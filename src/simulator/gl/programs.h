#pragma once

#include <GLES2/gl2.h>

#include <compare>
#include <map>
#include <string>
#include <vector>

namespace quillbee::simulator {

// What a shader has to do. Each combination gets its own, which does nothing else. A driver compiles code for each
// shader, so a draw's colour is always multiplied in: a white one changes nothing.
struct Recipe {
  enum class Effect { none, monotone, blur, filter };
  enum class Limit { clip, mask };

  bool textured = false;
  bool framed = false;  // holds its samples within a part of the texture
  Effect effect = Effect::none;
  std::string kernel;         // of a filter
  std::vector<Limit> limits;  // the mask of the first is on texture unit 1, and so on

  auto operator<=>(const Recipe&) const = default;
};

// A linked shader and the places of its uniforms.
struct Program {
  enum Attribute : GLuint { position, texel, color };

  GLuint name = 0;
  GLint view = -1;  // the scale and the offset from content to clip coordinates
  GLint frame = -1;
  GLint time = -1;
  GLint parameters = -1;
  std::vector<GLint> to_unit;  // for each limit, the two rows of its transform
};

class Programs {
 public:
  // Compiles it on first use. A filter that does not compile is logged and left out.
  const Program& find(const Recipe& recipe);

 private:
  std::map<Recipe, Program> compiled_;
};

}  // namespace quillbee::simulator
