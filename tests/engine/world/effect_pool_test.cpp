/*
 * Drives an EffectPool through spawning, returning, prewarming, timed returns, lending to a parent
 * and the end of its scene. Spark counts the calls it receives, and its registered template lets
 * the pool build it by name, so a reused instance can be told from a fresh one. The count of
 * Sparks made is shared by the whole program, so the fixture sets it back before a test.
 */
#include <gtest/gtest.h>

#include "engine/templates/effect_pool.h"
#include "engine/templates/templates.h"
#include "world_fixture.h"

namespace engine {
namespace {

// Counts what the pool tells it, and what the scene does to it.
struct Spark : Component, PoolListener {
  static inline int made = 0;
  int awake = 0, spawned = 0, despawned = 0;
  // A place no test spawns at, so a match proves that the node was positioned before OnEnable ran.
  Vec2 placedAt{-99, -99};
  Spark() { ++made; }
  void Awake() override { ++awake; }
  void OnEnable() override { placedAt = node().WorldPosition(); }
  void OnSpawned(EffectPool&) override { ++spawned; }
  void OnDespawned(EffectPool&) override { ++despawned; }
};

const TemplateRegistrar spark("Test/Spark", [](Engine&) {
  auto root = std::make_unique<Node>("Spark");
  root->Add<Spark>();
  return root;
});

struct Pooling : WorldFixture {
  EffectPool& pool = scene().CreateRoot("InGameEffectPool").Add<EffectPool>("InGameEffect");
  Pooling() { Spark::made = 0; }
};

TEST_F(Pooling, AReturnedInstanceIsHandedOutAgain) {
  Node* first = pool.Spawn("Test/Spark", {3, 4});
  ASSERT_NE(first, nullptr);
  Spark& s = *first->Get<Spark>();
  EXPECT_EQ(s.placedAt, (Vec2{3, 4}));  // already in place when it woke
  EXPECT_EQ(s.spawned, 1);
  Node* second = pool.Spawn("Test/Spark");
  EXPECT_NE(second, first);  // the first is still out
  pool.Despawn(*first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(s.despawned, 1);
  pool.Despawn(*first);  // once back, a second return changes nothing
  EXPECT_EQ(s.despawned, 1);

  // Two Sparks exist and one is back, so this spawn builds nothing: made stays at 2 and Awake does
  // not run again.
  EXPECT_EQ(pool.Spawn("Test/Spark", {1, 1}), first);
  EXPECT_EQ(Spark::made, 2);
  EXPECT_EQ(s.awake, 1);
  EXPECT_EQ(s.spawned, 2);
  EXPECT_EQ(EffectPool::Named("InGameEffect"), &pool);
}

TEST_F(Pooling, PrewarmingMakesInstancesAheadAndTheFirstRegistrationWins) {
  pool.AddTemplate("Test/Spark", 3);
  pool.AddTemplate("Test/Spark", 5);
  EXPECT_EQ(Spark::made, 3);
  EXPECT_EQ(pool.CountAvailable("Test/Spark"), 3);
  // Three spawns use up the prewarmed instances and the fourth has to build one: 3 + 1 = 4.
  for (int i = 0; i < 4; ++i) pool.Spawn("Test/Spark");
  EXPECT_EQ(Spark::made, 4);
  EXPECT_EQ(pool.CountSpawned("Test/Spark"), 4);
  EXPECT_EQ(pool.Spawn("Test/NoSuchEffect"), nullptr);
  EXPECT_FALSE(pool.HasTemplate("Test/NoSuchEffect"));
}

TEST_F(Pooling, ADelayedReturnPassesByAnInstanceThatWentOutAgain) {
  Node* spark = pool.Spawn("Test/Spark");
  pool.Despawn(*spark, 0.5);
  // A step is a sixtieth of a second, so 20 steps are 0.33 s, short of the 0.5 s delay.
  Steps(20);
  EXPECT_TRUE(pool.IsSpawned(*spark));
  pool.Despawn(*spark);
  ASSERT_EQ(pool.Spawn("Test/Spark"), spark);  // out again, for someone else
  pool.Despawn(*spark, 1);
  Steps(20);  // the first timer runs out: not this outing's
  EXPECT_TRUE(pool.IsSpawned(*spark));
  // 20 + 45 = 65 steps, or 1.08 s, since the second timer of 1 s was set.
  Steps(45);
  EXPECT_FALSE(pool.IsSpawned(*spark));
  EXPECT_FALSE(spark->activeSelf());
}

TEST_F(Pooling, AnInstanceLentToAParentComesHomeOrDiesWithIt) {
  Node& fighter = scene().CreateRoot("Fighter");
  fighter.position = {10, 0};
  // The position is given in world space: (11, 2) under a parent at (10, 0) becomes (1, 2)
  // locally.
  Node* kept = pool.Spawn("Test/Spark", {11, 2}, 0, &fighter);
  EXPECT_EQ(kept->parent(), &fighter);
  EXPECT_EQ(kept->position, (Vec2{1, 2}));
  pool.Despawn(*kept);
  EXPECT_EQ(kept->parent(), &pool.node());  // back home, so that it outlives the fighter

  Node* lost = pool.Spawn("Test/Spark", {}, 0, &fighter);
  Ref<Node> lostRef = lost;
  fighter.Destroy();
  Steps(1);
  EXPECT_FALSE(lostRef);
  EXPECT_NE(pool.Spawn("Test/Spark"), nullptr);
  EXPECT_NE(pool.Spawn("Test/Spark"), nullptr);  // the lost one is replaced, not handed out dead
  // The instance that died with the fighter no longer counts as spawned.
  EXPECT_EQ(pool.CountSpawned("Test/Spark"), 2);
}

TEST_F(Pooling, ThePoolAndAllItMadeDieWithTheirScene) {
  Ref<Node> spark = pool.Spawn("Test/Spark");
  engine.RegisterScene(1, "Next", [](Scene&) {});
  engine.LoadScene(1);
  Steps(1);
  EXPECT_FALSE(spark);
  EXPECT_EQ(EffectPool::Named("InGameEffect"), nullptr);
}

}  // namespace
}  // namespace engine
