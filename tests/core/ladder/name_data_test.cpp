#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <stdexcept>

#include "core/ladder/flb_name_data.h"

namespace skyrend {
namespace {

TEST(FLBNameData, GivesDistinctNamesOfEachKindByWeight) {
  FLBNameData data;
  data.nameRandomSource = "xyz";
  data.namesList = "Ash/Brin/Cole";
  data.names1 = "Sky/Iron/Dusk/Ember/Frost/Gale/Haze/Jade/Kite/Lumen";
  data.names2 = "fall/root/wing/song/blade/drift/mark/bloom/crest/veil";
  data.namesListNum = 0;  // the list has only three names; the other kinds have plenty
  engine::Random random(7);
  auto names = data.GetNames(40, random);
  std::set<std::string> distinct(names.begin(), names.end());
  EXPECT_EQ(distinct.size(), 40u);
  int letters = 0, joined = 0;
  for (auto& name : names) {
    bool isJoined = std::isupper(static_cast<unsigned char>(name[0]));
    joined += isJoined;
    letters += !isJoined && name.size() >= 3 && name.size() <= 14 && name.find_first_not_of("xyz") == std::string::npos;
  }
  EXPECT_EQ(letters + joined, 40);
  EXPECT_GT(joined, 5);
  EXPECT_GT(letters, 5);
}

// A source that has given every name it can make would otherwise be drawn from forever.
TEST(FLBNameData, StopsWhenASourceRunsDryInsteadOfDrawingForever) {
  const struct {
    const char *letters, *list, *first, *second;
    int lettersNum, listNum, joinedNum;
    int canMake;
  } cases[] = {
      {"aa", "", "", "", 1, 0, 0, 12},                // "aaa" to fourteen a's
      {"", "Ash/Brin/Ash/", "", "", 0, 1, 0, 3},      // the empty piece is a name too
      {"", "", "a/ab", "b/", 0, 0, 1, 3},             // "ab" is made twice but counts once
      {"", "", "Sky/Dusk", "fall/wing", 0, 0, 0, 4},  // no weight at all: every name is joined
  };
  for (const auto& c : cases) {
    FLBNameData data;
    data.nameRandomSource = c.letters;
    data.namesList = c.list;
    data.names1 = c.first;
    data.names2 = c.second;
    data.nameRandomSourceNum = c.lettersNum;
    data.namesListNum = c.listNum;
    data.names1_2Num = c.joinedNum;
    engine::Random random(3);
    EXPECT_EQ(data.GetNames(c.canMake, random).size(), static_cast<size_t>(c.canMake)) << c.list << c.first;
    EXPECT_THROW(data.GetNames(c.canMake + 1, random), std::length_error) << c.list << c.first;
  }
}

}  // namespace
}  // namespace skyrend
