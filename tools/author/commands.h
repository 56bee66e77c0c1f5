#pragma once
#include <cstdint>
#include <filesystem>

#include "assets_folder.h"

namespace author {

// Each command reads the tables it needs from the assets folder, runs the game's own authoring operation on them and
// writes back only the values that operation changes. A refusal throws an AuthorError and leaves every file as it was.

/// Draws every level's second and third opponent; the same seed on the same first opponents draws the same.
void RandomNpc(const AssetsFolder& assets, uint64_t seed);
/// Rebuilds the fighters' list of heroes with ranks, the pool of the simulated players.
void HeroRanks(const AssetsFolder& assets);
/// Names every talent node after its talent.
void TalentNames(const AssetsFolder& assets);
/// Sets the HP and hit damage of the catalogue's heroes by starting rank, from a list of {rank, hp, hits}.
void HeroHits(const AssetsFolder& assets, const std::filesystem::path& balance);
/// Gives every campaign level the icon of its opponent, from a list of picture names by opponent id.
void LevelIcons(const AssetsFolder& assets, const std::filesystem::path& icons);

struct NamesRequest {
  int count = 0;
  uint64_t seed = 0;
  bool print = false;  // to standard output, writing nothing
  bool write = false;  // replace the hand-made list
  std::filesystem::path countries;
};
/// Generates the ladder's player names, each with a country code.
void Names(const AssetsFolder& assets, const NamesRequest& request);

}  // namespace author
