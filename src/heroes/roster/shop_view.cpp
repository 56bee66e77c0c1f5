/*
 * Drives the hero roster screen and keeps it in step with the player's data. Bind wires the
 * layout, Setup picks the team slot and hero to open on and fills the carousel, and WalkedIn
 * starts listening for item changes. From then on the centred cell stands for the current hero:
 * the handlers read it through Centred(), and a new centre, an item change or a purchase ends in
 * Refresh, which redraws the panels from the catalogue and the player's progress. The team itself
 * lives in GameManager, so slots, markers and the select button are redrawn from there by
 * CheckButtonSelect.
 */
#include "heroes/roster/shop_view.h"

#include <fmt/format.h>

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "heroes/common/hero_tutorial.h"
#include "heroes/common/hero_ui.h"
#include "heroes/progression/hero_rules.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/dialogs/hero_dialog_params.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/game_data.h"
#include "ui/views/layout_template.h"
#include "ui/views/view_manager.h"
#include "ui/widgets/menu_widgets.h"
#include "ui/widgets/top_ui_menu.h"

namespace skyrend {
namespace {

// A copy of the three slots, index 0 for the first player. A negative entry is an empty slot, as
// the `>= 0` tests in this file take it.
TeamSlots Team() {
  GameManager& game = GameManager::I();
  return {game.player(), game.player2(), game.player3()};
}

// Writes all three slots back, so the array handed in must start from a full Team() copy;
// otherwise the untouched slots would be overwritten too.
void SetTeam(const TeamSlots& team) {
  GameManager& game = GameManager::I();
  game.player(team[0]);
  game.player2(team[1]);
  game.player3(team[2]);
}

}  // namespace

void ShopView::Bind() {
  carousel = layout->Bind<engine::SnapList>("carousel");
  for (int i = 0; i < 3; ++i) {
    // Layout names and button ids count from 1 while the arrays count from 0: i = 0 binds slot1
    // and markerP1 and gives the button id 1. _currentP holds such an id, so the team is indexed
    // with _currentP - 1.
    const std::string at = std::to_string(i + 1);
    engine::Node* slot = layout->FindNode("slot" + at);
    if (!slot) continue;
    SelectHeroShop& button = slot->Add<SelectHeroShop>();
    button.id = i + 1;
    button.btnSelect = slot->Get<engine::Button>();
    button.tfSelect = slot->FindDeep("slotFrame");
    button.objSelected = slot->FindDeep("slotSelected");
    selectHeroShops[i] = &button;
    rtfPs[i] = layout->FindNode("markerP" + at);
  }
  // The first entry alone spells out std::pair. The element type is deduced from it and the plain
  // braced entries convert to that type, so whichever entry comes first has to name it.
  for (auto [field, name] : {std::pair{&btnBuy, "btnBuy"},
                             {&btnBuyFragment, "btnBuyFragment"},
                             {&btnUnlockTicket, "btnUnlockTicket"},
                             {&btnUnlockAds, "btnUnlockAds"},
                             {&btnUnlockInDaily, "btnUnlockInDaily"},
                             {&btnUpgrade, "btnUpgrade"},
                             {&btnRankup, "btnRankup"},
                             {&btnSelect, "btnSelect"}})
    *field = layout->Bind<engine::Button>(name);
  for (auto [field, name] : {std::pair{&txtBtnSelect, "txtBtnSelect"},
                             {&txtName, "txtName"},
                             {&txt_fragment, "txt_fragment"},
                             {&txtGemUnlock, "txtGemUnlock"},
                             {&txtTicketUnlock, "txtTicketUnlock"},
                             {&txtButtonUnlockFragment, "txtButtonUnlockFragment"},
                             {&txtCostUpgrade, "txtCostUpgrade"},
                             {&txtStoneRankUp, "txtStoneRankUp"},
                             {&txtUnlockAdsCount, "txtUnlockAdsCount"},
                             {&txtRankUpVideo, "txtRankUpVideo"}})
    *field = layout->Bind<engine::Text>(name);
  // imgButtonUnlockFragment is bound to the same name as the button btnBuyFragment: it is that
  // button's own picture, which ShowUnlockArea greys while the total level is too low.
  for (auto [field, name] : {std::pair{&img_progressFragment, "imgUnlockFragments"},
                             {&imgStoneProgress, "imgStoneProgress"},
                             {&imgUpgradeCurrency, "imgUpgradeCurrency"},
                             {&imgButtonUnlockFragment, "btnBuyFragment"},
                             {&imgUnlockAdsProgress, "imgUnlockAdsProgress"}})
    *field = layout->Bind<engine::Image>(name);
  for (auto [field, name] : {std::pair{&obj_fragment, "obj_fragment"},
                             {&objRankUpVideo, "objRankUpVideo"},
                             {&objRankUp, "objRankUp"},
                             {&objBlackPanel, "objBlackPanel"},
                             {&fxUpgrade, "fxUpgrade"},
                             {&fxUpgradeFront, "fxUpgradeFront"}})
    *field = layout->BindNode(name);
  if (fxUpgrade && fxUpgradeFront) fx_.Build(*fxUpgrade, *fxUpgradeFront);
  inforHero.Bind(*layout);
  stats.Bind(*layout);
  if (engine::Node* figure = layout->BindNode("heroUI")) {
    heroUI = &figure->Add<HeroUIManager>();
    heroUI->isPlayAnimSkill = true;
  }
  // btnBuy has no action here and is passed over by the loop. Its click needs a currency and is
  // connected from the next table.
  const std::pair<const char*, void (ShopView::*)()> buttons[] = {{"btnBuy", nullptr},
                                                                  {"btnSelect", &ShopView::OnButtonSelect},
                                                                  {"btnRankup", &ShopView::OnRankup},
                                                                  {"btnInfoRank", &ShopView::OnShowInfoRank},
                                                                  {"btnUpgrade", &ShopView::OnUpgradeHero},
                                                                  {"btnReturn", &ShopView::OnBackButton}};
  for (auto [name, action] : buttons)
    if (action)
      if (auto* button = layout->Bind<engine::Button>(name))
        clicks_.push_back(button->onClick.Connect([this, action] { (this->*action)(); }));
  // Each button stands for a way to pay, not for a price. UnlocFighter hands the currency to
  // HeroProgress::Unlock, which answers with what is short.
  const std::pair<engine::Button*, CurrencyType> unlocks[] = {{btnBuy.get(), CurrencyType::GEM},
                                                              {btnBuyFragment.get(), CurrencyType::FRAGMENT},
                                                              {btnUnlockTicket.get(), CurrencyType::TICKET_SPIN}};
  for (auto [button, currency] : unlocks)
    if (button) clicks_.push_back(button->onClick.Connect([this, c = currency] { UnlocFighter(c); }));
  // The hero is read at the click and travels with the video request, since the carousel may have
  // moved by the time the reward arrives.
  if (btnUnlockAds) clicks_.push_back(btnUnlockAds->onClick.Connect([this] { OnUnlockVideo(Centred()); }));
  if (btnUnlockInDaily)
    clicks_.push_back(btnUnlockInDaily->onClick.Connect([this] {
      Play(MenuSoundIndex::CLICK);
      DialogManager::Show(DialogIndex::OnlineAndFreeDialog, std::make_shared<OnlineParams>(OnlineParams::DAILY));
      if (BaseDialog* gifts = DialogManager::CurrentDialog(); gifts && gifts->isShow) {
        // Clearing first keeps repeated clicks from piling up one Refresh after another on the
        // same dialog. It also drops whatever else was hooked to its closing.
        gifts->onClose.Clear();
        gifts->onClose.Add([this] { Refresh(); });
      }
    }));
  // Rows count from 0, unlike the slots: feature0 to feature4 open the tooltips of levelStats 0 to
  // 4.
  for (size_t k = 0; k < stats.levelStats.size(); ++k)
    if (auto* row = layout->Bind<engine::Button>("feature" + std::to_string(k)))
      clicks_.push_back(row->onClick.Connect([this, k] { stats.OnBtnFeature(engine(), static_cast<int>(k)); }));
  if (auto* close = layout->Bind<engine::Button>("objFeatureUnlock"))
    clicks_.push_back(close->onClick.Connect([this] { stats.objFeatureUnlock->SetActive(false); }));
  // The overlay is given the upgrade and the return button. OnUpgradeHero and OnBackButton emit
  // OnNextTutorial to move it on.
  tutorialView = MakeTutorial(*layout, kTutorialKey, {"btnUpgrade", "btnReturn"});
}

// Cells are made in catalogue order, so the index of the centred cell is also the hero's id. A
// missing carousel or a negative index reads as hero 0. The upper end is not checked here, which
// is why callers such as Refresh test HeroInfo before using the id.
int ShopView::Centred() const { return carousel ? std::max(carousel->centred(), 0) : 0; }

// ShopViewParams decide first: a negative heroId leaves the hero open, and a slotId outside 0 to 2
// leaves the first slot current. Without them the first slot's hero is shown, if it has one. A
// hero still open is settled by FindHeroId, which reads _currentP, so the slot has to be chosen
// before that call.
void ShopView::Setup(const ViewParams* params) {
  View::Setup(params);
  engine::Node* bar = layout->FindNode("currencyBar");
  // The test for children keeps a second Setup from stacking another bar on the first.
  if (bar && bar->children().empty()) TopUIMenu::Create(*bar);  // once the screen stands in the scene
  _currentP = 1;
  int hero = -1;
  if (auto* record = dynamic_cast<const ShopViewParams*>(params)) {
    hero = record->heroId < 0 ? -1 : record->heroId;
    if (record->slotId >= 0 && record->slotId < 3) _currentP = selectHeroShops[record->slotId]->id;
  } else if (GameManager::I().player() >= 0) {
    hero = GameManager::I().player();
    _currentP = selectHeroShops[0]->id;
  }
  if (hero < 0) hero = FindHeroId();
  InitShopItem(hero);
  // Without the dialog's template the button would have nothing to open. ShowUnlockArea repeats
  // the test, as it sets this button again at each refresh.
  if (btnUnlockInDaily && !engine::Templates::Has("ui/Dialog/OnlineAndFreeDialog"))
    btnUnlockInDaily->node().SetActive(false);
  for (auto& slot : selectHeroShops)
    if (slot) slot->Init([this](SelectHeroShop& pressed) { OnButtonSelectHero(pressed); });
  if (objBlackPanel) objBlackPanel->SetActive(false);
  if (stats.objFeatureUnlock) stats.objFeatureUnlock->SetActive(false);
}

// Gathers for each hero id whether it is unlocked and in which currency it is sold, then leaves
// the choice to the free function, together with the team, the current slot and the engine's
// random source. Without a catalogue or progress the answer is hero 0.
int ShopView::FindHeroId() {
  ConfigHeroData* heroes = Catalogue();
  std::unique_ptr<HeroProgress> progress = MakeProgress(engine());
  if (!heroes || !progress) return 0;
  std::vector<HeroChoice> choices;
  for (int id = 0; id < heroes->Count(); ++id)
    choices.push_back(
        {heroes->characterInfos[id].heroDataRecord.getUnlocked(), progress->UnlockPrice(id).currencyType});
  // The namespace has to be written out: inside the class the plain name finds this member, which
  // hides the free function.
  return skyrend::FindHeroId(choices, Team(), _currentP, engine().random());
}

// Makes the carousel's cells, one for each hero. It can be called again at any time: cells that
// exist are left alone and their clicks are not connected twice.
void ShopView::MakeCells() {
  ConfigHeroData* heroes = Catalogue();
  if (!heroes || !carousel || !carousel->content) return;
  // Starting at the number of cells made so far adds just the missing ones: with 5 cells and 8
  // heroes it makes 5, 6 and 7.
  for (int id = static_cast<int>(shopItems.size()); id < heroes->Count(); ++id) {
    engine::Node* cell = layout->Instantiate("shopCell", carousel->content->node());
    // Stopping, rather than going on to the next id, keeps cell index and hero id equal, which
    // Centred and SnapTo rely on.
    if (!cell) return;
    ShopItem& item = cell->Add<ShopItem>();
    item.fighterIndex = id;
    // The picture is the roster's own: a hero whose locked picture is still being drawn shows its portrait greyed.
    cellPictures_.emplace_back(cell->FindDeep<engine::Image>("img_fighter"));
    item.imgBackground = cell->FindDeep<engine::Image>("imgBackground");
    item.imgRank = cell->FindDeep<engine::Image>("imgRank");
    item.img_progressFragment = cell->FindDeep<engine::Image>("img_progressFragment");
    item.txt_progress = cell->FindDeep<engine::Text>("txt_progress");
    item.txtLevel = cell->FindDeep<engine::Text>("txtLevel");
    item.objNew = cell->FindDeep("objNew");
    item.objLock = cell->FindDeep("objLock");
    item.obj_progress = cell->FindDeep("obj_progress");
    item.objArrowUpgrade = cell->FindDeep("objArrowUpgrade");
    item.carousel = carousel.get();
    // The handler refers to the component on the cell, not to an element of shopItems, so the
    // growth of that vector does not touch it.
    if (auto* button = cell->Get<engine::Button>())
      clicks_.push_back(button->onClick.Connect([this, &item, id] {
        carousel->SnapTo(id);  // whatever moved the list last, the tapped hero is where it comes to rest
        item.Jump();
      }));
    // cellPictures_ has received its entry above even if the picture was not found, so both
    // vectors keep the same index for a hero. ShowCell tests for the null.
    shopItems.emplace_back(&item);
  }
}

// The cell as the widget fills it, with the hero's own picture (greyed while locked, a silhouette while its
// picture is still being drawn).
void ShopView::ShowCell(int hero) {
  // The id is not range-checked here; the callers pass only ids below shopItems.size().
  shopItems[hero]->OnShow(hero);
  CharacterInfo* info = HeroInfo(hero);
  if (info && cellPictures_[hero]) ShowPortrait(*cellPictures_[hero], info->heroDataRecord);
}

void ShopView::InitShopItem(int hero) {
  MakeCells();
  for (size_t id = 0; id < shopItems.size(); ++id) ShowCell(static_cast<int>(id));
  // The index sent with the signal is ignored, because Refresh asks the carousel itself. WalkedOut
  // drops this connection, so it is made here rather than in Bind.
  centred_ = carousel->onCentredChanged.Connect([this](int) {
    Play(MenuSoundIndex::CHAR_SELECTED);
    Refresh();
  });
  // A negative hero falls back to the first slot's, which may be negative as well when that slot
  // is empty. requestedHero_ keeps the raw value, and the max turns it into hero 0 at the snap,
  // here and in WalkedIn.
  requestedHero_ = hero < 0 ? GameManager::I().player() : hero;
  carousel->SnapTo(std::max(requestedHero_, 0), true);
}

bool ShopView::PreWalkIn() {
  UI2DManager::I().ShowUI(UI2DManager::UI2D::SHOP);
  return true;
}

void ShopView::WalkedIn() {
  View::WalkedIn();
  LoadUIView::I().EndLoadView();
  // Snaps once more to the hero chosen in Setup, then refreshes outright instead of waiting for
  // the carousel to report a new centre.
  carousel->SnapTo(std::max(requestedHero_, 0), true);
  Refresh();
  itemChanged_ = DataManager::I().OnItemChange.Connect([this] { Refresh(); });
  // Arming comes before OnShow, since it may store the tutorial's state and bring hero 0 to the
  // centre, and the overlay should be shown over that.
  ArmTutorial();
  if (tutorialView) tutorialView->OnShow();
}

// Arms the guided upgrade only when the player can follow it: hero 0 is unlocked, its upgrade
// button shows, and the next level can be paid in coins or gems. Holding exactly the price is
// enough, so 500 coins pass for a price of 500. A price in another currency counts as not
// affordable.
void ShopView::ArmTutorial() {
  CharacterInfo* first = HeroInfo(0);
  std::unique_ptr<HeroProgress> progress = MakeProgress(engine());
  if (!first || !progress || !first->heroDataRecord.getUnlocked()) return;
  const Cost price = progress->LevelUpPrice(0);
  DataManager& data = DataManager::I();
  const bool affordable = (price.currencyType == CurrencyType::ZENIE && data.zeni() >= price.value) ||
                          (price.currencyType == CurrencyType::GEM && data.diamond() >= price.value);
  // A key that was never written reads as 0, and another value ends the arming here.
  if (!affordable || !first->heroDataRecord.isShowUpgrade() || engine().store().GetInt(kTutorialKey, 0) != 0) return;
  engine().store().SetInt(kTutorialKey, TutorialView1::kArmed);
  // The lesson is about hero 0, while OnUpgradeHero levels whichever hero is centred, so the list
  // is moved before the overlay appears.
  _currentP = 1;
  carousel->SnapTo(0, true);
  Refresh();
}

// Both signals lead to Refresh and must not reach a screen that has left. A light stopped halfway
// may not get to OnComplete, so the black panel is lowered by hand; left up, it would go on
// blocking taps. The button clicks stay connected, as Bind made them.
void ShopView::WalkedOut() {
  View::WalkedOut();
  centred_.Disconnect();
  itemChanged_.Disconnect();
  fx_.Stop();
  if (objBlackPanel) objBlackPanel->SetActive(false);
}

void ShopView::OnButtonSelectHero(SelectHeroShop& slot) {
  Play(MenuSoundIndex::CLICK);
  _currentP = slot.id;
  // Slot id 2 reads Team()[1]. A filled slot brings its hero to the centre; an empty one gets a
  // proposal from FindHeroId, which needs the _currentP set just above.
  const int hero = Team()[_currentP - 1];
  carousel->SnapTo(hero >= 0 ? hero : FindHeroId());
  // Called directly because the slot has changed even when its hero is already centred and the
  // list has no reason to move.
  CheckButtonSelect();
}

void ShopView::OnButtonSelect() {
  Play(MenuSoundIndex::CHOOSE);
  // SelectIntoSlot takes and returns the whole team, so the result is written back to all three
  // slots, not just the current one.
  SetTeam(SelectIntoSlot(Team(), _currentP, Centred()));
  CheckButtonSelect();
}

// A locked hero hides the button, the hero already in the current slot shows Selected and cannot
// be pressed, and the others can be selected. A hero standing in another slot still counts as
// selectable: with the first slot current and the team {4, 7, -1}, unlocked hero 4 reads Selected
// and unlocked hero 7 reads Select.
void ShopView::CheckButtonSelect() {
  for (auto& slot : selectHeroShops)
    if (slot) slot->Show(slot->id == _currentP);
  CharacterInfo* hero = HeroInfo(Centred());
  const bool unlocked = hero && hero->heroDataRecord.getUnlocked();
  const bool chosen = Team()[_currentP - 1] == Centred();
  btnSelect->node().SetActive(unlocked);
  btnSelect->interactable = unlocked && !chosen;
  txtBtnSelect->Set(Tr(engine(), unlocked && !chosen ? "Heroes.Select" : "Heroes.Selected"));
  CheckSlotPlayer();
}

// Each marker is moved under the cell of its slot's hero and so rides along in the carousel. It is
// hidden for an empty slot or a hero without a cell.
void ShopView::CheckSlotPlayer() {
  const TeamSlots team = Team();
  for (int slot = 0; slot < 3; ++slot) {
    engine::Node* marker = rtfPs[slot].get();
    if (!marker) continue;
    const int hero = team[slot];
    const bool shown = hero >= 0 && hero < static_cast<int>(shopItems.size());
    marker->SetActive(shown);
    if (!shown) continue;
    marker->SetParent(shopItems[hero]->node());
    // Position and scale are relative to the parent, so both are set afresh after each move to
    // another cell.
    if (auto* rect = marker->Get<engine::RectTransform>()) rect->anchoredPosition = {0, 0};
    marker->scale = {1, 1};
  }
}

// Redraws what depends on the centred hero. Without a catalogue entry, progress or a cell the
// screen stays as it was; ShowUnlockArea and ShowUpgradeArea rely on this guard and do not repeat
// it.
void ShopView::Refresh() {
  const int hero = Centred();
  CharacterInfo* info = HeroInfo(hero);
  std::unique_ptr<HeroProgress> progress = MakeProgress(engine());
  if (!info || !progress || hero >= static_cast<int>(shopItems.size())) return;
  const HeroDataRecord& record = info->heroDataRecord;
  const bool unlocked = record.getUnlocked();
  ShowCell(hero);
  ShowUnlockArea(hero, progress->UnlockPrice(hero), unlocked);
  ShowUpgradeArea(hero);
  txtName->Set(record.name);
  inforHero.OnShowInfor(engine(), hero);
  if (heroUI) heroUI->OnShow(hero);
  stats.OnShow(engine(), hero);
  // Evolving is counted in the hero's own fragments, the same stock that the unlock bar shows.
  const int held = DataManager::I().GetFragment(hero), needed = record.ValueStoneRequire();
  ShowBar(imgStoneProgress.get(), txtStoneRankUp.get(), held, needed);
  objRankUpVideo->SetActive(record.isRankUpVideo());
  if (record.isRankUpVideo())  // a video hero's mark counts the videos watched towards its evolve
    txtRankUpVideo->Set(fmt::format("{}/{}", progress->RankUpVideosWatched(hero), record.VideoCount()));
  // The two marks exclude each other: a hero that evolves by videos shows its count, another one
  // shows this mark once it holds enough. With 50 needed, 49 keeps it hidden and 50 shows it.
  objRankUp->SetActive(!record.isRankUpVideo() && held >= needed);
  CheckButtonSelect();
}

// The device key does nothing while the tutorial runs, so the player leaves through the return
// button, which also moves the lesson on.
void ShopView::OnBack() {
  if (tutorialRunning()) return;
  OnBackButton();
}

// In the tutorial this button is a step of the lesson: it moves the overlay on, sets versus mode
// and goes to the map choice. Otherwise it leads back to the previous view.
void ShopView::OnBackButton() {
  Play(MenuSoundIndex::BACK);
  if (tutorialRunning()) {
    tutorialView->OnNextTutorial.Emit();
    GameManager::I().gameMode = GameMode::VERSUS;
    LoadUIView::I().StartoadView([] { ViewManager::SwitchView(ViewIndex::SelectMapView); });
    return;
  }
  LoadUIView::I().StartoadView([] { ViewManager::SwitchPrevious(ViewIndex::MenuView); });
}

namespace {

// The object exists for its constructor, which registers the builder during static initialisation;
// the view is then created by this template name.
const engine::TemplateRegistrar registration("ui/View/ShopView", [](engine::Engine& engine) {
  return BuildFromLayout<ShopView>(engine, "ShopView");
});

}  // namespace

}  // namespace skyrend
