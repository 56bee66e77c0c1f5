/*
 * Drives the campaign's screens on a running engine: the fixture loads the tables and the save, a
 * test shows the map or a dialog, lets frames pass, then reads widgets, saved data and match
 * state. Control goes from the map to a level node, on to the booster dialog, and from there to
 * the booster purchase or the versus screen. Screens and tests share the same managers through
 * singletons, so saved progress has to be written before the view that reads it is shown.
 */
#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/profile/current_user.h"
#include "core/tables/config_data_manager.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "screens/campaign/booster_dialog.h"
#include "screens/campaign/buy_booster_dialog.h"
#include "screens/campaign/select_level_group.h"
#include "screens/campaign/select_map_view.h"
#include "screens/versus/prepare_fight_view.h"
#include "ui/dialogs/generic_dialogs.h"
#include "ui/menus.h"
#include "ui/views/view_manager.h"

namespace skyrend::testing {
namespace {

/// The menus with a loaded player, as the campaign's screens find them after start-up.
struct Campaign : Menus {
  Campaign() {
    Foundation& foundation = Foundation::I();
    bool loaded = false;
    foundation.LoadTables([&] { loaded = true; }, [](const std::string&) {});
    // Loading reports back through a callback, so frames have to be stepped until it fires; the
    // cap of 20 keeps a failed load from hanging the run.
    for (int i = 0; i < 20 && !loaded; ++i) engine.Step();
    foundation.LoadSaveGameData();
    engine::LocalizationOf(engine).Load(engine.resources());
    // Kept in a member so that the connection lasts as long as the fixture does.
    following = ViewManager::Follow(match(), nullptr);
    // This flag is static and would carry over from the test before, as could the match's mode and
    // boosts, so all are set afresh here.
    SelectMapView::selectionChosen = false;
    match().gameMode = GameMode::VERSUS;
    match().BoostPower = match().BoostHp = match().BoostKi = false;
  }
  engine::Connection following;
  DataManager& data() { return DataManager::I(); }
  GameManager& match() { return GameManager::I(); }
  LifeSystemTask& lives() { return Foundation::I().profiles().main().lifeSystem; }

  SelectMapView& ShowMap() {
    ViewManager::SwitchView(ViewIndex::SelectMapView);
    Seconds(1);
    auto* view = dynamic_cast<SelectMapView*>(ViewManager::CurrentView());
    EXPECT_NE(view, nullptr);
    return *view;
  }
  // Null if no dialog is up, if the current one is not shown, or if it is of another type. Tests
  // use it both to fetch a dialog and to prove that it has closed or been covered.
  template <class D>
  D* Top() {
    BaseDialog* dialog = DialogManager::CurrentDialog();
    return dialog && dialog->isShow ? dynamic_cast<D*>(dialog) : nullptr;
  }
  // Calls the node's handler directly in the chapter now selected on the map, without simulating a
  // tap, and returns null if that brings up no booster dialog.
  BoosterDialog* OpenLevel(SelectMapView& map, int level) {
    map.mapLevels[map.idMap]->OnSelectLevel(*map.mapLevels[map.idMap]->levelNodes[level]);
    Seconds(0.5);
    return Top<BoosterDialog>();
  }
};

TEST_F(Campaign, ANewPlayerSeesTheFirstChapterOpenOnNormalOnly) {
  SelectMapView& map = ShowMap();
  EXPECT_EQ(data().OnGetUnlockLevel(0, 0, 0), 1);
  EXPECT_TRUE(map.isLockedHard);
  EXPECT_FALSE(map.mapScrollItems[0]->isLocked());
  // Counts levels opened, not won: a new player has won none and still reads 1 of 15.
  EXPECT_EQ(map.mapScrollItems[0]->txtProgress->text, "1/15");
  EXPECT_TRUE(map.mapScrollItems[1]->isLocked());
  map.OnSelectDif(1);  // closed: the list stays on normal and says why
  Steps(20);
  EXPECT_EQ(match().dif(), 0);
  EXPECT_NE(Top<MessageDialog>(), nullptr);
  SelectLevelGroup& group = *map.mapLevels[0];
  EXPECT_TRUE(group.levelNodes[0]->unlocked());
  EXPECT_FALSE(group.levelNodes[1]->unlocked());
  EXPECT_TRUE(group.objFxTarget->activeSelf());
  EXPECT_TRUE(group.lineOn->points.empty());
}

TEST_F(Campaign, HardShowsOnlyPassedChaptersAndEachDifficultyLeadsToItsOwnTarget) {
  // Called with a value these accessors write, called without one they read. The writes come
  // before ShowMap because the view works out its targets, and corrects the hard one, during
  // set-up.
  data().MapCurrent(3);
  data().LevelCurrent(6);
  data().LevelHardCurrent(2);
  data().MapHardCurrent(7);  // replaced at set-up by the last chapter passed on normal
  SelectMapView& map = ShowMap();
  // Chapter 3 is reached on normal, so the last one passed is 3 - 1 = 2.
  EXPECT_EQ(data().MapHardCurrent(), 2);
  EXPECT_EQ(match().MapSelected(), 3);
  EXPECT_EQ(match().LevelSelected(), 6);
  map.OnSelectDif(1);
  for (int chapter = 0; chapter < 3; ++chapter) EXPECT_FALSE(map.mapScrollItems[chapter]->isLocked()) << chapter;
  EXPECT_TRUE(map.mapScrollItems[3]->isLocked());
  EXPECT_EQ(map.mapScrollItems[1]->txtProgress->text, "1/15");  // its first hard level opened at set-up
  EXPECT_EQ(match().MapSelected(), 2);
  EXPECT_EQ(match().LevelSelected(), 2);
  map.OnSelectDif(0);
  // Back on normal the selection returns to that difficulty's own target; the 2 and 2 chosen for
  // hard are not carried over.
  EXPECT_EQ(match().MapSelected(), 3);
  EXPECT_EQ(match().LevelSelected(), 6);
}

TEST_F(Campaign, WonLevelsLightTheRoadAndMoveTheMarker) {
  for (int level = 0; level < 3; ++level) {
    data().OnUnlockedLevel(level + 1, 0, 0);
    // The win is written straight to the store, so this key has to match, character for character,
    // the one the game reads.
    engine.store().SetInt("campaign.complete.level." + std::to_string(level) + ".dif.0.map0", 1);
  }
  SelectMapView& map = ShowMap();
  SelectLevelGroup& group = *map.mapLevels[0];
  EXPECT_EQ(group.lineOn->points.size(), 4u);
  // Levels 0 to 2 are won, so the marker stands on node 3, which is also where the four lit points
  // end.
  EXPECT_EQ(group.FocusPoint(), group.lineRoad->points[3]);
  EXPECT_TRUE(group.levelNodes[3]->unlocked());
  EXPECT_TRUE(group.levelNodes[4]->objReward->activeSelf());  // the boss still guards its chest
  EXPECT_FALSE(group.levelNodes[4]->txtLevel->node().activeSelf());
}

TEST_F(Campaign, AnArmedHintDarkensAllButTheFirstLevelUntilItIsChosen) {
  // The stored value records the hint's stage: 1 armed, 2 once the map has shown it, 3 once the
  // level is chosen.
  engine.store().SetInt("SelectLevel_1", 1);
  SelectMapView& map = ShowMap();
  SelectLevelGroup& group = *map.mapLevels[0];
  EXPECT_EQ(engine.store().GetInt("SelectLevel_1", 0), 2);
  EXPECT_TRUE(group.objTutorial->activeSelf());
  ASSERT_NE(OpenLevel(map, 0), nullptr);
  EXPECT_EQ(engine.store().GetInt("SelectLevel_1", 0), 3);
  EXPECT_FALSE(group.objTutorial->activeSelf());
  EXPECT_FALSE(group.levelNodes[1]->imgNote->interactable);  // still locked, as its flags say
}

TEST_F(Campaign, ALevelChosenFixesItsOpponentsAndPlayPaysFiveTagsAndGoesToTheVersusScreen) {
  SelectMapView& map = ShowMap();
  BoosterDialog* dialog = OpenLevel(map, 0);
  ASSERT_NE(dialog, nullptr);
  // The expected opponents come from the game's own table, so retuning a level does not break the
  // test.
  const NPCLevelNode& foes = ConfigDataManager::I().configBattleMap->npcLevelGroups[0].npcLevelNodes[0];
  EXPECT_EQ(match().npc(), foes.npc);
  EXPECT_EQ(match().npc3, foes.npc3);
  EXPECT_EQ(dialog->txtLevel->text, "Level 1-1");
  EXPECT_FALSE(dialog->togleMode[1]->interactable);  // hard waits for a normal win
  const int before = lives().LifeCurrent();
  dialog->OnNext();
  Seconds(1);
  EXPECT_EQ(lives().LifeCurrent(), before - 5);
  EXPECT_EQ(Top<BoosterDialog>(), nullptr);
  EXPECT_EQ(ViewManager::I().CurrentTemplateName(), "PrepareFightView");
}

TEST_F(Campaign, ShortOfTagsThePlayButtonSpendsNothingAndTheDialogStays) {
  // One short of the five a normal campaign fight costs.
  lives().LifeCurrent(4);
  BoosterDialog* dialog = OpenLevel(ShowMap(), 0);
  ASSERT_NE(dialog, nullptr);
  dialog->OnNext();
  Steps(20);
  EXPECT_EQ(lives().LifeCurrent(), 4);
  // The refusal opens a second dialog over the first. The front of the stack is the older one, so
  // the booster dialog still waits underneath.
  EXPECT_EQ(DialogManager::I().dialogStack.size(), 2u);
  EXPECT_EQ(DialogManager::I().dialogStack.front().get(), dialog);
}

TEST_F(Campaign, BossFightsCostATicketAndNeedOneTournamentFightsSpendOneIfThereIsOne) {
  // At zero tickets the two modes part: a boss fight is refused, while a tournament fight starts
  // and the count stays at 0 instead of falling to -1.
  const struct {
    GameMode mode;
    int tickets, left;
    bool starts;
  } cases[] = {
      {GameMode::BOSSMODE, 2, 1, true},
      {GameMode::BOSSMODE, 0, 0, false},
      {GameMode::TOURNAMENT, 1, 0, true},
      {GameMode::TOURNAMENT, 0, 0, true},
  };
  for (auto c : cases) {
    match().gameMode = c.mode;
    const bool boss = c.mode == GameMode::BOSSMODE;
    boss ? data().BossModeTicket(c.tickets) : data().TournamentTicket(c.tickets);
    const int livesBefore = lives().LifeCurrent();
    DialogManager::Show(DialogIndex::BoosterDialog);
    Seconds(0.5);
    auto* dialog = Top<BoosterDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->togleMode[0]->node().activeSelf());  // no difficulty outside the campaign
    dialog->OnNext();
    Seconds(0.5);
    EXPECT_EQ(boss ? data().BossModeTicket() : data().TournamentTicket(), c.left) << c.tickets;
    // A start closes the dialog; a refusal leaves it on top.
    EXPECT_EQ(Top<BoosterDialog>() == nullptr, c.starts) << c.tickets;
    // These modes are paid for in tickets, so the campaign's tags must stay untouched.
    EXPECT_EQ(lives().LifeCurrent(), livesBefore);
    // A refused start leaves its dialog up, and it has to go before the next case opens its own.
    if (!c.starts) DialogManager::Hide(*dialog);
    Seconds(0.5);
  }
}

TEST_F(Campaign, TheFinalRoundIsNamedInCapitals) {
  match().gameMode = GameMode::TOURNAMENT;
  data().tournamentData.roundCurrent = 3;
  DialogManager::Show(DialogIndex::BoosterDialog);
  Seconds(0.5);
  auto* dialog = Top<BoosterDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->txtLevel->text, "FINAL");
}

TEST_F(Campaign, ABoosterBoughtOnTheWayKeepsTheChosenDifficultyAndIsPaidOnce) {
  // A normal win on this level is what lets the hard toggle be used below.
  engine.store().SetInt("campaign.complete.level.0.dif.0.map0", 1);
  // Enough for exactly one purchase at 50, so the 10 left at the end show that it was paid once.
  data().AddDiamond(60, "cheat");
  BoosterDialog* dialog = OpenLevel(ShowMap(), 0);
  ASSERT_NE(dialog, nullptr);
  dialog->togleMode[1]->SetIsOn(true);
  EXPECT_EQ(match().dif(), 1);
  // Switching to hard reprices the fight at once, from 5 to 7.
  EXPECT_EQ(dialog->LifeSpend, 7);
  dialog->AdsBoost(BoosterDialog::BoosterType::HP);
  Seconds(0.5);
  auto* buy = Top<BuyBoosterDialog>();
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->txtCostGem->text, "50");
  buy->OnGem();
  Seconds(0.5);
  EXPECT_EQ(data().diamond(), 10);
  EXPECT_TRUE(match().BoostHp);
  // The very same dialog object comes back on top once the purchase closes, which is why its
  // difficulty survives. A newly built one would fail here.
  ASSERT_EQ(Top<BoosterDialog>(), dialog);
  EXPECT_EQ(DialogManager::I().dialogStack.size(), 1u);
  EXPECT_TRUE(dialog->togleMode[1]->isOn());
  EXPECT_EQ(match().dif(), 1);
  // Index 1 belongs to the HP booster: its tick appears and its buy button goes, so it cannot be
  // bought twice.
  EXPECT_TRUE(dialog->objTicks[1]->activeSelf());
  EXPECT_FALSE(dialog->objButtons[1]->activeSelf());
  buy->OnGem();  // a closed dialog's button sells nothing more
  EXPECT_EQ(data().diamond(), 10);
}

TEST_F(Campaign, TooFewGemsOpensTheShortageMessageOverTheStillOpenPurchase) {
  data().MapCurrent(9);
  // Opens the first level of chapter 9 on normal, the one chosen below.
  data().OnUnlockedLevel(0, 0, 9);
  // The booster costs 140 in chapter 9, so 139 misses by a single gem.
  data().AddDiamond(139, "cheat");
  BoosterDialog* dialog = OpenLevel(ShowMap(), 0);
  ASSERT_NE(dialog, nullptr);
  dialog->AdsBoost(BoosterDialog::BoosterType::DMG);
  Seconds(0.5);
  auto* buy = Top<BuyBoosterDialog>();
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->txtCostGem->text, "140");
  buy->OnGem();
  Seconds(0.5);
  EXPECT_NE(Top<BaseDialog>(), buy);  // the shortage message stands over the purchase, which stays open
  EXPECT_EQ(DialogManager::I().dialogStack.size(), 2u);
  EXPECT_EQ(data().diamond(), 139);
  EXPECT_FALSE(match().BoostPower);
}

TEST_F(Campaign, AReplayFromTheBattlePreviewsAndFightsTheLevelWonNotTheNextOne) {
  // The scene builds nothing; the test only needs to be somewhere other than the menus.
  engine.RegisterScene(2, "Battle", [](engine::Scene&) {});
  engine.LoadScene(2);
  Steps(2);
  match().LevelSelected(4);  // the win screen has moved on to the next level
  match().MapSelected(0);
  match().npc(77);  // and the fight rewrote the first opponent as members switched
  auto replay = std::make_shared<BoosterDialogParams>();
  replay->eType = BoosterDialogParams::EType::REPLAY;
  // Levels count from 0, so 3 is the one shown as "Level 1-4".
  replay->PrevLevel = 3;
  replay->PrevMap = 0;
  DialogManager::Show(DialogIndex::BoosterDialog, replay);
  Seconds(0.5);
  auto* dialog = Top<BoosterDialog>();
  ASSERT_NE(dialog, nullptr);
  const NPCLevelNode& foes = ConfigDataManager::I().configBattleMap->npcLevelGroups[0].npcLevelNodes[3];
  EXPECT_EQ(dialog->txtLevel->text, "Level 1-4");
  EXPECT_EQ(dialog->foeNames[0]->text, ConfigDataManager::I().configFighterNPC->records[foes.npc].name_show);
  dialog->OnNext();
  EXPECT_EQ(match().LevelSelected(), 3);
  // The match held 77 until now, so a match with the table proves that starting the replay chose
  // the opponents again.
  EXPECT_EQ(match().npc(), foes.npc);
  EXPECT_EQ(match().defaultViewIndex, ViewIndex::PrepareFightView);
  EXPECT_EQ(dialog->pending(), nullptr);
}

TEST_F(Campaign, TheVersusScreenLeavesForTheBattleThreeAndAHalfSecondsInAndAnnouncesABoss) {
  match().LevelSelected(9);
  match().MapSelected(0);
  match().SetCurrentLevelNPC();
  // -1 leaves the second place in the team empty. Slots do not close up: heroSlot1 is hidden while
  // the third member stays in heroSlot2.
  match().player2(-1);
  match().player3(2);
  ViewManager::SwitchView(ViewIndex::PrepareFightView);
  Steps(2);
  auto* view = dynamic_cast<PrepareFightView*>(ViewManager::CurrentView());
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isBoss);
  EXPECT_FALSE(view->objVS->activeSelf());
  EXPECT_FALSE(view->layout->FindNode("heroSlot1")->activeSelf());
  EXPECT_TRUE(view->layout->FindNode("heroSlot2")->activeSelf());
  // The two waits bracket the moment of leaving: about 3.3 seconds in the screen is still up, and
  // about 3.6 seconds in it has gone.
  Seconds(3.3);
  EXPECT_TRUE(view->bossSkeleton->activeSelf());
  EXPECT_FALSE(view->entered());
  Seconds(0.3);
  EXPECT_TRUE(view->entered());
}

TEST_F(Campaign, APvpFightShowsOneFighterASideAndNoBossEvenOnTheLastLevel) {
  match().gameMode = GameMode::PVP;
  // Level 14 is the last of the fifteen, so only the mode can be what keeps the boss away.
  match().LevelSelected(14);
  // A second member is present on purpose: heroSlot1 must be hidden because of the mode, not
  // because its place is empty.
  match().player2(1);
  ViewManager::SwitchView(ViewIndex::PrepareFightView);
  Steps(2);
  auto* view = dynamic_cast<PrepareFightView*>(ViewManager::CurrentView());
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->isBoss);
  EXPECT_TRUE(view->objVS->activeSelf());
  for (const char* slot : {"heroSlot1", "heroSlot2", "foeSlot1", "foeSlot2"})
    EXPECT_FALSE(view->layout->FindNode(slot)->activeSelf()) << slot;
  EXPECT_TRUE(view->layout->FindNode("foeSlot0")->activeSelf());
  match().gameMode = GameMode::VERSUS;
}

}  // namespace
}  // namespace skyrend::testing
