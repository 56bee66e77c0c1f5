/*
 * Runs whole battles through InGameManager with probe fighters, and tests the fight camera, its
 * shake and the HUD strips on their own. FakeServices plays the game around the battle: it records
 * the music, sounds, screens and menu loads asked of it, and its flags steer the answers.
 * BattleFixture registers the fighter and arena templates, and Build connects manager, GUI and
 * camera before it wakes the manager, which makes the fighters and the arena from them. Time moves
 * only when a test steps the engine, so timed events are checked shortly before and after they are
 * due.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/templates/templates.h"
#include "engine/world/camera.h"
#include "fight/battle/in_game_manager.h"
#include "fight/camera/camera_fx_handle.h"
#include "fight/fight_fixture.h"
#include "fight/hud/hub.h"
#include "fight/hud/in_game_gui.h"
#include "support/allocations.h"

namespace skyrend {
namespace {

/// Writes down what the battle asks of the game.
struct FakeServices : BattleServices {
  std::vector<MusicIndex> music;
  std::vector<MenuSoundIndex> sounds;
  std::vector<std::string> opened, events;
  int menuLoads = 0, talentSlots = 0;
  bool freeFlag = true, completed = false;
  std::optional<WinCache> win;

  void PlayMusic(MusicIndex m) override { music.push_back(m); }
  void PlaySound(MenuSoundIndex s) override { sounds.push_back(s); }
  void LoadMenu() override { ++menuLoads; }
  bool screens = true;  // a screen framework answers
  bool OpenScreen(const std::string& name) override {
    // A refused screen is not recorded, so the list holds just those that opened.
    if (screens) opened.push_back(name);
    return screens;
  }
  void LogEvent(const std::string& name) override { events.push_back(name); }
  // Answers the same for any level; a test sets the flag before it ends the fight.
  bool GetCompletedLevel(int, int, int) const override { return completed; }
  void CacheLevelWin(const WinCache& w) override { win = w; }
  void AddSlotTalentUpgrade() override { ++talentSlots; }
  bool HasFreeFlag() const override { return freeFlag; }
  void SetFreeFlag() override { freeFlag = true; }
  int Count(MenuSoundIndex s) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), s)); }
};

/// A probe that builds as the fighter kinds do: its first member active and its team on the HUD.
struct BattleProbe : ProbeFighter {
  void InitFighter(const std::vector<int>& ids, bool isHero) override {
    // The flag covers the whole build, as the switch to the first member and the HUD set-up run
    // inside it. The base gets the ids first, so there is a team to switch to.
    isIniting = true;
    ProbeFighter::InitFighter(ids, isHero);
    SwitchChar(0);
    InitHub(isHero);
    isIniting = false;
  }
};

std::unique_ptr<engine::Node> ProbeTemplate(bool human) {
  auto root = std::make_unique<engine::Node>(human ? "Player" : "NPC");
  engine::Node& body = root->CreateChild("BODY");
  body.Add<engine::BoxCollider>().size = {20, 40};
  engine::Node& box = body.CreateChild("ATK_COLLIDER");
  box.Add<engine::BoxCollider>().size = {20, 20};
  // Off from the start, so the attack box takes no part in overlap queries until something
  // switches it on.
  box.SetActive(false);
  auto& fighter = root->Add<BattleProbe>();
  // Connected while the tree is still being built: nothing in a template wakes before the whole
  // tree is attached, so the fighter finds both pointers set.
  fighter.animator = &root->Add<HeroAnimator>();
  fighter.moveHandler = &root->Add<FighterMoveController2D>();
  return root;
}

std::unique_ptr<engine::Node> TestArena(engine::Engine&) {
  auto root = std::make_unique<engine::Node>("Map");
  root->tag = MapInfo::kTag;
  auto& map = root->Add<MapInfo>();
  map.p1SpawmPoint = &root->CreateChild("p1");
  map.p1SpawmPoint->position = {-90, 0};
  map.p2SpawmPoint = &root->CreateChild("p2");
  map.p2SpawmPoint->position = {90, 0};
  return root;
}

/// A battle of probe fighters in a test arena, with the HUD's two strips and the fight camera, built as the battle
/// scene builds it.
struct BattleFixture : FightFixture {
  FakeServices services;
  ConfigBattleMap maps;
  InGameManager* manager = nullptr;
  InGameGUI* gui = nullptr;
  CameraFxHandle* camera = nullptr;

  BattleFixture() {
    // The registry is static and may outlive this fixture, so the templates capture nothing from
    // it.
    engine::Templates::Register("Characters/PLAYER", [](engine::Engine&) { return ProbeTemplate(true); });
    engine::Templates::Register("Characters/AI", [](engine::Engine&) { return ProbeTemplate(false); });
    engine::Templates::Register("Map/test_arena", TestArena);
    maps.records = {{0, "first", "test_arena"}, {1, "second", "test_arena"}};
    game->gameMode = GameMode::ARCADE;
    // A team of heroes 0 and 1; -1 marks an empty slot.
    game->player(0);
    game->player2(1);
    game->player3(-1);
  }
  // The manager holds pointers to services, maps and random. Ending it in the destructor's body,
  // before the members are destroyed, means that whatever it does on its way out still finds them.
  ~BattleFixture() override {
    // The battle writes the team back as it goes; the match set-up must still be there.
    if (manager) manager->node().Destroy();
    // Destroy takes effect on a step, so one has to run here.
    engine.Step();
  }
  // With autoStart off, no intro runs and a test calls InitBattle itself when it needs fighters.
  void Build(bool autoStart = true) {
    engine::Node& rig = scene().CreateRoot("CameraRig");
    rig.CreateChild("Shake").Add<engine::Camera>();
    camera = &rig.Add<CameraFxHandle>();
    engine::Node& hud = scene().CreateRoot("InGameGUI");
    gui = &hud.Add<InGameGUI>();
    gui->p1Hub = &hud.CreateChild("p1").Add<Hub>();
    gui->p2Hub = &hud.CreateChild("p2").Add<Hub>();
    engine::Node& root = scene().CreateRoot("InGameManager");
    // Kept inactive while it is wired, because an active node would wake the manager as soon as it
    // is added, with its pointers still null. Switching it on has to stay the last step of Build.
    root.SetActive(false);
    manager = &root.Add<InGameManager>();
    manager->services = &services;
    manager->battleMaps = &maps;
    manager->random = &random;
    manager->gui = gui;
    manager->camera = camera;
    manager->autoStart = autoStart;
    // The manager fights with a context of its own, filled from the fixture's. Tests of a battle
    // have to change this one; the fixture's context does not reach it.
    FightContext& own = manager->context();
    own.game = context.game;
    own.heroes = context.heroes;
    own.fighters = context.fighters;
    own.ai = context.ai;
    own.talent = context.talent;
    own.loadOpponent = context.loadOpponent;
    gui->manager = manager;
    gui->services = &services;
    gui->camera = camera;
    gui->random = &random;
    camera->fight = &own;
    camera->hideLoading = &manager->hideLoading;
    root.SetActive(true);
  }
  // Turns seconds into steps at 60 a second: 0.1 s is 6 steps and 2.6 s is 156. The added half
  // keeps a product just under a whole number from losing a step.
  void Seconds(double seconds) { Steps(static_cast<int>(seconds * 60 + 0.5)); }
  // The cast holds because the registered templates put a BattleProbe, which is a ProbeFighter, on
  // both sides.
  ProbeFighter& Human() { return *static_cast<ProbeFighter*>(manager->Player()); }
  ProbeFighter& Computer() { return *static_cast<ProbeFighter*>(manager->NPC()); }
};

TEST_F(BattleFixture, TheIntroChargesThenShowsTheBannerAndStartsTheFightAfterItsPauses) {
  Build();
  Steps(1);
  ASSERT_NE(manager->Player(), nullptr);
  ASSERT_NE(manager->NPC(), nullptr);
  EXPECT_EQ(Human().node().WorldPosition(), (engine::Vec2{-90, 0})) << "at the arena's spawn";
  EXPECT_EQ(Human().opponent(), &Computer());

  // With the step above this makes 28 steps, 0.47 s, just short of the 0.5 s pause before the
  // charge.
  Seconds(0.45);
  EXPECT_TRUE(services.music.empty());
  EXPECT_FALSE(manager->hideLoading);
  Seconds(0.1);  // 0.55 s
  EXPECT_EQ(services.music.size(), 1u);
  EXPECT_TRUE(manager->hideLoading);
  EXPECT_EQ(Human().stateID(), StateID::ChargeEnergyStateID);
  EXPECT_EQ(Computer().stateID(), StateID::ChargeEnergyStateID);

  Seconds(1.9);  // 2.45 s: still charging
  EXPECT_EQ(services.Count(MenuSoundIndex::FIGHT), 0);
  Seconds(0.1);
  EXPECT_EQ(services.Count(MenuSoundIndex::FIGHT), 1) << "the banner and its sound 2 s after the charge";

  // 310 steps in all, or 5.17 s. The fight is due at 0.5 + 2 + 1.2 + 1.5 = 5.2 s, which the next
  // 0.1 s passes.
  Seconds(2.6);  // 5.15 s: banner 1.2 s, then 1.5 s more
  EXPECT_FALSE(manager->isFighting());
  EXPECT_FLOAT_EQ(manager->fightTime, 0) << "the intro is not fought";
  Seconds(0.1);
  EXPECT_TRUE(manager->isFighting());
  EXPECT_EQ(Human().stateID(), StateID::IdleStateID);
  EXPECT_EQ(Computer().stateID(), StateID::IdleStateID);

  float fought = manager->fightTime;
  Seconds(1);
  // One step is 0.017 s, so the tolerance allows the clock to be a single step off.
  EXPECT_NEAR(manager->fightTime - fought, 1, 0.02);
  manager->OnPause();
  fought = manager->fightTime;
  Seconds(1);
  EXPECT_FLOAT_EQ(manager->fightTime, fought) << "the clock stands while paused";
  EXPECT_EQ(services.events, std::vector<std::string>{"Play_Level_0"});
}

TEST_F(BattleFixture, ARevivePutsBothSidesBackAndRunsTheIntroWithTheComputerUnhurtUntilItEnds) {
  Build();
  // Six seconds carry the battle past its 5.2 s intro; other tests here wait as long to reach the
  // fight.
  Seconds(6);
  ASSERT_TRUE(manager->isFighting());
  Human().node().position = {-250, 200};
  manager->Reborn();
  EXPECT_FALSE(manager->isFighting());
  EXPECT_TRUE(Computer().isTraining());
  // 0.5 s of waiting and 1 s of moving in end at 1.5 s, so both must have arrived and begun to
  // charge.
  Seconds(1.6);  // the wait, then the move-in
  EXPECT_NEAR(Human().node().position.x, -60, 0.5f);
  EXPECT_NEAR(Human().node().position.y, 50, 0.5f);
  EXPECT_NEAR(Computer().node().position.x, 60, 0.5f);
  EXPECT_EQ(Human().stateID(), StateID::ChargeEnergyStateID);
  Seconds(4.6);  // 6.2 s: 0.5 + 1 + 2 + 1.2 + 1.5
  EXPECT_TRUE(manager->isFighting());
  EXPECT_FALSE(Computer().isTraining());
  EXPECT_FALSE(manager->isReborn);
  EXPECT_EQ(services.Count(MenuSoundIndex::FIGHT), 2) << "the banner once per intro";
}

TEST_F(BattleFixture, ASurvivalOpponentIsReplacedByOneThatDropsInAndTheBeatenOneGoes) {
  game->gameMode = GameMode::SURVIVAL;
  Build();
  Seconds(6);
  // A Ref turns false once its node's component is gone, which a plain pointer could not show at
  // the end of the test.
  engine::Ref<BaseCharacter> beaten = manager->NPC();
  // Copied now, because the beaten fighter's node is no longer there to ask later.
  engine::Vec2 fellAt = beaten->node().WorldPosition();
  gui->ActShowNewEnemy();
  Seconds(2);
  EXPECT_EQ(manager->NPC(), beaten.get()) << "not before the beaten one lies down";
  // The replacement waits for this flag and not for a time: two seconds without it changed
  // nothing.
  gui->startShowDeadOne = true;
  Seconds(1.1);
  BaseCharacter* fresh = manager->NPC();
  ASSERT_NE(fresh, beaten.get());
  EXPECT_EQ(fresh->node().WorldPosition(), (fellAt + engine::Vec2{0, 30}));
  EXPECT_EQ(Human().opponent(), fresh);
  Seconds(6.1);
  EXPECT_FALSE(beaten) << "gone once the new one fights";
  EXPECT_EQ(fresh->stateID(), StateID::IdleStateID);
}

TEST_F(BattleFixture, BackPausesTheFightOrTogglesThePvpPopup) {
  Build();
  Seconds(6);
  engine.input().BackPressed();
  // A press of Back is only queued until the next step handles it.
  Steps(1);
  EXPECT_EQ(services.opened, std::vector<std::string>{"PauseView"});

  game->gameMode = GameMode::PVP;
  services.opened.clear();
  // Three presses open, close and open the popup again, so it is recorded twice.
  gui->OnPause();
  gui->OnPause();
  gui->OnPause();
  EXPECT_EQ(services.opened, (std::vector<std::string>{InGameGUI::kPausePvp, InGameGUI::kPausePvp}))
      << "the second press closes the popup";
}

TEST_F(BattleFixture, OneReviveIsOfferedOutsidePvpAndWithNoPopupToAskTheFightIsLost) {
  Build();
  Seconds(6);
  EXPECT_TRUE(manager->CanRevive());
  manager->ShowRevive();
  EXPECT_EQ(services.opened, std::vector<std::string>{"ui/Popup/PopupRevive"});
  EXPECT_FALSE(manager->isFighting());
  // Set on the manager's own context, which is the one CanRevive reads.
  manager->context().rebornCounter = 1;  // the fallen side counts its revive
  EXPECT_FALSE(manager->CanRevive()) << "only one";
  game->gameMode = GameMode::PVP;
  manager->context().rebornCounter = 0;
  EXPECT_FALSE(manager->CanRevive());

  // From here OpenScreen answers false, so nobody can accept a revive. The manager has to end the
  // fight as a loss by itself, and the ending, finding no result screen, has to load the menu.
  services.screens = false;
  manager->ShowRevive();
  Seconds(10);
  EXPECT_EQ(services.Count(MenuSoundIndex::YOU_LOSE), 1);
  EXPECT_EQ(services.menuLoads, 1) << "no result screen either: back to the menu";
}

TEST_F(BattleFixture, ASteadyFightStepsWithoutTouchingTheHeap) {
  Build();
  Seconds(6);
  ASSERT_TRUE(manager->isFighting());
  // Camera movement, a falling HP bar and a running hit counter are set going first, so the
  // measured steps include their work and not just idle fighters.
  Human().node().position = {-150, 40};  // the camera has somewhere to go
  gui->p1Hub->SetHp(0.5f);
  gui->p1Hub->ShowHit();
  // Lets the first-time allocations of that work happen before the count is taken.
  Steps(5);
  int64_t before = test_support::AllocationCount();
  Steps(120);
  EXPECT_EQ(test_support::AllocationCount() - before, 0);
}

TEST_F(BattleFixture, WhenBothSidesFallTogetherOnlyTheFirstEndRuns) {
  Build();
  Seconds(6);
  ASSERT_TRUE(manager->isFighting());
  // Each fallen side reports its end to the manager and then to the GUI. The loss comes first
  // here, so the later win must leave no sound and no screen.
  manager->BattleEnd(false);
  gui->ActEndFight(false);
  manager->BattleEnd(true);
  gui->ActEndFight(true);
  EXPECT_FALSE(manager->isFighting());
  // Long enough for the result screen, which comes about 6 s after the end.
  Seconds(10);
  EXPECT_EQ(services.Count(MenuSoundIndex::KO), 1);
  EXPECT_EQ(services.Count(MenuSoundIndex::YOU_LOSE), 1);
  EXPECT_EQ(services.Count(MenuSoundIndex::YOU_WIN), 0);
  EXPECT_EQ(services.opened, std::vector<std::string>{"RewardView"});
}

TEST_F(BattleFixture, EveryModeEndsOnItsResultScreenOrBackAtTheMenu) {
  const struct {
    GameMode mode;
    bool win;
    const char* screen;  // none: back to the menu
  } cases[] = {
      {GameMode::VERSUS, true, "ui/Popup/PopupWin"},
      {GameMode::TOURNAMENT, true, "ui/Popup/PopupWinTournament"},
      {GameMode::TOURNAMENT, false, nullptr},
      {GameMode::PVP, true, "ui/Popup/PopupWinPVP"},
      {GameMode::PVP, false, nullptr},
      {GameMode::BOSSMODE, true, "ui/Popup/PopupWinBossMode"},
      {GameMode::BOSSMODE, false, "ui/Popup/PopupLose"},
      {GameMode::ARCADE, false, "RewardView"},
      {GameMode::SURVIVAL, true, "RewardView"},
      {GameMode::TRANING, true, "RewardView"},
  };
  Build(false);
  Steps(1);
  for (const auto& c : cases) {
    // Names the failing case by mode and outcome in one number: the last digit is 1 for a win.
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.win);
    // A GUI of its own for each case, so nothing left from one ending can hold back the next.
    InGameGUI& flow = scene().CreateRoot("flow").Add<InGameGUI>();
    flow.manager = manager;
    flow.services = &services;
    game->gameMode = c.mode;
    services.opened.clear();
    services.menuLoads = 0;
    flow.ActEndFight(c.win);
    // The result is due at 6 s: nothing may be open at 5.9, and it must have come by 6.1.
    Seconds(5.9);
    EXPECT_TRUE(services.opened.empty()) << "the camera looks at both fighters first";
    Seconds(0.2);
    if (c.screen)
      EXPECT_EQ(services.opened.empty() ? "" : services.opened.back(), c.screen);
    else
      EXPECT_EQ(services.menuLoads, 1);
    flow.node().Destroy();
  }
}

TEST_F(BattleFixture, ACampaignWinRecordsItsStarsAndTheFirstClearOfALaterLevelAddsATalentSlot) {
  // The first star comes with the win. The third needs more than half the HP: 60 of 100 earns it
  // and 50 does not. The second is lost at 185 s with 40 HP left and kept at 100 s with 50. The
  // last two rows differ only in the completed flag, which is what withholds the slot.
  const struct {
    int map, level;
    float seconds;
    int hp;
    bool completed;
    std::array<bool, 3> stars;
    int slots;
  } cases[] = {
      {0, 3, 170, 60, false, {true, true, true}, 0},
      {0, 4, 185, 40, false, {true, false, false}, 1},
      {2, 0, 100, 50, false, {true, true, false}, 1},
      {2, 0, 100, 50, true, {true, true, false}, 0},
  };
  Build(false);
  Steps(1);
  manager->InitBattle();
  game->gameMode = GameMode::VERSUS;
  for (const auto& c : cases) {
    // A running number with 15 levels to a map: the cases are 3, 4, 30 and 30 again.
    SCOPED_TRACE(c.level + 15 * c.map);
    InGameGUI& flow = scene().CreateRoot("flow").Add<InGameGUI>();
    flow.manager = manager;
    flow.services = &services;
    game->selection.map = c.map;
    game->selection.level = c.level;
    manager->fightTime = c.seconds;
    Human().Figures(c.hp, 100);
    services.completed = c.completed;
    services.talentSlots = 0;
    flow.ActEndFight(true);
    // The win must be cached within the call, since no step has run and the result screen is still
    // seconds away.
    ASSERT_TRUE(services.win.has_value());
    EXPECT_EQ(services.win->isStars, c.stars);
    EXPECT_EQ(services.win->level, c.level);
    EXPECT_EQ(services.talentSlots, c.slots);
    flow.node().Destroy();
    // Carries out the Destroy before the next case makes its own GUI.
    Steps(1);
  }
}

TEST_F(BattleFixture, TheTeamClosesItsGapsToFightAndIsRestoredAfterward) {
  game->player(-1);
  game->player2(-1);
  game->player3(2);
  Build(false);
  Steps(1);
  // Moves hero 2 from the third slot to the first, in the game's own team data; ResetPlayer has to
  // undo that.
  manager->InitBattle();
  EXPECT_EQ(game->player(), 2) << "the only hero fights in the first slot";
  EXPECT_EQ(Human().baseCharInfos.size(), 1u);
  manager->ResetPlayer();
  EXPECT_EQ(game->player(), -1);
  EXPECT_EQ(game->player3(), 2);

  // Without the free flag, ResetPlayer also empties the third slot and sets the flag, so this
  // happens once.
  services.freeFlag = false;  // the very first battle
  manager->ResetPlayer();
  EXPECT_EQ(game->player3(), -1);
  EXPECT_TRUE(services.freeFlag);
}

TEST_F(BattleFixture, ABattleWithNoHeroGoesBackToTheMenu) {
  game->player(-1);
  game->player2(-1);
  game->player3(-1);
  Build();
  // As long as an intro would need, so the missing music shows that none was started.
  Seconds(6);
  EXPECT_EQ(services.menuLoads, 1);
  EXPECT_FALSE(manager->isFighting());
  EXPECT_TRUE(services.music.empty()) << "no intro";
}

TEST_F(BattleFixture, AnArenaRecordIsChosenByChapterForTheFirstTwoAndAtRandomAfter) {
  engine::Templates::Register("Map/other_arena", [](engine::Engine& engine) {
    auto arena = TestArena(engine);
    // The two arenas are alike but for this name, which is how arenaFor tells which record was
    // used.
    arena->SetName("Other");
    return arena;
  });
  maps.records[1].templateName = "other_arena";
  Build(false);
  Steps(1);
  auto arenaFor = [&](int chapter) {
    game->selection.map = chapter;
    manager->InitBattle();
    return manager->currentMap->node().name();
  };
  EXPECT_EQ(arenaFor(0), "Map");
  EXPECT_EQ(arenaFor(1), "Other");
  std::set<std::string> seen;
  // With two records, 20 even draws miss one of them about twice in a million runs.
  for (int i = 0; i < 20; ++i) seen.insert(arenaFor(4));
  EXPECT_EQ(seen.size(), 2u) << "a later chapter draws among all records";
}

/// The fight camera over two bare fighters in a 600 x 300 arena.
struct CameraFixture : FightFixture {
  CameraFxHandle* camera = nullptr;
  engine::Camera* view = nullptr;
  engine::Node *human = nullptr, *computer = nullptr;
  bool hideLoading = true;
  MapInfo* map = nullptr;

  CameraFixture() {
    engine::Node& arena = scene().CreateRoot("Map");
    arena.tag = MapInfo::kTag;
    map = &arena.Add<MapInfo>();
    human = &scene().CreateRoot("human");
    computer = &scene().CreateRoot("computer");
    engine::Node& rig = scene().CreateRoot("CameraRig");
    view = &rig.CreateChild("Shake").Add<engine::Camera>();
    camera = &rig.Add<CameraFxHandle>();
    // No manager here: the camera reads the fixture's own context, so a test can switch the fight
    // off directly.
    camera->fight = &context;
    camera->hideLoading = &hideLoading;
    camera->SetP(*human, *computer);
  }
  engine::Rect View() const { return view->ViewRect(); }
};

TEST_F(CameraFixture, TheViewFramesBothFightersAboveTheGroundLineAndStaysNearTheArena) {
  const struct {
    engine::Vec2 human, computer;
  } cases[] = {
      {{-40, 0}, {40, 0}}, {{-290, 0}, {-200, 10}}, {{200, 280}, {290, 290}}, {{-280, 0}, {100, 150}}, {{0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.human.x << "," << c.computer.x);
    human->position = c.human;
    computer->position = c.computer;
    // Four seconds for the camera to settle, as it does not jump to a new view in a single step.
    Steps(240);
    engine::Rect rect = View();
    for (engine::Vec2 p : {c.human, c.computer}) {
      EXPECT_GE(p.x, rect.x);
      EXPECT_LE(p.x, rect.x + rect.w);
      EXPECT_GE(p.y, rect.y);
      EXPECT_LE(p.y, rect.y + rect.h);
    }
    // The view may pass the arena's sides and top by 20 units; the extra 0.01 is for rounding.
    EXPECT_GE(rect.x, map->left - 20.01f);
    EXPECT_LE(rect.x + rect.w, map->right + 20.01f);
    // In a view 200 high the ground may be at most 50 above the lower edge. Fliers can bring it
    // lower or out of view, while two standing fighters hold it at exactly that quarter.
    EXPECT_LE(map->ground - rect.y, rect.h / 4 + 0.01f) << "the ground line sits no lower than three quarters down";
    if (c.human.y == 0 && c.computer.y == 0) {
      EXPECT_NEAR(map->ground - rect.y, rect.h / 4, 0.01f) << "standing fighters have the upper view to fly into";
    }
    EXPECT_LE(rect.y + rect.h, map->sky + 20.01f);
    EXPECT_NEAR(camera->left(), rect.x, 0.01f) << "the fight space is what the camera shows";
    EXPECT_NEAR(camera->right(), rect.x + rect.w, 0.01f);
  }
}

TEST_F(CameraFixture, AHighFlierKeepsItsHeadInViewWhileTheGroundedOneKeepsItsFeet) {
  human->position = {0, 0};
  computer->position = {40, 170};
  Steps(240);
  engine::Rect rect = View();
  // The camera leaves 30 units above a fighter's position and 20 below it, so this pair needs a
  // view of at least 220, from -20 to 200.
  EXPECT_GE(rect.y + rect.h, 170 + 30 - 0.01f) << "the flier's head";
  EXPECT_LE(rect.y, -20 + 0.01f) << "the grounded one's feet";
}

TEST_F(CameraFixture, TooFarApartToFrameTheHumanStaysInView) {
  // The arena is widened so that its edges can't be what decides where the view stops.
  map->left = -2000;
  map->right = 2000;
  human->position = {-900, 50};
  computer->position = {900, 50};
  Steps(240);
  engine::Rect rect = View();
  EXPECT_GE(human->position.x, rect.x);
  EXPECT_LE(human->position.x, rect.x + rect.w);
  EXPECT_GT(computer->position.x, rect.x + rect.w);
}

TEST_F(CameraFixture, TheSizeSpreadsFromTheCloseToTheFarSizeWithTheFightersDistance) {
  camera->orthographicSizeMin = 100;
  camera->orthographicSizeMax = 200;
  camera->orthographicSizeStart = 150;
  // Applies the start size set above, which the camera has not taken up yet.
  camera->ResetShow();
  // The size grows evenly from 100 at a gap of 180 to 200 at 400: 290 is halfway, so 150. Gaps
  // outside that span take the nearer end.
  const struct { float gap, size; } cases[] = {{100, 100}, {180, 100}, {290, 150}, {400, 200}, {500, 200}};
  for (const auto& c : cases) {
    human->position = {-c.gap / 2, 0};
    computer->position = {c.gap / 2, 0};
    Steps(1);
    EXPECT_FLOAT_EQ(camera->targetOrthographicSize(), c.size) << c.gap;
  }
  context.isFighting = false;
  human->position = computer->position = {};
  Steps(1);
  EXPECT_FLOAT_EQ(camera->targetOrthographicSize(), 150) << "out of the fight, the start size";
  // A size of 0 means none was given, and the flag slows time to 0.75 until ResetShow puts it
  // back.
  camera->ShowP1(0, true);
  EXPECT_FLOAT_EQ(camera->zoomSize(), 150) << "a focus without a size keeps the last";
  EXPECT_FLOAT_EQ(engine.time().timeScale, 0.75f);
  camera->ResetShow();
  EXPECT_FLOAT_EQ(engine.time().timeScale, 1);
}

TEST(CameraShake, AShortShakeReplacesANormalOneAndThePauseHoldsTheOffset) {
  engine::Engine engine{engine::Platform{}};
  engine.RegisterScene(0, "s", [](engine::Scene&) {});
  engine.LoadScene(0);
  engine.Step();
  engine::Node& node = engine.activeScene()->CreateRoot("shaker");
  auto& shake = node.Add<CameraShake>();
  shake.Shake();
  engine.Step();
  shake.ShakeShort();
  EXPECT_FLOAT_EQ(shake.shakeDuration, 0.25f);
  EXPECT_FLOAT_EQ(shake.shakeAmount, 0.7f / 3);
  engine.Step();
  engine::Vec2 held = node.position;
  // At time scale 0 the step passes no time, so the offset must neither change nor return to zero.
  engine.time().timeScale = 0;
  engine.Step();
  EXPECT_EQ(node.position, held);
  engine.time().timeScale = 1;
  // Half a second, twice the short shake's length. The node must end exactly at its origin, or
  // repeated shakes would make it drift.
  for (int i = 0; i < 30; ++i) engine.Step();
  EXPECT_EQ(node.position, (engine::Vec2{}));
}

TEST_F(BattleFixture, TheHitCounterCountsHitsInQuickSuccessionAndShowsTwoDigits) {
  Build(false);
  Steps(1);
  manager->InitBattle();
  Hub& hub = *gui->p1Hub;
  hub.owner = manager->Player();
  const struct {
    double after;
    // A hit within the allowed gap adds one, and a later one starts again at 1: 0.4 s still counts
    // on, 0.6 s does not.
    int count;
  } hits[] = {{0, 1}, {0.4, 2}, {0.4, 3}, {0.6, 1}};
  for (const auto& hit : hits) {
    Seconds(hit.after);
    hub.ShowHit();
    EXPECT_EQ(hub.hitCount, hit.count) << hit.after;
  }
  // The longer gap depends on the opponent's strong skill flag; at 1.4 s the count would otherwise
  // be back at 1.
  Computer().isStrongSkill(true);
  Seconds(1.4);
  hub.ShowHit();
  EXPECT_EQ(hub.hitCount, 2) << "a beam's hits count on over longer gaps";
  hub.hitCount = 41;
  hub.ShowHit();
  // The units come first: 42 is stored as 2, 4. Counts past 99, such as 150, show as 9, 9.
  EXPECT_EQ(hub.hitDigits, (std::array{2, 4}));
  hub.hitCount = 149;
  hub.ShowHit();
  EXPECT_EQ(hub.hitDigits, (std::array{9, 9}));
}

TEST_F(BattleFixture, TheOpponentsStripShowsItsRecordsPortraitAndName) {
  const char* portraits[] = {"rivan", "wisp_1", "wisp_2", "zephine"};
  std::string sprites = "{";
  // The size test puts a comma before every entry but the first, when the string holds just the
  // opening brace. The entries share one rectangle because only their names are compared.
  for (const char* name : portraits)
    sprites += std::string(sprites.size() > 1 ? "," : "") + "\"" + name +
               R"(":{"page":0,"x":0,"y":0,"w":10,"h":10,"size":[10,10]})";
  assets.WriteAtlas("portraits", 64, 64, sprites + "}");
  Build(false);
  Steps(1);
  manager->InitBattle();
  engine::Node& hud = engine::Canvas::CreateRoot(scene(), "strip");
  Hub& hub = *gui->p2Hub;
  hub.owner = manager->NPC();
  hub.IMG_AVATAR = &hud.CreateChild("avatar").Add<engine::Image>();
  hub.TXT_NAME = &hud.CreateChild("name").Add<engine::Text>();
  // The order matters: the two rows without a portrait follow rows that have one, so a picture
  // left over from the row before would be noticed. Record 999 has no name either.
  const struct {
    int record;
    const char* portrait;  // none: the frame stays empty
    const char* name;
  } cases[] = {{8, "portraits/wisp_1", "MOTHEL"},
               {75, "portraits/zephine", "ZEPHINE"},
               {23, "portraits/rivan", "RIVAN"},
               {2, nullptr, "MOTHEL"},
               {999, nullptr, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    hub.SetAvatar(c.record, false);
    if (c.portrait) {
      ASSERT_NE(hub.IMG_AVATAR->sprite(), nullptr);
      EXPECT_EQ(hub.IMG_AVATAR->sprite()->name, c.portrait);
      EXPECT_EQ(hub.IMG_AVATAR->color.a, 1);
    } else {
      EXPECT_EQ(hub.IMG_AVATAR->sprite(), nullptr) << "no fitting portrait leaves the frame empty";
      // The image is made fully transparent as well, so an empty frame does not draw as a plain
      // block.
      EXPECT_EQ(hub.IMG_AVATAR->color.a, 0);
    }
    EXPECT_EQ(hub.TXT_NAME->text, c.name);
  }
}

TEST(Hub, TheTrailingBarHoldsThenFallsToTheHpBar) {
  Hub hub;
  hub.SetHp(0.5f);
  // The hold is longer than 0.7 s. The two ticks of 0.7 make 1.4 s, which would outlast it if the
  // second hit had not started it again.
  hub.Tick(0.7f);
  EXPECT_FLOAT_EQ(hub.delayFill, 1);
  hub.SetHp(0.4f);  // a second hit within the hold restarts it
  hub.Tick(0.7f);
  EXPECT_FLOAT_EQ(hub.delayFill, 1);
  hub.Tick(0.2f);
  // The hold ends during this tick, and the bar falls at 0.3 a second for the whole of it: 1 -
  // 0.06 = 0.94.
  EXPECT_NEAR(hub.delayFill, 1 - 0.3f * 0.2f, 1e-4f);
  // Ten seconds could take off 3 whole bars, so the trailing bar must stop at the HP bar and not
  // run below it.
  for (int i = 0; i < 100; ++i) hub.Tick(0.1f);
  EXPECT_FLOAT_EQ(hub.delayFill, 0.4f);
}

TEST(CharHub, AFallenMemberCannotBePressedAndACooldownCountsDown) {
  CharHub slot;
  int chosen = -1;
  // An HP of 0 marks the member as fallen: it takes no cooldown and its press does not reach the
  // callback.
  slot.Show(2, 0, true, [&](int member) { chosen = member; });
  slot.StartDelay(5);
  EXPECT_FLOAT_EQ(slot._delay, 0) << "no cooldown for a fallen member";
  slot.Press();
  EXPECT_EQ(chosen, -1);

  slot.Show(1, 0.5f, true, [&](int member) { chosen = member; });
  slot.StartDelay(5);
  slot.OnDelay(0.1f);
  EXPECT_EQ(slot.DelayText(), "4.9");
  slot.Press();
  EXPECT_EQ(chosen, -1) << "not during the cooldown";
  // Takes off more than the 4.9 s left, which has to end the cooldown and let the next press
  // through.
  slot.OnDelay(5);
  slot.Press();
  EXPECT_EQ(chosen, 1);
}

}  // namespace
}  // namespace skyrend
