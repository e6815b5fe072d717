/*
 * Checks the engine's small pure functions for Base64, encryption, UTF-8 and hit shapes against
 * fixed results. No engine is started and the tests share no state.
 */
#include <gtest/gtest.h>

#include "engine/cipher.h"
#include "engine/geometry.h"
#include "engine/utf8.h"

namespace quillbee::tests {
namespace {

TEST(Cipher, Base64GoesBothWaysAndRefusesOtherText) {
  // The cases cover two, one and no padding signs. The last string is given its length of 3, since
  // it begins with a null byte.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff\0", 3), "AP8A"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64_encode(bytes), text);
    EXPECT_EQ(base64_decode(text), bytes);
  }
  EXPECT_FALSE(base64_decode("not*base64"));
}

// The 15 bytes of text are padded to one block of 16, which makes 24 Base64 characters.
TEST(Cipher, EncryptsAsTheCommandLineToolDoes) {
  // printf 'little patients' | openssl enc -aes-256-cbc -md sha256 -nosalt -k quill -base64
  EXPECT_EQ(base64_encode(aes_256_cbc_encrypt("little patients", "quill")), "2jc6eylKhi3hd00kbL4BRA==");
}

TEST(Utf8, CountsCharactersAndSurvivesBrokenBytes) {
  EXPECT_EQ(decode_utf8("é🧸"), U"é🧸");
  // Two bytes of an unfinished four-byte character become two replacement characters, one for each
  // byte.
  EXPECT_EQ(encode_utf8(decode_utf8("a\xf0\x9f")), "a\uFFFD\uFFFD");
}

// The point (110, 10) lies exactly 100 from the centre, so the rim itself counts as outside. The
// notch reaches down to y = 2 at x = 5, which puts (5, 5) in the gap, while at x = 1 the polygon
// still reaches up to 8.4.
TEST(Geometry, TheRimOfACircleAndTheNotchOfAPolygonAreOutside) {
  const Circle circle{{10, 10}, 100};
  EXPECT_FALSE(circle.contains({110, 10}));
  EXPECT_TRUE(circle.contains({109.9, 10}));

  const Point notched[] = {{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}};
  EXPECT_TRUE(polygon_contains(notched, {1, 5}));
  EXPECT_FALSE(polygon_contains(notched, {5, 5}));
}

}  // namespace
}  // namespace quillbee::tests
