/*
 * Builds a small battle in which fighters run the real BaseCharacter logic while their states,
 * effects and hooks only record what reaches them. FightFixture's constructor loads a scene and
 * the tables first, then makes the game manager and fills the one FightContext that fighters are
 * bound to. Fighter builds a node tree with its components, Init loads the members, and Pair does
 * both for two sides that face each other. A test then drives the fight by direct calls or engine
 * steps and reads the recorded counts.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "core/catalogue/hero_fixture.h"
#include "core/match/game_manager.h"
#include "core/match/match_port.h"
#include "core/tables/config_data_manager.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/time/clock.h"
#include "fight/ai/ai_control.h"
#include "fight/arena/fighter_move_controller.h"
#include "fight/arena/map_info.h"
#include "fight/fighter/base_character.h"
#include "fight/fighter/hero_animator.h"
#include "fight/hits/check_atk_collider.h"

namespace skyrend {

/// A state that only counts what happens to it.
struct ProbeState : BasicState {
  using BasicState::BasicState;
  // Nothing here resets these counters, so a test compares totals since the fighter was built.
  int enters = 0, exits = 0, reloads = 0;
  bool canEnter = true;
  // Empty has two meanings: no reload so far, or a last reload that carried something other than a
  // melee report.
  std::optional<std::pair<bool, bool>> lastAtk;  // (isHitOP, isHitBlock) of the last melee report
  void EnterState() override { ++enters; }
  void ExitState() override { ++exits; }
  void ReloadState(const ReloadStateParam* message) override {
    ++reloads;
    // A null message also casts to null, so a plain reload wipes the previous report instead of
    // leaving a stale one.
    auto* atk = dynamic_cast<const AtkReloadParam*>(message);
    lastAtk = atk ? std::optional(std::pair(atk->isHitOP, atk->isHitBlock)) : std::nullopt;
  }
  bool CanEnterState() const override { return canEnter; }
};

// Derives from HitStateBase because the two hit slots hold that type. The inherited hitData stays
// readable, so a test can see which hit was handed over.
struct ProbeHitState : HitStateBase {
  using HitStateBase::HitStateBase;
  int enters = 0, reloads = 0;
  void EnterState() override { ++enters; }
  void ReloadState(const ReloadStateParam*) override { ++reloads; }
};

/// Writes down what a fighter would show and play.
struct FakeFx : FighterFx {
  int blockFx = 0, hitFx = 0;
  // Kept in playing order, so back() is the latest sound.
  std::vector<SoundIndex> sounds;
  void SpawnBlockFX(engine::Vec2, engine::Vec2) override { ++blockFx; }
  void SpawnHitFX(const HitData&, engine::Vec2) override { ++hitFx; }
  void PlaySound(SoundIndex sound) override { sounds.push_back(sound); }
};

/// A fighter whose states are probes, which also answers the decision maker's questions by writing them down.
struct ProbeFighter : BaseCharacter, AiFighter {
  float blockTime = 0;
  // (9, 9) marks a direction that was never set, since zero is a value a caller may well pass.
  engine::Vec2 moveDirection{9, 9};
  int dashResets = 0, throws = 0, deaths = 0;
  // The constructor points fx at this member, so a ProbeFighter must not be copied or moved.
  FakeFx ownFx;
  std::vector<std::string> hooks;
  std::vector<StateID> alerts;

  ProbeFighter() {
    using enum StateID;
    auto probe = [this](StateID id) { return std::make_unique<ProbeState>(*this, id); };
    states.idleState = probe(IdleStateID);
    states.moveState = probe(MoveStateID);
    states.blockState = probe(BlockStateID);
    states.chargeEnergyState = probe(ChargeEnergyStateID);
    states.dashState = probe(DashStateID);
    // The four combo steps share one StateID, so stateID() cannot tell them apart; compare the
    // state objects for that.
    for (int i = 0; i < 4; ++i) states.atkComboState[i] = probe(AtkComboStateID);
    states.superMoveState = probe(SuperMoveStateID);
    states.phiTieuState = probe(NormalMoveStateID);
    states.counterState = probe(CounterStateID);
    states.kameState = probe(UltimateMoveStateID);
    states.ultraMoveState = probe(UlTraMoveStateID);
    // Both end states carry NullStateID, so tests look at the probe's own count rather than at the
    // id.
    states.deadState = probe(NullStateID);
    states.winState = probe(NullStateID);
    states.hitNormalState = std::make_unique<ProbeHitState>(*this, HitNormalStateID);
    states.hitHardState = std::make_unique<ProbeHitState>(*this, HitHardStateID);
    fx = &ownFx;
  }
  // The cast is unchecked. It holds because the constructor fills these slots with ProbeState; a
  // test that puts in another state must not use Probe on it.
  static ProbeState& Probe(const std::unique_ptr<BasicState>& state) { return static_cast<ProbeState&>(*state); }
  static ProbeHitState& Probe(const std::unique_ptr<HitStateBase>& state) {
    return static_cast<ProbeHitState&>(*state);
  }
  /// Sets HP without the setter's rules, as if the fighter had always had it.
  void Figures(int hp, int max) {
    // Only the live figures change. The member's record in baseCharInfos keeps its own hp and
    // maxHP.
    _hp = hp;
    maxHP = max;
  }
  // Keeps the longest request: 0.3 followed by 0.1 leaves 0.3.
  void SetBlockTime(float seconds) override { blockTime = std::max(blockTime, seconds); }
  void SetMoveDirection(engine::Vec2 direction) override { moveDirection = direction; }
  void ResetDash() override { ++dashResets; }
  void ResetPhiTieu() override { ++throws; }
  void OnDead() override {
    ++deaths;
    BaseCharacter::OnDead();
  }
  void RebornWithCharStart() override {
    // Noted before the base call, so the order in hooks stays right even if the base runs the next
    // hook directly.
    hooks.push_back("start");
    BaseCharacter::RebornWithCharStart();
  }
  void RebornWithCharEnter() override {
    hooks.push_back("enter");
    BaseCharacter::RebornWithCharEnter();
  }
  void RebornWithCharComplete() override {
    hooks.push_back("complete");
    BaseCharacter::RebornWithCharComplete();
  }
  void AlertAI(StateID id) override { alerts.push_back(id); }
};

// Gives the same answers in every test. Level 5 on map 0 is what the tests of computer members
// rest on when they expect 100 HP and 150 ki.
struct FakeMatchPort final : MatchPort {
  bool GetCompletedLevel(int, int, int) const override { return false; }
  int LevelCurrent() const override { return 5; }
  int MapCurrent() const override { return 0; }
  int TournamentRound() const override { return 0; }
  int GetBossModeRewardCount(int, int) const override { return 0; }
  void AddBossModeRewardCount(int, int) override {}
  void CountPvpWin() override {}
  int GetTalentLevel(ETalent) const override { return -1; }
  int TotalIapPurchased() const override { return 0; }
  // No remote value is ever known, so callers get their own default.
  int RemoteInt(std::string_view, int fallback) const override { return fallback; }
};

/// A battle scene with the shipped tables, a small catalogue of heroes and the match set-up, into which tests put
/// fighters of probes: body box on layer 8 (human) or 9 (computer), an attack box that looks for the other layer.
struct FightFixture : ::testing::Test {
  static constexpr int kHumanLayer = 8, kComputerLayer = 9;

  // Member order matters: the engine reads assets.root while it is built, and what game is made
  // from stands before it, so it is destroyed after game.
  engine::testing::AssetFolder assets;  // compiled art a test writes for itself
  engine::Engine engine{engine::Platform{.assetRoot = assets.root.string()}};
  HeroFixture heroes{4};
  ConfigDataManager tables{FileResources(SKYREND_SOURCE_DIR "/assets")};
  FakeMatchPort port;
  // A fixed seed and a clock moved by hand make each run repeat the last.
  engine::Random random{7};
  engine::ManualClock clock{engine::DateTime{2026, 1, 3, 12}.ToTicks()};
  std::unique_ptr<GameManager> game;
  std::map<std::string, CharacterInfo> opponents;
  FightContext context;

  FightFixture() {
    engine.RegisterScene(0, "Battle", [](engine::Scene&) {});
    engine.LoadScene(0);
    // scene() dereferences the active scene, so the loaded scene has to be stepped in before any
    // fighter is made.
    engine.Step();
    tables.Init(nullptr);
    // The table pointers are taken only after these steps, which follow Init.
    for (int frame = 0; frame < 3; ++frame) tables.Step();
    game = std::make_unique<GameManager>(heroes.store, tables, heroes.catalogue, port, random, clock);
    context.game = game.get();
    context.heroes = &heroes.catalogue;
    context.fighters = tables.configFighterNPC.get();
    context.ai = tables.configAI.get();
    // Looks the level up at each call, so a talent changed in the middle of a test takes effect.
    context.talent = [this](ETalent t) {
      return heroes.talents.GetTalentValue(t, heroes.talentLevels[static_cast<int>(t)]);
    };
    context.loadOpponent = [this](const std::string& levelData) -> std::optional<CharacterInfo> {
      auto found = opponents.find(levelData);
      // An unknown level yields a default character rather than nullopt, so a test need not
      // register opponents it does not care about.
      if (found == opponents.end()) return CharacterInfo{};
      return found->second;
    };
    context.isFighting = true;
  }
  engine::Scene& scene() { return *engine.activeScene(); }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine.Step();
  }

  ProbeFighter& Fighter(const char* name, engine::Vec2 at, bool human) {
    engine::Node& root = scene().CreateRoot(name);
    root.position = at;
    engine::Node& body = root.CreateChild("BODY");
    body.layer = human ? kHumanLayer : kComputerLayer;
    body.Add<engine::BoxCollider>().size = {20, 40};
    engine::Node& box = body.CreateChild("ATK_COLLIDER");
    // The box's centre lies 15 units ahead of the body, which is half way to an opponent 30 units
    // off, the gap the melee tests use.
    box.position = {15, 0};
    box.Add<engine::BoxCollider>().size = {20, 20};
    box.Add<CheckAtkCollider>().opMask = engine::LayerBit(human ? kComputerLayer : kHumanLayer);
    // Starts switched off; the animator arms it for an attack.
    box.SetActive(false);
    auto& fighter = root.Add<ProbeFighter>();
    // The context is shared, so later changes to it, such as isFighting, reach fighters that are
    // already bound.
    fighter.Bind(context);
    fighter.trainingMode = false;
    fighter.animator = &root.Add<HeroAnimator>();
    auto& mover = root.Add<FighterMoveController2D>();
    mover.EnemyMask = engine::LayerBit(human ? kComputerLayer : kHumanLayer);
    mover.isPlayer = human;
    fighter.moveHandler = &mover;
    return fighter;
  }
  /// Loads a side's members and makes the first active, as the battle does when it builds a fighter.
  static void Init(ProbeFighter& fighter, const std::vector<int>& ids, bool isHero) {
    // Marks the first SwitchChar as set-up. The HUD test counts on this: its two cooldowns come
    // from one later press and none from here.
    fighter.isIniting = true;
    fighter.InitFighter(ids, isHero);
    fighter.SwitchChar(0);
    fighter.isIniting = false;
  }
  /// The active member's hits, to author in a test.
  static std::vector<HitData>& Hits(ProbeFighter& fighter) {
    // The reference points into baseCharInfos, so adding a member to that vector can leave it
    // dangling.
    return fighter.baseCharInfos[fighter.currentChar].levelPowerInfo[0].hitDataList;
  }
  /// Two fighters `gap` units apart, each with one member and each the other's opponent.
  std::pair<ProbeFighter*, ProbeFighter*> Pair(float gap = 40) {
    ProbeFighter& human = Fighter("Player", {0, 100}, true);
    ProbeFighter& computer = Fighter("NPC", {gap, 100}, false);
    human.SetOpponent(&computer);
    computer.SetOpponent(&human);
    // Set only for a pair; a lone fighter made by Fighter is not entered here.
    context.human = &human;
    Init(human, {0}, true);
    Init(computer, {0}, false);
    return {&human, &computer};
  }
};

}  // namespace skyrend
