#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/clip_animation.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"
#include "rewards/results/guided_hint.h"
#include "rewards/results/result_balances.h"
#include "ui/dialogs/overlays.h"

namespace skyrend {

class InGameManager;

/// The result of a won campaign fight. It moves the campaign on, gives the stars, pays the gems at once and the
/// coins once the player has chosen whether to multiply them by a video, reveals a hero card when it carries one,
/// records the stars, and then offers the way on: home, heroes, replay or the next level. The battle keeps one for
/// its whole scene and shows it again on each win.
class PopupWin final : public ShownPopup {
 public:
  /// Wins since the last paid multiplier, for the whole run.
  static inline int countWin = 0;

  int valueHero = 0;
  int idHero = -1;
  std::array<bool, 3> isStars{};
  bool isFirstWin = false;
  int coinReward = 0;
  int gemReward = 0;
  int stoneReward = 0;
  int LevelCurrent = 0;
  int MapCurrent = 0;
  bool isBackToWorldMap = false;
  bool isShowRate = false;

  std::unique_ptr<engine::Layout> layout;
  void Bind();
  void Show() override;

  void OnX2();
  void OnNoThank();
  void OnHome();
  void OnUpgrade();
  void OnReplay();
  void OnNext();
  void OnEventUpStarReward();

 protected:
  void OnDisable() override { balances_.Hide(); }
  void Update() override { gamePlayHint_.Follow(); }

 private:
  void AdvanceProgress();
  void GiveStars();
  void ChooseRewards();
  void TakeOverDebt();
  void ShowReward();
  void ShowMultiplier();
  void PayMultiplier(int factor);
  void StartClaim();
  engine::Routine CheckFreeCard();
  engine::Routine IEUpStarReward();
  engine::Routine ShowGamePlayHint();
  void Claim();
  void FollowUp(int winsCounted);
  std::string ClearedText();
  void LeaveTo(int viewIndex, bool interstitial);
  void AskPreBattle(bool replay);
  void SetRewardButtons(bool live);
  void ShowActions(bool shown);
  void Off();
  engine::Vec2 CentreOf(engine::Image* image) const;
  void ShowBalances();
  void ShowTeam();
  InGameManager* Battle() const;

  std::array<engine::Ref<engine::Image>, 3> imgStarsWin;
  engine::Ref<engine::Text> txtCoinReward, txtGemReward, txtValueHero, txtStoneReward, txtNext, txtXCoin, txtLevel,
      txtNextLabel, txtHeroName;
  engine::Ref<engine::Node> objGemReward, objHeroReward, objStoneReward, objIconVideo, objUpgradeHeroNote, actions,
      rewardButtons, tfTablet, tfButton;
  engine::Ref<engine::Image> imgCoin, imgGem, imgHero;
  engine::Ref<engine::Button> btnX2, btnNoThank;
  engine::Ref<engine::ClipAnimation> anim;
  ResultBalances balances_;
  GuidedHint gamePlayHint_;
  std::vector<engine::Connection> connections_;
  engine::Tween coinCount_;
  int shownCoins_ = 0;
  int coinToken_ = 0;
  bool claiming_ = false;
};

}  // namespace skyrend
