/*
 * Draws a list of distinct names from three weighted sources: random letters, a ready list, and
 * two halves joined. A name that is already in the list is thrown away and drawn again, which
 * would loop forever once a source had nothing new to give. Each source is therefore paired with a
 * Supply that knows how many distinct names it can make and how many of them are taken, and
 * GetNames checks it before each draw.
 */
#include "core/ladder/flb_name_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <stdexcept>

namespace skyrend {
namespace {

// Empty pieces are kept: "A//B" gives "A", "" and "B", and an empty text gives one empty piece.
// The result thus has at least one element, which Pick relies on.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t slash; (slash = text.find('/', start)) != std::string::npos; start = slash + 1)
    pieces.push_back(text.substr(start, slash - start));
  pieces.push_back(text.substr(start));
  return pieces;
}

const std::string& Pick(const std::vector<std::string>& from, engine::Random& random) {
  return from[static_cast<size_t>(random.Range(0, static_cast<int>(from.size())))];
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

/// How far one source can go: it has run dry once every name it can make is in the list.
struct Supply {
  std::string_view name;
  size_t capacity = 0, used = 0;
  std::function<bool(const std::string&)> makes;
  bool Dry() const { return used >= capacity; }
};

/// How many distinct names of 3 to 14 of the letters there are, counted no further than bound.
size_t LetterNames(const std::set<char>& letters, size_t bound) {
  size_t total = 0, power = letters.size() * letters.size();
  for (int length = 3; length < 15 && !letters.empty() && total < bound; ++length) {
    // Capping at bound keeps the product from growing without limit. With 2 letters and a bound of
    // 11, length 3 adds 8 and length 4 adds 11 instead of 16; the total of 19 ends the loop.
    power = std::min(power * letters.size(), bound);
    total += power;
  }
  return total;
}

Supply Letters(const std::string& source, size_t bound) {
  std::set<char> letters(source.begin(), source.end());
  // Counted before the return, because the lambda's capture moves the set away.
  const size_t capacity = LetterNames(letters, bound);
  return {"random letters", capacity, 0, [letters = std::move(letters)](const std::string& name) {
            return name.size() >= 3 && name.size() < 15 &&
                   std::all_of(name.begin(), name.end(), [&](char c) { return letters.count(c) > 0; });
          }};
}

Supply Among(std::string_view name, std::set<std::string> names) {
  const size_t capacity = names.size();
  return {name, capacity, 0, [names = std::move(names)](const std::string& n) { return names.count(n) > 0; }};
}

// A set, since different pairs can join to the same name: "A" + "BC" and "AB" + "C" are both "ABC"
// and count once.
std::set<std::string> Joins(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  std::set<std::string> joins;
  for (const auto& a : first)
    for (const auto& b : second) joins.insert(a + b);
  return joins;
}

}  // namespace

std::string FLBNameData::Draw(int source, const std::vector<std::string>& names, engine::Random& random) const {
  std::string name;
  if (source == 0) {
    do name = RandomLetters(random);
    while (Has(names, name));
  } else if (source == 1) {
    do name = Pick(list_, random);
    while (Has(names, name));
  } else {
    do name = Pick(first_, random) + Pick(second_, random);
    while (Has(names, name));
  }
  return name;
}

std::string FLBNameData::RandomLetters(engine::Random& random) const {
  std::string name;
  const int length = random.Range(3, 15);
  for (int i = 0; i < length && !nameRandomSource.empty(); ++i)
    name += nameRandomSource[static_cast<size_t>(random.Range(0, static_cast<int>(nameRandomSource.size())))];
  return name;
}

std::vector<std::string> FLBNameData::GetNames(int totalName, engine::Random& random) {
  // The three texts are split on the first call and the pieces kept, so they must be set before
  // it.
  if (!split_) {
    list_ = Split(namesList);
    first_ = Split(names1);
    second_ = Split(names2);
    split_ = true;
  }
  // One more than totalName is enough of a bound: a capped supply can't be used up by totalName
  // names.
  std::array<Supply, 3> supplies{Letters(nameRandomSource, static_cast<size_t>(std::max(totalName, 0)) + 1),
                                 Among("list of names", {list_.begin(), list_.end()}),
                                 Among("joined halves", Joins(first_, second_))};
  std::vector<std::string> names;
  const int total = nameRandomSourceNum + namesListNum + names1_2Num;
  for (int i = 0; i < totalName; ++i) {
    const int b = random.Range(0, total);
    // With weights 1, 1 and 1, b is 0, 1 or 2 and picks the source of that number.
    const int source = b < nameRandomSourceNum ? 0 : b < nameRandomSourceNum + namesListNum ? 1 : 2;
    if (supplies[source].Dry())
      throw std::length_error(fmt::format("the {} ran dry after {} names", supplies[source].name, names.size()));
    std::string name = Draw(source, names, random);
    // A name counts against each source that could have made it, not just the one drawn from,
    // because Draw rejects it for all of them.
    for (Supply& supply : supplies) supply.used += supply.makes(name) ? 1 : 0;
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace skyrend
