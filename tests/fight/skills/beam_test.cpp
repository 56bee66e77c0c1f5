#include "engine/physics/collider.h"
#include "fight/skills/clash_beam.h"
#include "fight/skills/kameha.h"
#include "skill_fixture.h"

namespace skyrend {
namespace {

using enum HitDataIndexName;

struct BeamTest : SkillFixture {
  /// A beam of `owner`'s from `at`, a short stub of 10 units to begin with, tagged as a beam.
  Kameha& Beam(Target& owner, engine::Vec2 at, float moveSpeed, float height = 20) {
    engine::Node& node = scene().CreateRoot("Kameha");
    node.layer = kSkillLayer;
    node.tag = kKiBeamTag;
    node.position = at;
    node.CreateChild("startPoint");
    node.CreateChild("midPoint");
    node.CreateChild("endPoint").position = {10, 0};
    node.Add<engine::BoxCollider>().size = {10, height};
    auto& beam = node.Add<Kameha>();
    beam.moveSpeed = moveSpeed;
    beam.height = height;
    beam.StartSkill(owner);
    return beam;
  }
  void StepsUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) engine.Step();
  }
};

// Fired from inside its owner's body, the beam grows to the opponent and hits it in beats just over the gap apart,
// then once more with the end hit, and tells its owner once. The owner's own body never counts.
TEST_F(BeamTest, HitsInSpacedBeatsThenEndsOnce) {
  const struct {
    bool oneHit;
    int normals;
  } cases[] = {{false, 5}, {true, 0}};
  for (auto c : cases) {
    SCOPED_TRACE(c.oneHit);
    computer->taken.clear();
    Cast(*human).messages.clear();
    Kameha& beam = Beam(*human, human->position(), 300);
    beam.hits.isOneHit = c.oneHit;
    StepsUntil([&] { return beam.isEndSkill; });
    Steps(30);

    auto& taken = computer->taken;
    ASSERT_EQ(taken.size(), size_t(c.normals + 1));
    for (int i = 0; i < c.normals; ++i) EXPECT_EQ(taken[i].index, KAME_NORMAL);
    for (int i = 1; i < c.normals; ++i) {
      EXPECT_GT(taken[i].at - taken[i - 1].at, 0.15);
      EXPECT_LT(taken[i].at - taken[i - 1].at, 0.15 + 1.5 / 60);
    }
    EXPECT_EQ(taken.back().index, KAME_END);
    if (c.normals) {
      EXPECT_NEAR(taken.back().at - taken[c.normals - 1].at, 1.0 / 60, 1e-6);
    }
    EXPECT_EQ(Cast(*human).Ends(), 1);
    EXPECT_EQ(Cast(*human).messages.size(), 1u);
    EXPECT_TRUE(human->taken.empty());
    beam.node().Destroy();
    Steps(1);
  }
}

/// The human's sweeping beam, turned straight at the computer and no longer sweeping, against the computer's beam.
struct ClashTest : BeamTest {
  Kameha* theirs = nullptr;
  UltraBeamVegeto* ours = nullptr;
  static constexpr float kPush = 10;

  ClashTest() {
    theirs = &Beam(*computer, computer->position() - engine::Vec2{20, 0}, 20);
    engine::Node& node = scene().CreateRoot("Sweep");
    node.layer = kSkillLayer;
    node.tag = kKiBeamTag;
    node.position = human->position() + engine::Vec2{20, 0};
    ours = &node.Add<UltraBeamVegeto>();
    ours->moveSpeed = 0;
    ours->height = 600;
    ours->StartSkill(*human);
    node.rotation = -90;
  }
  /// Runs the clash; the human taps on every frame while `tapping`, as its held state pushes on each tap.
  void Fight(bool tapping, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (tapping && Cast(*human).Holds() > 0) ours->OwnerPushSpeed(kPush);
      engine.Step();
    }
  }
};

TEST_F(ClashTest, TappingPushesTheirBeamBackUntilItIsLost) {
  Fight(true, 120);
  EXPECT_EQ(Cast(*human).Holds(), 1);
  EXPECT_TRUE(ours->canHitOp);
  EXPECT_GE(Cast(*computer).Losts(), 1);
  EXPECT_LE(theirs->currentDistance, 0);
  EXPECT_TRUE(human->taken.empty());
  EXPECT_TRUE(computer->taken.empty()) << "a pushing beam deals no hits";
}

TEST_F(ClashTest, WithoutTapsTheirBeamGrowsThroughAndHitsUs) {
  Fight(false, 600);
  EXPECT_EQ(Cast(*human).Holds(), 1);
  EXPECT_EQ(Cast(*computer).Losts(), 0);
  EXPECT_EQ(human->Count(KAME_NORMAL), 5);
  EXPECT_EQ(human->Count(KAME_END), 1);
  EXPECT_EQ(Cast(*computer).Ends(), 1);
}

// A push lasts one frame: once nothing pushes, the beam grows again at its own speed.
TEST_F(BeamTest, AnOpposingPushLastsOneFrame) {
  Kameha& beam = Beam(*computer, {0, 400}, 10);
  Steps(1);
  float before = beam.currentDistance;
  beam.OppenentPushSpeed(40);
  Steps(1);
  EXPECT_NEAR(beam.currentDistance - before, 3 * (10 - 40) / 60.f, 1e-4);
  before = beam.currentDistance;
  Steps(1);
  EXPECT_NEAR(beam.currentDistance - before, 3 * 10 / 60.f, 1e-4);
}

// A beam that meets a ki ball destroys it and goes on.
TEST_F(BeamTest, DestroysKiBallsItMeets) {
  struct Ball : BaseSkill {
    int destroyed = 0;
    void GetDestroy() override { ++destroyed; }
  };
  engine::Node& node = scene().CreateRoot("Ball");
  node.layer = kSkillLayer;
  node.tag = kKiBlastTag;
  node.position = human->position() + engine::Vec2{60, 0};
  node.Add<engine::CircleCollider>().radius = 5;
  auto& ball = node.Add<Ball>();
  Kameha& beam = Beam(*human, human->position(), 300);
  Steps(20);
  EXPECT_GE(ball.destroyed, 1);
  EXPECT_FALSE(beam.isEndSkill);
  EXPECT_GT(beam.currentDistance, 60);
}

// When the owner falls mid-cast the beam stops at once and goes back; it tells the fallen owner nothing more and
// deals nothing more. One whose owner is gone altogether goes too.
TEST_F(BeamTest, AnOwnerThatFallsMidCastEndsTheBeamCleanly) {
  Kameha& beam = Beam(*human, human->position(), 300);
  StepsUntil([&] { return !computer->taken.empty(); });
  ASSERT_FALSE(computer->taken.empty());
  size_t taken = computer->taken.size();
  human->HP(0);
  ASSERT_TRUE(human->isDead());
  Steps(60);
  EXPECT_EQ(computer->taken.size(), taken);
  EXPECT_TRUE(Cast(*human).messages.empty());
  EXPECT_FALSE(beam.node().activeSelf());

  Kameha& orphan = Beam(*computer, computer->position(), 300);
  computer->node().Destroy();
  Steps(60);
  EXPECT_FALSE(orphan.node().activeSelf());
}

}  // namespace
}  // namespace skyrend
