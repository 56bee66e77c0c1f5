/*
 * Copies pictures onto map nodes, using each node's charId as the index into iconLevels.
 */
#include "core/decor/set_icon_level.h"

namespace skyrend {

void SetIconLevel::OnSetIcon(std::vector<std::vector<LevelIconNode>>& groups) const {
  for (auto& group : groups)
    for (LevelIconNode& node : group)
      if (node.charId >= 0 && node.charId < static_cast<int>(iconLevels.size())) node.icon = iconLevels[node.charId];
}

}  // namespace skyrend
