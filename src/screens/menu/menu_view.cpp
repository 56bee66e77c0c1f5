/*
 * Runs the life of the menu screen from set-up to leaving. Setup repairs the team, applies the
 * day's reset and settles which guide or gift opens; WalkedIn then fills in the team and badges
 * and may add a sale popup. Signal connections made in those two steps keep the badges and
 * numbered texts current until WalkedOut drops them. Most stored state is read through DataManager
 * and the settings store, so the steps of Setup depend on their order. Update polls the store for
 * the pack tiles and the gift timer.
 */
#include "screens/menu/menu_view.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/platform/this_platform.h"
#include "core/profile/current_user.h"
#include "core/services/ads_manager.h"
#include "core/services/analytics_manager.h"
#include "core/services/remote_config.h"
#include "core/tables/config_data_manager.h"
#include "core/tables/enum_names.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "engine/store/settings_store.h"
#include "rewards/events/event_kit.h"
#include "screens/menu/menu_rules.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/game_data.h"
#include "ui/widgets/menu_widgets.h"
#include "ui/widgets/top_ui_menu.h"

namespace skyrend {

namespace {

// Stored keys of the menu.
constexpr const char* kMenuOverlay = "MenuView";
constexpr const char* kStartOverlay = "MenuStart";
// The test in WalkedIn is strictly greater, and PreWalkIn has already counted the current visit:
// after a reset to 0, visits one to five pass and the sixth (6 > 5) brings the popup.
constexpr int kSaleEveryVisits = 5;

// A node that the layout lacks is skipped, so callers need no check of their own.
void ShowNode(const engine::Ref<engine::Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

void MenuView::Setup(const ViewParams* params) {
  View::Setup(params);
  if (!topUI && topBar) topUI = &TopUIMenu::Create(*topBar);
  DataManager* data = LoadedData();
  if (!data) return;  // a tool showing the screen before start-up: nothing to read yet
  GameManager& match = GameManager::I();
  match.UnCachePlayerPvp();
  // Only a later slot can be emptied, so the first is never written back. A team of {4, 4, 7}
  // becomes {4, -1, 7}, and slots two and three are stored.
  const TeamSlots team = RepairTeam({match.player(), match.player2(), match.player3()});
  match.player2(team[1]);
  match.player3(team[2]);
  const engine::Vec2 screen = engine::CanvasOf(engine()).size();
  FitToScreen(screen);
  const bool talentsOpen = kTalentsGate.Open(match.GetTotalLevel());
  for (auto* image : {imgTalent.get(), imgTalent2.get()})
    if (image) image->SetGrey(!talentsOpen);
  // Either the stored unlock or total level 10 opens PvP, so a player at level 7 who holds the
  // unlock sees no lock.
  ShowGates(talentsOpen, data->isUnlockPvp() || kPvpGate.Open(match.GetTotalLevel()));
  // The day's reset comes before the first quest check, so that the dot reflects today's quests.
  // The signal is connected before the login is counted below, so an update raised by that count
  // reaches the dot too.
  data->CheckResetNewDay();
  CheckQuestsNote();
  questsChanged_ = data->OnDailyQuestUpdate.Connect([this] { CheckQuestsNote(); });
  Refresh();
  data->UpdateDailyMission(static_cast<int>(ConfigDailyMissionRecord::TypeMission::LOGIN), 1);
  ConfigHeroData& heroes = Foundation::I().heroes();
  ConfigDataManager& tables = ConfigDataManager::I();
  engine::SettingsStore& store = engine().store();
  // A missing key reads as 0; the guide counts as due only while the key holds exactly kArmed.
  const bool firstVisit = store.GetInt(kMenuOverlay, 0) == TutorialView1::kArmed;
  const bool rosterGuide = firstVisit && IsTutorialShop(heroes, tables, *data);
  // The first fight arms this screen's guide. When it leads to the roster, the roster's guides go on to the chapter
  // map; otherwise the campaign's pointer shows a new player the way there.
  if (firstVisit && !store.HasKey(kStartOverlay) && (!rosterGuide || !ScreenInBuild(ViewIndex::ShopView)))
    store.SetInt(kStartOverlay, TutorialView1::kArmed);
  // The guide and the daily gift exclude each other: while the roster guide is due, the gift does
  // not open by itself even if it is still uncollected.
  if (rosterGuide) {
    if (tutorialView) tutorialView->OnShow();
  } else if (!data->isCollectDailyGift()) {
    OpenDailyGift(true);
  }
  // Set only while an upgrade is possible and none has been made yet.
  if (data->CanUpgradeTalent() && data->GetTalentUpgradeCount() <= 0) store.SetInt("PopupTalent", 1);
  CheckWinCache(*data);
  bool anyNew = false;
  for (int id = 0; id < heroes.Count() && !anyNew; ++id) anyNew = match.IsNewHero(id);
  ShowNode(objNewHero, anyNew);
  // Total levels 0 and 1 leave the pig grey unless the test store is on. CheckNotePiggybank can
  // grey it again later, once today's bank is bought.
  if (imgpiggy) imgpiggy->SetGrey(!(match.GetTotalLevel() > 1 || TestStoreOn()));
  CheckBattlePass();
}

void MenuView::Refresh() { OnRefreshObjPack(); }

void MenuView::OnRefreshObjPack() {
  engine::SettingsStore& store = engine().store();
  ShowNode(objPackRemoveAds, store.GetInt("OnBuyPackRemoveAds", 0) != 1);
  ShowNode(objPackStarter, store.GetInt("combo.pack5", 0) != 1);
}

bool MenuView::PreWalkIn() {
  // Counted here because WalkedIn, which runs later, compares the total with kSaleEveryVisits.
  ++visitCounter;
  UI2DManager::I().ShowUI(UI2DManager::UI2D::MENU);
  PlayWalkIn();
  return true;
}

void MenuView::WalkedIn() {
  View::WalkedIn();
  if (AdsManager* ads = AdsManager::Instance()) ads->RequestInterstitial();
  AudioManager& audio = AudioManager::I();
  if (!audio.isMusicPlaying()) audio.PlayMusic(MusicIndex::MENU);
  LoadUIView::I().EndLoadView();
  DataManager* data = LoadedData();
  if (!data) return;
  // Filled once by hand, since the signal connected next reports only later changes.
  OnRefreshItem();
  itemChanged_ = data->OnItemChange.Connect([this] { OnRefreshItem(); });
  languageTexts_ = engine::LocalizationOf(engine()).OnLanguageChanged.Connect([this] {
    OnRefreshItem();
    ShowTeam();
    CheckBattlePass();
  });
  const bool giftTaken = data->isCollectDailyGift();
  // There are two ways to a sale: too many visits since the last one, whatever the gift's state,
  // or the first popup of this run once the gift is taken and total level 6 is reached.
  if (visitCounter > kSaleEveryVisits || (!saleShownThisRun && giftTaken && GameManager::I().GetTotalLevel() >= 6))
    ShowSalePopup();
  ShowTeam();
  for (auto& marker : objX2)
    if (marker) marker->SetActive(IsX2SaleRunning());
  if (engine().store().GetInt(kStartOverlay, 0) == TutorialView1::kArmed) ShowStartOverlay();
}

void MenuView::WalkedOut() {
  View::WalkedOut();
  // Without this, item, language and quest changes would go on updating a screen that has left.
  // Setup and WalkedIn connect them anew on the next visit.
  itemChanged_.Disconnect();
  languageTexts_.Disconnect();
  questsChanged_.Disconnect();
  StopRoutine(idles_);
}

void MenuView::ShowSalePopup() {
  // Both sale conditions are reset here: the flag stops a second early popup in this run, and the
  // zeroed counter starts a new count of visits.
  saleShownThisRun = true;
  const int pack = GameManager::I().RandomSalePack();
  Open(pack == 0   ? DialogIndex::PopupRemoveAds
       : pack == 1 ? DialogIndex::PopupPackMoney
                   : DialogIndex::PackCombo,
       nullptr, true);
  visitCounter = 0;
}

void MenuView::ShowTeam() {
  GameManager& match = GameManager::I();
  const std::array<int, 3> team{match.player(), match.player2(), match.player3()};
  for (size_t slot = 0; slot < team.size(); ++slot) ShowSlot(slot, team[slot]);
  // A language change also comes through here, so a stagger still waiting is stopped first;
  // otherwise two routines would restart the same figures.
  StopRoutine(idles_);
  idles_ = StartRoutine(StaggerIdles());
}

void MenuView::ShowSlot(size_t slot, int hero) {
  // An empty slot (-1) and an id without a hero record end alike: the figure and plate are hidden
  // and the slot's imgBtnP image is shown instead.
  const CharacterInfo* info = hero >= 0 ? Foundation::I().heroes().Hero(hero) : nullptr;
  if (heroUI[slot]) heroUI[slot]->node().SetActive(info != nullptr);
  if (heroPlate[slot]) heroPlate[slot]->SetActive(info != nullptr);
  if (imgBtnP[slot]) imgBtnP[slot]->node().SetActive(info == nullptr);
  if (!info) return;
  heroUI[slot]->OnShow(hero);
  const HeroDataRecord& record = info->heroDataRecord;
  if (menuRank[slot])
    menuRank[slot]->SetSprite("ui/rank_" + std::string(kRankNames[static_cast<size_t>(record.getRank())]));
  if (txtHeroName[slot]) txtHeroName[slot]->Set(record.name);
  // Stored levels count from 0, so level 0 reads as 1. The pattern comes from the language table
  // at run time, hence fmt::runtime.
  if (txtHeroLevel[slot])
    txtHeroLevel[slot]->Set(
        fmt::format(fmt::runtime(engine::LocalizationOf(engine()).Get("Menu.HeroLevel")), record.getLevel() + 1));
}

// The second and third figures start their loops a little later, so that the team never breathes in step.
engine::Routine MenuView::StaggerIdles() {
  GameManager& match = GameManager::I();
  co_await engine::Seconds(0.15);
  // The slots are read again after each wait, as the team may have changed meanwhile. The second
  // figure restarts at 0.15 s and the third at 0.30 s.
  if (match.player2() >= 0 && heroUI[1]) heroUI[1]->RefreshAnim();
  co_await engine::Seconds(0.15);
  if (match.player3() >= 0 && heroUI[2]) heroUI[2]->RefreshAnim();
}

// A feature that is not open yet wears a lock, so that its tile does not promise what a tap would refuse.
void MenuView::ShowGates(bool talentsOpen, bool pvpOpen) {
  if (engine::Node* lock = layout->BindNode("lockTalents")) lock->SetActive(!talentsOpen);
  if (engine::Node* lock = layout->BindNode("lockPvp")) lock->SetActive(!pvpOpen);
}

// Our canvas keeps its full width on a squarer screen and grows taller instead, so nothing there needs to shrink;
// the stage and the columns grow a little into the height the screen adds, each from its own top.
void MenuView::FitToScreen(engine::Vec2 screen) {
  // A height 3% above the design gives 1.03, 20% above stops at 1.06, and a shorter screen stays
  // at 1.
  const float grow = std::clamp(screen.y / engine::Canvas::kDesignSize.y, 1.f, 1.06f);
  for (auto* part : {tfStage.get(), tfLeft.get(), tfRight.get()})
    if (part) part->scale = {grow, grow};
  if (btnFight) btnFight->scale = {1, 1};
}

void MenuView::OnBack() {
  // Back is swallowed while a guide runs, so that neither the quests nor the exit dialog can
  // interrupt it.
  if (TutorialRunning()) return;
  if (engine::Node* quests = event_kit::ShownPanel("QuestsDialog"))
    quests->SetActive(false);  // Back closes the quests first, as their own back button does
  else
    DialogManager::Show(DialogIndex::ExitGameDialog);
}

bool MenuView::TutorialRunning() const {
  return (tutorialView && tutorialView->isTutorialRunning) || (tutorialStart && tutorialStart->isTutorialRunning);
}

void MenuView::Update() {
  DataManager* data = LoadedData();
  if (!data || !txtDailyGift) return;
  if (data->isCollectDailyGift())
    txtDailyGift->Set(Foundation::I().profiles().main()._OnedaySchedule.GetTimerMinutesAndHourAndSecond());
  else
    txtDailyGift->Set(engine::LocalizationOf(engine()).Get("Menu.DailyGift"));
  engine::SettingsStore& store = engine().store();
  ShowNode(objStarterPack, store.GetInt("combo.pack5", 0) == 0);
  // The search stops at the first pack not bought; the sale tile disappears only when all eleven
  // keys, 0 to 10, hold 1.
  bool allPacks = true;
  for (int i = 0; i <= 10 && allPacks; ++i) allPacks = store.GetInt("combo.pack" + std::to_string(i), 0) == 1;
  ShowNode(objSaleHero, !allPacks);
#ifdef SKYREND_DEVELOPMENT
  if (engine().input().WasKeyPressed(engine::Key::Num6)) DialogManager::Show(DialogIndex::popupTalent);
#endif
}

}  // namespace skyrend
