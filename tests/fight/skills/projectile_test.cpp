#include "engine/physics/collider.h"
#include "fight/skills/ki_blast.h"
#include "fight/skills/strike_units.h"
#include "fight/skills/ultimate_skills.h"
#include "skill_fixture.h"

namespace skyrend {
namespace {

using enum HitDataIndexName;

struct ProjectileTest : SkillFixture {
  /// A ki ball of `owner`'s at `at`, flying along `heading`.
  KiBlast& Ball(Target& owner, engine::Vec2 at, engine::Vec2 heading) {
    engine::Node& node = scene().CreateRoot("KiBall");
    node.layer = kSkillLayer;
    node.tag = kKiBlastTag;
    node.position = at;
    node.rotation = heading.x < 0 ? 180.f : 0.f;
    node.Add<engine::CircleCollider>().radius = 5;
    auto& ball = node.Add<KiBlast>();
    ball.StartSkill(owner);
    return ball;
  }
};

// Balls of the two sides that meet destroy each other; a side's own balls pass through each other.
TEST_F(ProjectileTest, KiBallsOfTheTwoSidesCancelOut) {
  KiBlast& ours = Ball(*human, {-50, 400}, {1, 0});
  KiBlast& theirs = Ball(*computer, {50, 400}, {-1, 0});
  KiBlast& first = Ball(*human, {-50, 450}, {1, 0});
  KiBlast& second = Ball(*human, {50, 450}, {-1, 0});
  Steps(12);
  EXPECT_FALSE(ours.node().activeSelf());
  EXPECT_FALSE(theirs.node().activeSelf());
  EXPECT_TRUE(first.node().activeSelf());
  EXPECT_TRUE(second.node().activeSelf());
  EXPECT_GT(first.node().position.x, 50) << "it flew on through";
  EXPECT_TRUE(human->taken.empty() && computer->taken.empty());
}

// A ball stops at the first thing on its mask: a body takes its hit once; a beam takes nothing. Either way it drifts
// on for its linger time without striking again, then goes.
TEST_F(ProjectileTest, KiBallStrikesTheFirstThingAndLingers) {
  engine::Node& beam = scene().CreateRoot("Beam");
  beam.layer = kSkillLayer;
  beam.tag = kKiBeamTag;
  beam.position = {0, 500};
  beam.Add<engine::BoxCollider>().size = {10, 100};

  for (float y : {200.f, 500.f}) {
    computer->taken.clear();
    KiBlast& ball = Ball(*human, {-100, y}, {1, 0});
    ball.delayDestroy = 0.5f;
    for (int i = 0; i < 60 && !ball.isHit; ++i) engine.Step();
    ASSERT_TRUE(ball.isHit);
    Steps(20);
    EXPECT_TRUE(ball.node().activeSelf()) << "lingering";
    Steps(20);
    EXPECT_FALSE(ball.node().activeSelf());
    EXPECT_EQ(computer->taken.size(), y == 200.f ? 1u : 0u);
    for (auto& t : computer->taken) EXPECT_EQ(t.index, PHI_TIEU);
  }
}

// A ball that meets nothing goes back once it is out of the arena, and not before.
TEST_F(ProjectileTest, KiBallThatMeetsNothingGoesBackAtTheArenasEdge) {
  KiBlast& ball = Ball(*human, {300, 550}, {1, 0});  // over the other side's head, towards the right wall at 500
  Steps(20);                                         // 500 units a second: 467 by now
  EXPECT_TRUE(ball.node().activeSelf());
  Steps(6);
  EXPECT_FALSE(ball.node().activeSelf());
  EXPECT_TRUE(computer->taken.empty());
}

// A unit of three hits shares the record out in thirds: two spaced beats and the last on the next frame of contact,
// which calls its skill back. A unit whose owner is out of the fight goes in mid-flight.
TEST_F(ProjectileTest, SplitUnitDealsItsSharesAndGoesWithItsOwner) {
  engine::Node& node = scene().CreateRoot("Unit");
  node.position = computer->position();
  auto& unit = node.Add<UltraSkillUnit1>();
  unit.hitCount = 3;
  unit.speed = 0;
  int ended = 0;
  unit.Init(*human, HitData{.index = ULTIMATE_END, .dame = 31}, 0, engine::LayerBit(kComputerLayer), [&] { ++ended; });
  Steps(60);
  auto& taken = computer->taken;
  ASSERT_EQ(taken.size(), 3u);
  for (auto& t : taken) EXPECT_EQ(t.dame, 10);
  EXPECT_GT(taken[1].at - taken[0].at, 0.15);
  EXPECT_NEAR(taken[2].at - taken[1].at, 1.0 / 60, 1e-6);
  EXPECT_EQ(ended, 1);

  engine::Node& flier = scene().CreateRoot("Flier");
  flier.position = {0, 500};
  auto& second = flier.Add<UltraSkillUnit1>();
  second.Init(*human, HitData{}, 0, engine::LayerBit(kComputerLayer), nullptr);
  Steps(5);
  ASSERT_TRUE(second.isRuning());
  human->ChangeState(*human->states.winState);
  Steps(2);
  EXPECT_EQ(scene().FindRoot("Flier"), nullptr);
}

// The holding strike keeps its owner in the cast on every frame until its end hit, which is told once.
TEST_F(ProjectileTest, HoldingStrikeHoldsEveryFrameUntilItsEnd) {
  auto& skill = Skill<UltimateItachi>(*human, {});
  skill.StartSkill(*human);
  Steps(120);
  auto& messages = Cast(*human).messages;
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(Cast(*human).Ends(), 1);
  EXPECT_TRUE(messages.back().end);
  EXPECT_EQ(Cast(*human).Holds(), static_cast<int>(messages.size()) - 1);
  EXPECT_EQ(computer->Count(KAME_NORMAL), 5);
  EXPECT_EQ(computer->Count(KAME_END), 1);
}

}  // namespace
}  // namespace skyrend
