/*
 * Drives a human fighter through hits and falls by calling its hit and state methods directly,
 * with no keys pressed. The fixture puts the player opposite a computer built of probe states and
 * then starts the fight; the context's callbacks write battle ends and revive offers into plain
 * members. Tests read the loss of health straight after the call, while the outcome of a fall
 * shows only after a further step.
 */
#include <gtest/gtest.h>

#include "fight/fight_fixture.h"
#include "fight/human/player_control.h"

namespace skyrend {
namespace {

/// A human fighter in the middle of a fight, hit by hand.
struct HumanHit : FightFixture {
  PlayerControl* player = nullptr;
  ProbeFighter* computer = nullptr;
  int wins = 0, revives = 0;
  // One entry for each end reported, true for a win, so a single comparison checks both the number
  // of ends and their result.
  std::vector<bool> ends;

  HumanHit() {
    computer = &Fighter("NPC", {60, 100}, false);
    engine::Node& root = scene().CreateRoot("Human");
    root.position = {0, 100};
    root.CreateChild("BODY").Add<engine::BoxCollider>().size = {20, 40};
    player = &root.Add<PlayerControl>();
    player->Bind(context);
    player->moveHandler = &root.Add<FighterMoveController2D>();
    player->SetOpponent(computer);
    computer->SetOpponent(player);
    context.human = player;
    // The callbacks capture this fixture, and they are set before the fight starts so that no end
    // or revive goes uncounted.
    context.endBattle = [this](bool won) { ends.push_back(won); };
    context.showRevive = [this] { ++revives; };
    player->InitFighter({0, 1}, true);
    Init(*computer, {0}, false);
    player->StartFight();
  }
  static HitData Hit(HitType type, bool canCounter = false) {
    return {
        .hitType = type, .dame = 200, .pushForce = 100, .stunTime = 0.3f, .moveTime = 0.1f, .canCounter = canCounter};
  }
  void Enter(BasicState& state) { player->ChangeState(state); }
  // No step runs between the two readings, so the difference is what this one hit took.
  int Lost(const HitData& hit) {
    int before = player->HP();
    player->OnGetHit(hit, {});
    return before - player->HP();
  }
  /// Every member of the side has fallen.
  void FallForGood() {
    for (BaseCharInfo& member : player->baseCharInfos) member.hp = 0;
    player->HP(0);
  }
};

TEST_F(HumanHit, AGuardTakesATenthOfANormalOrHardHitButNotOfABrokenOne) {
  int full = Lost(Hit(HitType::Normal));
  // A full loss above 10 makes its tenth at least 1 and clearly smaller; 200, for example, would
  // become 20 behind the guard.
  ASSERT_GT(full, 10);
  for (HitType guarded : {HitType::Normal, HitType::Hard}) {
    Enter(*player->states.blockState);
    EXPECT_EQ(Lost(Hit(guarded)), std::max(full / 10, 1));
    EXPECT_EQ(player->stateID(), StateID::BlockStateID);
  }
  EXPECT_EQ(Lost(Hit(HitType::Broken)), full);
  EXPECT_EQ(player->stateID(), StateID::HitNormalStateID);
}

TEST_F(HumanHit, TheCounterStanceAnswersOnlyCounterableHits) {
  Hits(*computer).clear();
  player->baseCharInfos[0].levelPowerInfo[0].hitDataList.push_back(
      {.index = HitDataIndexName::COUNTER, .hitType = HitType::Normal, .dame = 10});
  Enter(*player->states.counterState);
  EXPECT_EQ(Lost(Hit(HitType::Normal, true)), 0);
  EXPECT_EQ(ProbeFighter::Probe(computer->states.hitNormalState).enters, 1);  // the counter's own hit
  EXPECT_EQ(player->stateID(), StateID::CounterStateID);
  Enter(*player->states.counterState);
  EXPECT_GT(Lost(Hit(HitType::Normal, false)), 0);
  EXPECT_EQ(player->stateID(), StateID::HitNormalStateID);
}

TEST_F(HumanHit, ASecondHitRestartsTheReactionWithoutAlertingAgainAndStunEndsInIdle) {
  player->OnGetHit(Hit(HitType::Normal), {});
  Steps(10);
  player->OnGetHit(Hit(HitType::Normal), {});
  EXPECT_EQ(std::count(computer->alerts.begin(), computer->alerts.end(), StateID::HitNormalStateID), 1);
  // The stun of 0.3 s is 18 steps. These 17 make 27 from the first hit but 17 from the second, and
  // 3 more pass the limit.
  Steps(17);
  EXPECT_EQ(player->stateID(), StateID::HitNormalStateID);  // the stun counts from the second hit
  Steps(3);
  EXPECT_EQ(player->stateID(), StateID::IdleStateID);
}

TEST_F(HumanHit, TheFirstFallOffersTheReviveAndTheNextEndsTheBattle) {
  FallForGood();
  Steps(1);
  EXPECT_EQ(revives, 1);
  EXPECT_TRUE(ends.empty());
  EXPECT_EQ(context.rebornCounter, 1);
  EXPECT_TRUE(player->isDead());
  player->OnDead();  // a second call before the revive starts nothing
  Steps(1);
  EXPECT_EQ(revives, 1);
  player->Reborn();
  player->StartFight();
  EXPECT_EQ(player->stateID(), StateID::IdleStateID);
  FallForGood();
  Steps(1);
  EXPECT_EQ(ends, std::vector<bool>{false});
  EXPECT_EQ(revives, 1);
  EXPECT_EQ(ProbeFighter::Probe(computer->states.winState).enters, 1);
}

TEST_F(HumanHit, InPvpTheFirstFallEndsTheBattleOnceTheOpponentsBeamIsOver) {
  game->gameMode = GameMode::PVP;
  computer->isStrongSkill(true);
  FallForGood();
  // Half a second passes with all health gone, yet neither the end nor the death is recorded while
  // the opponent's strong skill flag is set.
  Steps(30);
  EXPECT_TRUE(ends.empty());
  EXPECT_FALSE(player->isDead());
  computer->isStrongSkill(false);
  Steps(1);
  EXPECT_EQ(ends, std::vector<bool>{false});
  EXPECT_EQ(revives, 0);
  EXPECT_TRUE(player->isDead());
  player->ChangeState(*player->states.idleState);  // ignored once out
  EXPECT_NE(player->stateID(), StateID::IdleStateID);
}

TEST_F(HumanHit, KnockedOutInTheAirTheFighterIsThrownAwayFromTheSideItFaces) {
  player->isFacingRight = true;
  Enter(*player->states.deadState);
  float x = player->position().x;
  // Six steps are 0.1 s: 500 times 0.1 is 50 units, less about 1.5 for the slowing, so about 48.5,
  // inside the bounds of 40 and 52.
  Steps(6);
  EXPECT_LT(player->position().x, x - 40);  // about 500 units a second, slowing by 300 a second
  EXPECT_GT(player->position().x, x - 52);
}

}  // namespace
}  // namespace skyrend
