#pragma once
#include <array>
#include <vector>

#include "core/catalogue/hero_prices.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/routine/routine.h"
#include "heroes/common/progress_fx.h"
#include "heroes/roster/hero_panels.h"
#include "ui/heroes/hero_cells.h"
#include "ui/heroes/hero_ui_manager.h"
#include "ui/tutorial/tutorial_view1.h"
#include "ui/views/view.h"

namespace skyrend {

/// The hero roster: every hero in a snapping carousel, the centred one's figure, stats and level features, the
/// ways to unlock it or to level it up and evolve it, and the three team slots the select button fills.
class ShopView final : public View {
 public:
  static constexpr const char* kTutorialKey = "ShopView";

  engine::Ref<engine::SnapList> carousel;
  std::vector<engine::Ref<ShopItem>> shopItems;
  std::array<engine::Ref<SelectHeroShop>, 3> selectHeroShops;
  int _currentP = 1;
  std::array<engine::Ref<engine::Node>, 3> rtfPs;  // the P1, P2, P3 markers
  engine::Ref<engine::Button> btnBuy, btnBuyFragment, btnUnlockTicket, btnUnlockAds, btnUnlockInDaily, btnUpgrade,
      btnRankup, btnSelect;
  engine::Ref<engine::Text> txtBtnSelect, txtName, txt_fragment, txtGemUnlock, txtTicketUnlock, txtButtonUnlockFragment,
      txtCostUpgrade, txtStoneRankUp, txtUnlockAdsCount, txtRankUpVideo;
  engine::Ref<engine::Image> img_progressFragment, imgStoneProgress, imgUpgradeCurrency, imgButtonUnlockFragment,
      imgUnlockAdsProgress;
  engine::Ref<engine::Node> obj_fragment, objRankUpVideo, objRankUp, objBlackPanel, fxUpgrade, fxUpgradeFront;
  InforHero inforHero;
  UnlockStats stats;
  engine::Ref<HeroUIManager> heroUI;
  engine::Ref<TutorialView1> tutorialView;

  void Bind() override;
  void Setup(const ViewParams* params) override;
  bool PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;
  void Refresh() override;
  /// The device's Back key: the guided overlay holds it.
  void OnBack() override;

  int Centred() const;
  void OnButtonSelect();
  void OnButtonSelectHero(SelectHeroShop& slot);
  void CheckButtonSelect();
  void CheckSlotPlayer();
  int FindHeroId();

  // Unlocking, levelling and evolving the centred hero.
  void UnlocFighter(CurrencyType currency);
  void OnRefreshButtonUnlock(const Cost& price, bool unlocked);
  void OnUpgradeHero();
  void OnRankup();
  void OnShowInfoRank();
  void OnBackButton();

 private:
  void MakeCells();
  void ShowCell(int hero);
  void InitShopItem(int hero);
  void ShowUnlockArea(int hero, const Cost& price, bool unlocked);
  void ShowUpgradeArea(int hero);
  void ArmTutorial();
  void Unlocked(int hero);
  void PlayEffect(bool unlock);
  void OnEventFxUpgrade();
  void OnComplete();
  void OnUnlockVideo(int hero);
  ProgressFx fx_;
  engine::Connection centred_, itemChanged_;
  std::vector<engine::Connection> clicks_;
  int requestedHero_ = -1;
  std::vector<engine::Ref<engine::Image>> cellPictures_;
  bool tutorialRunning() const { return tutorialView && tutorialView->isTutorialRunning; }
};

}  // namespace skyrend
