#pragma once
// What `playtest gallery` puts together: frames read back from the real renderer, written one PNG each and laid out
// on labelled contact sheets.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "playtest.h"

namespace playtest {

/// One frame as the renderer drew it, RGBA, top row first, and the name it is written and labelled under.
struct Picture {
  std::string name;
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

/// Draws the current frame.
Picture Take(Game& game, const std::string& name);
/// Draws a frame drawn earlier (its atlases still loaded) over a plain `clear` colour.
Picture TakeList(Game& game, const engine::DrawList& list, const std::string& name, engine::Color clear);
void WritePng(const Picture& picture, const std::filesystem::path& file);

/// The picture at 1/`shrink` of its size, for a sheet.
Picture Thumbnail(const Picture& picture, int shrink = 4);
/// Thumbnails of one size in a grid of `columns`, each with its name written under it in the game's font.
void WriteSheet(Game& game, const std::vector<Picture>& thumbnails, const std::filesystem::path& file, int columns = 4);

/// The fight's pictures, drawn in real battles: every hero form with the plain enemies and the chapter bosses, every
/// fighter's ki blast, beam and ultimate at the height of its cast, and every arena at the camera's closest and widest
/// zoom. Each is written as a PNG and kept as a thumbnail for its sheet; a part of an arena's view left bare is a
/// fault.
struct FightGallery {
  Game& game;
  std::filesystem::path out;
  Json& faults;
  std::vector<Picture> fighters, skills, arenas;

  void Fighters();
  void Skills();
  void Arenas();
};

}  // namespace playtest
