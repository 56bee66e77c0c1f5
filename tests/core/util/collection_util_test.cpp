/*
 * Tests the random picks, reordering, lookups, extremes by key and joining of a set of static
 * collection helpers. Where chance is involved, a test fixes the seed and checks properties that
 * hold for any draw, or asks for a case with only one possible answer. The rest pins down how
 * empty, missing and out-of-range input is answered: with an empty value by some calls, with an
 * exception by others.
 */
#include "core/util/collection_util.h"

#include <gtest/gtest.h>

#include <set>

namespace skyrend {
namespace {

TEST(CollectionUtil, CountedPickKeepsDistinctElementsInTheirOwnOrder) {
  CollectionUtil::Seed(7);
  const std::vector<int> five{10, 20, 30, 40, 50};
  for (int round = 0; round < 50; ++round) {
    auto picked = CollectionUtil::GetRandom(five, 3);
    ASSERT_EQ(picked.size(), 3u);
    // The source is ascending, so a sorted pick proves its order was kept. The set then shows that
    // no element was taken twice.
    EXPECT_TRUE(std::is_sorted(picked.begin(), picked.end()));
    EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), 3u);
  }
  EXPECT_EQ(CollectionUtil::GetRandom(five, 5), five);
  EXPECT_TRUE(CollectionUtil::GetRandom(five, 0).empty());
  EXPECT_TRUE(CollectionUtil::GetRandom(five, -1).empty());
  EXPECT_EQ(CollectionUtil::GetRandom(std::vector<int>{}), 0);
}

TEST(CollectionUtil, UnsortMovesEveryElement) {
  CollectionUtil::Seed(3);
  // Two elements can both move in only one way, so the result is exact. A lone element has nowhere
  // to go and comes back as it was.
  EXPECT_EQ(CollectionUtil::Unsort(std::vector<int>{1, 2}), (std::vector<int>{2, 1}));
  EXPECT_EQ(CollectionUtil::Unsort(std::vector<int>{1}), (std::vector<int>{1}));
  const std::vector<int> six{0, 1, 2, 3, 4, 5};
  for (int round = 0; round < 30; ++round) {
    auto moved = CollectionUtil::Unsort(six);
    // Each value equals its starting index, so a match here would mean an element that stayed put.
    for (int i = 0; i < 6; ++i) EXPECT_NE(moved[i], i);
  }
}

TEST(CollectionUtil, ShuffleKeepsTheElements) {
  engine::Random random(5);
  std::vector<int> one{9};
  EXPECT_EQ(CollectionUtil::Shuffle(one, random), std::vector<int>{9});
  std::vector<int> many{1, 2, 3, 4, 5, 6, 7};
  CollectionUtil::Shuffle(many, random);
  EXPECT_EQ(std::multiset<int>(many.begin(), many.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(CollectionUtil, LookupsAnswerTheEmptyValueOrRaise) {
  std::map<std::string, std::string> names{{"a", "x"}};
  EXPECT_EQ(CollectionUtil::Get(names, std::string("b")), "");
  CollectionUtil::Set(names, std::string("a"), std::string("y"));
  EXPECT_EQ(names["a"], "y");
  const std::vector<int> list{4, 5};
  EXPECT_EQ(CollectionUtil::Get(list, -1), 0);
  EXPECT_EQ(CollectionUtil::Get(list, 2), 0);
  EXPECT_EQ(CollectionUtil::Get(list, 1), 5);
  EXPECT_THROW(CollectionUtil::IndexOf(std::vector<int>{}, 1), std::invalid_argument);
  EXPECT_EQ(CollectionUtil::IndexOf(list, 7), -1);
  // Index 2 is one past the end: Get answers 0 for it above, while Swap throws.
  EXPECT_THROW(CollectionUtil::Swap(list, 0, 2), std::out_of_range);
  EXPECT_EQ(CollectionUtil::Swap(list, 0, 1), (std::vector<int>{5, 4}));
  EXPECT_THROW(CollectionUtil::RandomInt(3, 2), std::out_of_range);
  EXPECT_EQ(CollectionUtil::RandomInt(3, 3), 3);
  // The outer parentheses keep the commas of the template arguments from splitting the macro's
  // arguments.
  EXPECT_THROW((CollectionUtil::ToDictionary<int, int>({{1, 1}, {1, 2}})), std::invalid_argument);
}

TEST(CollectionUtil, MinAndMaxTakeTheFirstOfEqualKeys) {
  struct Item {
    int key;
    char tag;
  };
  const std::vector<Item> items{{3, 'a'}, {7, 'b'}, {7, 'c'}, {3, 'd'}};
  EXPECT_EQ(CollectionUtil::GetMax(items, [](const Item& i) { return i.key; }).tag, 'b');
  EXPECT_EQ(CollectionUtil::GetMin(items, [](const Item& i) { return i.key; }).tag, 'a');
  EXPECT_EQ(CollectionUtil::GetMin(items, [](const Item& i) { return float(i.key); }).tag, 'a');
  // A real key below the smallest int never replaces the start.
  EXPECT_EQ(CollectionUtil::GetMax(std::vector<Item>{{0, 'z'}}, [](const Item&) { return -3e9f; }).tag, '\0');
  // With no items the answer is a zeroed Item, hence the null tag.
  EXPECT_EQ(CollectionUtil::GetMin(std::vector<Item>{}, [](const Item& i) { return i.key; }).tag, '\0');
}

TEST(CollectionUtil, JoinPutsSeparatorsOnlyBetween) {
  EXPECT_EQ(CollectionUtil::Join(std::vector<std::string>{"a", "b", "c"}, ", "), "a, b, c");
  EXPECT_EQ(CollectionUtil::Join(std::vector<std::string>{}, ", "), "");
}

}  // namespace
}  // namespace skyrend
