#include "engine/image_codec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace quillbee {
namespace {

constexpr int channels = 4;
constexpr int most_pixels_across = 16384;
constexpr double most_pixels = 32e6;
constexpr int jpeg_quality = 90;
constexpr int most_jpeg_scans = 100;  // a progressive file has about ten
constexpr std::string_view png_signature = "\x89PNG\r\n\x1a\n";

// The decoder knows more formats; downloaded files get to see only these two of its parsers.
bool is_png_or_jpeg(std::string_view contents) {
  return contents.starts_with(png_signature) || contents.starts_with("\xff\xd8\xff");
}

const stbi_uc* bytes_of(std::string_view contents) { return reinterpret_cast<const stbi_uc*>(contents.data()); }

// The decoder unpacks all the data that a PNG file holds, whatever its size says: up to a thousand times the
// file's length.
bool unpacks_within_its_size(std::string_view png, Size size) {
  constexpr size_t chunk_header = 8;  // the length and the type
  constexpr size_t checksum = 4;
  std::string packed;
  for (size_t at = png_signature.size(); at + chunk_header <= png.size();) {
    size_t length = 0;
    for (const unsigned char byte : png.substr(at, 4)) length = length << 8U | byte;
    if (length > png.size()) break;
    const std::string_view type = png.substr(at + 4, 4);
    if (type == "CgBI") return false;  // would make the decoder unpack it in another way than is tried here
    if (type == "IDAT") packed += png.substr(at + chunk_header, length);
    at += chunk_header + length + checksum;
  }
  // Two bytes to a channel at the most, and the filter bytes of an interlaced file's rows.
  std::string room(static_cast<size_t>((size.width * channels * 2 + 8) * size.height), '\0');
  return stbi_zlib_decode_buffer(room.data(), static_cast<int>(room.size()), packed.data(),
                                 static_cast<int>(packed.size())) >= 0;
}

// A scan of a dozen bytes can send the decoder over the whole picture once more.
bool has_few_scans(std::string_view jpeg) {
  constexpr std::string_view start_of_scan = "\xff\xda";
  int scans = 0;
  for (size_t at = jpeg.find(start_of_scan); at != jpeg.npos; at = jpeg.find(start_of_scan, at + 1)) ++scans;
  return scans <= most_jpeg_scans;
}

void append_to_string(void* text, void* data, int size) {
  static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
}

void premultiply(std::uint8_t* pixel, const std::uint8_t* end) {
  for (; pixel != end; pixel += channels) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
  }
}

void unpremultiply(std::uint8_t* pixel, const std::uint8_t* end) {
  for (; pixel != end; pixel += channels) {
    const int alpha = pixel[3];
    if (alpha == 255 || alpha == 0) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(255, pixel[channel] * 255 / alpha);
  }
}

}  // namespace

std::optional<Size> measure_image(std::string_view file_contents) {
  if (!is_png_or_jpeg(file_contents) || file_contents.size() > std::numeric_limits<int>::max()) return std::nullopt;
  int width = 0;
  int height = 0;
  int components = 0;
  const int length = static_cast<int>(file_contents.size());
  if (!stbi_info_from_memory(bytes_of(file_contents), length, &width, &height, &components)) return std::nullopt;
  const Size size{width, height};
  if (std::min(width, height) < 1 || std::max(width, height) > most_pixels_across) return std::nullopt;
  if (size.width * size.height > most_pixels) return std::nullopt;
  return size;
}

Bitmap decode_image(std::string_view file_contents) {
  if (!measure_image(file_contents)) return {};
  Bitmap bitmap;
  int components = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(bytes_of(file_contents), static_cast<int>(file_contents.size()), &bitmap.width,
                            &bitmap.height, &components, channels),
      stbi_image_free);
  if (!pixels) return {};
  std::uint8_t* end = pixels.get() + bitmap.width * bitmap.height * channels;
  premultiply(pixels.get(), end);
  bitmap.pixels.assign(pixels.get(), end);
  return bitmap;
}

bool is_sound_image(std::string_view file_contents, double longest_side) {
  const auto size = measure_image(file_contents);
  if (!size || std::max(size->width, size->height) > longest_side) return false;
  const bool is_png = file_contents.starts_with(png_signature);
  const bool modest = is_png ? unpacks_within_its_size(file_contents, *size) : has_few_scans(file_contents);
  return modest && !decode_image(file_contents).pixels.empty();
}

std::string encode_png(const Bitmap& bitmap) {
  if (bitmap.pixels.empty()) return {};
  std::vector<std::uint8_t> pixels = bitmap.pixels;
  unpremultiply(pixels.data(), pixels.data() + pixels.size());
  std::string file;
  stbi_write_png_to_func(append_to_string, &file, bitmap.width, bitmap.height, channels, pixels.data(), 0);
  return file;
}

std::string encode_jpeg(const Bitmap& bitmap) {
  std::string file;
  stbi_write_jpg_to_func(append_to_string, &file, bitmap.width, bitmap.height, channels, bitmap.pixels.data(),
                         jpeg_quality);
  return file;
}

}  // namespace quillbee
