/*
 * Takes the program from its arguments to an exit status. The parsed options are completed with
 * what the desktop knows, then one session opens the script, the window and the simulator in that
 * order, plays to the end and tells the application that it is ending. Failures travel up to `run`
 * as exceptions, and their type decides the status: std::invalid_argument gives 2, any other
 * standard exception gives 1.
 */
#include "simulator/run.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iostream>

#include "simulator/command_line.h"
#include "simulator/devices/speakers.h"
#include "simulator/main_loop.h"
#include "simulator/script_driver.h"
#include "simulator/window.h"

namespace quillbee::simulator {
namespace {

constexpr int exit_bad_option = 2;

std::string desktop_locale() {
  // SDL lists the locales with the preferred one first and closes the list with an entry that has
  // no language, so an empty list is caught here too. Language "pt" with country "BR" gives
  // "pt_BR", and without a country just "pt".
  const CHandle<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
  if (!preferred || !preferred->language) return {};
  return preferred->country ? fmt::format("{}_{}", preferred->language, preferred->country) : preferred->language;
}

std::filesystem::path user_data_directory() {
  const CHandle<char, SDL_free> path(SDL_GetPrefPath("", "quillbee"));
  if (!path) throw std::runtime_error("the user has no data directory; name one with --documents");
  return path.get();
}

Options with_desktop_defaults(Options options) {
  if (options.locale.empty()) options.locale = desktop_locale();
  if (options.documents.empty()) options.documents = user_data_directory();
  if (const CHandle<char, SDL_free> beside_program(SDL_GetBasePath()); beside_program) {
    const auto resources = std::filesystem::path(beside_program.get()) / "resources";
    if (is_directory(resources)) options.resources = resources;
  }
  return options;
}

std::ifstream open_script(const Options& options) {
  // For "-" the stream stays closed, which is how `run_session` knows that it has to read standard
  // input.
  if (options.script.value_or("-") == "-") return {};
  std::ifstream file(*options.script);
  // On Linux a directory can be opened like a file and fails only at the first read, so it is
  // turned down here.
  if (!file || std::filesystem::is_directory(*options.script)) {
    throw std::invalid_argument(fmt::format("cannot read the script \"{}\"", *options.script));
  }
  return file;
}

void launch(Simulator& simulator, const ApplicationFactory& factory) {
  try {
    simulator.launch(factory);
  } catch (const std::exception& error) {
    throw std::invalid_argument(error.what());  // the game has turned down its target or a setting
  }
}

void run_script(std::istream& script, Simulator& simulator, Window* window) {
  const auto show_frame = [&] {
    if (!window) return;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      // Closing the window marks the script as ended: the driver finishes and answers the command
      // in hand, then reads no further line.
      if (event.type == SDL_QUIT) script.setstate(std::ios::eofbit);
    }
    window->show(simulator);
  };
  ScriptDriver(simulator, show_frame).run(script, std::cout);
}

void run_session(const Options& options, const ApplicationFactory& factory) {
  std::ifstream script_file = open_script(options);
  // SDL would turn an interrupt into an event, which nobody sees while the script waits for its next line.
  if (options.script) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Declared ahead of the simulator, which is given a bare pointer to it, so that the window is
  // destroyed after the simulator.
  const auto window = options.headless ? nullptr : std::make_unique<Window>(options);

  Simulator simulator(
      options,
      {.window = window.get(), .speaker = window ? open_sound_card() : nullptr, .interactive = !options.script});
  launch(simulator, factory);
  if (options.script) {
    run_script(script_file.is_open() ? script_file : std::cin, simulator, window.get());
  } else {
    run_main_loop(simulator, *window);
  }
  simulator.announce_exit();
}

int complain(std::string message, int status) {
  std::ranges::replace(message, '\n', ' ');
  std::cerr << "quillbee: " << message << '\n';
  return status;
}

}  // namespace

int run(int argc, char** argv, const ApplicationFactory& factory) {
  std::signal(SIGPIPE, SIG_IGN);  // a server that hangs up is a network error, not the end of the game
  try {
    if (const auto options = parse_command_line(argc, argv, std::cout)) {
      run_session(with_desktop_defaults(*options), factory);
    }
    return EXIT_SUCCESS;
  } catch (const std::invalid_argument& error) {
    // This handler has to stand before the one for std::exception, a base class, which would
    // otherwise catch these errors and answer 1.
    return complain(error.what(), exit_bad_option);
  } catch (const std::exception& error) {
    return complain(error.what(), EXIT_FAILURE);
  }
}

}  // namespace quillbee::simulator
