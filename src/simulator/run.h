#pragma once

#include "simulator/application.h"

namespace quillbee::simulator {

// The whole of the desktop program: reads the command line, starts the application, and runs it in a window or
// by a script. Answers the exit status: 2 for a bad option, 1 when the machine cannot run it.
int run(int argc, char** argv, const ApplicationFactory& factory);

}  // namespace quillbee::simulator
