#pragma once
#include <array>

#include "core/types.h"
#include "engine/canvas/clip_animation.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/routine/routine.h"
#include "heroes/common/progress_fx.h"
#include "heroes/progression/hero_rules.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/tutorial/tutorial_view1.h"

namespace skyrend {

/// One cell of the talent board: its talent's icon and level, lit while the roulette passes over it.
class TalentNode {
 public:
  ETalent talent = ETalent::STRENGTH;
  engine::Ref<engine::Button> btnTalent;
  engine::Ref<engine::Image> imgBg, imgIcon;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Node> objLock;

  /// Shows the level held in the store; `shownLevel` overrides it while a turn keeps the new level a surprise.
  void Show(int shownLevel);
  void OnScale(engine::Engine& engine, float scale, float time);
  void PopLevel(engine::Engine& engine);
};

/// The talent board: each paid upgrade spins a light around the nine talents and raises the one a weighted draw
/// picked before the light set off. Upgrades are rationed by the slots that campaign progress grants and cost coins
/// on a rising scale. The drawn talent is granted as the coins are paid, so a turn cut short by Back or by leaving
/// the game still keeps it; the roulette only shows what was already won.
class PopupTalent final : public BaseDialog {
 public:
  std::array<TalentNode, kTalentCount> talentNodes;
  engine::Ref<engine::Button> btnUpgrade;
  engine::Ref<engine::Image> imgUpgradeFace;
  engine::Ref<engine::Node> objCoin, objTalentUpgrade;
  std::array<engine::Ref<engine::ClipAnimation>, 2> skgBtnUpgrade;  // the glint over the button and its corner star
  engine::Ref<engine::Text> txtCoinUpgrade, txtUpgradeNoti;
  engine::Ref<engine::Image> imgBGTalentUpgrade, imgIconTalentUpgrade;
  engine::Ref<engine::Text> txtTitleTalentUpgrade, txtLevelTalentUpgrade, txtInfoTalentUpgrade,
      txtOldValueTalentUpgrade, txtValueTalentUpgrade;
  engine::Ref<TutorialView1> tutorial;
  RouletteSettings roulette;
  int _targetId = -1;
  bool isSpin = false;

  static constexpr const char* kTutorialKey = "PopupTalent";

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void WalkIn() override;
  void WalkOut() override;
  bool IsTutorial() const override { return tutorial && tutorial->isTutorialRunning; }

  void LoadUpgrade();
  void OnUpgrade();
  void OnRandomTalent();
  void ShowTalentUpgrade(int cell);
  void OnScaleNode(int cell, bool up);
  void ActiveButtonTalentNodes(bool on);
  void Close();

 private:
  void BindNode(int cell);
  void OnClickNode(int cell);
  void ShowNodes();
  engine::Routine Spin();
  engine::Routine SpinSound();
  bool Tutorial() const { return IsTutorial(); }
  engine::RoutineId spin_{}, sound_{};
  int lastLevel_ = -1;  // the drawn talent's level before this turn, shown until the light lands
  ProgressFx resultLight_;
};

}  // namespace skyrend
