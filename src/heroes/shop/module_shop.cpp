/*
 * Runs the dialog that sells hero fragments: up to six offers, each bought once for coins, gems or
 * a watched video until the offers are renewed. ModuleShop makes the cells and hands each IconShop
 * its offer, its kind of payment and a callback. A cell's OnClaim takes the payment and calls back
 * into OnBuy, which marks the offer as bought, saves and redraws; then the cell grants the
 * fragment. The bought flags live in DataManager's fragmentData and the cells mirror them, so
 * purchases and renewals end in ShowIconShop.
 */
#include "heroes/shop/module_shop.h"

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/profile/current_user.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "heroes/common/hero_ui.h"
#include "heroes/common/reward_claim.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/views/game_data.h"
#include "ui/views/layout_template.h"

namespace skyrend {
namespace {}  // namespace

// The parts looked up by name may be null, which is why OnShow and Setupshop test them. root comes
// from a reference and is used by WalkIn without a test.
void IconShop::Bind(engine::Node& cell) {
  root = &cell;
  soudOut = cell.FindDeep("soudOut");
  Note = cell.FindDeep("Note");
  objArrUpgrade = cell.FindDeep("objArrUpgrade");
  bgBuyl = cell.FindDeep("bgBuyl");
  img_fighter = cell.FindDeep<engine::Image>("img_fighter");
  imgBackground = cell.FindDeep<engine::Image>("imgBackground");
  imgRank = cell.FindDeep<engine::Image>("imgRank");
  imgIconBuy = cell.FindDeep<engine::Image>("imgIconBuy");
  img_progressFragment = cell.FindDeep<engine::Image>("img_progressFragment");
  txtName = cell.FindDeep<engine::Text>("txtName");
  txtPrice = cell.FindDeep<engine::Text>("txtPrice");
  txt_progress = cell.FindDeep<engine::Text>("txt_progress");
  BtnBuy = cell.FindDeep<engine::Button>("BtnBuy");
}

void IconShop::OnShow(int offer, const ShopFragmentNote& note, std::function<void(int)> buy, OfferKind kind,
                      const std::string& free) {
  freeText = free;
  shopId = offer;
  onBuy = std::move(buy);
  setcell = kind;
  _index = note.heroId;
  bought_ = note.isBuy;
  CharacterInfo* hero = HeroInfo(_index);
  if (!hero) return;
  const HeroDataRecord& record = hero->heroDataRecord;
  if (imgBackground) imgBackground->SetSprite(RankCard(record.getRank()));
  if (img_fighter) ShowPortrait(*img_fighter, record);
  if (imgRank) imgRank->SetSprite(RankIcon(record.getRank()));
  if (txtName) txtName->Set(record.name);
  // ShowBar also reports whether the bar is full, that is, whether the fragments held reach what
  // the hero needs to evolve; the arrow follows that.
  const bool full = ShowBar(img_progressFragment.get(), txt_progress.get(), DataManager::I().GetFragment(_index),
                            record.ValueStoneRequire());
  if (objArrUpgrade) objArrUpgrade->SetActive(full);
  // Both prices are worked out whatever the kind of offer, and Setupshop and OnClaim pick one by
  // setcell. A RankValue of 3 makes 7500 coins.
  priceGold = RankValue(record.getRank()) * 2500;
  priceDiamo = FragmentOfferGems(record.getRank());
  Setupshop(bought_);
}

void IconShop::Setupshop(bool bought) {
  const bool video = setcell == OfferKind::Video;
  if (imgIconBuy) imgIconBuy->SetSprite(video ? "ui/icon_video" : setcell == OfferKind::Gems ? "ui/gem" : "ui/coin");
  if (txtPrice) txtPrice->Set(video ? freeText : std::to_string(setcell == OfferKind::Gems ? priceDiamo : priceGold));
  if (Note) Note->SetActive(video && !bought);
  if (BtnBuy) BtnBuy->interactable = !bought;
  if (soudOut) soudOut->SetActive(bought);
  if (bgBuyl) bgBuyl->SetActive(!bought);
  for (engine::Image* image : {img_fighter.get(), imgBackground.get(), imgRank.get()})
    if (image && bought) image->SetGrey(true);
  // The portrait's grey is not cleared here, because ShowPortrait has just set it and a locked
  // hero has to stay grey. The card and the rank icon have no such state, so they are cleared by
  // hand when a renewed offer can be bought again.
  if (imgBackground && !bought) imgBackground->SetGrey(false);
  if (imgRank && !bought) imgRank->SetGrey(false);
}

void IconShop::OnClaim() {
  Play(MenuSoundIndex::CHOOSE);
  DataManager& data = DataManager::I();
  // The cell's own flag may be older than the data, so the stored one is read too, after the index
  // has been checked against the list.
  if (bought_ || shopId >= data.fragmentData.CoutLst() || data.fragmentData.listFragment[shopId].isBuy) return;
  const int hero = _index, offer = shopId;
  // Hero, offer and callback are copied, so redrawing the cell while a video plays does not change
  // what is given.
  auto take = [hero, offer, buy = onBuy] {
    if (DataManager::I().fragmentData.listFragment[offer].isBuy) return;  // a late second payment takes nothing
    // The offer is marked as bought before the fragment is granted, so a second run stops at the
    // test above.
    if (buy) buy(offer);
    ClaimFragments(hero, 1, "PopupConvert", true, nullptr);
  };
  if (setcell == OfferKind::Video) {
    RewardedVideo("ShopFragment", take);
    return;
  }
  const bool gems = setcell == OfferKind::Gems;
  const int price = gems ? priceDiamo : priceGold;
  // Holding exactly the price is enough. When short, nothing is spent and the shop for the missing
  // currency opens.
  if ((gems ? data.diamond() : data.zeni()) < price) {
    OpenShop(gems ? 1 : 2);
    return;
  }
  if (gems)
    data.SpendDiamond(price, "DialogModuleShop_Offer" + std::to_string(offer));
  else
    data.SpendZeni(price, "DialogModuleShop_Offer" + std::to_string(offer));
  take();
}

void ModuleShop::Bind() {
  BindText("txtTitle", "FragmentShop.Title", LocalizeMono::TypeText::ABC);
  BindText("txtReset", "Shop.Renew", LocalizeMono::TypeText::ABC);
  BindText("txtNextOffers", "Shop.NextOffers");
  txtTimerReset = BindText("txtTimerReset", "");
  txtPriceReset = BindText("txtPriceReset", "");
  constent = layout->BindNode("constent");
  OnClick("Cancel", [] {
    Play(MenuSoundIndex::BACK);
    DialogManager::Hide();
  });
  OnClick("btnReset", [this] { OnResetShop(); });
}

// The cells are made on the first showing, once the dialog stands in the scene.
void ModuleShop::MakeCells() {
  // Fixed before the loop, because the first cell added makes shopItems non-empty and would end
  // the making after one.
  const bool make = shopItems.empty();
  for (int i = 0; constent && make && i < 6; ++i)
    if (engine::Node* cell = layout->Instantiate("offerCell", *constent)) {
      cell->SetName("offer" + std::to_string(i));
      shopItems.emplace_back().Bind(*cell);
    }
  // Handlers are connected once the cells exist and find theirs by index, so they hold no pointer
  // into shopItems. Starting at clicks_.size() keeps a later showing from connecting the same
  // buttons again.
  for (size_t i = clicks_.size(); i < shopItems.size(); ++i)
    if (shopItems[i].BtnBuy)
      clicks_.push_back(shopItems[i].BtnBuy->onClick.Connect([this, i] { shopItems[i].OnClaim(); }));
}

void ModuleShop::WalkIn() {
  BaseDialog::WalkIn();
  MakeCells();
  if (txtPriceReset) txtPriceReset->Set(std::to_string(priceReset));
  ShowIconShop();
  itemChanged_ = DataManager::I().OnItemChange.Connect([this] { ShowIconShop(); });
  float delay = 0;
  for (IconShop& item : shopItems) {
    // The cells pop up one after another, each 0.05 s behind the last: the sixth starts at 0.25 s
    // and reaches full size at 0.55 s.
    item.root->scale = {0.6f, 0.6f};
    engine::Tweens::In(engine()).Scale(*item.root, {1, 1}, 0.3f).SetDelay(delay).SetEase(engine::Ease::OutBack);
    delay += 0.05f;
  }
}

void ModuleShop::WalkOut() {
  BaseDialog::WalkOut();
  itemChanged_.Disconnect();
}

void ModuleShop::ShowIconShop() {
  DataManager* data = LoadedData();
  if (!data) return;
  const auto& offers = data->fragmentData.listFragment;
  // Stops at the shorter of cells and offers. The kind of payment comes from the offer's position,
  // not from its stored data.
  for (size_t i = 0; i < shopItems.size() && i < offers.size(); ++i)
    shopItems[i].OnShow(
        static_cast<int>(i), offers[i], [this](int offer) { OnBuy(offer); }, FragmentOfferKind(static_cast<int>(i)),
        Tr(engine(), "Shop.Free"));
}

// Records the sale only; payment and fragments are OnClaim's part. Saving comes before the redraw,
// and an index outside the list changes nothing.
void ModuleShop::OnBuy(int offer) {
  DataManager& data = DataManager::I();
  if (offer < 0 || offer >= data.fragmentData.CoutLst()) return;
  data.fragmentData.listFragment[offer].isBuy = true;
  data.SaveFragmentData();
  ShowIconShop();
}

void ModuleShop::OnResetShop() {
  Play(MenuSoundIndex::CLICK);
  DataManager& data = DataManager::I();
  if (data.diamond() < priceReset) {
    OpenShop(1);
    return;
  }
  // The gems are spent first, then DataManager makes the new offers, and the redraw has to come
  // last to show them.
  data.SpendDiamond(priceReset, "DialogModuleShop");
  data.OnNewDataShopFragment();
  ShowIconShop();
}

// True while the first offer is still to be taken; the others are not looked at. Unloaded data or
// an empty list gives false.
bool ModuleShop::checkNote() {
  DataManager* data = LoadedData();
  return data && !data->fragmentData.listFragment.empty() && !data->fragmentData.listFragment[0].isBuy;
}

// Rewrites the countdown at each call; until the profile is loaded the text stays as it is.
void ModuleShop::Update() {
  CurrentUser* user = LoadedProfile();
  if (user && txtTimerReset) txtTimerReset->Set(user->_OnedaySchedule.GetTimerMinutesAndHourAndSecond());
}

namespace {

// Registers the dialog's builder during static initialisation, under the template name by which it
// is created.
const engine::TemplateRegistrar registration("ui/Dialog/DialogModuleShop", [](engine::Engine& engine) {
  return BuildFromLayout<ModuleShop>(engine, "DialogModuleShop");
});

}  // namespace

}  // namespace skyrend
