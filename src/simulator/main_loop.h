#pragma once

namespace quillbee::simulator {

class Simulator;
class Window;

// Runs the game in real time with the desktop's mouse, touch screen and keys, until the window is closed or the
// game quits.
void run_main_loop(Simulator& simulator, Window& window);

}  // namespace quillbee::simulator
