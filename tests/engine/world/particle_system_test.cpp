#include <gtest/gtest.h>

#include "engine/world/particle_system.h"
#include "support/allocations.h"
#include "world_fixture.h"

namespace engine {
namespace {

struct Particles : WorldFixture {
  ParticleSystem& Make(Node& node) {
    auto& system = node.Add<ParticleSystem>();
    system.rateOverTime = 0;
    system.startLifetime = 10;
    system.startSpeed = 0;
    return system;
  }
};

TEST_F(Particles, BurstsEmitTheirCountOncePerCycleWithinTheCapacity) {
  auto& system = Make(scene().CreateRoot("sparks"));
  system.duration = 1;
  system.bursts = {{0, 30}, {0.5f, 5}};
  Steps(20);  // a third of a second
  EXPECT_EQ(system.particleCount(), 30);
  Steps(50);  // the cycle has ended and the next has begun: its first burst too
  EXPECT_EQ(system.particleCount(), 65);
  Steps(30);
  EXPECT_EQ(system.particleCount(), 70);

  system.loop = false;
  system.maxParticles = 50;
  system.Play();
  Steps(120);
  EXPECT_EQ(system.particleCount(), 35);  // once only
  EXPECT_FALSE(system.isPlaying());
  EXPECT_TRUE(system.IsAlive());  // the last ones live out their lives

  system.bursts = {{0, 80}};
  system.Play();
  Steps(1);
  EXPECT_EQ(system.particleCount(), 50);  // no room beyond the block
}

TEST_F(Particles, ARateEmitsEvenlyAndParticlesDieAtTheEndOfTheirLives) {
  auto& system = Make(scene().CreateRoot("smoke"));
  system.rateOverTime = 30;      // one every second step
  system.startLifetime = 0.49f;  // gone on the 30th step after its birth
  Steps(15);
  EXPECT_EQ(system.particleCount(), 7);
  Steps(60);
  EXPECT_EQ(system.particleCount(), 15);  // as many are born as die
  system.Stop();
  Steps(31);
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.IsAlive());
}

TEST_F(Particles, WorldSpaceParticlesStayBehindWhenTheNodeMovesAndLocalOnesFollow) {
  Node& local = scene().CreateRoot("aura");
  Node& world = scene().CreateRoot("dust");
  auto& aura = Make(local);
  auto& dust = Make(world);
  dust.simulationSpace = SimulationSpace::World;
  for (auto* system : {&aura, &dust}) {
    system->maxParticles = 1;
    system->bursts = {{0, 1}};
    system->startSize = 1;
    system->loop = false;
  }
  dust.sortingOrder = 1;  // drawn second
  Steps(1);
  local.position = world.position = {2, 0};
  this->world.Draw(engine, list);
  ASSERT_EQ(list.vertices().size(), 8u);
  EXPECT_NEAR(list.vertices()[0].x, 640 + 1.5f * 72, 1e-3f);  // the aura's particle moved with it
  EXPECT_NEAR(list.vertices()[4].x, 640 - 0.5f * 72, 1e-3f);  // the dust stayed at the origin
}

TEST_F(Particles, ARunningSystemAllocatesNothingFromStepToStep) {
  auto& system = Make(scene().CreateRoot("fountain"));
  system.rateOverTime = 200;
  system.maxParticles = 150;
  system.startLifetime = {0.5f, 1};
  system.startSpeed = {1, 3};
  system.spread = 90;
  system.gravity = {0, -9};
  system.bursts = {{0.2f, 20}};
  system.colorOverLifetime = Gradient{{0, Color{}}, {1, Color{}.WithAlpha(0)}};
  system.sizeOverLifetime = Curve{{0, 0.2f}, {1, 1}};
  for (int i = 0; i < 180; ++i) {  // long enough for every vector to reach its steady size
    engine.Step();
    engine.Draw(list);
  }
  int64_t before = test_support::AllocationCount();
  ASSERT_GT(before, 0);  // the counter sees this program's allocations at all
  for (int i = 0; i < 120; ++i) {
    engine.Step();
    engine.Draw(list);
  }
  EXPECT_EQ(test_support::AllocationCount() - before, 0);
  EXPECT_GT(system.particleCount(), 50);
}

TEST_F(Particles, ARespawnedEffectPlaysAfreshAndAHiddenOneKeepsNothing) {
  Node& node = scene().CreateRoot("hit");
  auto& system = Make(node);
  system.bursts = {{0, 4}};
  Steps(10);
  EXPECT_EQ(system.particleCount(), 4);
  node.SetActive(false);
  EXPECT_EQ(system.particleCount(), 0);
  node.SetActive(true);
  Steps(1);
  EXPECT_EQ(system.particleCount(), 4);
}

}  // namespace
}  // namespace engine
