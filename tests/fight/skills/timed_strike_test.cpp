#include "fight/skills/timed_strike.h"
#include "skill_fixture.h"

namespace skyrend {
namespace {

using enum HitDataIndexName;

using TimedStrikeTest = SkillFixture;

// Each member strikes the opponent where it stands, across the arena: after its delay five normal beats just over
// 0.15 s apart, the end hit on the very next frame, one end message; the life timer (started only after the delay)
// then ends the cast on every frame.
TEST_F(TimedStrikeTest, MembersStrikeOnTheirTimingsWithTheirRecords) {
  const struct {
    const char* name;
    std::function<TimedStrike&(SkillFixture&)> make;
    float delay;
    HitDataIndexName normal, end;
    bool jostles;
  } cases[] = {
      {"KameByakuya", [](SkillFixture& f) -> TimedStrike& { return f.Skill<KameByakuya>(*f.human, {}); }, 0.5f,
       KAME_NORMAL, KAME_END, false},
      {"KameCifer", [](SkillFixture& f) -> TimedStrike& { return f.Skill<KameCifer>(*f.human, {}); }, 0, KAME_NORMAL,
       KAME_END, false},
      {"KameRukia", [](SkillFixture& f) -> TimedStrike& { return f.Skill<KameRukia>(*f.human, {}); }, 0,
       ULTIMATE_NORMAL, ULTIMATE_END, true},
      {"KameShinji", [](SkillFixture& f) -> TimedStrike& { return f.Skill<KameShinji>(*f.human, {}); }, 0.5f,
       KAME_NORMAL, KAME_END, true},
      {"UltimateKenpachi", [](SkillFixture& f) -> TimedStrike& { return f.Skill<UltimateKenpachi>(*f.human, {}); },
       0.5f, KAME_NORMAL, KAME_END, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    human->node().position = {-450, 100};
    computer->node().position = {450, 500};
    computer->taken.clear();
    Cast(*human).messages.clear();
    TimedStrike& skill = c.make(*this);
    skill.timeLeft = 1;
    double start = Now();
    skill.StartSkill(*human);
    Steps(150);

    auto& taken = computer->taken;
    ASSERT_EQ(taken.size(), 6u);
    EXPECT_GE(taken[0].at - start, c.delay);
    EXPECT_LE(taken[0].at - start, c.delay + 2.5 / 60);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(taken[i].index, c.normal);
    for (int i = 1; i < 5; ++i) {
      EXPECT_GT(taken[i].at - taken[i - 1].at, 0.15);
      EXPECT_LT(taken[i].at - taken[i - 1].at, 0.15 + 1.5 / 60);
    }
    EXPECT_EQ(taken[5].index, c.end);
    EXPECT_NEAR(taken[5].at - taken[4].at, 1.0 / 60, 1e-6);

    auto& messages = Cast(*human).messages;
    ASSERT_FALSE(messages.empty());
    EXPECT_DOUBLE_EQ(messages[0].at, taken[5].at) << "the end hit comes with the end message";
    EXPECT_TRUE(messages[1].at - start >= c.delay + 1.2 - 1.5 / 60) << "then the life timer, after the delay";
    EXPECT_EQ(Cast(*human).Ends(), static_cast<int>(messages.size()));

    engine::Vec2 at = computer->position();
    bool moved = at != engine::Vec2{450, 500};
    EXPECT_EQ(moved, c.jostles);
    EXPECT_TRUE(at.x <= 460 && at.y <= 560) << "a jostle keeps the victim 40 units inside the arena";
    skill.node().Destroy();
    Steps(1);
  }
}

// A member that steps its owner beside the opponent, or past it, keeps the owner inside the arena's margin.
TEST_F(TimedStrikeTest, OwnerPlacementAroundTheOpponent) {
  const struct {
    engine::Vec2 owner, opponent;
    bool rukia;
    engine::Vec2 expected;
  } cases[] = {
      {{-300, 100}, {100, 100}, false, {90, 100}},  // KameAizen: ten units short, on its own side
      {{-300, 100}, {100, 100}, true, {150, 100}},  // KameRukia: fifty past
      {{-300, 100}, {480, 100}, true, {460, 100}},  // but no closer than 40 to the edge
  };
  for (auto c : cases) {
    human->node().position = c.owner;
    computer->node().position = c.opponent;
    TimedStrike& skill = c.rukia ? static_cast<TimedStrike&>(Skill<KameRukia>(*human, {}))
                                 : static_cast<TimedStrike&>(Skill<KameAizen>(*human, {}));
    skill.StartSkill(*human);
    EXPECT_NEAR(human->position().x, c.expected.x, 1e-3);
    EXPECT_NEAR(human->position().y, c.expected.y, 1e-3);
    EXPECT_EQ(skill.node().WorldPosition(), c.opponent) << "the skill itself goes to the opponent";
    skill.node().Destroy();
    Steps(1);
  }
}

// An owner with a taller body than its opponent's, closing in on it at the sky, keeps its whole body under the sky.
TEST_F(TimedStrikeTest, OwnerPlacementKeepsATallerBodyInside) {
  human->moveHandler->bodyBoxCollider->size = {20, 80};
  human->node().position = {100, 500};
  computer->node().position = {100, 580};  // its 40 high body touches the sky
  Skill<KameAizen>(*human, {}).StartSkill(*human);
  EXPECT_NEAR(human->position().x, 100, 1e-3);
  EXPECT_NEAR(human->position().y, 560, 1e-3) << "ten units short would put its head 10 past the sky";
}

// The jostle never leaves the victim nearer than 40 units to an edge; an arena too small for that puts it at the
// lower margins.
TEST_F(TimedStrikeTest, JostleKeepsTheVictimInside) {
  TimedStrike& skill = Skill<KameAizen>(*human, {});
  skill.StartSkill(*human);
  for (auto [left, right, ground, sky] : {std::tuple{-500.f, 500.f, 0.f, 600.f}, std::tuple{0.f, 60.f, 0.f, 70.f}}) {
    arena->left = left, arena->right = right, arena->ground = ground, arena->sky = sky;
    computer->node().position = {right, sky};
    for (int i = 0; i < 50; ++i) {
      skill.RandomMoveOpponent();
      engine::Vec2 p = computer->position();
      if (right - left < 80) {
        EXPECT_EQ(p, (engine::Vec2{left + 40, ground + 40}));
      } else {
        EXPECT_TRUE(p.x >= left + 40 && p.x <= right - 40 && p.y >= ground + 40 && p.y <= sky - 40);
      }
    }
  }
}

}  // namespace
}  // namespace skyrend
