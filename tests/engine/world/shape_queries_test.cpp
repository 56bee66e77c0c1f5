/*
 * Checks the ray and overlap queries of Physics against boxes and circles set out by hand. A test
 * places colliders on nodes, runs a query that fills the shared hits vector, and reads the hits in
 * order. A query replaces what the last one left there, and it has to see a collider just made or
 * moved without a step in between.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "world_fixture.h"

namespace engine {
namespace {

struct ShapeQueries : WorldFixture {
  Physics& physics = Physics::Of(engine);
  std::vector<ShapeHit> hits;

  BoxCollider& Box(const char* name, Vec2 at, Vec2 size, int layer = 0) {
    Node& node = scene().CreateRoot(name);
    node.position = at;
    node.layer = layer;
    auto& box = node.Add<BoxCollider>();
    box.size = size;
    return box;
  }
  CircleCollider& Circle(const char* name, Vec2 at, float radius, int layer = 0) {
    Node& node = scene().CreateRoot(name);
    node.position = at;
    node.layer = layer;
    auto& circle = node.Add<CircleCollider>();
    circle.radius = radius;
    return circle;
  }
};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 0.02f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(ShapeQueries, ARayFindsEverythingOnItsWayNearestFirstAndOnlyOnItsLayers) {
  // The far box is made first on purpose, so that creation order would give the wrong answer.
  auto& far = Box("far", {8, 0}, {2, 2});
  auto& near = Circle("near", {3, 0}, 1);
  Box("otherLayer", {5, 0}, {1, 1}, 3);
  Box("aside", {5, 5}, {1, 1});
  physics.Raycast({0, 0}, {1, 0}, 20, LayerBit(0), hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, &near);
  ExpectNear(hits[0].point, {2, 0});
  ExpectNear(hits[0].normal, {-1, 0});
  EXPECT_NEAR(hits[0].distance, 2, 0.02f);
  EXPECT_EQ(hits[1].collider, &far);
  // The box is centred at 8 and 2 wide, so its near face is at 7.
  EXPECT_NEAR(hits[1].distance, 7, 0.02f);

  physics.Raycast({0, 0}, {1, 0}, 20, kAllLayers, hits);
  EXPECT_EQ(hits.size(), 3u);
  physics.Raycast({0, 0}, {1, 0}, 5, LayerBit(0), hits);  // too short to reach the far box
  EXPECT_EQ(hits.size(), 1u);
}

TEST_F(ShapeQueries, ARayThatStartsInsideAShapeHitsItAtTheStart) {
  auto& box = Box("box", {0, 0}, {4, 4});
  auto& circle = Circle("circle", {1, 0}, 1.5f);
  // Inside the box, which reaches 2 each way, and 0.71 from the circle's centre, within its radius
  // of 1.5.
  physics.Raycast({0.5f, 0.5f}, {0, 1}, 10, kAllLayers, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, &box);
  EXPECT_EQ(hits[1].collider, &circle);
  for (auto& hit : hits) {
    ExpectNear(hit.point, {0.5f, 0.5f}, 1e-5f);
    EXPECT_EQ(hit.distance, 0);
  }
}

TEST_F(ShapeQueries, WhenOneShapeHoldsTheOtherTheContactLiesInTheSmaller) {
  Box("small", {3, 1}, {0.5f, 0.5f});
  physics.OverlapBox({0, 0}, {20, 20}, 0, kAllLayers, hits);  // a wide box around a small one
  ASSERT_EQ(hits.size(), 1u);
  // Half of the small box's 0.5 plus 0.01 of slack: the contact may lie anywhere in it, but not at
  // the wide box's centre.
  EXPECT_NEAR(hits[0].point.x, 3, 0.26f);
  EXPECT_NEAR(hits[0].point.y, 1, 0.26f);

  scene().FindRoot("small")->Destroy();
  // The destroyed box leaves the scene on the step; without it the next query could count the box
  // too.
  Steps(1);
  Circle("wide", {0, 0}, 10);
  physics.OverlapCircle({-4, 2}, 0.25f, kAllLayers, hits);  // a small probe deep inside a wide circle
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_LE((hits[0].point - Vec2{-4, 2}).Length(), 0.26f);
}

TEST_F(ShapeQueries, ZeroSizedBoxesStillTouchWhatTheyTouch) {
  auto& beam = Box("beam", {2, 0}, {0, 1});  // a beam that has not grown yet
  physics.OverlapBox({2, 0}, {1, 1}, 0, kAllLayers, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, &beam);
  Box("body", {6, 0}, {2, 2});
  physics.OverlapBox({6.5f, 0.5f}, {0, 0}, 0, kAllLayers, hits);  // a point-sized probe
  ASSERT_EQ(hits.size(), 1u);
  ExpectNear(hits[0].point, {6.5f, 0.5f});
  // The body spans 5 to 7 across, so a point at 9 misses it, and the hits of the query before must
  // be cleared.
  physics.OverlapBox({9, 0}, {0, 0}, 0, kAllLayers, hits);
  EXPECT_TRUE(hits.empty());
}

TEST_F(ShapeQueries, CollidersFollowTheirNodesTurnScaleAndActiveState) {
  Node& parent = scene().CreateRoot("fighter");
  parent.position = {10, 0};
  parent.rotation = 90;
  parent.scale = {2, 2};
  Node& arm = parent.CreateChild("arm");
  auto& box = arm.Add<BoxCollider>();
  box.offset = {1, 0};
  box.size = {1, 0.2f};  // turned upright and doubled: 0.4 wide and 2 high, centred at (10, 2)
  auto probe = [&](Vec2 at) {
    physics.OverlapCircle(at, 0.05f, kAllLayers, hits);
    return hits.size();
  };
  // The box spans 9.8 to 10.2 across and 1 to 3 up. The second probe, 0.05 in radius, stops short
  // of it at 10.25, and the third looks where the centre would be if the parent's turn were
  // ignored.
  EXPECT_EQ(probe({10, 2.9f}), 1u);
  EXPECT_EQ(probe({10.3f, 2}), 0u);
  EXPECT_EQ(probe({12, 0}), 0u);
  arm.SetActive(false);
  EXPECT_EQ(probe({10, 2}), 0u);
  arm.SetActive(true);
  EXPECT_EQ(probe({10, 2}), 1u);
}

}  // namespace
}  // namespace engine
