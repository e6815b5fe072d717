/*
 * Draws ledge sides from fifty seeds and searches the joined letters for runs of three and four.
 */
#include <gtest/gtest.h>

#include <string>

#include "wards/6_cave/side.h"

namespace quillbee::wards {
namespace {

TEST(LedgeSides, GivesThreeInARowButNeverFour) {
  std::string drawn;
  for (int seed = 0; seed < 50; ++seed) {
    Random random;
    random.seed(seed);
    LedgeSides sides;
    // The space keeps runs of different seeds apart, while the starting sides count towards the
    // first run.
    drawn += " rlr";  // those that the cave starts with
    for (int ledge = 0; ledge < 20; ++ledge) drawn += sides.next(random) == Side::left ? 'l' : 'r';
  }
  for (const char side : {'l', 'r'}) {
    EXPECT_NE(drawn.find(std::string(3, side)), std::string::npos);
    EXPECT_EQ(drawn.find(std::string(4, side)), std::string::npos);
  }
}

}  // namespace
}  // namespace quillbee::wards
