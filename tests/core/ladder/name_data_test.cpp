#include <gtest/gtest.h>

#include <cctype>
#include <set>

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

}  // namespace
}  // namespace skyrend
