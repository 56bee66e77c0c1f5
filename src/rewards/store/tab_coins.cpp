/*
 * Sells coins for gems, trades a spin ticket for coins and gives coins for a rewarded video.
 * Amounts grow with the chapter and are written when the tab is enabled, while the free button is
 * redrawn every frame from the stored count and two timers. Each sale checks the balance, spends,
 * and then pays through store_kit::ClaimReward. The free video works the other way round: the
 * count and cooldown change only after the video has been rewarded.
 */
#include "rewards/store/tab_coins.h"

#include "core/data/data_manager.h"
#include "core/profile/current_user.h"
#include "engine/canvas/selectable.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "rewards/store/popup_iap.h"
#include "rewards/store/store_catalogue.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/view_manager.h"

namespace skyrend {

// The day's limit is tested before the cooldown, so when both apply the player sees the
// longer-standing reason, the daily timer. With 3 videos left, no cooldown and "Free" as the text,
// the caption reads "Free (3)".
FreeVideoLook FreeVideoState(int remaining, bool coolingDown, const std::string& dayTimer,
                             const std::string& cooldownTimer, const std::string& free) {
  if (remaining <= 0) return {false, true, false, dayTimer};
  if (coolingDown) return {false, true, false, cooldownTimer};
  return {true, false, true, free + " (" + std::to_string(remaining) + ")"};
}

// The prefix picks one set of nodes: "coin" finds coinFreeBg, coinFreeCaption, coinFreeClock and
// coinFreeNote.
void FreeVideoButton::Bind(engine::Layout& layout, const std::string& prefix) {
  background = layout.Bind<engine::Image>(prefix + "FreeBg");
  caption = layout.Bind<engine::Text>(prefix + "FreeCaption");
  clock = layout.BindNode(prefix + "FreeClock");
  marker = layout.BindNode(prefix + "FreeNote");
}

void FreeVideoButton::Show(const FreeVideoLook& look) {
  background->SetSprite(look.highlighted ? "ui/button_green" : "ui/button_indigo");
  caption->Set(look.caption);
  clock->SetActive(look.clock);
  marker->SetActive(look.marker);
}

void TabCoins::Bind(engine::Layout& layout, PopupIAP& popup) {
  popup_ = &popup;
  // Indexes 0 to 3 are the packs sold for gems. Index 4 shares the amounts table but is the ticket
  // exchange, so it is bound separately below with a cost of 1 ticket.
  for (int i = 0; i < 4; ++i) {
    txtPackCoins[i] = layout.Bind<engine::Text>("coinPackValue" + std::to_string(i));
    layout.Bind<engine::Text>("coinPackCost" + std::to_string(i))->Set(std::to_string(store_catalogue::kCostGem[i]));
    if (auto* button = layout.Bind<engine::Button>("btnCoinPack" + std::to_string(i)))
      clicks_.push_back(button->onClick.Connect([this, i] { OnBuyCoin(i); }));
  }
  txtPackCoins[4] = layout.Bind<engine::Text>("exchangeValue");
  layout.Bind<engine::Text>("exchangeCost")->Set("1");
  txtFreeCoinVideo = layout.Bind<engine::Text>("coinFreeValue");
  tfFree = layout.BindNode("coinFreeIcon");
  freeButton.Bind(layout, "coin");
  if (auto* button = layout.Bind<engine::Button>("btnCoinFree"))
    clicks_.push_back(button->onClick.Connect([this] { OnFreeCoinVideo(); }));
  if (auto* button = layout.Bind<engine::Button>("btnExchange"))
    clicks_.push_back(button->onClick.Connect([this] { ExchangeTicket(); }));
}

// The chapter counts from zero, so the first one pays the base amount. Pack 1 in chapter 2 gives
// 25000 x 3 = 75000 coins. The index must lie between 0 and 4.
int TabCoins::PackCoins(int i, int chapter) { return store_catalogue::kCoinsPack[i] * (chapter + 1); }

void TabCoins::OnEnable() {
  video_.Reset();
  const int chapter = store_kit::Chapter();
  // Kept for OnFreeCoinVideo, so the video pays the same amount the tab displays: 5000 x 3 = 15000
  // in chapter 2.
  coin_rewardvideo = store_catalogue::kFreeCoinsBase * (chapter + 1);
  if (txtFreeCoinVideo) txtFreeCoinVideo->Set(std::to_string(coin_rewardvideo));
  for (int i = 0; i < 5; ++i)
    if (txtPackCoins[i]) txtPackCoins[i]->Set(std::to_string(PackCoins(i, chapter)));
}

void TabCoins::Update() {
  CurrentUser* profile = store_kit::Profile();
  // The caption is unset until Bind has run, and there is nothing to draw on before that.
  if (!profile || !freeButton.caption) return;
  // A count not yet stored reads as 5. OnFreeCoinVideo uses the same default, and the two have to
  // agree or the button would promise videos the tap refuses.
  freeButton.Show(FreeVideoState(engine().store().GetInt(kRemainingKey, 5),
                                 profile->_freeCoinVideoSchedule.IsCounDown(), profile->_OnedaySchedule.GetTimer(),
                                 profile->_freeCoinVideoSchedule.GetTimer(), store_kit::Text(engine(), "Menu.Free")));
}

void TabCoins::OnBuyCoin(int pack) {
  DataManager* data = store_kit::Data();
  if (!data) return;
  const int price = store_catalogue::kCostGem[pack];
  // Pack 1 costs 120 gems: with 119 the player gets the shortage message and nothing is spent,
  // with exactly 120 the sale goes through.
  if (data->diamond() < price) {
    store_kit::Sound(MenuSoundIndex::CLICK);
    return store_kit::ShowShortage(engine(), "Heroes.Gem", store_kit::Text(engine(), "Heroes.Go"),
                                   [this] { popup_->GoToPanel(1); });
  }
  store_kit::Sound(MenuSoundIndex::CHOOSE);
  // The gems leave before the coins are claimed, and the claim offers no doubling because isX2 is
  // false.
  data->SpendDiamond(price, "TabCoins");
  store_kit::ClaimReward({GrantKind::Coin, PackCoins(pack, data->MapCurrent())}, "TabCoins", false,
                         store_kit::CentreOf(txtPackCoins[pack] ? &txtPackCoins[pack]->node() : nullptr));
}

void TabCoins::ExchangeTicket() {
  DataManager* data = store_kit::Data();
  if (!data) return;
  if (data->ticket_spin() < 1) {
    store_kit::Sound(MenuSoundIndex::CLICK);
    // The wheel is a screen of the menu: over a fight's result the shop only says what is missing, since leaving
    // for the wheel there would strand the player in the fight's scene.
    const engine::Scene* scene = engine().activeScene();
    if (!scene || scene->name() != "MenuScene")
      return DialogManager::Show(
          DialogIndex::MessageDialog,
          std::make_shared<MessageDialogParams>(store_kit::ShortageText(engine(), "Heroes.TicketSpin")));
    return store_kit::ShowShortage(engine(), "Heroes.TicketSpin", store_kit::Text(engine(), "Heroes.Go"), [] {
      DialogManager::Hide();  // the shop leaves with the screen it stands on
      LoadUIView::I().StartoadView([] { ViewManager::SwitchView(ViewIndex::CasinoView); });
    });
  }
  store_kit::Sound(MenuSoundIndex::CHOOSE);
  data->SpendTicketSpin(1, "TabCoins");
  // The ticket buys entry 4 of the table, 3000 x 3 = 9000 coins in chapter 2.
  store_kit::ClaimReward({GrantKind::Coin, PackCoins(4, data->MapCurrent())}, "TabCoins", false,
                         store_kit::CentreOf(txtPackCoins[4] ? &txtPackCoins[4]->node() : nullptr));
}

void TabCoins::OnFreeCoinVideo() {
  CurrentUser* profile = store_kit::Profile();
  const int remaining = engine().store().GetInt(kRemainingKey, 5);
  if (!profile || remaining <= 0) return;
  // A tap during the cooldown or while a video is pending only clicks, and the count stays as it
  // is.
  if (profile->_freeCoinVideoSchedule.IsCounDown() || video_.waiting()) return store_kit::Sound(MenuSoundIndex::CLICK);
  store_kit::Sound(MenuSoundIndex::CHOOSE);
  video_.Video("IAPCoin", [this, remaining](bool rewarded) {
    CurrentUser* user = store_kit::Profile();
    if (!rewarded || !user) return;
    // Uses the count read at the tap. The waiting check above keeps a second tap from starting
    // another video with the same number.
    engine().store().SetInt(kRemainingKey, remaining - 1);
    // The claim dialog may offer to double this one, since isX2 is true, and the payment is booked
    // under a location of its own.
    store_kit::ClaimReward({GrantKind::Coin, coin_rewardvideo}, "IAPCoinX2", true, store_kit::CentreOf(tfFree.get()));
    user->_freeCoinVideoSchedule.OnResetTimer();
  });
}

}  // namespace skyrend
