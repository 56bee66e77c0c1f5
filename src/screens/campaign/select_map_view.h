#pragma once
#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"
#include "screens/campaign/campaign_rules.h"
#include "ui/views/view.h"

namespace skyrend {

class SelectLevelGroup;

/// One chapter's card in the chapter strip: a miniature of its scenery, its progress on the difficulty being
/// viewed, or a lock.
class MapScrollItem final : public engine::Component {
 public:
  int mapId = 0;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Node> objSelect, objLock, imgInfo;
  engine::Ref<engine::Text> txtProgress, txtNumber;

  void Bind();
  void Show(const std::string& progress);
  void ShowLock();
  bool isLocked() const { return locked_; }

 private:
  bool locked_ = false;
};

/// The campaign screen: the ten chapters in a strip, viewed by their normal or hard progress, and the selected
/// chapter's level map over its own scenery. The battle selection it writes (`LevelSelected`, `MapSelected`) is the
/// match set-up's, which every mode and the fight read.
class SelectMapView final : public View {
 public:
  int idMap = 0;
  bool isLockedHard = true;
  /// Whether the map has chosen a chapter in this run; before, the selection holds nothing chosen yet.
  static inline bool selectionChosen = false;
  /// The stored key of the map's guide, armed by the tutorial fight.
  static constexpr const char* kGuideKey = "SelectMapView";

  std::vector<engine::Ref<MapScrollItem>> mapScrollItems;
  std::vector<engine::Ref<SelectLevelGroup>> mapLevels;
  engine::Ref<engine::ScrollView> carousel;
  engine::Ref<engine::ScrollView> levelScroll;
  engine::Ref<engine::Image> imgBgMap, imgButtonEasy, imgButtonHard;
  engine::Ref<engine::Node> objSelectEasy, objSelectHard, objLockHard, btnShopHero, tfBack;
  engine::Ref<engine::Text> txtChapterName, txtTitle;

  static int LevelSelected();
  static void LevelSelected(int level);
  static int MapSelected();
  static void MapSelected(int map);

  void Bind() override;
  void Setup(const ViewParams* params) override;
  void WalkedIn() override;
  void WalkedOut() override;
  void OnBack() override;

  void OnSelectDif(int dif);
  void TapDifficulty(int dif);
  void SelectMap(MapScrollItem& entry);
  void OnGotoMap(int chapter);
  void OnShowMap();
  void OnShopHero();
  void OnStarTrack();
  /// Opens the steps of the chapter's star track that its stars have reached, and saves when any opened.
  void CheckRewardStarCurrentMap();

 private:
  void BuildOnce();
  void StartGuide();
  void EndGuide();
  void BindChapters();
  void BindLevelMaps();
  void ShowDifficulty(int dif);
  void ShowChapterList(int dif);
  engine::Routine FocusWhenLaidOut();
  void FocusLevelMap();
  void FocusChapterCard();
  void PlayEntrance();
  campaign::Progress ReadProgress() const;
  /// Where Back leads; None when this build has no screen to go back to.
  static ViewIndex BackTarget();

  std::vector<engine::Connection> clicks_;
  engine::Tween entrance_, strip_;
  engine::Vec2 stripRest_;
  bool built_ = false;
  bool guideRunning_ = false;
  engine::Tween guideHand_;
  int shownDif_ = 0;
};

}  // namespace skyrend
