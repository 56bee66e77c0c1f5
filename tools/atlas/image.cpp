/*
 * Moves RGBA pictures between PNG files and memory through the stb libraries, and copies one
 * picture into another with its edges repeated outward.
 */
#include "image.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace atlas {

Image ReadPng(const std::filesystem::path& path) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!data) throw std::runtime_error(path.string() + ": cannot read PNG: " + stbi_failure_reason());
  Image image(width, height);
  // Asking stb for 4 channels expands other PNG formats to RGBA, so each pixel fills exactly one
  // 32-bit element.
  std::memcpy(image.pixels.data(), data, image.pixels.size() * 4);
  stbi_image_free(data);
  return image;
}

void WritePng(const std::filesystem::path& path, const Image& image) {
  stbi_write_png_compression_level = 9;
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4))
    throw std::runtime_error(path.string() + ": cannot write PNG");
}

void BlitExtruded(const Image& from, Image& to, int x, int y, int pad) {
  for (int row = -pad; row < from.height + pad; ++row) {
    // With height 10 and pad 2, rows -2 and -1 repeat row 0, and rows 10 and 11 repeat row 9. The
    // target needs that margin, since At does not check its range.
    int sourceRow = std::clamp(row, 0, from.height - 1);
    for (int column = -pad; column < from.width + pad; ++column)
      to.At(x + column, y + row) = from.At(std::clamp(column, 0, from.width - 1), sourceRow);
  }
}

}  // namespace atlas
