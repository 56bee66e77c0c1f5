/*
 * Checks the computer's fighter state by state: it is put into a state by hand, or struck, and the
 * tests then count steps until it slides, launches, pays ki or leaves. Ready rebuilds both
 * fighters with the fight switched off, so the decision taken in idle does not interfere, and
 * tables of cases can call it again for each row. The human is made of probe states, so its side
 * of an exchange is read from how often they were entered. Flags set on the human, such as its
 * strong skill, slow the computer or hold back its death.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "npc_fixture.h"

namespace skyrend {
namespace {

bool Played(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

/// The computer 100 units to the right of the human, both standing on the floor. Its decisions act only where a
/// test writes a rate into the row; the idle decision waits until a test starts the fight.
struct Npc : NpcFixture {
  // Starting 100 units apart, the fighters are within the melee range of 120; tests that need
  // distance place the computer further out. Fields not named here keep their defaults.
  ConfigAIRecord row{.melee_range = 120, .defend_move_range = 260, .strong_atk_range = 360, .action_delay = 0.2f};

  NpcControl& Ready(engine::Vec2 npcAt = {50, 20}, const std::vector<int>& ids = {0}) {
    context.isFighting = false;
    Arrange({-50, 20}, npcAt, ids);
    Start(row);
    Steps(1);
    return *npc;
  }
  // Adds a hit to the human's own list and returns a reference into it. A test that alters the hit
  // copies it first, so the list keeps the original. Here canCounter is true, and 0.5 s of stun is
  // 30 steps.
  const HitData& HumanHitOf(HitDataIndexName index) {
    Hits(*human).push_back({.index = index,
                            .hitType = HitType::Normal,
                            .dame = 20,
                            .pushForce = 100,
                            .friction = 5,
                            .stunTime = 0.5f,
                            .moveTime = 0.2f,
                            .canCounter = true});
    return Hits(*human).back();
  }
  float Seconds(int steps) { return static_cast<float>(steps) / 60.f; }
};

TEST_F(Npc, ItIsBuiltFromItsDefinitionAndWaitsForTheFight) {
  // Set before Arrange, because building the computer is what uses the booster up.
  game->BoostPower = true;
  Arrange({-50, 20}, {50, 20}, {0, 1, 2});
  OpponentScaling scaling = context.Scaling();
  EXPECT_EQ(npc->MaxHP(), definition.getMaxHP_NPC(scaling));
  EXPECT_EQ(npc->HP(), npc->MaxHP());
  EXPECT_EQ(npc->KI(), 0);
  EXPECT_EQ(npc->baseCharInfos[1].ki, npc->baseCharInfos[1].maxKI) << "the waiting members start full";
  EXPECT_EQ(npc->baseCharInfos[2].ki, npc->baseCharInfos[2].maxKI);
  EXPECT_TRUE(npc->isBoosterPower);
  EXPECT_FALSE(game->BoostPower) << "the booster is used up";
  EXPECT_EQ(npc->node().name(), "NPC");
  EXPECT_EQ(ai->aiParam().id, game->GetEnemyAILevel());
  EXPECT_EQ(npc->stateID(), StateID::NullStateID);
  Steps(5);
  EXPECT_EQ(npc->stateID(), StateID::NullStateID);
  npc->StartFight();
  EXPECT_EQ(npc->stateID(), StateID::IdleStateID);
  EXPECT_EQ(view.Last(), definition.animIdle);
  EXPECT_EQ(Get<NpcMoveState>(S().moveState).moveSpeed.x, definition.getMoveSpeed_X_NPC(scaling));
  EXPECT_TRUE(Played(npcFx.registered, definition.kameData.projectile.templateName)) << "the pool is readied";
}

TEST_F(Npc, TrainingLeavesTheWaitingMembersEmpty) {
  game->gameMode = GameMode::TRANING;
  Arrange({-50, 20}, {50, 20}, {0, 1});
  EXPECT_TRUE(npc->trainingMode);
  EXPECT_EQ(npc->baseCharInfos[1].ki, 0);
}

TEST_F(Npc, AnAlertLastsOneStepAndTheFigureSlowsDuringTheHumansStrongSkill) {
  Ready();
  npc->AlertAI(StateID::AtkComboStateID);
  npc->AlertUltimateMove();
  // Both flags are read before a step runs, since the step clears them.
  EXPECT_TRUE(ai->alertAtkCombo && ai->alertUltimateMove);
  Steps(1);
  EXPECT_FALSE(ai->alertAtkCombo || ai->alertUltimateMove);
  human->isStrongSkill(true);
  Steps(1);
  EXPECT_EQ(view.timeScale, 0.25f);
  human->isStrongSkill(false);
  Steps(1);
  EXPECT_EQ(view.timeScale, 1.f);
}

TEST_F(Npc, FlyingCoversAQuarterOfItsStepWhileTheHumansStrongSkillPlays) {
  Ready({300, 20});
  npc->ChangeState(*S().moveState);
  Steps(30);  // up to speed, towards the human
  float before = npc->position().x;
  Steps(1);
  // The computer flies left, so the earlier x minus the later one is the distance covered; a full
  // step of 4 units, say, would shrink to 1.
  float full = before - npc->position().x;
  EXPECT_GT(full, 1.f);
  human->isStrongSkill(true);
  before = npc->position().x;
  Steps(1);
  EXPECT_NEAR(before - npc->position().x, full / 4, full * 0.02f);
  EXPECT_EQ(view.Last(), "Move_Forward");
}

TEST_F(Npc, AGuardTakesATenthAndHoldsUntilItsTimeRunsOut) {
  Ready();
  npc->SetBlockTime(0.5f);
  npc->ChangeState(*S().blockState);
  npc->SetBlockTime(0.2f);  // the block time only grows
  // The guard lasts 0.5 s, 30 steps, despite the later 0.2: it still stands after 29 and is gone
  // after 31. The hit halfway does not restart the time.
  Steps(15);
  npc->OnGetHit(HumanHitOf(HitDataIndexName::ATK_COMBO_1), {});
  EXPECT_EQ(npc->HP(), npc->MaxHP() - 2);
  EXPECT_EQ(npc->stateID(), StateID::BlockStateID);
  Steps(14);
  EXPECT_EQ(npc->stateID(), StateID::BlockStateID);
  Steps(2);
  EXPECT_EQ(npc->stateID(), StateID::IdleStateID);
}

TEST_F(Npc, TheCounterAnswersACounterableHitAndABrokenOneGoesThroughEverything) {
  const struct {
    const char* name;
    bool block;  // else the counter stance
    HitType type;
    bool canCounter;
    StateID after;
    bool costs, humanStruck;
  } cases[] = {
      {"countered", false, HitType::Normal, true, StateID::CounterStateID, false, true},
      {"hard, countered", false, HitType::Hard, true, StateID::CounterStateID, false, true},
      {"not counterable", false, HitType::Normal, false, StateID::HitNormalStateID, true, false},
      {"broken through the counter", false, HitType::Broken, true, StateID::HitNormalStateID, true, false},
      {"broken through the guard", true, HitType::Broken, false, StateID::HitNormalStateID, true, false},
  };
  for (const auto& c : cases) {
    Ready();
    npc->SetBlockTime(1);
    npc->ChangeState(c.block ? *S().blockState : *S().counterState);
    HitData hit = HumanHitOf(HitDataIndexName::ATK_COMBO_1);
    hit.hitType = c.type;
    hit.canCounter = c.canCounter;
    npc->OnGetHit(hit, {});
    EXPECT_EQ(npc->stateID(), c.after) << c.name;
    EXPECT_EQ(npc->HP() < npc->MaxHP(), c.costs) << c.name;
    // Either reaction of the human counts, normal or hard, so the check does not depend on the
    // type of the counter's own hit.
    EXPECT_EQ(HumanHit().enters + ProbeFighter::Probe(human->states.hitHardState).enters, c.humanStruck ? 1 : 0)
        << c.name;
    if (c.after == StateID::CounterStateID) {
      EXPECT_TRUE(Get<NpcCounterState>(S().counterState).counterActive) << c.name;
      EXPECT_EQ(view.Last(), "Push") << c.name;
    }
  }
  npc->ChangeState(*S().idleState);
  EXPECT_FALSE(npc->canCounterAtk) << "the window closes with the stance";
}

TEST_F(Npc, TheCounterStanceSlideSlowsByItsFactorOnceAStep) {
  Ready({300, 20});
  const CounterStateData& counter = definition.counterStateData;
  npc->ChangeState(*S().counterState);
  float at = npc->position().x;
  Steps(1);
  // The first step moves at the full speed and the factor is applied after it: a speed of 300 and
  // a factor of 0.9 would give 5 units, then 4.5.
  EXPECT_NEAR(at - npc->position().x, counter.spd / 60, 0.01f);
  at = npc->position().x;
  Steps(1);
  EXPECT_NEAR(at - npc->position().x, counter.spd * counter.friction / 60, 0.01f);
}

TEST_F(Npc, AFurtherHitRestartsTheReactionInPlaceAndTheStunEndsIt) {
  Ready();
  // A plan is set by hand, first to see the entry into the hit state drop it, then again to see
  // that a second hit inside that state leaves it alone.
  ai->ChangeTask(TaskIndex::WantToAtk);
  const HitData& hit = HumanHitOf(HitDataIndexName::ATK_COMBO_1);
  npc->OnGetHit(hit, {});
  EXPECT_EQ(ai->currentTask, TaskIndex::None) << "a hit drops the plan";
  EXPECT_EQ(view.Last(), "Hit_Normal_1");
  Steps(6);
  float pushed = npc->position().x;
  EXPECT_GT(pushed, 50.f) << "away from the human";
  ai->ChangeTask(TaskIndex::WantToAtk);
  npc->OnGetHit(hit, {});
  EXPECT_EQ(ai->currentTask, TaskIndex::WantToAtk) << "a restart is not a new entry";
  EXPECT_EQ(static_cast<NpcHitNormalState&>(*S().hitNormalState)._runStateTime, 0);
  // Counted from the second hit, 28 steps are short of the 30 of stun and 32 are past them.
  Steps(28);
  EXPECT_EQ(npc->stateID(), StateID::HitNormalStateID);
  Steps(4);
  EXPECT_EQ(npc->stateID(), StateID::IdleStateID);
}

TEST_F(Npc, KnockedFlyingItMayBeDashedAtAndLandsHardButGetsUpAfterTheStun) {
  Ready({50, 150});
  HitData hit = HumanHitOf(HitDataIndexName::ATK_COMBO_4);
  hit.hitType = HitType::Hard;
  hit.pushForce = 600;
  hit.friction = 0;
  hit.moveTime = 1;
  hit.stunTime = 1.2f;
  human->node().position = {-50, 300};  // above: the push goes down to the floor
  npc->OnGetHit(hit, {});
  EXPECT_EQ(npc->stateID(), StateID::HitHardStateID);
  EXPECT_TRUE(npc->canBeDashAtk);
  int steps = 0;
  while (!Played(view.played, "Hit_die") && steps < 60) Steps(1), ++steps;
  EXPECT_LT(steps, 60) << "it landed";
  EXPECT_FALSE(npc->canBeDashAtk);
  EXPECT_EQ(npcFx.sounds.back(), SoundIndex::GROUND_SMASH);
  // The loop counted the steps since the hit, so this brings the total to 73, just past the 72 of
  // the 1.2 s stun, whenever it landed.
  Steps(73 - steps);
  EXPECT_EQ(npc->stateID(), StateID::IdleStateID);
  EXPECT_GE(npcFx.ghostOff, 1);
}

TEST_F(Npc, FallingFromTheAirItSlidesAwayFromTheHumanAndNeverTurnsBack) {
  for (float side : {1.f, -1.f}) {
    // The human stands at -50, so the computer starts at 50 or at -150, 100 units to either side.
    Ready({-50 + 100 * side, 300});
    npc->ChangeState(*S().idleState);
    Steps(1);  // faces the human
    npc->ChangeState(*S().deadState);
    float start = npc->position().x;
    Steps(1);
    // One step at 500 units a second is about 8.3 units; scaling by 60 turns the step back into a
    // speed, and side gives its direction.
    EXPECT_NEAR((npc->position().x - start) * 60, 500 * side, 6) << side;
    float last = npc->position().x;
    for (int i = 0; i < 50; ++i) {
      Steps(1);
      EXPECT_GE((npc->position().x - last) * side, 0) << side;
      last = npc->position().x;
    }
  }
}

TEST_F(Npc, DeathWaitsForTheHumansSkillThenEndsTheBattleOrCallsTheNextEnemy) {
  const struct {
    GameMode mode;
    int beaten;  // enemies beaten before this one
    bool won;
  } cases[] = {{GameMode::ARCADE, 0, true}, {GameMode::SURVIVAL, 1, false}, {GameMode::SURVIVAL, 4, true}};
  // Enemies are added up to the count and none are taken away, so the cases must stay in rising
  // order of beaten.
  for (const auto& c : cases) {
    game->gameMode = c.mode;
    while (static_cast<int>(game->ArcadeLastEnemy().size()) < c.beaten) game->NextEnemy();
    int won = 0, next = 0;
    context.battleWon = [&] { ++won; };
    context.showNewEnemy = [&] { ++next; };
    Ready();
    // While this flag is set neither callback may run; once it drops, exactly one of the two does.
    human->isStrongSkill(true);
    npc->OnDead();
    npc->OnDead();  // one routine only
    Steps(10);
    EXPECT_EQ(won + next, 0);
    EXPECT_FALSE(npc->isDead()) << "it goes on acting meanwhile";
    human->isStrongSkill(false);
    Steps(2);
    EXPECT_EQ(won, c.won ? 1 : 0);
    EXPECT_EQ(next, c.won ? 0 : 1);
    EXPECT_EQ(ProbeFighter::Probe(human->states.winState).enters, c.won ? 1 : 0);
    EXPECT_TRUE(npc->isDead());
    npc->ChangeState(*S().idleState);
    EXPECT_EQ(npc->currentState(), S().deadState.get()) << "no state change after death";
  }
}

TEST_F(Npc, AComboStepThatHitStopsSlidingAndPaysKiOnItsWayOut) {
  const struct {
    bool hit;
    float ki, kiAfter;
  } cases[] = {{true, 20, 25}, {false, 20, 20}, {true, -1, -1}};  // -1: at the maximum
  for (const auto& c : cases) {
    Ready();
    npc->KI(c.ki < 0 ? npc->MaxKI() : c.ki);
    npc->node().position.x = 200;  // out of reach: nothing lands by itself
    npc->ChangeState(*S().atkComboState[0]);
    Steps(2);
    AtkReloadParam report(c.hit, false);
    npc->currentState()->ReloadState(&report);
    float at = npc->position().x;
    Steps(3);
    EXPECT_EQ(npc->position().x == at, c.hit) << "a step that hit stops at once; one that missed slides on";
    npc->ChangeState(*S().idleState);
    // A landed step pays 5 ki, 20 to 25, but at the maximum nothing is added.
    EXPECT_EQ(npc->KI(), c.ki < 0 ? npc->MaxKI() : c.kiAfter);
  }
}

TEST_F(Npc, TheDashTeleportsAfterItsWaitAndPaysAgainForEachTeleport) {
  Ready();
  human->canBeDashAtk = true;
  npc->KI(40);
  ASSERT_TRUE(S().dashState->CanEnterState());
  npc->node().position.x = 400;
  npc->ChangeState(*S().dashState);
  EXPECT_EQ(npc->KI(), 25);
  Steps(6);
  EXPECT_EQ(npc->position().x, 400) << "still vanishing at 0.1 s";
  Steps(2);
  EXPECT_LT((npc->position() - human->position()).Length(), 40.f) << "beside the human";
  npc->ResetDash();
  // Each teleport costs 15: 40, then 25, then 10.
  EXPECT_EQ(npc->KI(), 10);
  EXPECT_EQ(view.Last(), "Teleport");
  human->canBeDashAtk = false;
  EXPECT_FALSE(S().dashState->CanEnterState());
}

TEST_F(Npc, TheStrongAttackStrikesOnlyWhenItsPushConnects) {
  Ready({300, 20});
  npc->ChangeState(*S().superMoveState);
  // 23 steps are about 0.383 s, still under the limit; 25 are about 0.417 s, over it.
  Steps(23);  // past 0.39 s without a push hit
  EXPECT_EQ(npc->stateID(), StateID::SuperMoveStateID);
  Steps(2);
  EXPECT_EQ(npc->stateID(), StateID::IdleStateID);

  npc->ChangeState(*S().superMoveState);
  Steps(20);
  // For this state the bare call means that the push connected; without it the attack ends at the
  // limit, with it the strike starts and runs for its own time.
  npc->currentState()->ReloadState(nullptr);
  EXPECT_EQ(view.Last(), "Atk_Strong_1");
  Steps(46);  // 0.77 s from the strike
  EXPECT_EQ(npc->stateID(), StateID::SuperMoveStateID);
  Steps(2);
  EXPECT_EQ(npc->stateID(), StateID::IdleStateID) << "the strong-attack decision ended the task";
}

TEST_F(Npc, KiBlastsAlternateHands) {
  Ready({400, 20});
  npc->KI(100);
  auto& blast = Get<NpcPhiTieuState>(S().phiTieuState);
  // The blast costs 10. The reset changes to the left hand and the exit changes back: anim1, then
  // Normal_Skill_0, then anim1 again on the next entry.
  npc->ChangeState(blast);
  EXPECT_EQ(view.Last(), definition.phiTieuData.anim1);
  EXPECT_EQ(npc->KI(), 90);
  Steps(15);
  EXPECT_EQ(skills.started, std::vector<std::string>{definition.phiTieuData.projectile.templateName});
  npc->ResetPhiTieu();
  EXPECT_TRUE(blast.isLeftHand);
  EXPECT_EQ(view.Last(), "Normal_Skill_0");
  EXPECT_EQ(npc->KI(), 80);
  npc->ChangeState(*S().idleState);
  npc->ChangeState(blast);
  EXPECT_EQ(view.Last(), definition.phiTieuData.anim1) << "the exit changed hands back";
}

TEST_F(Npc, TheBeamLaunchesOnItsTimeAndPushesAtRandomInAClash) {
  Ready({300, 20});
  auto& beam = Get<NpcKameState>(S().kameState);
  // 40 ki is short of the 50 the beam costs, as the later fall from 100 to 50 shows.
  npc->KI(40);
  EXPECT_FALSE(beam.CanEnterState()) << "short of ki";
  npc->KI(100);
  npc->node().position.x = 800;
  EXPECT_FALSE(beam.CanEnterState()) << "out of its range";
  npc->node().position.x = 300;
  ai->ChangeTask(TaskIndex::WantToUltimateMove);
  npc->ChangeState(beam);
  EXPECT_TRUE(npc->isStrongSkill());
  EXPECT_EQ(npc->KI(), 50);
  Steps(48);
  EXPECT_TRUE(skills.started.empty());
  Steps(2);
  EXPECT_EQ(skills.started, std::vector<std::string>{definition.kameData.projectile.templateName});
  SuperSkillReloadParam clash(false, true, false);
  npc->currentState()->ReloadState(&clash);
  // Four seconds of clash. Pushes at most 25 steps apart give at least 9, and one every second
  // step gives at most 120.
  Steps(240);
  EXPECT_EQ(npc->stateID(), StateID::UltimateMoveStateID) << "a clash holds the beam past its end";
  EXPECT_GE(skills.pushes, 240 / 25);  // at most 0.4 s and a step apart
  EXPECT_LE(skills.pushes, 240 / 2);
  // This report is a loss: the computer goes into its hit reaction rather than idle, and the
  // strong skill flag, the task and the kept beam all have to be released on that path too.
  SuperSkillReloadParam lost(false, false, true);
  int hp = npc->HP();
  npc->currentState()->ReloadState(&lost);
  EXPECT_LT(npc->HP(), hp) << "losing costs the ULTIMATE_NORMAL hit";
  EXPECT_EQ(npc->stateID(), StateID::HitNormalStateID);
  EXPECT_FALSE(npc->isStrongSkill());
  EXPECT_EQ(ai->currentTask, TaskIndex::None);
  EXPECT_EQ(skills.despawned, std::vector<int>{1}) << "the kept beam goes back";
}

TEST_F(Npc, TheUltimateFlashesBesideTheHumanAndTakesTheStageOnlyOnTheFinalBoss) {
  // Level 3 must leave the highlight callback uncalled, while level 14 gets it twice, on and then
  // off.
  for (int level : {3, 14}) {
    game->selection.level = level;
    std::vector<bool> stage;
    context.highlightComputerSkill = [&](bool on, float) { stage.push_back(on); };
    Ready({300, 20});
    npc->KI(npc->MaxKI());
    auto& ultimate = Get<NpcUltimateState>(S().ultraMoveState);
    npc->LockUltraSkill(true);
    EXPECT_FALSE(ultimate.CanEnterState());
    npc->LockUltraSkill(false);
    ASSERT_TRUE(ultimate.CanEnterState());
    npc->ChangeState(ultimate);
    Steps(62);
    EXPECT_NEAR((npc->position() - human->position()).Length(), definition.ultimateData.flashDelta, 0.01f);
    // The distance alone would also hold on the far side of the human, so x is compared as well.
    EXPECT_GT(npc->position().x, human->position().x) << "on its own side";
    SuperSkillReloadParam over(true, false, false);
    npc->currentState()->ReloadState(&over);
    EXPECT_EQ(npc->stateID(), StateID::IdleStateID);
    std::vector<bool> expected;
    if (level == 14) expected = {true, false};
    EXPECT_EQ(stage, expected) << level;
  }
}

TEST_F(Npc, ChargingWaitsThenFillsTheKiAndEndsTheTaskWhenFull) {
  Ready();
  context.isFighting = true;
  npc->KI(npc->MaxKI() - 10);
  npc->ChangeState(*S().chargeEnergyState);
  context.isFighting = false;  // no new plan once idle
  // The wait in whole steps; the cast drops a fraction, which the two steps run later make up for.
  int wait = static_cast<int>(definition.chargeEnergyData.waitTime * 60);
  Steps(wait);
  EXPECT_EQ(npc->KI(), npc->MaxKI() - 10);
  Steps(2);
  EXPECT_EQ(npcFx.auraShown, 1);
  context.isFighting = true;
  // The missing 10 ki take 10 / recoverySpd seconds; at 60 a second that would be 10 steps, and 3
  // more leave room for rounding.
  Steps(static_cast<int>(10 / definition.chargeEnergyData.recoverySpd * 60) + 3);
  EXPECT_EQ(npc->stateID(), StateID::IdleStateID);
  EXPECT_GE(npc->KI(), npc->MaxKI());
}

}  // namespace
}  // namespace skyrend
