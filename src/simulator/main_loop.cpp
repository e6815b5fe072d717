/*
 * Feeds SDL events to the game or to the overlay above it, and shows the window again when frames
 * have run. Each turn of the loop handles the waiting events first and then runs the frames that
 * are due, unless the window is minimized. The state of the finger decides who receives a touch,
 * from press to release.
 */
#include "simulator/main_loop.h"

#include <SDL_events.h>

#include <algorithm>

#include "simulator/frame_pacer.h"
#include "simulator/overlay.h"
#include "simulator/simulator.h"
#include "simulator/window.h"

namespace quillbee::simulator {
namespace {

using std::chrono::system_clock;

class MainLoop {
 public:
  MainLoop(Simulator& simulator, Window& window) : simulator_(simulator), window_(window) {}

  void run() {
    while (!closed_ && !simulator_.system().quit_requested()) {
      // With null the event stays in the queue for the poll below. Waiting here keeps a minimized
      // window from spinning the loop.
      if (suspended_since_) SDL_WaitEvent(nullptr);
      for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
      if (!suspended_since_) run_due_frames();
      simulator_.events().clear();  // nobody reads them
    }
  }

 private:
  enum class Finger { up, on_game, on_overlay };

  void run_due_frames() {
    if (pacer_.turn() == 0) return;
    // A frame may have brought up an alert under a finger that was on the game. The game's touch
    // is cancelled, and the rest of the gesture reaches nobody until the next press.
    if (finger_ == Finger::on_game && simulator_.overlay().active()) {
      finger_ = Finger::up;
      engine_.touch.cancel();
    }
    window_.show(simulator_);
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: closed_ = true; break;
      case SDL_MOUSEBUTTONDOWN: press(TouchPhase::began, event.button); break;
      case SDL_MOUSEBUTTONUP: press(TouchPhase::ended, event.button); break;
      case SDL_MOUSEMOTION: touch(TouchPhase::moved, {event.motion.x, event.motion.y}); break;
      case SDL_KEYDOWN: key(KeyPhase::down, event.key); break;
      case SDL_KEYUP: key(KeyPhase::up, event.key); break;
      case SDL_WINDOWEVENT: change_window(event.window); break;
      default: break;
    }
  }

  void press(TouchPhase phase, const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT) touch(phase, {event.x, event.y});
  }

  void touch(TouchPhase phase, Point mouse) {
    // The press settles the owner of the whole gesture, so a release still goes to the overlay if
    // its alert has gone in the meantime.
    if (phase == TouchPhase::began) finger_ = simulator_.overlay().active() ? Finger::on_overlay : Finger::on_game;
    const Point position = window_.to_content(mouse, engine_.screen);
    if (finger_ == Finger::on_game) simulator_.touch(phase, position);
    if (finger_ == Finger::on_overlay) simulator_.overlay().touch(phase, position);
    if (phase == TouchPhase::ended) finger_ = Finger::up;
  }

  void key(KeyPhase phase, const SDL_KeyboardEvent& event) {
    if (event.repeat != 0) return;
    const SDL_Keycode code = event.keysym.sym;
    if (code == SDLK_ESCAPE && simulator_.options().platform == Platform::android) {
      // Decided on the way down, as dismissing the alert would otherwise let the key's release
      // through to the game.
      if (phase == KeyPhase::down) back_is_for_alert_ = simulator_.system().alert() != nullptr;
      if (!back_is_for_alert_) {
        engine_.key("back", phase);
      } else if (phase == KeyPhase::down) {
        simulator_.system().dismiss_alert();
      }
    } else if (code >= SDLK_a && code <= SDLK_z) {
      // SDL's codes for letters are their ASCII values, so the cast gives the lower-case letter.
      engine_.key(std::string(1, static_cast<char>(code)), phase);
    }
  }

  void change_window(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED && !suspended_since_) {
      suspended_since_ = system_clock::now();
      finger_ = Finger::up;
      engine_.suspend();
    }
    const bool is_back = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
                         event.event == SDL_WINDOWEVENT_SHOWN;
    if (is_back && suspended_since_) {
      // Reads the start and clears it in one step, so that of several events for one return just
      // the first resumes the game.
      const Millis time_away = system_clock::now() - *std::exchange(suspended_since_, std::nullopt);
      // The wall clock may have been set back while the window was away, which would make this
      // negative.
      engine_.resume(std::max(time_away, Millis{}));
      pacer_.restart();
    }
  }

  Simulator& simulator_;
  // Members are initialised in the order of declaration: this needs simulator_, and pacer_ needs
  // this.
  Engine& engine_ = simulator_.engine();
  Window& window_;
  FramePacer pacer_{engine_.clock, [this] { simulator_.advance(); }};
  std::optional<system_clock::time_point> suspended_since_;
  Finger finger_ = Finger::up;
  bool back_is_for_alert_ = false;
  bool closed_ = false;
};

}  // namespace

void run_main_loop(Simulator& simulator, Window& window) { MainLoop(simulator, window).run(); }

}  // namespace quillbee::simulator
