#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace atlas {

/// A straight-alpha RGBA picture held in memory, row by row from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Image() = default;
  Image(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height, 0) {}
  std::uint32_t& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

/// Throws std::runtime_error naming the file when it cannot be read or written.
Image ReadPng(const std::filesystem::path& path);
void WritePng(const std::filesystem::path& path, const Image& image);

/// Copies `from` into `to` at x, y and repeats its outermost pixels `pad` times all round, so that filtering at
/// the sprite's edge samples its own colour and never a neighbour's.
void BlitExtruded(const Image& from, Image& to, int x, int y, int pad);

}  // namespace atlas
