/*
 * Checks how a side of several members lives through a fight: its starting figures, falls,
 * switches, revival, HUD buttons and the way it faces. The active member's HP and ki are worked on
 * in the fighter while the others wait in baseCharInfos, so a switch has to carry figures both
 * ways. A fall begins with HP(0) and then passes through the start, enter and complete hooks over
 * time, so the tests of it must step the engine between their checks.
 */
#include <gtest/gtest.h>

#include "fight_fixture.h"

namespace skyrend {
namespace {

using Core = FightFixture;

// Ki starts at half of 150, or at all of it when boosted. The HP talent counts only together with
// BoostHp: with a talent of 0.2 the first row stays at 2000, and with none the third gives 2000 x
// 1.3 = 2600.
TEST_F(Core, AHumanMemberStartsWithBoostedHPAndHalfOrFullKi) {
  heroes.Hero(1).maxHP = 2000;
  const struct {
    bool boostHp;
    float hpTalent;
    bool boostKi;
    int hp;
    float ki;
  } cases[] = {
      {false, 0.2f, false, 2000, 75},
      {true, 0.2f, false, 3000, 75},  // 2000 x (1.3 + 0.2)
      {true, 0.f, true, 2600, 150},
  };
  for (const auto& c : cases) {
    heroes.SetTalent(ETalent::HP_BOOSTER, c.hpTalent);
    game->BoostHp = c.boostHp;
    game->BoostKi = c.boostKi;
    // LoadCharInfo returns the figures without making the member active, so no Init is needed.
    BaseCharInfo info = Fighter("Player", {}, true).LoadCharInfo(1, true);
    EXPECT_EQ(info.maxHP, c.hp);
    EXPECT_EQ(info.hp, c.hp);
    EXPECT_EQ(info.maxKI, 150);
    EXPECT_EQ(info.ki, c.ki);
  }
}

TEST_F(Core, AComputerSideStartsAtZeroKiExceptLaterMembersInTheTutorial) {
  ProbeFighter& computer = Fighter("NPC", {}, false);
  computer.InitFighter({0, 1, 2}, false);
  for (const BaseCharInfo& member : computer.baseCharInfos) {
    EXPECT_EQ(member.ki, 0);
    EXPECT_EQ(member.maxKI, 150);  // the first chapter
    EXPECT_EQ(member.maxHP, 100);  // an early level
  }
  game->isTutorial = true;
  // Ki is settled when members are loaded, so the tutorial flag shows only after loading them
  // again.
  computer.InitFighter({0, 1, 2}, false);
  EXPECT_EQ(computer.baseCharInfos[0].ki, 0);
  EXPECT_EQ(computer.baseCharInfos[1].ki, computer.baseCharInfos[1].maxKI);
  EXPECT_EQ(computer.baseCharInfos[2].ki, computer.baseCharInfos[2].maxKI);
}

TEST_F(Core, AFallStepsInTheFirstLivingMemberOnceWhateverElseHits) {
  ProbeFighter& human = Fighter("Player", {}, true);
  Init(human, {0, 1, 2}, true);
  human.baseCharInfos[1].hp = 0;  // already fallen earlier
  // Member 1 is already at zero, so the search for a successor must pass over it and take member
  // 2.
  human.HP(0);
  human.HP(-40);  // more hits on the fallen member while the switch is under way
  EXPECT_FALSE(context.isFighting);
  EXPECT_EQ(human.hooks, std::vector<std::string>{"start"});
  // One step more than sixty, so rounding in the summed time cannot leave the wait just short.
  Steps(61);  // one second
  EXPECT_EQ(human.currentChar, 2);
  EXPECT_EQ(game->player(), 2);
  EXPECT_EQ(human.HP(), human.baseCharInfos[2].maxHP);
  Steps(25);
  EXPECT_EQ(human.hooks, (std::vector<std::string>{"start", "enter", "complete"}));
  // Entered once although HP was set twice at or below zero; a second entry would mean a second
  // switch was started.
  EXPECT_EQ(ProbeFighter::Probe(human.states.deadState).enters, 1);
  EXPECT_EQ(human.stateID(), StateID::IdleStateID);
  EXPECT_TRUE(context.isFighting);
  // OnDead is for a side with no member left, not for a single fall.
  EXPECT_EQ(human.deaths, 0);
}

TEST_F(Core, TheSwitchWaitsForTheOpponentsBeamToEnd) {
  auto [human, computer] = Pair();
  // Pair gives each side one member. Without this second one the fall would put the side out
  // instead of starting a switch.
  human->baseCharInfos.push_back(human->LoadCharInfo(1, true));
  computer->isStrongSkill(true);
  human->HP(0);
  // Twice the usual wait, so only the beam can be what holds the switch back.
  Steps(120);
  EXPECT_TRUE(human->hooks.empty());
  computer->isStrongSkill(false);
  Steps(1);
  EXPECT_EQ(human->hooks, std::vector<std::string>{"start"});
}

TEST_F(Core, ASideWithNoMemberLeftIsOutAndChangesStateNoMore) {
  ProbeFighter& human = Fighter("Player", {}, true);
  Init(human, {0, 1}, true);
  human.baseCharInfos[1].hp = 0;
  auto& idle = ProbeFighter::Probe(human.states.idleState);
  // Has to come before the fall, because afterwards ChangeState is refused and there would be no
  // state to compare with.
  human.ChangeState(idle);
  human.HP(0);
  EXPECT_EQ(human.deaths, 1);
  EXPECT_TRUE(human.isDead());
  EXPECT_TRUE(human.hooks.empty());
  human.ChangeState(*human.states.moveState);
  EXPECT_EQ(human.currentState(), &idle);
  EXPECT_EQ(idle.exits, 0);
  EXPECT_EQ(ProbeFighter::Probe(human.states.moveState).enters, 0);
}

// Changing to the current state is not skipped. The first call has nothing to leave, so two calls
// give two entries and one exit.
TEST_F(Core, ChangeStateLeavesEntersAndMayReenter) {
  ProbeFighter& human = Fighter("Player", {}, true);
  auto& idle = ProbeFighter::Probe(human.states.idleState);
  human.ChangeState(idle);
  human.ChangeState(idle);
  EXPECT_EQ(idle.enters, 2);
  EXPECT_EQ(idle.exits, 1);
  EXPECT_EQ(human.stateID(), StateID::IdleStateID);
}

TEST_F(Core, ARevivedSideGetsThirtyPercentAndSoDoFallenMembers) {
  ProbeFighter& human = Fighter("Player", {}, true);
  heroes.Hero(1).maxHP = 500;
  Init(human, {0, 1}, true);
  human.baseCharInfos[1].hp = 0;
  human.HP(0);
  ASSERT_TRUE(human.isDead());
  human.isIEDead = true;
  // Both members come back at 30 percent of their own maximum: 300 for the active one, and 500 x
  // 0.3 = 150 for the one that waits.
  human.Reborn();
  EXPECT_EQ(human.HP(), 300);
  EXPECT_EQ(human.baseCharInfos[1].hp, 150);
  EXPECT_FALSE(human.isDead());
  EXPECT_FALSE(human.isIEDead);
}

TEST_F(Core, SwitchingToTheThirdSlotsHeroSwapsItWithTheActiveOne) {
  game->player(0);
  game->player2(1);
  game->player3(2);
  ProbeFighter& human = Fighter("Player", {}, true);
  Init(human, {0, 1, 2}, true);
  // The slots go from 0, 1, 2 to 2, 1, 0: the active hero moves to the slot its successor came
  // from, and the middle slot is untouched.
  human.SwitchChar(2);
  EXPECT_EQ(game->player(), 2);
  EXPECT_EQ(game->player2(), 1);
  EXPECT_EQ(game->player3(), 0);
}

TEST_F(Core, AMemberKeepsItsHPAndKiWhileWaiting) {
  ProbeFighter& human = Fighter("Player", {}, true);
  Init(human, {0, 1}, true);
  human.HP(640);
  human.KI(148);
  // Recovery adds 5 to 148. The 153 must also survive being stored and loaded by the two switches
  // below.
  human.RecoveryKI();  // never clamped: ends above the maximum of 150
  human.SwitchChar(1);
  human.SwitchChar(0);
  EXPECT_EQ(human.HP(), 640);
  EXPECT_EQ(human.KI(), 153);
}

/// Two buttons for the members waiting their turn.
struct FakeHud : FighterHud {
  std::array<int, 2> member{1, 2};
  std::array<bool, 2> shown{false, false};
  int cooldowns = 0, hits = 0;
  // Negative until the first SetHp, which passes a fraction of the maximum.
  float hp = -1;
  // Holds the action of the button shown last. One is enough, since the action takes the member's
  // number as its argument.
  std::function<void(int)> choose;
  void SetHp(float fraction) override { hp = fraction; }
  void ShowHit() override { ++hits; }
  int ButtonCount() const override { return 2; }
  int ButtonMember(int button) const override { return member[button]; }
  void ShowButton(int button, int who, const BaseCharInfo&, float, std::function<void(int)> action) override {
    member[button] = who;
    shown[button] = true;
    choose = std::move(action);
  }
  void HideButton(int button) override { shown[button] = false; }
  void StartSwitchCooldown(int) override { ++cooldowns; }
};

TEST_F(Core, TheButtonOfTheMemberSteppingInShowsTheOneSteppingOut) {
  FakeHud hud;
  ProbeFighter& human = Fighter("Player", {}, true);
  // Set before Init, so the switch made there already runs with a HUD and must not start a
  // cooldown.
  human.hub = &hud;
  Init(human, {0, 1, 2}, true);
  human.InitHub(true);
  EXPECT_EQ(hud.member, (std::array{1, 2}));
  EXPECT_EQ(hud.shown, (std::array{true, true}));
  auto press = hud.choose;  // the button's own action is replaced while it runs
  press(2);                 // the player presses the second button
  EXPECT_EQ(human.currentChar, 2);
  // The first button keeps member 1; the second held member 2, who stepped in, and now offers
  // member 0.
  EXPECT_EQ(hud.member, (std::array{1, 0}));
  // One press and two buttons make two cooldowns.
  EXPECT_EQ(hud.cooldowns, 2) << "a hero's switch holds every button for a while";
  human.HP(human.HP() - 100);
  EXPECT_EQ(hud.hits, 1);
  EXPECT_LT(hud.hp, 1.f);

  FakeHud pair;
  ProbeFighter& two = Fighter("Player", {}, true);
  two.hub = &pair;
  Init(two, {0, 1}, true);
  two.InitHub(true);
  EXPECT_EQ(pair.shown, (std::array{true, false})) << "no member for the second button";
}

// Each fighter stands at the origin, so its Right is the unit vector to the opponent. For (50, 50)
// that is 0.7071 on both axes, and an offset of 10 along it lands at 7.071 on both.
TEST_F(Core, TheBodyLooksAtTheOpponentFromEitherSide) {
  const struct {
    engine::Vec2 opponent;
    bool flip;
    engine::Vec2 right, spawn;  // Right, and where an offset of (10, 0) in the body frame lands
  } cases[] = {
      {{100, 0}, false, {1, 0}, {10, 0}},
      {{-100, 0}, true, {-1, 0}, {-10, 0}},
      {{50, 50}, false, {0.7071f, 0.7071f}, {7.071f, 7.071f}},
      {{-50, 50}, true, {-0.7071f, 0.7071f}, {-7.071f, 7.071f}},
      {{0, 80}, true, {0, 1}, {0, 10}},  // straight above counts as the left
  };
  for (const auto& c : cases) {
    ProbeFighter& me = Fighter("Player", {}, true);
    ProbeFighter& other = Fighter("NPC", c.opponent, false);
    me.SetOpponent(&other);
    me.ForceFacingEnemy();
    EXPECT_EQ(me.Flip(), c.flip);
    EXPECT_NEAR(me.Right().x, c.right.x, 1e-4f);
    EXPECT_NEAR(me.Right().y, c.right.y, 1e-4f);
    engine::Vec2 spawn = me.CalculatorSpawnPosition({10, 0});
    EXPECT_NEAR(spawn.x, c.spawn.x, 1e-3f) << c.opponent.x << "," << c.opponent.y;
    EXPECT_NEAR(spawn.y, c.spawn.y, 1e-3f) << c.opponent.x << "," << c.opponent.y;
    // Drops the tilt but keeps the flip, so Right falls back to plain left or right.
    me.StopFacingEnemy();
    EXPECT_NEAR(me.Right().x, c.flip ? -1 : 1, 1e-5f) << "level again, still facing the same way";
    me.UpdateFacingEnemy();  // in the air, as here, the same tilt
    EXPECT_EQ(me.isFacingRight, !c.flip);
    EXPECT_NEAR(me.Right().x, c.right.x, 1e-4f);
    EXPECT_NEAR(me.Right().y, c.right.y, 1e-4f);
  }
}

}  // namespace
}  // namespace skyrend
