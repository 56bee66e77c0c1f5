/*
 * Sells gem packs and pays out gems for watched videos. Bind has to come first, since it fills the
 * widget refs and connects the buttons; OnEnable then writes the prices and redraws the packs,
 * while Update keeps the free button and the sale countdown current. What decides the look is read
 * from the settings store at each redraw: one double flag per pack and the number of free videos
 * left. Purchases and videos both report back through answer_, and their callbacks write the store
 * before they hand out gems.
 */
#include "rewards/store/tab_gems.h"

#include "core/data/data_manager.h"
#include "core/profile/current_user.h"
#include "engine/canvas/selectable.h"
#include "engine/engine.h"
#include "rewards/store/store_catalogue.h"
#include "ui/views/game_data.h"

namespace skyrend {

using store_catalogue::kGemPacks;

void TabGems::Bind(engine::Layout& layout) {
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i);
    Pack& pack = packs[i];
    pack.imgButton = layout.Bind<engine::Image>("gemPackBg" + n);
    pack.txtCost = layout.Bind<engine::Text>("gemPackCost" + n);
    pack.txtValue = layout.Bind<engine::Text>("gemPackValue" + n);
    pack.txtValueBonus = layout.Bind<engine::Text>("gemPackBonusText" + n);
    pack.bonus = layout.BindNode("gemPackBonus" + n);
    pack.txtSaleInfor = layout.Bind<engine::Text>("gemPackSale" + n);
    if (auto* button = layout.Bind<engine::Button>("btnGemPack" + n))
      clicks_.push_back(button->onClick.Connect([this, i] { GemPack(i); }));
  }
  objSale0 = layout.BindNode("gemSale0");
  objgirl_default = layout.BindNode("gemArtDefault");
  objgirl_x2 = layout.BindNode("gemArtX2");
  txtTimerX2 = layout.Bind<engine::Text>("gemTimerX2");
  x2Label_ = layout.Bind<engine::Text>("gemX2Label");
  tfGem = layout.BindNode("gemFreeIcon");
  layout.Bind<engine::Text>("gemFreeValue")->Set(std::to_string(store_catalogue::kFreeGems));
  freeButton.Bind(layout, "gem");
  if (auto* button = layout.Bind<engine::Button>("btnGemFree"))
    clicks_.push_back(button->onClick.Connect([this] { OnFreeGemVideo(); }));
}

// A missing flag reads as 0, so a pack keeps its normal value until something stores exactly 1
// under its key.
bool TabGems::IsDouble(int pack) const { return engine().store().GetInt(DoubleKey(pack), 0) == 1; }

void TabGems::OnEnable() {
  answer_.Reset();
  for (int i = 0; i < 5; ++i)
    if (packs[i].txtCost) packs[i].txtCost->Set(store_kit::Price(kGemPacks[i].sku, kGemPacks[i].usd));
  // The subscription on the next line reports later changes only, so the panel has to draw itself
  // once here.
  OnRefeshUI();
  if (DataManager* data = store_kit::Data()) itemChanged_ = data->OnItemChange.Connect([this] { OnRefeshUI(); });
}

// Pairs with the connection made in OnEnable, so item changes do not redraw a panel that is
// switched off.
void TabGems::OnDisable() { itemChanged_.Disconnect(); }

void TabGems::OnRefeshUI() {
  // This one check stands for the whole layout: before Bind the ref is empty, and the widgets
  // below are used without checks of their own.
  if (!objSale0) return;
  objSale0->SetActive(IsDouble(0));
  objgirl_x2->SetActive(IsX2SaleRunning());
  objgirl_default->SetActive(!IsX2SaleRunning());
  for (int i = 0; i < 5; ++i) {
    const bool x2 = IsDouble(i);
    const int bonus = x2 ? store_catalogue::kBonusX2[i] : store_catalogue::kBonusDefault[i];
    Pack& pack = packs[i];
    pack.imgButton->SetSprite(x2 ? "store/gem_card_hot" : "store/gem_card");
    pack.txtValue->Set(std::to_string(x2 ? store_catalogue::kValueGemX2[i] : store_catalogue::kValueGem[i]));
    pack.txtValueBonus->Set("+" + std::to_string(bonus) + "%");
    // A pack without extra gems hides its badge, so the "+0%" written above is not seen.
    pack.bonus->SetActive(bonus > 0);
    pack.txtSaleInfor->Set(store_kit::Upper(engine(), x2 ? "Shop.SaleX2" : "Shop.SaleDefault"));
  }
}

void TabGems::Update() {
  CurrentUser* profile = store_kit::Profile();
  if (!profile || !freeButton.caption) return;
  const int remaining = engine().store().GetInt(kRemainingKey, 5);
  freeButton.Show(FreeVideoState(remaining, profile->_freeGemVideoSchedule.IsCounDown(),
                                 profile->_OnedaySchedule.GetTimer(), profile->_freeGemVideoSchedule.GetTimer(),
                                 store_kit::Text(engine(), "Menu.Free")));
  if (!IsX2SaleRunning()) return;
  txtTimerX2->Set(profile->_X2SuperSaleSchedule.GetTimer());
  x2Label_->Set(store_kit::Text(engine(), "Shop.SaleTimer"));
}

// The amount is fixed at the tap; the pack's double offer ends with any purchase of it.
void TabGems::GemPack(int pack) {
  store_kit::Sound(MenuSoundIndex::CHOOSE);
  const bool x2 = IsDouble(pack);
  answer_.Purchase(kGemPacks[pack].sku, [this, pack, x2](bool ok) {
    if (!ok) return;
    const int gems = x2 ? store_catalogue::kValueGemX2[pack] : store_catalogue::kValueGem[pack];
    // Cleared before OnRefeshUI reads it back, so the card drops to its normal value at once. The
    // amount does not suffer, because x2 was copied at the tap.
    engine().store().SetInt(DoubleKey(pack), 0);
    store_kit::ClaimReward({GrantKind::Gem, gems}, "TabGems", false,
                           store_kit::CentreOf(packs[pack].txtValue ? &packs[pack].txtValue->node() : nullptr));
    OnRefeshUI();
  });
}

void TabGems::OnFreeGemVideo() {
  store_kit::Sound(MenuSoundIndex::CHOOSE);
  CurrentUser* profile = store_kit::Profile();
  const int remaining = engine().store().GetInt(kRemainingKey, 5);
  if (!profile || remaining <= 0 || profile->_freeGemVideoSchedule.IsCounDown()) return;
  answer_.Video("IAPGem", [this, remaining](bool rewarded) {
    // The answer comes after the video, so the profile is looked up again rather than kept from
    // the tap.
    CurrentUser* user = store_kit::Profile();
    if (!rewarded || !user) return;
    // The count is spent only for a rewarded video: 5 becomes 4, and the fifth leaves 0, which the
    // check before the video refuses.
    engine().store().SetInt(kRemainingKey, remaining - 1);
    store_kit::ClaimReward({GrantKind::Gem, store_catalogue::kFreeGems}, "IAPGemX2", true,
                           store_kit::CentreOf(tfGem.get()));
    user->_freeGemVideoSchedule.OnResetTimer();
  });
}

}  // namespace skyrend
