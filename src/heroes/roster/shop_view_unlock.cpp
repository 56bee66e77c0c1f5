// The roster's purchases: unlocking the centred hero in each of its ways, levelling it up and opening its evolve.
#include <fmt/format.h>

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "heroes/common/hero_ui.h"
#include "heroes/roster/shop_view.h"
#include "rewards/events/casino_view.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/hero_dialog_params.h"

namespace skyrend {

// Sets the unlock buttons in layers, each overriding the one before: first tickets against the
// ordinary ways, then OnRefreshButtonUnlock for videos and owned heroes, and last the daily hero.
// Changing the order would bring hidden buttons back.
void ShopView::ShowUnlockArea(int hero, const Cost& price, bool unlocked) {
  DataManager& data = DataManager::I();
  std::unique_ptr<HeroProgress> progress = MakeProgress(engine());
  // Fragments are a second way to unlock, with their own amount and level requirement, apart from
  // the price handed in.
  const Cost fragments = progress->FragmentUnlockPrice(hero);
  ShowBar(img_progressFragment.get(), txt_fragment.get(), data.GetFragment(hero), fragments.value);
  const bool tickets = price.currencyType == CurrencyType::TICKET_SPIN;
  obj_fragment->SetActive(!tickets && !unlocked);
  btnBuy->node().SetActive(!tickets && !unlocked);
  btnBuyFragment->node().SetActive(!tickets && !unlocked);
  btnUnlockTicket->node().SetActive(tickets && !unlocked);
  txtTicketUnlock->Set(std::to_string(price.value));
  OnRefreshButtonUnlock(price, unlocked);
  // While it is locked, the hero of the daily gifts gives up its buy, fragment and video buttons,
  // and the button to the gifts dialog is shown instead if that dialog has a template.
  const bool daily = !unlocked && hero == data.idHeroDailyDay7();
  if (daily) {
    obj_fragment->SetActive(false);
    btnBuy->node().SetActive(false);
    btnBuyFragment->node().SetActive(false);
    btnUnlockAds->node().SetActive(false);
  }
  btnUnlockInDaily->node().SetActive(daily && engine::Templates::Has("ui/Dialog/OnlineAndFreeDialog"));
  // Below the required total level the button names the requirement and turns grey: with 20
  // required, level 12 shows the requirement and level 20 shows Unlock. It is not disabled here,
  // so a tap still reaches UnlocFighter, which can answer with the level message.
  const bool early = GameManager::I().GetTotalLevel() < fragments.LevelRequire;
  txtButtonUnlockFragment->Set(early ? Upper(Tr(engine(), "Heroes.Level")) + " " +
                                           RequirementLabel(fragments.LevelRequire)
                                     : Upper(Tr(engine(), "Heroes.Unlock")));
  if (imgButtonUnlockFragment) imgButtonUnlockFragment->SetGrey(early);
  txtGemUnlock->Set(std::to_string(price.value));
}

void ShopView::OnRefreshButtonUnlock(const Cost& price, bool unlocked) {
  if (unlocked) {
    for (engine::Button* button : {btnUnlockAds.get(), btnUnlockTicket.get(), btnBuy.get()})
      button->node().SetActive(false);
    return;
  }
  switch (price.currencyType) {
    // ShowUnlockArea has already shown the ticket button, so this case just hides the other ways.
    case CurrencyType::TICKET_SPIN:
      btnUnlockAds->node().SetActive(false);
      btnBuy->node().SetActive(false);
      break;
    case CurrencyType::ADS: {
      btnUnlockAds->node().SetActive(true);
      btnBuy->node().SetActive(false);
      btnUnlockTicket->node().SetActive(false);
      // For a video hero price.value is a number of videos: 2 watched of 5 gives "2/5" and a fill
      // of 0.4. The fill stops at 1, and a price of 0 counts as full, which avoids dividing by
      // zero.
      const int watched = MakeProgress(engine())->UnlockVideos(Centred());
      txtUnlockAdsCount->Set(fmt::format("{}/{}", watched, price.value));
      if (imgUnlockAdsProgress)
        imgUnlockAdsProgress->fillAmount = price.value > 0 ? std::min(1.f, float(watched) / float(price.value)) : 1;
      break;
    }
    // The buy button stays as ShowUnlockArea left it.
    default:
      btnUnlockAds->node().SetActive(false);
      break;
  }
}

// The reward arrives later, so the callback makes its progress object anew and works on the hero
// passed in, not on the centred one. The celebration runs only when CountUnlockVideo returns true;
// the refresh runs either way, to move the counter.
void ShopView::OnUnlockVideo(int hero) {
  Play(MenuSoundIndex::CLICK);
  RewardedVideo("unlock_hero_" + std::to_string(hero), [this, hero] {
    std::unique_ptr<HeroProgress> progress = MakeProgress(engine());
    if (progress && progress->CountUnlockVideo(hero)) Unlocked(hero);
    Refresh();
  });
}

void ShopView::UnlocFighter(CurrencyType currency) {
  const int hero = Centred();
  std::unique_ptr<HeroProgress> progress = MakeProgress(engine());
  CharacterInfo* info = HeroInfo(hero);
  if (!progress || !info) return;
  Play(MenuSoundIndex::CLICK);
  // Unlock tries the purchase and reports in one step: None means that the hero is now owned,
  // another value names what was short and chooses the message.
  switch (progress->Unlock(hero, currency)) {
    case Shortfall::None:
      Unlocked(hero);
      break;
    case Shortfall::Tickets:
      // The lucky wheel sells this hero for spin tickets.
      ShowValueMessage(engine(), "Heroes.TicketSpin", [hero] {
        CasinoView::IdFromShop = hero;
        FadeToView(ViewIndex::CasinoView);
      });
      break;
    case Shortfall::Gems:
      ShowValueMessage(engine(), "Heroes.Gem", [] { OpenShop(1); });
      break;
    // This answer and the next concern the fragment way, so both messages take their numbers from
    // FragmentUnlockPrice and not from the hero's main price.
    case Shortfall::Progress:
      ShowLevelMessage(engine(), progress->FragmentUnlockPrice(hero).LevelRequire, info->heroDataRecord.name, "PLAY");
      break;
    case Shortfall::Fragments:
      ShowFragmentShortage(engine(), DataManager::I().GetFragment(hero), progress->FragmentUnlockPrice(hero).value);
      break;
    default:
      break;
  }
}

void ShopView::Unlocked(int hero) {
  Play(MenuSoundIndex::UNLOCK);
  Refresh();
  // Refresh redraws the centred cell only. After a video the unlocked hero may no longer be the
  // centred one, so its own cell is drawn as well.
  if (hero < static_cast<int>(shopItems.size())) ShowCell(hero);
  PlayEffect(true);
}

// The id must belong to a hero in the catalogue: Refresh has checked that before the call, and the
// lookup is not tested again.
void ShopView::ShowUpgradeArea(int hero) {
  CharacterInfo* info = HeroInfo(hero);
  const HeroDataRecord& record = info->heroDataRecord;
  btnUpgrade->node().SetActive(record.isShowUpgrade());
  btnRankup->node().SetActive(record.isShowRankup() && record.getUnlocked());
  const Cost price = MakeProgress(engine())->LevelUpPrice(hero);
  txtCostUpgrade->Set(std::to_string(price.value));
  txtCostUpgrade->color = DataManager::I().zeni() < price.value ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
  if (imgUpgradeCurrency)
    imgUpgradeCurrency->SetSprite(price.currencyType == CurrencyType::ZENIE ? "ui/coin" : "ui/gem");
}

void ShopView::OnUpgradeHero() {
  // The tap itself moves the lesson on, before the purchase is tried.
  if (tutorialRunning()) tutorialView->OnNextTutorial.Emit();
  const int hero = Centred();
  std::unique_ptr<HeroProgress> progress = MakeProgress(engine());
  CharacterInfo* info = HeroInfo(hero);
  if (!progress || !info) return;
  // Read before LevelUp, so that the level message speaks of the step that was tried.
  const Cost price = progress->LevelUpPrice(hero);
  switch (progress->LevelUp(hero)) {
    case Shortfall::None:
      Play(MenuSoundIndex::UPGRADE);
      // The numbers change at once, while the figure is shown again by OnEventFxUpgrade during the
      // light.
      Refresh();
      PlayEffect(false);
      break;
    case Shortfall::Progress:
      ShowLevelMessage(engine(), price.LevelRequire, info->heroDataRecord.name, Tr(engine(), "Heroes.Go"));
      break;
    case Shortfall::Coins:
      ShowValueMessage(engine(), "Heroes.Coin", [] { OpenShop(2); });
      break;
    case Shortfall::Gems:
      ShowValueMessage(engine(), "Heroes.Gem", [] { OpenShop(1); });
      break;
    default:
      break;
  }
}

// The light over the hero; the black panel keeps the player's taps off the screen until it has faded, so one tap
// buys one step.
void ShopView::PlayEffect(bool unlock) {
  // Raised before the light starts and lowered by OnComplete, or by WalkedOut if the screen leaves
  // first.
  if (objBlackPanel) objBlackPanel->SetActive(true);
  fx_.Play(
      unlock ? "uprank" : "update", [this] { OnEventFxUpgrade(); }, [this] { OnComplete(); });
}

// The figure steps out in its new state at the light's brightest moment.
void ShopView::OnEventFxUpgrade() {
  if (heroUI) heroUI->OnShow(Centred());
}

void ShopView::OnComplete() {
  if (objBlackPanel) objBlackPanel->SetActive(false);
}

void ShopView::OnRankup() {
  Play(MenuSoundIndex::CLICK);
  DialogManager::Show(DialogIndex::PopupRankup, std::make_shared<PopupRankupParams>(Centred()));
  // The hero may have evolved in the dialog, so the roster is redrawn when it closes. The hook is
  // set only if a dialog is really showing.
  if (BaseDialog* dialog = DialogManager::CurrentDialog(); dialog && dialog->isShow)
    dialog->onClose.Add([this] { Refresh(); }, true);
}

void ShopView::OnShowInfoRank() {
  Play(MenuSoundIndex::CLICK);
  DialogManager::Show(DialogIndex::PopupInforRank, std::make_shared<InforRankParams>(Centred()));
}

}  // namespace skyrend
