#pragma once
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace skyrend {

/// Makes lists of distinct player names for the simulated ladder: random letters, names from a list, or two halves
/// joined, chosen by weight. An authoring aid; the game reads the list it wrote.
class FLBNameData {
 public:
  std::string nameRandomSource;           // the characters random names are made of
  std::string namesList, names1, names2;  // names separated by "/"
  int nameRandomSourceNum = 1, namesListNum = 1, names1_2Num = 1;

  /// totalName distinct names. Throws a std::length_error when a source it draws from has run dry, every name it
  /// can make being in the list already, rather than drawing forever.
  std::vector<std::string> GetNames(int totalName, engine::Random& random);

 private:
  std::string RandomLetters(engine::Random& random) const;
  std::string Draw(int source, const std::vector<std::string>& names, engine::Random& random) const;
  std::vector<std::string> list_, first_, second_;
  bool split_ = false;
};

}  // namespace skyrend
