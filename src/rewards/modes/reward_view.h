#pragma once
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "ui/views/view.h"

namespace skyrend {

/// The result of an arcade, survival or training fight: coins and a bonus, a video that doubles them (or, after a
/// loss, adds a fixed bonus), a revive while one is left, and the ways on: menu, next opponent, rematch.
class RewardView final : public View {
 public:
  engine::Ref<engine::Node> imgWin, imgLose, BTN_MAIN_MENU, BTN_REBORN, BTN_REBORN_DIAMOND, BTN_CONTINUE, BTN_REMATCH,
      BTN_X2;
  engine::Ref<engine::Image> imgRebornVideo;
  engine::Ref<engine::Text> txtCoin, txtGem, LBL_REWARD, LBL_BONUS, txtX2, txtTitle;
  int bonusWhenLose = 500;
  int reward = 0;
  int bonus = 0;
  int RewardViewForceShowAds = 2;
  int LastAdsOffset = 1;
  bool changeScene = false;

  void Bind() override;
  void Setup(const ViewParams* params) override;
  void WalkedIn() override;
  void WalkedOut() override;

  void OnAdsRefresh();
  void OnItemRefresh();
  void OnClaim();
  void OnRebornDiamond();
  void OnReborn();
  void OnMainMenu();
  void OnContinue();
  void OnReplay();
  void X2();

 private:
  void ShowWon();
  void ShowLost();
  void ShowAmounts();
  bool won_ = false;
  std::vector<engine::Connection> clicks_;
  engine::Connection itemChanged_;
};

}  // namespace skyrend
