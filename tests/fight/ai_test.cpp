/*
 * Tests how the computer fighter decides. The AiRules tests check the rate rule on fixed draws and
 * then sample the choice functions against the real tables. The Thinking tests put an AIControl on
 * a probe fighter, hand it a row written by the test, call one thinking method at a time, and read
 * the result from the current task, the fighter's state or the number of times a state was
 * entered. Arrange has to run before anything else there, since it makes the fighters and the
 * AIControl.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "fight/ai/ai_rules.h"
#include "fight_fixture.h"

namespace skyrend {
namespace {

// A rate fires when the draw modulo 100 is below it: 1049 leaves 49 and fires at 50, while 1050
// leaves 50 and does not. Rate 0 can't fire, and 100 or more fires on any draw.
TEST(AiRules, ARateFiresOnTheDrawsLastTwoDigits) {
  const struct {
    int draw, rate;
    bool fires;
  } cases[] = {
      {0, 0, false},    {9999, 100, true}, {1049, 50, true}, {1050, 50, false},
      {7700, 50, true}, {98, 99, true},    {99, 99, false},  {9999, 150, true},
  };
  for (const auto& c : cases) EXPECT_EQ(RateFires(c.draw, c.rate), c.fires) << c.draw << " at " << c.rate;
}

TEST(AiRules, TheLowestAndHighestLevelsChooseAsOftenAsTheirRowsSay) {
  auto resources = FileResources("assets");
  ConfigDataManager tables(resources);
  tables.Init(nullptr);
  // The tables are not ready straight after Init; three steps are enough for them to load.
  for (int frame = 0; frame < 3; ++frame) tables.Step();
  ASSERT_TRUE(tables.IsLoaded());
  // A fixed seed gives the same draws on each run, so the sampled shares below can't pass once and
  // fail the next time.
  engine::Random random(2024);
  constexpr int kDraws = 20000;
  for (int level : {0, 29}) {
    const ConfigAIRecord& row = tables.configAI->records.at(level);
    int melee = 0, combos = 0;
    for (int i = 0; i < kDraws; ++i) {
      TaskIndex task = GetNewTask(random, row, row.melee_range - 1, 200);
      EXPECT_TRUE(task == TaskIndex::None || task == TaskIndex::WantToAtk || task == TaskIndex::WantToStrongAtk ||
                  task == TaskIndex::WantToCounter)
          << "close by, only a melee plan";
      melee += task != TaskIndex::None;
      combos += ChooseMeleeTask(random, row) == TaskIndex::WantToAtk;
      // Just outside melee range, a last argument of 29 leads to charging on any draw, whatever
      // the row's rates are.
      EXPECT_EQ(GetNewTask(random, row, row.melee_range + 1, 29), TaskIndex::WantToChargeEnergy);
    }
    // With 20000 draws the standard deviation of a share is at most 0.0036, so 0.01 leaves room
    // for nearly three of them.
    EXPECT_NEAR(melee / double(kDraws), row.melee_rate / 100.0, 0.01) << "level " << level;
    // Rates above 100 are cut to 100 here because they can't fire more often than always.
    EXPECT_NEAR(combos / double(kDraws), std::min(row.atk_combo_rate, 100) / 100.0, 0.01) << "level " << level;
  }
  EXPECT_LT(tables.configAI->records[0].melee_rate, tables.configAI->records[29].melee_rate);
}

/// The computer fighter 40 units from the human, thinking with a row the test writes.
struct Thinking : FightFixture {
  ProbeFighter* human = nullptr;
  ProbeFighter* computer = nullptr;
  AIControl* ai = nullptr;
  // The ranges differ so that a gap can fall between them: 80 is outside melee but inside strong
  // attack range. Rates not named here stay at their defaults until a test sets them.
  ConfigAIRecord row{.melee_range = 70, .defend_move_range = 100, .strong_atk_range = 100, .action_delay = 0.5f};

  // Makes a new pair on each call, so a loop over cases starts with fresh entry counts. The last
  // line already enters the idle state once, which tests that count idle entries must allow for.
  void Arrange(float gap = 40) {
    std::tie(human, computer) = Pair(gap);
    ai = &computer->node().Add<AIControl>();
    ai->InitData(row);
    ai->UseRandom(random);
    computer->ChangeState(*computer->states.idleState);
  }
  int Enters(const std::unique_ptr<BasicState>& state) const { return ProbeFighter::Probe(state).enters; }
};

TEST_F(Thinking, TheRowComesFromTheMatchsAiLevel) {
  Arrange();
  ai->InitData();
  EXPECT_EQ(ai->aiParam().id, game->GetEnemyAILevel());
  EXPECT_EQ(ai->aiParam().melee_range, tables.configAI->records[0].melee_range);
}

TEST_F(Thinking, IdleDoesNothingInTrainingOrBeforeTheFightAndWinsOverAFallenHuman) {
  row.charge_rate = 100;
  // At 500 apart no attack range is met, and with no KI and a charge rate of 100 the choice is
  // certain.
  Arrange(500);
  computer->KI(0);
  computer->trainingMode = true;
  ai->IdleStateThinking();
  computer->trainingMode = false;
  context.isFighting = false;
  ai->IdleStateThinking();
  EXPECT_EQ(ai->currentTask, TaskIndex::None);
  context.isFighting = true;
  ai->IdleStateThinking();
  EXPECT_EQ(ai->currentTask, TaskIndex::WantToChargeEnergy) << "chosen now, acted on next step";
  EXPECT_EQ(Enters(computer->states.chargeEnergyState), 0);
  ai->IdleStateThinking();
  EXPECT_EQ(Enters(computer->states.chargeEnergyState), 1);
  human->OnDead();
  computer->ChangeState(*computer->states.idleState);
  ai->IdleStateThinking();
  EXPECT_EQ(Enters(computer->states.winState), 1);
}

TEST_F(Thinking, AnAttackPlanWalksUntilInRangeThenWaitsTheActionDelay) {
  Arrange(200);
  ai->ChangeTask(TaskIndex::WantToAtk);
  ai->IdleStateThinking();
  EXPECT_EQ(computer->stateID(), StateID::MoveStateID);

  // Now 60 apart, inside the melee range of 70, so the plan kept from before can turn into an
  // attack.
  computer->node().position.x = 60;
  computer->ChangeState(*computer->states.idleState);
  ai->IdleStateThinking();
  EXPECT_TRUE(ai->isChangingState);
  ai->IdleStateThinking();  // waiting: nothing more is decided
  // The action delay of 0.5 s is 30 steps: nothing may happen after 29, and the attack must have
  // begun after 31.
  Steps(29);
  EXPECT_EQ(Enters(computer->states.atkComboState[0]), 0);
  Steps(2);
  EXPECT_EQ(Enters(computer->states.atkComboState[0]), 1);
  EXPECT_FALSE(ai->isChangingState);
}

TEST_F(Thinking, AHitDuringTheActionDelayCancelsTheAttack) {
  Arrange(60);
  ai->ChangeTask(TaskIndex::WantToCounter);
  ai->IdleStateThinking();
  ai->ForceStopTask();
  // Twice the action delay, so an attack still waiting would have come out by now.
  Steps(60);
  EXPECT_EQ(Enters(computer->states.counterState), 0);
  EXPECT_EQ(ai->currentTask, TaskIndex::None);
  EXPECT_FALSE(ai->isChangingState);
}

TEST_F(Thinking, ACombosNextStepComesAtOnceAfterAHitLaterAfterABlockOrAMiss) {
  row.dash_atk_combo_rate = 100;
  const struct {
    int index;
    bool hit, blocked;
    // Steps on either side of the due moment, as 0.05 s is 3 steps, 0.1 s is 6 and 0.2 s is 12. A
    // notYet of -1 skips the early check.
    int notYet, byThen;  // steps
    int target;          // combo step, or 4 for the dash
  } cases[] = {
      {0, true, false, -1, 0, 1},   // at once
      {1, false, true, 2, 4, 2},    // 0.05 s
      {2, false, false, 5, 7, 3},   // 0.1 s
      {3, true, false, 11, 13, 4},  // the last step that hit: a dash 0.2 s later
  };
  for (const auto& c : cases) {
    Arrange();
    const auto& target = c.target < 4 ? computer->states.atkComboState[c.target] : computer->states.dashState;
    ai->AtkComboThinking(c.index, c.hit, c.blocked);
    if (c.notYet >= 0) {
      Steps(c.notYet);
      EXPECT_EQ(Enters(target), 0) << c.index;
    }
    // Runs only the steps still left: the second case has waited 2 and needs 2 more, while the
    // first runs none because its state must change within the call.
    Steps(c.byThen - std::max(c.notYet, 0));
    EXPECT_EQ(Enters(target), 1) << c.index;
  }
  Arrange();
  ai->ChangeTask(TaskIndex::WantToAtk);
  // The dash rate is 100, so only the miss can be what keeps the dash from following.
  ai->AtkComboThinking(3, false, false);
  Steps(30);
  EXPECT_EQ(Enters(computer->states.dashState), 0);
  EXPECT_EQ(ai->currentTask, TaskIndex::None) << "the last step only plays out";
}

TEST_F(Thinking, TheMoveStateStartsAStrongAttackOnlyOutsideMeleeRange) {
  // With a melee range of 70 and a strong attack range of 100, 50 is too near, 80 is right and 150
  // is still too far.
  const struct {
    float gap;
    StateID state;
    TaskIndex task;
  } cases[] = {
      {50, StateID::IdleStateID, TaskIndex::None},  // too close: the plan is dropped
      {80, StateID::SuperMoveStateID, TaskIndex::WantToStrongAtk},
      {150, StateID::MoveStateID, TaskIndex::WantToStrongAtk},
  };
  for (const auto& c : cases) {
    Arrange(c.gap);
    computer->ChangeState(*computer->states.moveState);
    ai->ChangeTask(TaskIndex::WantToStrongAtk);
    ai->MoveStateThinking();
    EXPECT_EQ(computer->stateID(), c.state) << c.gap;
    EXPECT_EQ(ai->currentTask, c.task) << c.gap;
  }
  EXPECT_EQ(computer->moveDirection, (engine::Vec2{-1, 0})) << "still flying towards the human";
}

TEST_F(Thinking, AnAlertIsSeenByOneDecisionStepOnly) {
  row.counter_atk_rate = 100;
  // 90 apart is outside melee range but inside defend_move_range, and the rate of 100 makes the
  // block certain once an alert is seen.
  Arrange(90);
  computer->ChangeState(*computer->states.moveState);
  ai->Alert(StateID::AtkComboStateID);
  ai->ResetAlertData();  // the computer's own step ended before it moved
  ai->MoveStateThinking();
  EXPECT_EQ(Enters(computer->states.blockState), 0);
  ai->Alert(StateID::AtkComboStateID);
  ai->MoveStateThinking();
  EXPECT_EQ(Enters(computer->states.blockState), 1);
  EXPECT_EQ(computer->blockTime, 1.0f);
}

TEST_F(Thinking, AKiBlastSeriesEndsAfterThreeThrows) {
  Arrange();
  // The probe generator runs the draws ahead on the same seed, then the shared one is seeded to
  // repeat them. About 0.6 cubed, or 22 in 100 seeds, qualify, so the search ends soon.
  for (uint64_t seed = 1;; ++seed) {  // a seed whose first draws all allow another throw
    engine::Random probe(seed);
    bool all = true;
    for (int i = 0; i < 3; ++i) all = all && probe.Range(0, 10000) % 100 < 60;
    if (!all) continue;
    random.Seed(seed);
    break;
  }
  for (int i = 0; i < 3; ++i) ai->PhiTieuThinging();
  EXPECT_EQ(computer->throws, 2);
  EXPECT_EQ(ai->phiTieuCount, 0);
  // One of the two entries is Arrange's own; the other comes when the series ends.
  EXPECT_EQ(Enters(computer->states.idleState), 2);
}

TEST_F(Thinking, TheDashChainsTeleportsUntilABeamRollFires) {
  Arrange();
  ai->ChangeTask(TaskIndex::WantToAtk);
  ai->DashAtkThinging();
  EXPECT_EQ(computer->dashResets, 1);
  EXPECT_EQ(ai->currentTask, TaskIndex::None);
  // The first dash had no beam rate and chained a teleport. At 100 the beam must win, so
  // dashResets stays at 1.
  row.super_skill_rate = 100;
  ai->InitData(row);
  ai->DashAtkThinging();
  EXPECT_EQ(computer->dashResets, 1);
  EXPECT_EQ(ai->currentTask, TaskIndex::WantToUltimateMove);
}

}  // namespace
}  // namespace skyrend
