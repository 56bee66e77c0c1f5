/*
 * Checks what a hit costs and whom it is reported to, first as bare arithmetic and then between
 * two fighters in a scene. Tests on MeleeHits call Arrange before they touch either fighter, since
 * it builds the pair, writes the hit records and sets both sides to 1000 HP. A blow lands either
 * by a direct call or through the animator, which arms the attack box so that the following engine
 * steps find the opponent. The outcome is read from HP, from the probe states and from the
 * recorded effects.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/skeleton/skeleton_animation.h"
#include "fight/hits/damage_rules.h"
#include "fight_fixture.h"

namespace skyrend {
namespace {

// A block divides by ten, the booster multiplies the computer's share, the result is truncated and
// then raised to at least one. So 33 blocked is 3.3 and costs 3, while 5 blocked is 0.5, truncates
// to 0 and costs 1. With block and booster, 100 becomes 10 x 1.5 = 15.
TEST(DamageRules, ABlockTakesATenthAndEveryHitCostsAtLeastOne) {
  const struct {
    int base;
    bool blocked, booster;
    float talent;
    // What the same blow costs each side as the victim. HumanDamage takes no booster, so its
    // column ignores those settings.
    int human, computer;
  } cases[] = {
      {100, false, false, 0, 100, 100},    {100, true, false, 0, 10, 10},
      {5, true, false, 0, 1, 1},  // half a point still costs one
      {33, true, false, 0, 3, 3},          {0, false, false, 0, 1, 1},
      {100, false, true, 0.3f, 100, 150},                                // 1.2 + 0.3 comes out at exactly 1.5
      {99, false, true, 0.3f, 99, 148},                                  // 148.5 truncated
      {100, true, true, 0.3f, 10, 15},     {10, true, true, 0.f, 1, 1},  // 1.2 truncated
      {250, false, false, 0.5f, 250, 250},                               // the talent raises the bought booster only
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HumanDamage(c.base, c.blocked), c.human) << c.base << " blocked " << c.blocked;
    EXPECT_EQ(ComputerDamage(c.base, c.blocked, c.booster, c.talent), c.computer) << c.base << " " << c.talent;
  }
}

// In the tutorial the human side stops losing HP once below half. The half is an integer division:
// 1001 / 2 is 500, so 500 HP still takes the hit, while 499 of 1000 does not.
TEST(DamageRules, WhenEachSideTakesDamageAtAll) {
  const struct {
    bool training, fighting, tutorial;
    int hp, maxHP;
    bool takes;
  } human[] = {
      {true, true, false, 900, 1000, false}, {false, false, false, 900, 1000, false},
      {false, true, true, 500, 1000, true},  // at the half line: this hit still counts in full
      {false, true, true, 499, 1000, false}, {false, true, true, 500, 1001, true},  // the half is rounded down
      {false, true, false, 10, 1000, true},
  };
  for (const auto& c : human)
    EXPECT_EQ(HumanTakesDamage(c.training, c.fighting, c.tutorial, c.hp, c.maxHP), c.takes) << c.hp;
  // The first argument alone stops the damage, and the second lifts that again.
  EXPECT_TRUE(ComputerTakesDamage(false, false));
  EXPECT_FALSE(ComputerTakesDamage(true, false));
  EXPECT_TRUE(ComputerTakesDamage(true, true));
}

/// The human side strikes the computer with a combo step; the computer has a counter reply of 50.
struct MeleeHits : FightFixture {
  // Null until Arrange runs. The scene's nodes own the fighters, so these are never deleted here.
  ProbeFighter* human = nullptr;
  ProbeFighter* computer = nullptr;

  // Each call adds a new pair to the same scene and points human and computer at it, so a loop
  // gets fresh states and counts for every case. The hit's index is overwritten below; callers
  // fill in only the rest.
  void Arrange(HitData hit) {
    // Closer than the default 40, so that the armed box reaches the opponent.
    std::tie(human, computer) = Pair(30);
    hit.index = HitDataIndexName::ATK_COMBO_1;
    // Replaces the whole list. These two are then the only attacks the human has a record for.
    Hits(*human) = {hit, {.index = HitDataIndexName::ATK_COMBO_2, .dame = 30}};
    Hits(*computer) = {{.index = HitDataIndexName::COUNTER, .hitFx = "spark", .dame = 50}};
    // Comes after Pair, which loads the members and would otherwise put their own HP in place.
    human->Figures(1000, 1000);
    computer->Figures(1000, 1000);
    human->SetHitDataIndex(HitDataIndexName::ATK_COMBO_1);
    // Reports go to the attacker's current state, so the human must be in the very state that
    // Combo() reads.
    human->ChangeState(*human->states.atkComboState[0]);
  }
  ProbeState& Combo() { return ProbeFighter::Probe(human->states.atkComboState[0]); }
};

// Follows one blow of 100 through the victim's state. A block leaves 10 and no reaction, a counter
// in its window costs the victim nothing and the attacker 50, and otherwise the full 100 is taken
// and the hit type picks the reaction.
TEST_F(MeleeHits, BlockAndCounterSettleBothSides) {
  using enum StateID;
  using Told = std::optional<std::pair<bool, bool>>;
  const struct {
    const char* name;
    StateID victimState;
    bool window;
    HitType type;
    bool canCounter, canBreakBlock;
    int victimLoss, attackerLoss;
    StateID victimAfter;
    // The pair is (isHitOP, isHitBlock). Empty means the attacker got no melee report, as when it
    // is countered.
    Told attackerTold;
  } cases[] = {
      {"blocked", BlockStateID, false, HitType::Normal, false, false, 10, 0, BlockStateID, Told{{false, true}}},
      {"block broken", BlockStateID, false, HitType::Normal, false, true, 10, 0, BlockStateID, Told{{true, false}}},
      {"hard blocked", BlockStateID, false, HitType::Hard, false, false, 10, 0, BlockStateID, Told{{false, true}}},
      // the attacker judges a block by canBreakBlock alone, so it is told of a block that the victim did not make
      {"broken type", BlockStateID, false, HitType::Broken, false, false, 100, 0, HitNormalStateID,
       Told{{false, true}}},
      {"countered", CounterStateID, true, HitType::Normal, true, false, 0, 50, CounterStateID, std::nullopt},
      {"not counterable", CounterStateID, true, HitType::Normal, false, false, 100, 0, HitNormalStateID,
       Told{{true, false}}},
      {"out of the window", CounterStateID, false, HitType::Hard, true, false, 100, 0, HitHardStateID,
       Told{{true, false}}},
      {"idle", IdleStateID, false, HitType::Hard, false, false, 100, 0, HitHardStateID, Told{{true, false}}},
  };
  for (const auto& c : cases) {
    Arrange({.hitType = c.type, .dame = 100, .canCounter = c.canCounter, .canBreakBlock = c.canBreakBlock});
    BasicState* start = c.victimState == BlockStateID     ? computer->states.blockState.get()
                        : c.victimState == CounterStateID ? computer->states.counterState.get()
                                                          : computer->states.idleState.get();
    computer->ChangeState(*start);
    // The probe state never opens the counter window itself, so the test sets it by hand.
    computer->canCounterAtk = c.window;
    human->hitOpponent({20, 100});
    EXPECT_EQ(1000 - computer->HP(), c.victimLoss) << c.name;
    EXPECT_EQ(1000 - human->HP(), c.attackerLoss) << c.name;
    EXPECT_EQ(computer->stateID(), c.victimAfter) << c.name;
    EXPECT_EQ(Combo().lastAtk, c.attackerTold) << c.name;
    if (c.attackerLoss) {
      // The reply is a hit of its own and puts the attacker into a reaction.
      EXPECT_EQ(human->stateID(), HitNormalStateID) << "the counter reply lands";
    }
  }
}

TEST_F(MeleeHits, ABlockShowsItsEffectOnTheVictimAndTheBlockSoundOnTheAttacker) {
  Arrange({.hitFx = "spark", .hitType = HitType::Normal, .dame = 100, .hitSound = SoundIndex::HIT_1});
  computer->ChangeState(*computer->states.blockState);
  human->hitOpponent({20, 100});
  // HIT_3 replaces the record's own HIT_1, which is heard only once the blow gets through.
  EXPECT_EQ(human->ownFx.sounds, std::vector{SoundIndex::HIT_3});
  EXPECT_EQ(human->ownFx.hitFx, 0);
  EXPECT_EQ(computer->ownFx.blockFx, 2);  // the attacker's turned blow, and the victim's own block
  computer->ChangeState(*computer->states.idleState);
  human->hitOpponent({20, 100});
  EXPECT_EQ(human->ownFx.hitFx, 1);
  EXPECT_EQ(human->ownFx.sounds.back(), SoundIndex::HIT_1);
}

TEST_F(MeleeHits, AStrongAttackDoesNotCutIntoACombo) {
  Arrange({.dame = 100});
  // Only the attacker's state changes here; the hit record stays the ATK_COMBO_1 that Arrange
  // chose.
  human->ChangeState(*human->states.superMoveState);
  computer->ChangeState(*computer->states.atkComboState[0]);
  human->hitOpponent({20, 100});
  EXPECT_EQ(computer->HP(), 1000);
  EXPECT_EQ(computer->stateID(), StateID::AtkComboStateID);
}

// The second hit reloads the running reaction instead of leaving and entering it again, yet both
// hits cost their full 100.
TEST_F(MeleeHits, ASecondHitOfTheSameKindRestartsTheReactionInPlace) {
  Arrange({.dame = 100});
  auto& reaction = ProbeFighter::Probe(computer->states.hitNormalState);
  human->hitOpponent({20, 100});
  human->hitOpponent({20, 100});
  EXPECT_EQ(reaction.enters, 1);
  EXPECT_EQ(reaction.reloads, 1);
  EXPECT_EQ(computer->HP(), 800);
  EXPECT_EQ(reaction.hitData.dame, 100);
}

TEST_F(MeleeHits, AHitWithoutARecordIsLoggedAndDealsNothing) {
  Arrange({.dame = 100});
  // The log is shared by the whole program, so errors from earlier tests would upset the count
  // below.
  engine::Log::ClearErrors();
  // Arrange wrote no record under this index.
  human->SetHitDataIndex(HitDataIndexName::SUPER_ATK_2);
  human->hitOpponent({20, 100});
  EXPECT_EQ(computer->HP(), 1000);
  ASSERT_EQ(engine::Log::Errors().size(), 1u);
  EXPECT_NE(engine::Log::Errors()[0].find("SUPER_ATK_2"), std::string::npos);
}

TEST_F(MeleeHits, OutsideTheFightTheHumanSideReactsAndShakesButLosesNothing) {
  Arrange({.dame = 100});
  int shakes = 0;
  context.shakeCamera = [&](bool) { ++shakes; };
  context.isFighting = false;
  // In the block state the hit still shows its block effect, although no HP is lost.
  human->ChangeState(*human->states.blockState);
  human->OnGetHit({.index = HitDataIndexName::ATK_COMBO_1, .dame = 80}, {});
  EXPECT_EQ(human->HP(), 1000);
  EXPECT_EQ(human->ownFx.blockFx, 1);
  EXPECT_EQ(shakes, 1);
  // Only this hit names None as its direction; the one above keeps the default and shakes.
  computer->OnGetHit({.hitDirection = HitDirection::None, .dame = 80}, {});
  EXPECT_EQ(computer->HP(), 920) << "the computer side takes damage whether or not the fight is on";
  EXPECT_EQ(shakes, 1) << "a hit without a direction does not shake";
}

// Arming allows one hit. The box stays armed over many steps while the fighters overlap, and still
// only 100 is lost.
TEST_F(MeleeHits, TheHitEventArmsTheBoxOnceHoweverLongTheStep) {
  Arrange({.dame = 100});
  HeroAnimator& animator = *human->animator;
  animator.OnAnimationStart("Atk_Combo_0");
  animator.OnAnimationEvent("Atk_Combo_0", "Hit");
  engine.Advance(0.25);  // several steps in one frame, the box armed throughout
  Steps(3);
  EXPECT_EQ(computer->HP(), 900);

  animator.OnAnimationStart("Atk_Combo_1");
  // The start of an animation disarms the box, so an attack cannot hit with what the previous one
  // left armed.
  EXPECT_FALSE(animator.attackCollider()->activeSelf());
  animator.OnAnimationEvent("Atk_Combo_1", "Hit");
  EXPECT_EQ(human->currentHitDataIndex, HitDataIndexName::ATK_COMBO_2);
  Steps(5);
  // 900 less the 30 of ATK_COMBO_2, which the second animation's event selected.
  EXPECT_EQ(computer->HP(), 870);
  animator.OnAnimationComplete("Atk_Combo_1");
  EXPECT_FALSE(animator.attackCollider()->activeSelf());
}

// Two attacks whose hit comes a little way in, and the idle.
constexpr const char* kAttackRig = R"({
  "bones": [{"name": "root"}],
  "animations": {
    "idle_3_1": {"duration": 1},
    "Atk_Combo_0": {"duration": 0.5, "events": [{"time": 0.1, "name": "Hit"}]},
    "Atk_Combo_1": {"duration": 0.5, "events": [{"time": 0.2, "name": "Hit"}]}
  }
})";

TEST_F(MeleeHits, TheRigsHitLandsOnceEvenWhenOneStepPlaysTheWholeAttack) {
  Arrange({.dame = 100});
  std::string error;
  std::shared_ptr<const engine::SkeletonData> rig = engine::SkeletonData::Parse(kAttackRig, error);
  ASSERT_TRUE(rig) << error;
  auto& figure = human->bodyTrans->CreateChild("SKELETON").Add<engine::SkeletonAnimation>();
  figure.SetData(rig);
  HeroAnimator& animator = *human->animator;
  animator.Bind(figure);
  animator.Play("Atk_Combo_0");
  // Three steps are about 0.05 seconds, short of the event at 0.1.
  Steps(3);
  EXPECT_FALSE(animator.attackCollider()->activeSelf()) << "not before the event";
  // In all about 0.7 seconds, past the end at 0.5, so the animation has both hit and finished.
  Steps(40);
  EXPECT_EQ(computer->HP(), 900);
  EXPECT_FALSE(animator.attackCollider()->activeSelf()) << "disarmed at the end";

  engine.time().timeScale = 60;  // a single step plays a whole second: the event and the end together
  animator.Play("Atk_Combo_1");
  Steps(3);
  // 900 less 30. The end disarms the box in the same step that armed it, and the blow must land
  // all the same.
  EXPECT_EQ(computer->HP(), 870);
  EXPECT_EQ(human->currentHitDataIndex, HitDataIndexName::ATK_COMBO_2);
}

TEST_F(MeleeHits, WhichAnimationsArmTheBox) {
  Arrange({.dame = 100});
  HeroAnimator& animator = *human->animator;
  engine::Node& box = *animator.attackCollider();
  animator.OnAnimationStart("Atk_Combo_4");  // a dash attack hits from its first frame
  // Armed by the start alone; no Hit event has been sent yet.
  EXPECT_TRUE(box.activeSelf());
  animator.OnAnimationStart("Atk_Strong_1");
  EXPECT_FALSE(box.activeSelf());
  animator.OnAnimationEvent("Skill_Kame_Whinz", "Hit");  // a skill settles its own hits
  EXPECT_FALSE(box.activeSelf());
  animator.OnAnimationEvent("Atk_Strong_1", "Sound");
  // Only events named Hit arm the box.
  EXPECT_FALSE(box.activeSelf());
  animator.OnAnimationEvent("Atk_Unknown", "Hit");  // armed all the same, with the last record
  EXPECT_TRUE(box.activeSelf());
  // A name without a record leaves the index as it was.
  EXPECT_EQ(human->currentHitDataIndex, HitDataIndexName::ATK_COMBO_1);
  EXPECT_EQ(HitRecordOfAnimation("Atk_Combo_7"), HitDataIndexName::DASH_ATK);
  EXPECT_EQ(HitRecordOfAnimation("Counter_prepare"), HitDataIndexName::COUNTER_ATK);
}

// The flag is on the attacker. The Hit event arrives as usual, and the steps after it must still
// cost nothing.
TEST_F(MeleeHits, TrainingKeepsTheBoxFromHitting) {
  Arrange({.dame = 100});
  human->trainingMode = true;
  human->animator->OnAnimationEvent("Atk_Combo_0", "Hit");
  Steps(3);
  EXPECT_EQ(computer->HP(), 1000);
}

}  // namespace
}  // namespace skyrend
