#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/ladder/player_info.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/skeleton_graphic.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_input.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "screens/pvp/pvp_widgets.h"

namespace skyrend {

class HeroUIManager;

/// The opponent search: a few seconds of looking, then the drawn opponent beside the player.
class PopupPvpFind final : public engine::Component {
 public:
  PVPPlayerInfo playerInfo, npcInfo;
  std::string sprRandomNPC = "ui/foe_unknown";

  void BindPopup();
  void Show(std::function<void()> findSuccess);

 private:
  engine::Routine IEFind(std::function<void()> findSuccess);
};

/// One side of the hero choice: the figure, flag, name, points and four figures of strength.
struct PvpChoseHeroUI {
  engine::Ref<HeroUIManager> hero;
  engine::Ref<engine::SkeletonGraphic> figure;
  engine::Ref<engine::Image> imgFlag;
  engine::Ref<engine::Text> txtName, txtPvpPoint, txtDM, txtHP, txtSP, txtKI;

  void BindFrom(engine::Node& root, const std::string& prefix);
  void Show(const PlayerInfo& info);
  /// A dark silhouette with only the name, points and flag.
  void ShowBase(const PlayerInfo& info);
  void Off();

 private:
  void PoseFoe(int fighterId);
};

/// A hero of the choice: its face, a lock when not unlocked and a mark when chosen.
class PvpChoseHeroItem final : public engine::Component {
 public:
  engine::Ref<engine::Image> imgBG, imgIcon;
  engine::Ref<engine::Node> objSelected, objLock;
  int heroId = 0;
  bool isSelected = false, isLocked = false;
  std::function<void(PvpChoseHeroItem&)> onClick;

  void BindCell();
  void Show(int id, std::function<void(PvpChoseHeroItem&)> action);

 private:
  engine::Connection click_;
};

/// The hero choice: ten seconds to pick one unlocked hero while the opponent shows itself; then the fight starts.
class PopupPvpChoseHero final : public engine::Component {
 public:
  /// The second's number, drawn in its ring (`countRing`); one picture a second, 10 down to 1.
  engine::Ref<engine::Image> imgCounDown;
  engine::Ref<engine::Node> countRing;
  std::vector<std::string> sprCountDowns;
  PvpChoseHeroUI playerUI, npcUI;
  engine::Ref<engine::Node> tfParentHeroItem;
  std::vector<engine::Ref<PvpChoseHeroItem>> pvpChoseHeroItems;
  bool isShowNPC = false;
  int timeShowNPC = 0;
  bool isInitHeroItem = false;
  /// The number lands hard and the ring throbs under it.
  void PlayCounDown();
  /// Builds a cell under the list; the lobby hands it its layout's template.
  std::function<engine::Node*(engine::Node& parent)> makeCell;

  void BindPopup();
  void Show();
  void OnButtonHeroItem(PvpChoseHeroItem& item);
  void RefreshHeroItem();

 private:
  engine::Routine IEGo();
};

/// An avatar of the profile: any fighter's face, free to take.
class PvpIconItem final : public engine::Component {
 public:
  engine::Ref<engine::Image> imgBG, imgIcon;
  engine::Ref<engine::Node> objSelected;
  int iconID = 0;
  bool isSelected = false, isLocked = false;
  std::function<void(PvpIconItem&)> onClick;

  void BindCell();
  void Show(int id, std::function<void(PvpIconItem&)> action);

 private:
  engine::Connection click_;
};

/// The player's profile on the ladder: a new name, applied on closing, and a new avatar, applied at once.
class PopupPvpEditProfile final : public engine::Component {
 public:
  engine::Ref<engine::TextInput> inputFieldName;
  engine::Ref<engine::Node> tfContent;
  std::vector<engine::Ref<PvpIconItem>> pvpIconItems;
  bool isSpawnedIcon = false;
  std::function<engine::Node*(engine::Node& parent)> makeCell;

  void BindPopup();
  void Show(std::function<void()> callback);
  void OnBack();
  void OnCallbackIconItem(PvpIconItem& item);
  void RefreshIconItem();

 private:
  std::function<void()> _callback;
  std::vector<engine::Connection> clicks_;
};

}  // namespace skyrend
