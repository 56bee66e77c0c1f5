#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

// A square of side 10 with its top left corner at (x, y).
void Square(DrawList& list, TextureId texture, float x, float y, Blend blend = Blend::Normal) {
  const Vec2 corners[4] = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}};
  list.AddQuad(texture, blend, corners, {0, 0, 1, 1}, Color{1, 1, 1, 1});
}

// Each batch as its texture and the top left corners of the squares it draws, in the order they are drawn; a square of
// light (no coverage) is marked "+".
std::vector<std::string> Drawn(const DrawList& list) {
  std::vector<std::string> out;
  for (const DrawBatch& batch : list.batches()) {
    std::string line = std::to_string(batch.texture) + ":";
    for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
      const Vertex& corner = list.vertices()[list.indices()[i]];
      line += " " + std::to_string(static_cast<int>(corner.x)) + "," + std::to_string(static_cast<int>(corner.y));
      if ((corner.rgba >> 24) == 0) line += "+";
    }
    out.push_back(line);
  }
  return out;
}

TEST(DrawList, APieceJoinsAnEarlierBatchOnlyWhenNothingSinceLiesUnderIt) {
  DrawList list;
  Square(list, 1, 0, 0);   // a button
  Square(list, 2, 0, 0);   // its label, over it
  Square(list, 1, 50, 0);  // a second button, elsewhere: drawn with the first
  Square(list, 2, 50, 0);  // and its label with the first label
  Square(list, 1, 55, 5);  // a badge over the second label stays above it
  EXPECT_EQ(Drawn(list), (std::vector<std::string>{"1: 0,0 50,0", "2: 0,0 50,0", "1: 55,5"}));
}

TEST(DrawList, ABatchSpreadAcrossTheScreenDoesNotCoverWhatLiesBetweenItsPieces) {
  DrawList list;
  Square(list, 2, 0, 0);    // a frame on the left
  Square(list, 1, 0, 0);    // its text
  Square(list, 1, 100, 0);  // a text far to the right
  Square(list, 2, 50, 0);   // another frame between them, under neither text: drawn with the first frame
  Square(list, 2, 102, 2);  // a frame over the right text stays above it
  EXPECT_EQ(Drawn(list), (std::vector<std::string>{"2: 0,0 50,0", "1: 0,0 100,0", "2: 102,2"}));
}

TEST(DrawList, LightPassesOverLightButNotOverPaint) {
  DrawList list;
  Square(list, 1, 0, 0, Blend::Additive);
  Square(list, 2, 5, 5, Blend::Additive);  // overlaps, but sums are the same in any order
  Square(list, 1, 5, 0, Blend::Additive);
  Square(list, 3, 0, 0);                   // paint over the glow
  Square(list, 1, 2, 2, Blend::Additive);  // a glow over the paint must stay over it
  EXPECT_EQ(Drawn(list), (std::vector<std::string>{"1: 0,0+ 5,0+", "2: 5,5+", "3: 0,0", "1: 2,2+"}));
}

TEST(DrawList, AGlowSharesTheBatchOfThePaintOfItsPicture) {
  DrawList list;
  Square(list, 1, 0, 0);                   // a flame's body
  Square(list, 1, 0, 0, Blend::Additive);  // its glow, over it
  Square(list, 2, 30, 0);                  // something elsewhere
  Square(list, 1, 3, 3);                   // more paint over the glow
  Square(list, 2, 2, 2, Blend::Additive);  // light over the paint of another picture stays above it
  EXPECT_EQ(Drawn(list), (std::vector<std::string>{"1: 0,0 0,0+ 3,3", "2: 30,0 2,2+"}));
  // The light keeps its colour and gives up its coverage: what is under it shows through in full.
  EXPECT_EQ(list.vertices()[4].rgba, 0x00ffffffu);
}

TEST(DrawList, AClearedListStartsAfresh) {
  DrawList list;
  Square(list, 1, 0, 0);
  Square(list, 2, 20, 0);
  list.Clear();
  Square(list, 2, 0, 0);
  EXPECT_EQ(Drawn(list), (std::vector<std::string>{"2: 0,0"}));
  EXPECT_EQ(list.indices().size(), 6u);
}

}  // namespace
}  // namespace engine
