#pragma once
#include <string>
#include <vector>

namespace skyrend {

/// One level node of a chapter map as the icon tool sees it: the opponent it shows and the picture it wears.
struct LevelIconNode {
  int charId = 0;  // an opponent fighter id
  std::string icon;
};

/// Authoring: dresses every level node of the chapter maps in the picture of the opponent it shows.
class SetIconLevel {
 public:
  /// Groups are chapters, their nodes levels. A node whose opponent has no picture in iconLevels keeps its own.
  void OnSetIcon(std::vector<std::vector<LevelIconNode>>& groups) const;

  std::vector<std::string> iconLevels;  // by opponent fighter id
  bool setIcon = false;
};

}  // namespace skyrend
