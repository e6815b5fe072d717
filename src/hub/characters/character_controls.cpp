/*
 * Lays out a grid of labelled buttons on a character, where a click on one calls one operation of
 * that character. A constant table pairs each label with a captureless function, and the builder
 * walks the table in order, so an entry's place there decides its place in the grid.
 */
#include "hub/characters/character_controls.h"

#include <array>

#include "engine/button.h"
#include "hub/characters/character.h"

namespace quillbee::hub {
namespace {

struct Control {
  const char* label;
  void (*act)(Character&);
};

// The size is written out by hand and must grow with the list: too small does not compile, while
// too large leaves entries with a null label and a null function.
constexpr std::array<Control, 17> controls{{
    {"normal", [](Character& puppet) { puppet.mouth_expression(Expression::normal); }},
    {"smile", [](Character& puppet) { puppet.mouth_expression(Expression::smile); }},
    {"sad", [](Character& puppet) { puppet.mouth_expression(Expression::sad); }},
    {"semi", [](Character& puppet) { puppet.mouth_expression(Expression::semisad); }},
    {"teeth", [](Character& puppet) { puppet.open_mouth(true); }},
    {"laugh", [](Character& puppet) { puppet.open_mouth(true, OpenMouth::smile); }},
    {"wake", [](Character& puppet) { puppet.open_eyes(true); }},
    {"sleep", [](Character& puppet) { puppet.open_eyes(false); }},
    {"blink", [](Character& puppet) { puppet.blink_eyes(); }},
    {"auto", [](Character& puppet) { puppet.start_blinking(true); }},
    {"shiver", [](Character& puppet) { puppet.tremble(true); }},
    {"still", [](Character& puppet) { puppet.tremble(false); }},
    {"wave", [](Character& puppet) { puppet.wave(); }},
    {"no", [](Character& puppet) { puppet.shake_head(); }},
    {"cry", [](Character& puppet) { puppet.cry(true); }},
    {"hush", [](Character& puppet) { puppet.cry(false, true); }},
    {"lay", [](Character& puppet) { puppet.lay(!puppet.laying_down()); }},
}};

constexpr int columns = 6;
constexpr double pitch = 42;

}  // namespace

void add_character_controls(Character& character) {
  // Half the width between the outer columns is 42 * 5 / 2 = 105, so the columns run from -105 to
  // 105, centred on the character.
  Group& panel = character.add_group({.position = Point{-pitch * (columns - 1) / 2, pitch}});
  for (int index = 0; const Control& control : controls) {
    auto& button = panel.add<Button>(LabelFaces{.label = control.label, .size = {40, 40}, .font_size = 10},
                                     [&character, act = control.act] { act(character); });
    // Integer division and remainder give the cell: index 8 falls in column 2 of row 1, at (84,
    // 42) within the panel.
    button.position = Point{index % columns, index / columns} * pitch;
    ++index;
  }
}

}  // namespace quillbee::hub
