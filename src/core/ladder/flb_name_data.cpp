#include "core/ladder/flb_name_data.h"

#include <algorithm>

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

}  // namespace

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
