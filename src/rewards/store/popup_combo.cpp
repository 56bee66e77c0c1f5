/*
 * Sells one-time packs on a carousel that holds just the packs not yet bought. Setup leads to
 * OnShow, which rebuilds the list from the bought flags in the settings store, picks a first
 * position and draws the page; the arrows then move idFlag along that list. A confirmed purchase
 * goes to Paid, which sets the flag, records what is owed, reveals the heroes, opens the grant
 * dialog and comes back to OnShow. idFlag is a position in listIDPack, while idCurrent is the pack
 * id found there, and the two must not be mixed up.
 */
#include "rewards/store/popup_combo.h"

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "engine/engine.h"
#include "engine/templates/templates.h"
#include "rewards/store/buy_pack_dialog.h"
#include "rewards/store/buy_pack_params.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/views/layout_template.h"

namespace skyrend {

namespace combo {

// A row's index is its pack id: BoughtKey stores purchases under it, and kStarter and kBundle
// point at rows 5 and 10, so moving rows would attach saved purchases to other packs. The lists
// id_scroll and value_scroll pair up by position: pack 2 pays 20 of tier 0, 10 of tier 1 and 5 of
// tier 2. Row 10 names no goods because GoodsOf fills it by its id.
const std::array<Pack, kPacks>& Packs() {
  static const std::array<Pack, kPacks> packs{{
      {{"combo_0", "$4.99"}, {"combo_0_full", "$9.99"}, {2}, 50000, 300, {}, {}},
      {{"combo_1", "$6.99"}, {"combo_1_full", "$14.99"}, {4}, 80000, 0, {}, {}},
      {{"combo_2", "$2.99"}, {"combo_2_full", "$5.99"}, {}, 0, 0, {0, 1, 2}, {20, 10, 5}},
      {{"combo_3", "$9.99"}, {"combo_3_full", "$19.99"}, {6, 7}, 0, 500, {}, {}},
      {{"combo_4", "$4.99"}, {"combo_4_full", "$9.99"}, {}, 0, 0, {3, 4}, {10, 5}},
      {{"combo_5", "$0.99"}, {"combo_5_full", "$4.99"}, {}, 0, 0, {}, {}, true},
      {{"combo_6", "$4.99"}, {"combo_6_full", "$9.99"}, {9}, 0, 200, {}, {}},
      {{"combo_7", "$7.99"}, {"combo_7_full", "$15.99"}, {11}, 100000, 400, {}, {}},
      {{"combo_8", "$9.99"}, {"combo_8_full", "$19.99"}, {}, 0, 0, {4, 5, 6}, {10, 5, 3}},
      {{"combo_9", "$14.99"}, {"combo_9_full", "$29.99"}, {12, 13}, 150000, 0, {}, {}},
      {{"combo_10", "$19.99"}, {"combo_10_full", "$39.99"}, {}, 0, 0, {}, {}},
  }};
  return packs;
}

// Early on, a player still on the first hero is shown the starter pack about half the time.
int FirstPosition(const std::vector<int>& unbought, float r, float coin, int playedDay, int teamSlot1, int requested) {
  if (unbought.empty()) return -1;
  const int count = static_cast<int>(unbought.size());
  // With 11 packs a draw of 0.5 gives 5.5, cut to position 5. A draw of exactly 1 would give 11,
  // one past the end, hence the min.
  int position = std::min(static_cast<int>(r * count), count - 1);
  // A pack that is not in the list gives the list's size, so a result below count means it is
  // still for sale.
  auto at = [&](int pack) {
    return static_cast<int>(std::find(unbought.begin(), unbought.end(), pack) - unbought.begin());
  };
  if (playedDay <= 2 && at(kStarter) < count && coin > 0.5f && teamSlot1 == 0) position = at(kStarter);
  // Comes last so that a requested pack overrides both the draw and the starter pack. A request
  // for a pack already bought lands on the last page.
  if (requested >= 0) position = at(requested) < count ? at(requested) : count - 1;
  return position;
}

}  // namespace combo

namespace {

// Builds the payout for both the page and the purchase, so the two list the same goods. The
// branches exclude each other: a row with id_scroll entries gets no coins or gems from here, even
// if it names some. Heroes are not included; Paid hands those over separately.
BuyPackDialogParams GoodsOf(int id, const combo::Pack& pack) {
  BuyPackDialogParams goods;
  if (pack.isStarterPack)
    goods.OnGetStarterPack("PackCombo");
  else if (id == combo::kBundle)
    goods.OnGetPack10("PackCombo");
  else if (!pack.id_scroll.empty())
    goods.OnGetValueScroll("PackCombo", pack.id_scroll, pack.value_scroll);
  else
    goods.OnGetValue("PackCombo", pack.gem, pack.coin);
  return goods;
}

}  // namespace

void PopupCombo::Bind() {
  txtTitle = layout->Bind<engine::Text>("txtTitle");
  txtSku1 = layout->Bind<engine::Text>("txtSku1");
  textSku2 = layout->Bind<engine::Text>("textSku2");
  objNext = layout->BindNode("objNext");
  objPrev = layout->BindNode("objPrev");
  objFake = layout->BindNode("objFake");
  // Five slots are bound, and ShowPage fills no more than that: a pack with more heroes and goods
  // together would show its first five.
  for (int i = 0; i < 5; ++i) {
    lines.push_back(layout->BindNode("line" + std::to_string(i)));
    lineIcons.push_back(layout->Bind<engine::Image>("lineIcon" + std::to_string(i)));
    lineValues.push_back(layout->Bind<engine::Text>("lineValue" + std::to_string(i)));
  }
  OnClick("btnBuy", [this] { OnBuy(); });
  OnClick("objNext", [this] { OnNext(); });
  OnClick("objPrev", [this] { OnPrev(); });
  OnClick("btnBack", [this] { OnBack(); });
}

// An opening without a record asks for no pack in particular.
void PopupCombo::Setup(const DialogParams* params) {
  auto* record = dynamic_cast<const PopupComboParams*>(params);
  // The cast gives null for null params as well as for a record of another type, and both end as
  // -1, no request.
  idPack = record ? record->id : -1;
  answer_.Reset();
  OnShow();
}

void PopupCombo::OnShow() {
  listIDPack.clear();
  for (int i = 0; i < combo::kPacks; ++i)
    if (engine().store().GetInt(combo::BoughtKey(i), 0) == 0) listIDPack.push_back(i);
  // With nothing left to sell there is no page to index, so this has to return before ShowPage
  // reads listIDPack.
  if (listIDPack.empty()) {
    OnCheckButton();
    return DialogManager::Hide(*this);
  }
  DataManager* data = store_kit::Data();
  // The two draws are separate: the first picks the page, the second decides on the starter pack.
  // Without data the played day counts as 0, which falls in the early days.
  idFlag = combo::FirstPosition(listIDPack, store_kit::Random01(), store_kit::Random01(),
                                data ? data->saveData.playedDay : 0, GameManager::I().player(), idPack);
  ShowPage();
}

void PopupCombo::ShowPage() {
  idCurrent = listIDPack[idFlag];
  const combo::Pack& pack = combo::Packs()[idCurrent];
  txtSku1->Set(store_kit::Price(pack.sku1.sku, pack.sku1.usd));
  textSku2->Set(store_kit::Price(pack.sku2.sku, pack.sku2.usd));
  objFake->SetActive(!pack.isStarterPack);
  txtTitle->Set(store_kit::Upper(engine(), pack.isStarterPack ? "Combo.Starter" : "Combo.Title"));
  // The page lists the heroes first, then what the grant dialog pays.
  std::vector<std::pair<std::string, std::string>> shown;
  ConfigHeroData* heroes = store_kit::Heroes();
  // A hero id past the end of the config is left off the page instead of being read out of bounds.
  for (int hero : pack.idItem)
    if (heroes && hero < heroes->Count())
      shown.push_back({store_kit::PortraitOf(engine(), heroes->characterInfos[hero].heroDataRecord),
                       heroes->characterInfos[hero].heroDataRecord.name});
  // These goods are built for display alone; Owe is not called on them, so turning pages owes the
  // player nothing.
  for (const auto& line : GoodsOf(idCurrent, pack).listData)
    shown.push_back({BuyPackDialog::IconOf(line), "x" + std::to_string(line.value)});
  for (size_t i = 0; i < lines.size(); ++i) {
    lines[i]->SetActive(i < shown.size());
    if (i >= shown.size()) continue;
    lineIcons[i]->SetSprite(shown[i].first);
    lineValues[i]->Set(shown[i].second);
  }
  OnCheckButton();
  engine::Node& page = *layout->FindNode("page");
  page.scale = {0.85f, 0.85f};
  engine::Tweens::In(engine()).Scale(page, {1, 1}, 0.3f).SetEase(engine::Ease::OutBack);
}

// The carousel does not wrap: the first page has no previous arrow and the last no next one. An
// empty list hides both.
void PopupCombo::OnCheckButton() {
  const int count = static_cast<int>(listIDPack.size());
  objNext->SetActive(count > 1 && idFlag < count - 1);
  objPrev->SetActive(count > 1 && idFlag > 0);
}

void PopupCombo::OnNext() {
  store_kit::Sound(MenuSoundIndex::CLICK);
  if (idFlag + 1 >= static_cast<int>(listIDPack.size())) return;
  ++idFlag;
  ShowPage();
}

void PopupCombo::OnPrev() {
  store_kit::Sound(MenuSoundIndex::CLICK);
  if (idFlag <= 0) return;
  --idFlag;
  ShowPage();
}

void PopupCombo::OnBuy() {
  store_kit::Sound(MenuSoundIndex::CHOOSE);
  // The id is copied because idCurrent follows the page on show, which may have changed by the
  // time the store answers.
  const int pack = idCurrent;
  answer_.Purchase(combo::Packs()[pack].sku1.sku, [this, pack](bool ok) {
    if (ok) Paid(pack);
  });
}

// Everything bought is the player's or owed in this step. The heroes are revealed one by one, then the grant dialog
// hands out the rest, and the carousel chooses again; the starter pack closes it first.
void PopupCombo::Paid(int id) {
  // The flag is set before any OnShow that follows, so the rebuilt list leaves this pack out.
  engine().store().SetInt(combo::BoughtKey(id), 1);
  const combo::Pack& pack = combo::Packs()[id];
  // Shared ownership keeps the goods alive for the reveal callback and the grant dialog, which may
  // use them after this method returns.
  auto goods = std::make_shared<BuyPackDialogParams>(GoodsOf(id, pack));
  goods->Owe();
  const bool starter = pack.isStarterPack;
  if (starter) DialogManager::Hide(*this);
  // Drops the original request. If it stayed, the next OnShow would look for a pack that may just
  // have been bought and fall back to the last page.
  idPack = -1;
  store_kit::RevealHeroes(pack.idItem, [this, goods, starter] {
    // With no goods there is no grant dialog whose closing could refresh the carousel, so it is
    // refreshed here.
    if (goods->listData.empty()) {
      if (!starter) OnShow();
      return;
    }
    DialogManager::Show(DialogIndex::PopupBuyPacks, goods);
    // The next page waits until the grant dialog closes, so the carousel does not change beneath
    // it.
    if (!starter) DialogManager::AddOnCloseCallback([this] { OnShow(); });
  });
}

void PopupCombo::OnBack() {
  store_kit::Sound(MenuSoundIndex::BACK);
  DialogManager::Hide();
}

namespace {
const engine::TemplateRegistrar registrar("ui/Dialog/PackCombo", [](engine::Engine& engine) {
  return BuildFromLayout<PopupCombo>(engine, "PackCombo");
});
}  // namespace

}  // namespace skyrend
