/*
 * Tests the keyed table on rows of two numbers, where the tag records the row's place when the
 * table was built. Since keys repeat, the tags show which row a search returned and in what order.
 */
#include <gtest/gtest.h>

#include "core/tables/bn_data_table.h"

namespace skyrend {

struct KeyedRow {
  int key = 0;
  int tag = 0;
};
// Links the field name given to the table's constructor with a way to read it; a name not listed
// here makes searches throw.
template <>
struct KeyFields<KeyedRow> {
  static constexpr std::array list{KeyField<KeyedRow>{"key", [](const KeyedRow& r) { return r.key; }}};
};

namespace {

BNDataTable<KeyedRow> TableOf(std::vector<int> keys) {
  BNDataTable<KeyedRow> table("key");
  for (size_t i = 0; i < keys.size(); ++i) table.records.push_back({keys[i], static_cast<int>(i)});
  return table;
}

std::vector<int> Tags(const std::optional<std::vector<KeyedRow*>>& found) {
  std::vector<int> tags;
  for (KeyedRow* row : found.value()) tags.push_back(row->tag);
  return tags;
}

TEST(BNDataTable, GetRecordsSpreadsFromWhereTheSearchLanded) {
  // The search meets record 2 first, then walks back nearest-first, then forward.
  auto table = TableOf({2, 2, 2, 2, 3});
  // The row where the search landed comes after those in front of it: back over 1 and 0, then
  // forward from 2 to 3.
  EXPECT_EQ(Tags(table.GetRecords(2)), (std::vector<int>{1, 0, 2, 3}));
  table = TableOf({1, 2, 2, 2, 3});
  EXPECT_EQ(Tags(table.GetRecords(2)), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(table.GetRecords(4).has_value());
}

TEST(BNDataTable, GetRecordTakesTheFirstEvenUnsorted) {
  auto table = TableOf({5, 7, 3, 7});
  EXPECT_EQ(table.GetRecord(7)->tag, 1);
  EXPECT_EQ(table.GetRecord(8), nullptr);
  EXPECT_EQ(table.RecordAt(3)->tag, 3);
  EXPECT_EQ(table.RecordAt(4), nullptr);
  EXPECT_EQ(table.RecordAt(-1), nullptr);
}

TEST(BNDataTable, SearchesRefuseBadRangesAndUnknownKeys) {
  auto table = TableOf({1, 2, 4});
  // A miss returns the complement of the place where the key would go: 3 belongs at index 2, so
  // the result is ~2, or -3.
  EXPECT_EQ(table.BinarySearch(0, 3, 3), ~2);
  // Only rows 1 and 2 are searched, so key 1 in row 0 is not found.
  EXPECT_EQ(table.NormalSearch(1, 2, 1), -1);
  EXPECT_THROW(table.NormalSearch(-1, 1, 1), std::invalid_argument);
  EXPECT_THROW(table.NormalSearch(0, -1, 1), std::invalid_argument);
  // Two rows from index 2 would need four records, and there are three.
  EXPECT_THROW(table.BinarySearch(2, 2, 1), std::invalid_argument);
  BNDataTable<KeyedRow> unkeyed("missing");
  unkeyed.records.push_back({});
  EXPECT_THROW(unkeyed.GetRecord(0), std::invalid_argument);
}

}  // namespace
}  // namespace skyrend
