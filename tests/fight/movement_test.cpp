#include <gtest/gtest.h>

#include "fight_fixture.h"

namespace skyrend {
namespace {

/// An arena 600 wide and 300 high, floor at 0; fighters' bodies are 20 wide and 40 high.
struct Movement : FightFixture {
  MapInfo* arena = nullptr;
  FightSpace shown{.left = -100, .right = 100, .top = 200};

  Movement() {
    engine::Node& map = scene().CreateRoot("Arena");
    map.tag = MapInfo::kTag;
    arena = &map.Add<MapInfo>();
    arena->left = -300;
    arena->right = 300;
    arena->sky = 300;
    arena->ground = 0;
    Steps(1);  // a step's time, for the speeds
  }
  FighterMoveController2D& Mover(engine::Vec2 at, bool human = true) {
    auto& mover = *Fighter(human ? "Player" : "NPC", at, human).moveHandler;
    mover.fightSpace = &shown;
    return mover;
  }
  static engine::Vec2 At(const FighterMoveController2D& mover) { return mover.node().position; }
};

TEST_F(Movement, ABoundWithinTwoUnitsCountsAsTouched) {
  const struct {
    engine::Vec2 at;
    bool below, above, left, right;
  } cases[] = {
      {{0, 21.5f}, true, false, false, false},  // 1.5 above the floor
      {{0, 22}, false, false, false, false},    // 2.0 above it
      {{0, 278.5f}, false, true, false, false},   {{-289, 100}, false, false, true, false},
      {{288.5f, 100}, false, false, false, true},
  };
  for (const auto& c : cases) {
    FighterMoveController2D& mover = Mover(c.at);
    EXPECT_EQ(mover.mapInfo, arena) << "found by its tag";
    mover.CheckMapCollider();
    const auto& s = mover.collisionState;
    EXPECT_EQ(s.below, c.below) << c.at.x << "," << c.at.y;
    EXPECT_EQ(s.above, c.above) << c.at.x << "," << c.at.y;
    EXPECT_EQ(s.left, c.left) << c.at.x << "," << c.at.y;
    EXPECT_EQ(s.right, c.right) << c.at.x << "," << c.at.y;
  }
}

TEST_F(Movement, LandingIsReportedForOneStep) {
  FighterMoveController2D& mover = Mover({0, 30});
  mover.CheckMapCollider();
  mover.move({0, -20});
  mover.CheckMapCollider();
  EXPECT_TRUE(mover.becameGroundedThisFrame());
  mover.CheckMapCollider();
  EXPECT_TRUE(mover.isGrounded());
  EXPECT_FALSE(mover.becameGroundedThisFrame());
  EXPECT_TRUE(mover.wasGroundedLastFrame());
}

TEST_F(Movement, TheShownFightSpaceIsAWallAndTheFloorAlwaysHolds) {
  const struct {
    engine::Vec2 from, delta;
    bool skip;
    engine::Vec2 to;
  } cases[] = {
      {{60, 100}, {50, 0}, false, {78, 100}},  // the body stops short of the shown right edge by its arms' reach
      {{85, 100}, {5, 0}, false, {85, 100}},   // already that close, it goes no further, nor back
      {{80, 100}, {50, 0}, true, {130, 100}},  // the arena's right bound is far off
      {{280, 100}, {50, 0}, true, {290, 100}},
      {{-60, 100}, {-50, 0}, false, {-78, 100}},
      {{0, 150}, {0, 100}, false, {0, 180}},  // the shown top
      {{0, 150}, {0, 100}, true, {0, 250}},
      {{0, 50}, {0, -500}, false, {0, 20}},  // never through the floor, whatever is shown
      {{0, 50}, {0, -500}, true, {0, 20}},
      {{0, 50}, {30, -10}, false, {30, 40}},
  };
  for (const auto& c : cases) {
    shown.skipUseFightSpace = c.skip;
    FighterMoveController2D& mover = Mover(c.from);
    mover.move(c.delta);
    EXPECT_EQ(At(mover), c.to) << c.from.x << "," << c.from.y << " skip " << c.skip;
    engine::Vec2 speed = (c.to - c.from) * 60.f;  // the speed carried on is the clamped one
    EXPECT_NEAR(mover.velocity.x, speed.x, 0.01f);
    EXPECT_NEAR(mover.velocity.y, speed.y, 0.01f);
  }
}

TEST_F(Movement, ACameraThatShowsPastTheArenaDoesNotLetTheBodyOut) {
  shown = {.left = -320, .right = 320, .top = 320};  // the camera's margin past each bound
  const struct {
    engine::Vec2 from, delta, to;
  } cases[] = {
      {{0, 270}, {0, 100}, {0, 280}},  // the body's top stops at the arena's sky, not the shown one
      {{0, 290}, {0, 5}, {0, 280}},    // a body already past it is brought back under
      {{270, 100}, {50, 0}, {290, 100}},
      {{-270, 270}, {-50, 50}, {-290, 280}},
  };
  for (const auto& c : cases) {
    FighterMoveController2D& mover = Mover(c.from);
    mover.move(c.delta);
    EXPECT_EQ(At(mover), c.to) << c.from.x << "," << c.from.y;
    mover.moveATK(c.delta);
    EXPECT_EQ(At(mover), c.to) << "an attack slide too, from " << c.from.x << "," << c.from.y;
    scene().FindRoot("Player")->Destroy();
    Steps(1);
  }
}

TEST_F(Movement, AnAttackSlideStopsAtTheOtherBody) {
  const struct {
    float from, delta, to;
  } cases[] = {
      {0, 30, 30},  // the other body is beyond reach
      {0, 45, 40},  // stops where the bodies touch: half a body width short of the ray's hit
      {45, 5, 45},  // already closer than half a body: no move at all
  };
  for (const auto& c : cases) {
    FighterMoveController2D& attacker = Mover({c.from, 100});
    Fighter("NPC", {60, 100}, false);
    attacker.moveATK({c.delta, 0});
    EXPECT_FLOAT_EQ(At(attacker).x, c.to) << c.from << " + " << c.delta;
    scene().FindRoot("NPC")->Destroy();
    scene().FindRoot("Player")->Destroy();
    Steps(1);
  }
}

TEST_F(Movement, TheComputerSlidesAQuarterAsFarDuringTheHumansBeam) {
  auto [human, computer] = Pair(200);
  computer->moveHandler->fightSpace = nullptr;
  computer->moveHandler->moveATK({-20, 0});
  EXPECT_FLOAT_EQ(computer->position().x, 180);
  human->isStrongSkill(true);
  computer->moveHandler->moveATK({-20, 0});
  EXPECT_FLOAT_EQ(computer->position().x, 175);
  computer->moveHandler->move({-20, 0});
  EXPECT_FLOAT_EQ(computer->position().x, 155) << "walking is slowed by the state, not the mover";
  human->moveHandler->moveATK({20, 0});
  EXPECT_FLOAT_EQ(human->position().x, 20) << "the human side is never slowed";
}

TEST_F(Movement, ATeleportLandsTwentyUnitsAway) {
  FighterMoveController2D& mover = Mover({0, 100});
  for (int i = 0; i < 20; ++i) EXPECT_NEAR(mover.CalDashPosition().Length(), 20, 1e-4);
}

}  // namespace
}  // namespace skyrend
