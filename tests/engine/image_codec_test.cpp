/*
 * Encodes small white pictures, damages the bytes and checks that is_sound_image refuses them. The
 * PNG and JPEG made here are accepted first, so that a refusal can be put down to the damage or
 * the size limit.
 */
#include "engine/image_codec.h"

#include <gtest/gtest.h>

namespace quillbee::tests {
namespace {

Bitmap white_square(int side) { return {side, side, std::vector<std::uint8_t>(side * side * 4, 255)}; }

TEST(ImageCodec, AcceptsOnlyAWholePictureWithinTheSizeAskedFor) {
  for (const std::string& file : {encode_png(white_square(64)), encode_jpeg(white_square(64))}) {
    EXPECT_TRUE(is_sound_image(file, 64));
    // A limit one below the side of 64 is already too small.
    EXPECT_FALSE(is_sound_image(file, 63));
    EXPECT_FALSE(is_sound_image(file.substr(0, file.size() / 2), 64));
  }
  EXPECT_FALSE(is_sound_image("GIF89a", 64));
}

TEST(ImageCodec, RefusesAPngThatUnpacksToMoreThanItsPixels) {
  std::string file = encode_png(white_square(64));
  // A PNG has 8 bytes of signature, 8 of chunk length and type, then width and height of 4 bytes
  // each, highest byte first. The height thus ends at byte 23, and writing 1 there turns 64 into
  // 1.
  constexpr size_t last_byte_of_height = 23;
  file[last_byte_of_height] = 1;
  // The size read is now 64 by 1, within the limit, so size alone cannot explain the refusal.
  ASSERT_EQ(measure_image(file), Size(64, 1));
  EXPECT_FALSE(is_sound_image(file, 64));
}

TEST(ImageCodec, RefusesAJpegThatGoesOverItsPixelsAgainAndAgain) {
  std::string file = encode_jpeg(white_square(8));
  // FF DA opens a scan and FF D9 ends the picture. With 1000 copies put in front, the header still
  // promises 8 by 8 pixels but the data covers them 1001 times.
  const size_t start = file.find("\xff\xda");
  const std::string scan = file.substr(start, file.rfind("\xff\xd9") - start);
  for (int i = 0; i < 1000; ++i) file.insert(start, scan);
  EXPECT_FALSE(is_sound_image(file, 64));
}

}  // namespace
}  // namespace quillbee::tests
