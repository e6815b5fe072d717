#pragma once

#include <iosfwd>
#include <string>

#include "simulator/simulator.h"

namespace quillbee::simulator {

// Drives a simulator by commands in JSON, one object to a line, and answers each with one line.
class ScriptDriver {
 public:
  explicit ScriptDriver(Simulator& simulator, Callback after_each_frame = {})
      : simulator_(simulator), after_each_frame_(std::move(after_each_frame)) {}

  // To the end of the input. Blank lines are passed over.
  void run(std::istream& commands, std::ostream& replies);
  // A bad command is answered with `ok` false and an `error`.
  Json execute(const std::string& line);

 private:
  // Answers the further members of the reply.
  Json carry_out(const Json& command);

  Simulator& simulator_;
  Callback after_each_frame_;
};

}  // namespace quillbee::simulator
