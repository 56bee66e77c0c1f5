#pragma once
#include <vector>

#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/tween/tweens.h"
#include "rewards/store/chest_opening.h"
#include "rewards/store/store_kit.h"

namespace skyrend {

class CountdownSchedule;
class PopupIAP;
class TutorialView1;

/// How a chest sits: [1] idle with something to open, [2] idle with nothing to open, [3] open, [4] appear.
enum class ChestPose { Idle = 1, IdleEmpty = 2, Open = 3, Appear = 4 };
/// Nothing to open only while the free opening waits and no key is held.
ChestPose ChestIdlePose(bool coolingDown, int keys);

/// One chest of the chest panel: opened free by a video once per cooldown, with one of its keys, or with gems.
/// The common and the epic chest differ only in their line of this table of kinds.
class TabChest final : public engine::Component {
 public:
  struct Kind {
    bool epic;
    const char* prefix;      // of its nodes in the layout
    const char* location;    // of every spend and of the video
    int gemPrice, tenPrice;  // the ten-fold opening only on the epic chest
  };
  static const Kind kCommon, kEpic;

  engine::Ref<engine::Node> objFree, objNokey, objHasKey, objFreeHaskey, chest, lid, glow;
  engine::Ref<engine::Text> txtTimeSchedule, txtKey, txtKey2, txtFreeKey;
  /// The common chest's guide to its first free opening; null on the epic chest.
  engine::Ref<TutorialView1> tutorialChestCommon;

  void Bind(engine::Layout& layout, PopupIAP& popup, const Kind& kind);
  void OnOpenFree();
  void OnOpenKey();
  void OnOpenGem(int count);
  /// Starts the guide when it is armed and the shop is on screen.
  void OfferTutorial();
  bool IsTutorial() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  CountdownSchedule* Cooldown() const;
  int Keys() const;
  void Refresh();
  void OnOpenReward(ChestDraw draw);
  void Play(ChestPose pose);
  const Kind* kind_ = nullptr;
  PopupIAP* popup_ = nullptr;
  store_kit::OneAnswer video_;
  engine::Connection itemChanged_;
  std::vector<engine::Connection> clicks_;
  std::vector<engine::Tween> tweens_;
  engine::Vec2 lidRest_;
};

/// Puts both chests on the chest panel; answers the common one.
TabChest& BindChestTabs(engine::Node& panel, engine::Layout& layout, PopupIAP& popup);

}  // namespace skyrend
