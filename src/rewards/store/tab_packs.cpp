/*
 * Runs three offers side by side: key packs browsed chapter by chapter, a supply pack that moves
 * up a step with each purchase, and a remove-ads button that opens a dialog. OnEnable rebuilds
 * everything from the settings store, so Bind must have filled the widgets before it.
 * ListIDPackChapterAvailable drives the browsing: it stays in ascending order, and the arrows and
 * the next and previous steps rely on that. A successful purchase first records itself in the
 * store and then opens the grant dialog with params marked as owed.
 */
#include "rewards/store/tab_packs.h"

#include <fmt/format.h>

#include "core/data/data_manager.h"
#include "core/services/analytics_manager.h"
#include "core/services/remote_config.h"
#include "engine/canvas/selectable.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "rewards/store/store_catalogue.h"
#include "ui/dialogs/dialog_manager.h"

namespace skyrend {
namespace {

// Without analytics or its remote config the answer is false, so chapters not yet reached stay off
// the list.
bool TestIap() {
  AnalyticsManager* analytics = AnalyticsManager::instance();
  return analytics && analytics->remote && analytics->remote->isTest_IAP();
}

// Taken by value, so the caller's params are copied or moved in. OnBuyPackGem can therefore pass
// its member and refill it straight afterwards.
void OpenPackGrant(BuyPackDialogParams params) {
  params.Owe();  // owed from the purchase's own step
  DialogManager::Show(DialogIndex::PopupBuyPacks, std::make_shared<BuyPackDialogParams>(std::move(params)));
}

}  // namespace

std::vector<int> AvailableChapterPacks(const std::vector<bool>& bought, int mapCurrent, bool testIap) {
  std::vector<int> available;
  // With chapter 0 bought out of four and mapCurrent 2, the result is {1, 2}; testIap would add 3.
  // Counting upwards is what keeps the list sorted.
  for (int c = 0; c < static_cast<int>(bought.size()); ++c)
    if (!bought[c] && (c <= mapCurrent || testIap)) available.push_back(c);
  return available;
}

void TabPacks::Bind(engine::Layout& layout) {
  for (int c = 0; c < kChapters; ++c) {
    const std::string n = std::to_string(c);
    btnPackKey[c] = layout.BindNode("btnPackKey" + n);
    txtCostPackKey[c] = layout.Bind<engine::Text>("packKeyCost" + n);
    txtTileChappter[c] = layout.Bind<engine::Text>("packKeyTitle" + n);
    if (auto* button = layout.Bind<engine::Button>("btnPackKey" + n))
      clicks_.push_back(button->onClick.Connect([this, c] { OnBuyPackKey(c); }));
  }
  keyPackArea = layout.BindNode("keyPackArea");
  soldOut_ = layout.BindNode("keyPackSoldOut");
  // OnGotoChapter pairs these texts with the pack's listData by position, so this order has to
  // match the order of the entries there.
  for (const char* what : {"Keys", "Coins", "Gems", "Revives"})
    contents_.push_back(layout.Bind<engine::Text>(std::string("keyPack") + what));
  btnLeft = layout.BindNode("btnPackLeft");
  btnRight = layout.BindNode("btnPackRight");
  imgBlockPackGem = layout.BindNode("supplyBlock");
  imgBlockPackRemoveAds = layout.BindNode("removeAdsBlock");
  txtCostPackGem = layout.Bind<engine::Text>("supplyCost");
  txtTitlePackGem = layout.Bind<engine::Text>("supplyTitle");
  txtGemValuePackGem = layout.Bind<engine::Text>("supplyGems");
  txtCoinValuePackGem = layout.Bind<engine::Text>("supplyCoins");
  txtCostPackRemoveAds = layout.Bind<engine::Text>("removeAdsCost");
  const std::pair<const char*, void (TabPacks::*)()> buttons[] = {{"btnPackLeft", &TabPacks::OnPrevPackChapter},
                                                                  {"btnPackRight", &TabPacks::OnNextPackChapter},
                                                                  {"btnSupply", &TabPacks::OnBuyPackGem},
                                                                  {"btnRemoveAds", &TabPacks::OnBuyPackRemoveAds}};
  for (auto [name, action] : buttons)
    if (auto* button = layout.Bind<engine::Button>(name))
      clicks_.push_back(button->onClick.Connect([this, action] { (this->*action)(); }));
}

void TabPacks::OnEnable() {
  answer_.Reset();
  OnInitChapterPack();
  OnShowPackGem();
  txtCostPackRemoveAds->Set(store_kit::Price(store_catalogue::kRemoveAds.sku, store_catalogue::kRemoveAds.usd));
  // Needs the _idPackGem that OnShowPackGem has just loaded, so it cannot move above that call.
  OnSetBlock();
  for (int c = 0; c < kChapters; ++c)
    txtTileChappter[c]->Set(store_kit::Fill(store_kit::Upper(engine(), "Pack.Chapter"), std::to_string(c + 1)));
}

void TabPacks::OnInitChapterPack() {
  std::vector<bool> bought;
  for (int c = 0; c < kChapters; ++c) {
    txtCostPackKey[c]->Set(
        store_kit::Price(store_catalogue::kChapterPacks[c].sku, store_catalogue::kChapterPacks[c].usd));
    bought.push_back(engine().store().GetInt(ChapterKey(c), 0) != 0);
  }
  ListIDPackChapterAvailable = AvailableChapterPacks(bought, store_kit::Chapter(), TestIap());
  if (ListIDPackChapterAvailable.empty()) return NoPacksLeft();
  keyPackArea->SetActive(true);
  soldOut_->SetActive(false);
  chapter_current = ListIDPackChapterAvailable.front();
  OnGotoChapter(chapter_current);
}

// Reached both when the panel opens with nothing to sell and when the last pack has just been
// bought. The -1 marks that no chapter is shown.
void TabPacks::NoPacksLeft() {
  engine::LogDebug("Het Pack");
  chapter_current = -1;
  for (auto& button : btnPackKey) button->SetActive(false);
  btnLeft->SetActive(false);
  btnRight->SetActive(false);
  keyPackArea->SetActive(false);
  soldOut_->SetActive(true);
}

void TabPacks::OnGotoChapter(int chapter) {
  if (chapter < 0) return;
  chapter_current = chapter;
  for (int c = 0; c < kChapters; ++c) btnPackKey[c]->SetActive(c == chapter);
  // Filled only to read the amounts for display; nothing is owed, because Owe is called in
  // OpenPackGrant alone.
  BuyPackDialogParams pack;
  pack.OnGetPackKey("TabPacks", chapter);
  for (size_t i = 0; i < contents_.size() && i < pack.listData.size(); ++i)
    contents_[i]->Set("x" + std::to_string(pack.listData[i].value));
  const auto& list = ListIDPackChapterAvailable;
  // An arrow shows only if the list has a chapter on that side. With {1, 2, 5}, chapter 1 has just
  // the right arrow, 2 has both and 5 just the left.
  btnLeft->SetActive(!list.empty() && list.front() < chapter);
  btnRight->SetActive(!list.empty() && chapter < list.back());
}

// Takes the first larger entry instead of stepping by index, so it also works when the current
// chapter has just been erased: from 2 in {1, 5} it goes to 5.
void TabPacks::OnNextPackChapter() {
  store_kit::Sound(MenuSoundIndex::CLICK);
  for (int c : ListIDPackChapterAvailable)
    if (c > chapter_current) return OnGotoChapter(c);
}

// Walks the list from its end, so the first smaller entry found is the nearest one below.
void TabPacks::OnPrevPackChapter() {
  store_kit::Sound(MenuSoundIndex::CLICK);
  for (auto it = ListIDPackChapterAvailable.rbegin(); it != ListIDPackChapterAvailable.rend(); ++it)
    if (*it < chapter_current) return OnGotoChapter(*it);
}

void TabPacks::OnShowPackGem() {
  _idPackGem = engine().store().GetInt("OnBuyPackGem", 0);
  _paramsPackGem.OnGetPackGem("TabPacks", _idPackGem);
  // _idPackGem counts the steps already bought. At 0 the title says 1; at 4, with the ladder
  // finished, the clamps hold title and price at the fourth pack while OnSetBlock covers the
  // offer.
  txtTitlePackGem->Set(fmt::format("Supply Pack {}", std::clamp(_idPackGem + 1, 1, 4)));
  const auto& product = store_catalogue::kSupplyPacks[std::clamp(_idPackGem, 0, 3)];
  txtCostPackGem->Set(store_kit::Price(product.sku, product.usd));
  const SupplyStep step = SupplyPackStep(_idPackGem);
  txtGemValuePackGem->Set("x" + std::to_string(step.gems));
  txtCoinValuePackGem->Set("x" + std::to_string(step.coins));
}

void TabPacks::OnSetBlock() {
  imgBlockPackGem->SetActive(_idPackGem > 3);
  imgBlockPackRemoveAds->SetActive(engine().store().GetInt("OnBuyPackRemoveAds", 0) == 1);
}

void TabPacks::OnBuyPackKey(int chapter) {
  store_kit::Sound(MenuSoundIndex::CHOOSE);
  answer_.Purchase(store_catalogue::kChapterPacks[chapter].sku, [this, chapter](bool ok) {
    if (!ok) return;
    engine().store().SetInt(ChapterKey(chapter), 1);
    std::erase(ListIDPackChapterAvailable, chapter);
    // The arrows were last set with the sold chapter still in the list, and they tell whether a
    // neighbour remains on either side. A later chapter is preferred over an earlier one.
    if (btnRight->activeSelf())
      OnNextPackChapter();
    else if (btnLeft->activeSelf())
      OnPrevPackChapter();
    else
      NoPacksLeft();
    // Built from the captured chapter, since chapter_current may have moved on to the neighbour by
    // now.
    BuyPackDialogParams pack;
    pack.OnGetPackKey("TabPacks", chapter);
    OpenPackGrant(std::move(pack));
  });
}

void TabPacks::OnBuyPackGem() {
  store_kit::Sound(MenuSoundIndex::CHOOSE);
  if (_idPackGem > 3) return;
  const auto& product = store_catalogue::kSupplyPacks[std::clamp(_idPackGem, 0, 3)];
  answer_.Purchase(product.sku, [this](bool ok) {
    if (!ok) return;
    engine().store().SetInt("OnBuyPackGem", _idPackGem + 1);
    // Must come before OnShowPackGem, which overwrites _paramsPackGem with the contents of the
    // next step.
    OpenPackGrant(_paramsPackGem);
    OnShowPackGem();
    OnSetBlock();
  });
}

// Does not set the flag itself; OnSetBlock reads it again when the panel is enabled or a supply
// step is bought.
void TabPacks::OnBuyPackRemoveAds() {
  if (engine().store().GetInt("OnBuyPackRemoveAds", 0) == 1) return;
  store_kit::Sound(MenuSoundIndex::CLICK);
  DialogManager::Show(DialogIndex::PopupRemoveAds);
}

}  // namespace skyrend
