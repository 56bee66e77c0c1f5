#include "core/ladder/flb_name_data.h"

#include <algorithm>
#include <set>

namespace skyrend {
namespace {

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

/// How many distinct names of 3 to 14 letters the characters make, stopping once it passes the bound.
long long LetterNames(const std::string& source, long long bound) {
  const long long letters = static_cast<long long>(std::set<char>(source.begin(), source.end()).size());
  long long total = 0, power = letters * letters;
  for (int length = 3; length < 15 && letters > 0 && total < bound; ++length) {
    power = std::min(power * letters, bound);
    total += power;
  }
  return total;
}

size_t JoinedNames(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  std::set<std::string> joins;
  for (const auto& a : first)
    for (const auto& b : second) joins.insert(a + b);
  return joins.size();
}

}  // namespace

bool FLBNameData::CanMake(int totalName) const {
  if (totalName <= 0) return true;
  if (nameRandomSourceNum < 0 || namesListNum < 0 || names1_2Num < 0) return false;
  const bool onlyJoined = nameRandomSourceNum + namesListNum + names1_2Num == 0;
  const auto list = Split(namesList);
  const size_t listNames = std::set<std::string>(list.begin(), list.end()).size();
  const size_t need = static_cast<size_t>(totalName);
  if (!onlyJoined && nameRandomSourceNum > 0 && LetterNames(nameRandomSource, totalName) < totalName) return false;
  if (!onlyJoined && namesListNum > 0 && listNames < need) return false;
  return (!onlyJoined && names1_2Num == 0) || JoinedNames(Split(names1), Split(names2)) >= need;
}

std::string FLBNameData::RandomLetters(engine::Random& random) const {
  std::string name;
  const int length = random.Range(3, 15);
  for (int i = 0; i < length && !nameRandomSource.empty(); ++i)
    name += nameRandomSource[static_cast<size_t>(random.Range(0, static_cast<int>(nameRandomSource.size())))];
  return name;
}

std::vector<std::string> FLBNameData::GetNames(int totalName, engine::Random& random) {
  if (!split_) {
    list_ = Split(namesList);
    first_ = Split(names1);
    second_ = Split(names2);
    split_ = true;
  }
  std::vector<std::string> names;
  const int total = nameRandomSourceNum + namesListNum + names1_2Num;
  for (int i = 0; i < totalName; ++i) {
    const int b = random.Range(0, total);
    std::string name;
    if (b < nameRandomSourceNum) {
      do name = RandomLetters(random);
      while (Has(names, name));
    } else if (b < nameRandomSourceNum + namesListNum) {
      do name = Pick(list_, random);
      while (Has(names, name));
    } else {
      do name = Pick(first_, random) + Pick(second_, random);
      while (Has(names, name));
    }
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace skyrend
