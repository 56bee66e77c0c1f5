#pragma once
#include <string>

#include "core/ladder/player_info.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace skyrend {

/// The weighted draw of a PvP fight's level from r in [0, 105): the first level i with r <= i(i + 1)/2, else 14.
int PvpLevelFor(int r);

/// One row of the ladder: position badge, flag, avatar, name and points; the first three stand out.
class FLBItem final : public engine::Component {
 public:
  float sizeH = 84;
  engine::Ref<engine::Image> imgIcon, bg, flag, sttBg;
  engine::Ref<engine::Text> txtStt, txtName, txtScore;

  /// Takes its widgets from the row's own nodes.
  void BindRow();
  void Show(const PlayerInfo& playerInfo, int stt);
  /// Only the badge, the background and the texts: the list tests need no flags or avatars.
  void ShowLight(const PlayerInfo& playerInfo, int stt);

 private:
  void ShowPosition(int stt);
};

/// The widgets that show one ladder entry: the player's panel in the lobby, the two sides of the search.
struct PVPPlayerInfo {
  engine::Ref<engine::Image> imgIcon, imgFlag;
  engine::Ref<engine::Text> txtName, txtPvpPoint, txtRank;

  /// Takes the widgets named prefix + "Icon", "Flag", "Name", "Point", "Rank"; any may be absent.
  void BindFrom(engine::Node& root, const std::string& prefix);
  void Show(const PlayerInfo& info);
};

}  // namespace skyrend
