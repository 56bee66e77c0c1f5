#include "engine/physics/collider.h"
#include "engine/templates/effect_pool.h"
#include "engine/templates/templates.h"
#include "fight/skills/kame_skills.h"
#include "fight/skills/special_skills.h"
#include "fight/skills/strike_units.h"
#include "fight/skills/ultimate_skills.h"
#include "fight/skills/ultra_strikes.h"
#include "skill_fixture.h"

namespace skyrend {
namespace {

using enum HitDataIndexName;

struct SkillShapesTest : SkillFixture {
  engine::EffectPool& pool = scene().CreateRoot("Pool").Add<engine::EffectPool>("InGameEffect");
};

// The heavy blow lands and ends the cast within the start, at one and a half times the record, rounded down.
TEST_F(SkillShapesTest, HeavyBlowLandsWithinTheStart) {
  for (auto& hit : Hits(*human))
    if (hit.index == KAME_END) hit.dame = 11;
  auto& skill = Skill<KameSado>(*human, {});
  skill.StartSkill(*human);
  ASSERT_EQ(computer->taken.size(), 1u);
  EXPECT_EQ(computer->taken[0].dame, 16);
  EXPECT_EQ(Cast(*human).Ends(), 1);
  EXPECT_NEAR(human->position().x, computer->position().x - 10, 1e-3);
}

// The barrage fires nine balls from round the opponent, each striking with the ball's own record, and then deals
// the tenth beat itself as the end hit.
TEST_F(SkillShapesTest, BarrageFiresNineBallsThenTheEndHit) {
  auto& skill = Skill<KameHitsugaya>(*human, {});
  skill.kiBlast = "Skill/KiBlast";
  double start = Now();
  skill.StartSkill(*human);
  Steps(240);
  EXPECT_EQ(computer->Count(PHI_TIEU), 9);
  EXPECT_EQ(computer->Count(KAME_END), 1);
  EXPECT_GE(Cast(*human).Ends(), 1);
  ASSERT_FALSE(computer->taken.empty());
  EXPECT_GT(computer->taken.front().at - start, 1.0) << "the first ball only after the start delay";
}

// The ultimate at the middle draws both sides there, the owner on its own side; with the two level, to the right.
TEST_F(SkillShapesTest, MiddleUltimateDrawsBothSidesToTheCentre) {
  const struct {
    float owner, opponent, expectedOwner;
  } cases[] = {{-450, 450, -200}, {300, -300, 200}, {100, 100, 200}};
  for (auto c : cases) {
    human->node().position = {c.owner, 100};
    computer->node().position = {c.opponent, 500};
    auto& skill = Skill<HitsugayaUltimate>(*human, {});
    skill.StartSkill(*human);
    EXPECT_EQ(computer->position(), (engine::Vec2{0, 300}));
    EXPECT_EQ(human->position(), (engine::Vec2{c.expectedOwner, 350}));
    skill.node().Destroy();
    Steps(1);
  }
}

// The rising sphere carries the opponent up but never past the top margin; started there, it stays and still
// strikes.
TEST_F(SkillShapesTest, RisingSphereStopsAtTheTopMargin) {
  for (float startY : {200.f, 570.f}) {
    computer->taken.clear();
    computer->node().position = {100, startY};
    auto& skill = Skill<UltimateAizen>(*human, {});
    skill.height = 30;
    skill.StartSkill(*human);
    Steps(120);
    if (startY > 560) {
      EXPECT_EQ(computer->position().y, startY);
    } else {
      EXPECT_GT(computer->position().y, startY + 300);
      EXPECT_LT(computer->position().y, 560);
    }
    EXPECT_EQ(computer->Count(ULTIMATE_NORMAL), 5);
    EXPECT_EQ(computer->Count(ULTIMATE_END), 1);
    skill.node().Destroy();
    Steps(1);
  }
}

// The counter shot stops at the first thing on its path: a body takes its hit, a beam only stops it, and a shot
// that met nothing before its time runs out simply goes.
TEST_F(SkillShapesTest, CounterShotStopsAtTheFirstThing) {
  engine::Node& beam = scene().CreateRoot("Beam");
  beam.layer = kSkillLayer;
  beam.tag = kKiBeamTag;
  beam.position = {0, 500};
  beam.Add<engine::BoxCollider>().size = {10, 100};
  for (float y : {200.f, 500.f}) {
    computer->taken.clear();
    engine::Node* shot = pool.Spawn("Skill/CounterKi", {-100, y});
    ASSERT_NE(shot, nullptr);
    auto* skill = shot->Get<CounterKi>();
    skill->StartSkill(*human);
    Steps(40);
    EXPECT_TRUE(skill->isCollider);
    EXPECT_FALSE(pool.IsSpawned(*shot));
    EXPECT_EQ(computer->Count(COUNTER_ATK), y == 200.f ? 1 : 0);
  }
}

// A falling unit that misses bursts on the ground line and is gone.
TEST_F(SkillShapesTest, FallingUnitThatMissesBurstsOnTheGround) {
  engine::Node& node = scene().CreateRoot("Drop");
  node.position = {0, 300};
  auto& unit = node.Add<UltraSasukeUnit>();
  unit.speed = 600;
  unit.Init(*human, HitData{.index = ULTIMATE_END}, 0, engine::LayerBit(kComputerLayer));
  Steps(40);
  EXPECT_EQ(scene().FindRoot("Drop"), nullptr);
  EXPECT_TRUE(computer->taken.empty());
}

}  // namespace
}  // namespace skyrend

namespace skyrend {
namespace {

// The dash runs right up to the arena's edge; the charge stops 40 units short of it.
TEST_F(SkillShapesTest, DashesStopAtTheirEdges) {
  human->node().position = {380, 300};
  computer->node().position = {-400, 300};
  auto& dash = Skill<UltraKakashi>(*human, human->position());
  dash.space = 400;
  dash.speed = 2000;
  dash.StartSkill(*human);
  Steps(30);
  EXPECT_NEAR(human->position().x, 500, 1e-3);

  human->node().position = {380, 300};
  auto& charge = Skill<UltraSanji>(*human, human->position());
  charge.speed = 600;
  charge.StartSkill(*human);
  Steps(60);
  EXPECT_GE(charge.node().WorldPosition().x, 460);
  EXPECT_LT(charge.node().WorldPosition().x, 460 + 600 / 60.f + 1e-3);
}

}  // namespace
}  // namespace skyrend
