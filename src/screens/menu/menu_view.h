#pragma once
#include <array>
#include <memory>
#include <vector>

#include "core/match/dialog_index.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "ui/heroes/hero_ui_manager.h"
#include "ui/tutorial/tutorial_view1.h"
#include "ui/views/view.h"

namespace skyrend {

class TopUIMenu;
struct DialogParams;

/// The hub of the menu scene: the player's team on their pedestals, the balances, a button for every other screen
/// and the campaign's big FIGHT. Each return to it runs the day's reset, counts the day's login, credits a win that
/// a battle left unpaid and opens at most one popup by itself; red dots say where something waits to be taken.
class MenuView final : public View {
 public:
  /// Walk-ins since the last sale popup, and whether one came up in this run of the game.
  static inline int visitCounter = 0;
  static inline bool saleShownThisRun = false;

  std::array<engine::Ref<HeroUIManager>, 3> heroUI;
  std::array<engine::Ref<engine::Image>, 3> menuRank, imgBtnP;
  std::array<engine::Ref<engine::Text>, 3> txtHeroName, txtHeroLevel;
  std::array<engine::Ref<engine::Node>, 3> heroPlate;
  engine::Ref<TutorialView1> tutorialView, tutorialStart;
  engine::Ref<engine::Node> OBJ_DAILY_TASK_NOTE, objChestNote, objOnlineRewardNote, objSpinNote, objTalentNote,
      shopFreeNote, notePiggyBank, objUpgradeHeroNote, objBattlePassNote, objBattlePass, objNewHero, objSaleHero,
      objStarterPack, objPackRemoveAds, objPackStarter;
  engine::Ref<engine::Text> txtDailyGift, txtBattlePassTarget, txtBattlePassProgress, txtStage;
  engine::Ref<engine::Image> imgBattlePassProgress, imgTalent, imgTalent2, imgpiggy;
  engine::Ref<engine::Node> tfShop, tfSetting, tfRightUI, tfFight, tfLeft, tfRight, tfBottom, tfTitle, tfStage,
      btnFight;
  engine::Ref<TopUIMenu> topUI;
  engine::Ref<engine::Node> topBar;  // where the currency bar goes, once the screen is in a scene

  void Bind() override;
  void Setup(const ViewParams* params) override;
  void Refresh() override;
  bool PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;
  // The screen counts as arrived at once, so that the loading screen lifts while the parts are still flying in.
  float WalkIn() override { return 0; }
  void ShowGates(bool talentsOpen, bool pvpOpen);
  void FitToScreen(engine::Vec2 screen);
  void OnBack() override;

  // Buttons.
  void OnStartGame();
  void OnSelectMode();
  void OnArena();
  void OnStartTournament();
  void OnPVP();
  void OnShop();
  void OnPlayerUI(int slot);
  void OnHowToPlay();
  void OnCasino();
  void OnBattlePass();
  void OnSetting();
  void OnTalent();
  void OnConvert();
  void OnShowConvert() { OnShowChest(); }
  void OnShowChest() override;
  void OnShowShopFragment();
  void OnModule();
  void OnPiggyBank();
  void OnShowSaleHero();
  void OnShowStarterPack();
  void OnShowRemoveAds();
  void OnAdsAchievement();
  void OnNoelGift();
  void OnDailyLoginReward();
  void OnDailyMission();
  void OnRefreshObjPack();

  // Badges.
  void OnRefreshItem();
  void CheckNotePiggybank();
  void CheckBattlePass();
  void CheckQuestsNote();

  static constexpr float kWalkInSeconds = 0.45f;

 protected:
  void Update() override;

 private:
  void BindButtons();
  void BindSlots();
  void BindOverlays();
  void ShowTeam();
  void ShowSlot(size_t slot, int hero);
  engine::Routine StaggerIdles();
  void PlayWalkIn();
  void ShowSalePopup();
  void ShowStartOverlay();
  void ArmCampaignOverlays();
  /// Fades to a screen; one not yet in this build says so and the menu stays.
  void GoTo(ViewIndex id, std::shared_ptr<ViewParams> params = nullptr);
  /// Opens a dialog; one not yet in this build says so.
  void Open(DialogIndex id, std::shared_ptr<DialogParams> params = nullptr, bool byItself = false);
  void OpenDailyGift(bool byItself);
  void ShowGateMessage(int level, const std::string& feature);
  bool TutorialRunning() const;
  static bool ScreenInBuild(ViewIndex id);

  std::vector<engine::Connection> clicks_;
  engine::Connection languageTexts_;  // the texts written with numbers follow the language too
  engine::Connection itemChanged_, questsChanged_;
  engine::RoutineId idles_{};
};

}  // namespace skyrend
