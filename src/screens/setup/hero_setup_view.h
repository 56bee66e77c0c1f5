#pragma once
#include <string>
#include <vector>

#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "ui/heroes/hero_cells.h"
#include "ui/heroes/hero_ui_manager.h"
#include "ui/tutorial/guided_spots.h"
#include "ui/tutorial/tutorial_view1.h"
#include "ui/views/view.h"
#include "ui/widgets/layout_place.h"

namespace skyrend {

/// What the story, arcade and versus set-up screens share: a list of hero cells (the unlocked ones first), the hero
/// standing beside it, the difficulty chooser with its reward, the coin balance and the start.
class HeroSetupView : public View {
 public:
  std::vector<engine::Ref<CharacterItem>> fighterList;
  engine::Ref<HeroUIManager> P1Image;
  engine::Ref<engine::Node> objSelectMode;
  engine::Ref<engine::Text> txtMode, txtReward, txtNameP1, LBL_ZENIE, txtTitleMode;
  int currentIndex = 0;
  int currentDifficult = 0;
  bool isShowSelectDif = false;

  void Bind() override;
  void Setup(const ViewParams* params) override;
  bool PreWalkIn() override;
  void WalkedOut() override;

  virtual void OnChooseFighter(int i);
  virtual void OnChangeDifficult();
  virtual void OnSelectDifficult(int dif);
  void OnShowReward();
  virtual void StartGame() = 0;

 protected:
  /// What a locked hero's cell says, and where its option leads.
  virtual std::string LockedMessage(int hero) const = 0;
  virtual std::string LockedOption() const = 0;
  void ShowDifficulty();
  void ChooseLast();
  static const char* DifficultyName(int dif);
  std::vector<engine::Connection> clicks_;
  engine::Connection itemChanged_;

 private:
  void MakeCells();
  void RefreshCells();
  void OnCell(int hero);
  std::vector<engine::Connection> cellClicks_;
};

/// A set-up screen for one level of the story: the player's hero beside the level's opponent, a difficulty chooser
/// that names what must be won first, and the pre-battle dialog. Its guided overlay, armed by the stored key
/// "StoryModeView", rings the first hero cell and then the start button.
class StoryModeView final : public HeroSetupView {
 public:
  engine::Ref<engine::Image> P2Image;
  engine::Ref<engine::Text> txtNameP2, txtLevel, txtCoin, txtGem;
  std::vector<engine::Ref<engine::Text>> txtDifs;
  /// The rank auras behind the hero and the opponent: slow rays in the rank's colour.
  engine::Ref<engine::Image> fxHeroP1, fxHeroP2, imgRank;
  /// Points up to the closed chooser above the button, down while it is open.
  engine::Ref<engine::Node> tfArrow;
  engine::Color colorLock{0.5f, 0.5f, 0.6f, 1};
  engine::Ref<TutorialView1> tutorialView;
  engine::Ref<engine::Node> panelBlock;

  void Bind() override;
  void Setup(const ViewParams* params) override;
  void WalkedIn() override;
  void WalkedOut() override;
  void OnBack() override;
  void OnChooseFighter(int i) override;
  void OnChangeDifficult() override;
  void OnSelectDifficult(int dif) override;
  void StartGame() override;

 protected:
  std::string LockedMessage(int hero) const override;
  std::string LockedOption() const override;
  void Update() override;

 private:
  bool Unlocked(int dif) const;
  void ShowBalance();
  static void ShowAura(engine::Image* aura, ERank rank);
  void PlaceForScreen();
  engine::Routine StartTutorial();
  bool TutorialRunning() const { return tutorialView && tutorialView->isTutorialRunning; }
  void NextTutorial();
  LayoutPlace backPlace_, titlePlace_, coinPlace_, gemPlace_;
  float auraClock_ = 0;
  GuidedSpots spots_;
};

/// The arcade, survival and training set-up: one hero, a difficulty, the fight.
class ArcadeView final : public HeroSetupView {
 public:
  void WalkedIn() override;
  void OnBack() override;
  void StartGame() override;

 protected:
  std::string LockedMessage(int hero) const override;
  std::string LockedOption() const override;
};

/// The versus and training set-up in two confirmations, player 1 then player 2, with a stage picker.
class VersusView final : public HeroSetupView {
 public:
  bool p1Choose = true, p2Choose = false;
  engine::Ref<engine::Text> stageName, txtSelectP1, txtSelectP2;
  engine::Ref<engine::Node> btnStart;

  void Bind() override;
  void WalkedIn() override;
  void OnBack() override;
  void OnChangeStage();
  void OnP1ChooseDone();
  void OnP2ChooseDone();
  void StartGame() override;

 protected:
  std::string LockedMessage(int hero) const override;
  std::string LockedOption() const override;

 private:
  void ResetToPlayer1();
  void ShowStage();
};

}  // namespace skyrend
