// Packs the sprites that the art step rendered into atlas pages and the JSON that the game's loader reads.
#include <CLI/CLI.hpp>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "packer.h"

namespace atlas {
namespace {

using nlohmann::ordered_json;
namespace fs = std::filesystem;

// Takes exactly N numbers: a shorter or longer list is refused here, and an element that is not a
// number makes get throw.
template <std::size_t N>
std::array<double, N> Numbers(const nlohmann::json& value) {
  std::array<double, N> numbers{};
  if (!value.is_array() || value.size() != N) throw std::runtime_error("expected " + std::to_string(N) + " numbers");
  for (std::size_t i = 0; i < N; ++i) numbers[i] = value[i].get<double>();
  return numbers;
}

/// A rendering at the wrong size would draw stretched or blurred, so the pixels must match the design size.
void CheckScale(const SpriteInput& sprite, double scale) {
  for (int axis = 0; axis < 2; ++axis) {
    int pixels = axis ? sprite.image.height : sprite.image.width;
    // Less than one pixel of difference is allowed, so a fractional design size may be rounded
    // either way. A width of 50.3 at scale 2 asks for 100.6 pixels: 100 and 101 pass, 99 and 102
    // do not.
    if (std::abs(pixels - sprite.size[axis] * scale) >= 1)
      throw std::runtime_error(sprite.source + ": error: sprite \"" + sprite.name + "\" is " +
                               std::to_string(sprite.image.width) + "x" + std::to_string(sprite.image.height) +
                               " px, which is not its design size at scale " + std::to_string(scale));
  }
}

// The fields read with at are required and throw when absent, while pivot and border stay empty. A
// relative png path is resolved against the working directory, not against the manifest's folder.
SpriteInput ReadSprite(const std::string& name, const nlohmann::json& entry, double scale) {
  SpriteInput sprite{name,
                     entry.value("source", name),
                     ReadPng(entry.at("png").get<std::string>()),
                     Numbers<2>(entry.at("size")),
                     std::nullopt,
                     std::nullopt};
  if (entry.contains("pivot")) sprite.pivot = Numbers<2>(entry["pivot"]);
  if (entry.contains("border")) sprite.border = Numbers<4>(entry["border"]);
  CheckScale(sprite, scale);
  return sprite;
}

/// Sprites by name from every manifest; a name used twice in one atlas is an error naming both sources.
std::vector<SpriteInput> ReadManifests(const std::vector<std::string>& manifests, double scale) {
  // The map sorts by name, so the order of the manifests on the command line does not change the
  // order of the sprites. Each entry keeps its manifest's path, which stands in for a missing
  // source in the messages.
  std::map<std::string, std::pair<std::string, nlohmann::json>> entries;
  for (const std::string& path : manifests) {
    std::ifstream file(path);
    nlohmann::json manifest = nlohmann::json::parse(file);
    for (auto& [name, entry] : manifest.at("sprites").items()) {
      // try_emplace leaves an existing entry untouched, so on a clash spot still holds the first
      // sprite and the message can name both.
      auto [spot, fresh] = entries.try_emplace(name, path, entry);
      if (!fresh)
        throw std::runtime_error(entry.value("source", path) + ": error: sprite \"" + name + "\" is also drawn by " +
                                 spot->second.second.value("source", spot->second.first));
    }
  }
  std::vector<SpriteInput> sprites;
  // Pictures are loaded only once all the names are known to be distinct.
  for (auto& [name, entry] : entries) sprites.push_back(ReadSprite(name, entry.second, scale));
  return sprites;
}

/// Whole numbers are written without a fraction, as people write them in the art.
ordered_json Number(double value) {
  // 3.0 is written as 3, and 2.5 stays 2.5.
  return value == std::floor(value) ? ordered_json(static_cast<long long>(value)) : ordered_json(value);
}

template <std::size_t N>
ordered_json Numbers(const std::array<double, N>& values) {
  ordered_json out = ordered_json::array();
  for (double value : values) out.push_back(Number(value));
  return out;
}

// The x, y, w and h values are page pixels, while size is in design units. Pivot and border are
// left out when the sprite has none, rather than written as null.
ordered_json Describe(const SpriteInput& sprite, const Placement& spot) {
  ordered_json out = {{"page", spot.page},
                      {"x", spot.x},
                      {"y", spot.y},
                      {"w", sprite.image.width},
                      {"h", sprite.image.height},
                      {"size", Numbers(sprite.size)}};
  if (sprite.pivot) out["pivot"] = Numbers(*sprite.pivot);
  if (sprite.border) out["border"] = Numbers(*sprite.border);
  return out;
}

// Writing and cleaning up both take their names from here, so they agree on which files belong to
// a group: index 0 of "hero" is "hero-0.png".
std::string PageName(const std::string& group, std::size_t index) {
  return group + "-" + std::to_string(index) + ".png";
}

/// Writes the pages and removes those left over from a bigger packing; returns their names.
ordered_json WritePages(const fs::path& out, const std::string& group, const Packing& packing) {
  ordered_json names = ordered_json::array();
  for (std::size_t i = 0; i < packing.pages.size(); ++i) {
    WritePng(out / PageName(group, i), packing.pages[i]);
    names.push_back(PageName(group, i));
  }
  // Pages are numbered without gaps, so the first name that is not there ends the search. If four
  // pages exist and this run wrote two, indexes 2 and 3 are removed and the loop stops at 4, where
  // remove returns false.
  for (std::size_t i = packing.pages.size(); fs::remove(out / PageName(group, i)); ++i) {
  }
  return names;
}

/// One sprite a line, so that a change to the art reads as a small difference.
void WriteJson(const fs::path& path, double scale, const ordered_json& pages, const std::vector<SpriteInput>& sprites,
               const Packing& packing) {
  std::ofstream file(path);
  file << "{\"scale\": " << Number(scale).dump() << ", \"pages\": " << pages.dump() << ",\n \"sprites\": {";
  // Sprites and placements are matched by index, so the packing must come from this same list in
  // this same order.
  for (std::size_t i = 0; i < sprites.size(); ++i)
    file << (i ? ",\n  " : "\n  ") << ordered_json(sprites[i].name).dump() << ": "
         << Describe(sprites[i], packing.placements[i]).dump();
  file << "}}\n";
}

void Write(const fs::path& out, const std::string& group, double scale, const std::vector<SpriteInput>& sprites,
           const Packing& packing) {
  fs::create_directories(out);
  // The pages are written while the arguments are evaluated, before WriteJson opens its file. A
  // page that cannot be written therefore throws while the earlier JSON is still in place.
  WriteJson(out / (group + ".json"), scale, WritePages(out, group, packing), sprites, packing);
}

}  // namespace
}  // namespace atlas

int main(int argc, char** argv) {
  CLI::App app{"Packs rendered sprites into atlas pages"};
  std::string group, out;
  double scale = 2;
  std::vector<std::string> manifests;
  app.add_option("--group", group, "atlas name")->required();
  app.add_option("--out", out, "folder for the pages and the JSON")->required();
  app.add_option("--scale", scale, "pixels for each design unit");
  app.add_option("manifests", manifests, "sprite manifests written by the art step")->required();
  // On bad arguments, or when only help was asked for, this macro returns from main with CLI11's
  // own exit code.
  CLI11_PARSE(app, argc, argv);
  try {
    std::vector<atlas::SpriteInput> sprites = atlas::ReadManifests(manifests, scale);
    // Reading and packing are complete before Write starts, so a sprite refused by either leaves
    // the output folder untouched.
    atlas::Write(out, group, scale, sprites, atlas::Pack(sprites));
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
}
