#pragma once

#include <functional>
#include <string>
#include <vector>

#include "simulator/simulator.h"
#include "support/printers.h"
#include "support/temporary_directory.h"

namespace quillbee::tests {

// Noon on Tuesday, 14 November 2023, in Greenwich.
inline constexpr Seconds test_clock{1'699'963'200};

// Is a base of `TestDevice` only so as to exist before its simulator.
struct WithDocuments {
  TemporaryDirectory own_documents;
};

// A headless simulator for tests. Unless the options say otherwise it has an empty documents directory of its
// own, `test_clock` and the locale "en_US"; to restart a game, give two of them the same `documents` in turn.
// Every unhandled error and every missing resource fails the test, unless the test has said that it expects it.
class TestDevice : private WithDocuments, public simulator::Simulator {
 public:
  explicit TestDevice(simulator::Options options = {}, simulator::Peripherals peripherals = {});
  ~TestDevice() override;

  // Down, one frame, up.
  void tap(Point position);
  // At the centre of the lowest of `images(piece)`.
  void tap_image(std::string_view piece) { tap(images(piece).at(0).bounds.centre()); }
  // Down, along a straight line with one move on each frame, up.
  void drag(Point from, Point to, Millis time = 200ms);
  // The moves of a drag alone, for a finger that is down and stays down.
  void slide(Point from, Point to, Millis time = 200ms);
  // Runs frames until the condition holds; false when it still does not after the limit.
  [[nodiscard]] bool advance_until(const std::function<bool()>& condition, Millis limit = 60s);

  // The visible nodes whose image file, or whose text, contains the given piece; bottom to top.
  std::vector<simulator::NodeReport> images(std::string_view piece) const;
  std::vector<simulator::NodeReport> texts(std::string_view piece = "") const;
  bool shows(std::string_view image) const { return !images(image).empty(); }
  // The digits that solve the sum of the open parental gate.
  std::string gate_answer() const;
  // How many sounds whose name starts like this have been played since the events were last cleared.
  int times_heard(std::string_view sound);

  // The names of the files in the documents directory, or in a folder of it; sorted.
  std::vector<std::string> saved_files(const std::string& folder = "") {
    return files_in(engine().files.path(document(folder)));
  }
  // Throws unless the documents directory has that file and it is JSON.
  Json saved_record(const std::string& file) { return Json::parse(engine().files.read(document(file)).value()); }

  // From now on errors whose message, or missing files whose name, contain the piece pass, and one must come.
  void expect_error(std::string piece) { expected_errors_.push_back({std::move(piece)}); }
  void expect_missing(std::string piece) { expected_missing_.push_back({std::move(piece)}); }

  // The lines of the game's log, which is kept off standard error.
  const std::vector<std::string>& log() const { return log_; }

 private:
  struct Expectation {
    std::string piece;
    bool met = false;
  };

  static bool meets(std::vector<Expectation>& expectations, const std::string& text);

  Owner watchdog_{engine()};
  std::vector<Expectation> expected_errors_;
  std::vector<Expectation> expected_missing_;
  std::vector<std::string> log_;
};

}  // namespace quillbee::tests
