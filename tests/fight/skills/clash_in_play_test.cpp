#include "engine/templates/templates.h"
#include "fight/skills/clash_beam.h"
#include "skill_fixture.h"

namespace skyrend {
namespace {

/// The sweeping ultimate and the common beam as the heroes fire them, at the distance an ultimate's jump leaves
/// between the two. The computer's beam gathers for longer than the sweep does, so a sweep called a moment after
/// the beam began is out first, and the beam follows it `answer` frames later.
struct ClashInPlayTest : SkillFixture {
  static constexpr float kPush = 60;
  std::vector<engine::Node*> fired;

  ClashInPlayTest() {
    human->node().position = {-110, 200};
    computer->node().position = {110, 200};
  }
  BaseSkill& Fire(const char* name, Target& owner, engine::Vec2 hand) {
    engine::Node* node = engine::Instantiate(name, scene());
    node->position = owner.position() + hand;
    owner.FlipFX(*node);
    fired.push_back(node);
    BaseSkill& skill = *node->GetAllInChildren<BaseSkill>()[0];
    skill.StartSkill(owner);
    return skill;
  }
  /// The human's sweep at once, the computer's beam `answer` frames later; the human taps each held frame while
  /// `tapping`.
  void Fight(int answer, bool tapping) {
    BaseSkill& sweep = Fire("Skill/UltraBeamVegeto", *human, {60, 30});
    for (int frame = 0; frame < 360; ++frame) {
      if (frame == answer) Fire("Skill/Kameha", *computer, {-60, 20});
      if (tapping && Cast(*human).Holds() > 0) sweep.OwnerPushSpeed(kPush);
      engine.Step();
    }
  }
};

// The sweep first touches the beam where its line cannot reach a fighter, but meets it again on its way down and the
// two lock there.
TEST_F(ClashInPlayTest, ABeamInFlightIsMetAndTappingWinsTheClash) {
  for (int answer : {10, 20}) {
    SCOPED_TRACE(answer);
    Cast(*human).messages.clear(), Cast(*computer).messages.clear();
    human->taken.clear(), computer->taken.clear();
    Fight(answer, true);
    EXPECT_EQ(Cast(*human).Holds(), 1);
    EXPECT_GE(Cast(*computer).Losts(), 1) << "the answering beam is pushed back to nothing";
    EXPECT_EQ(human->Count(HitDataIndexName::KAME_END), 0);
    EXPECT_TRUE(computer->taken.empty()) << "a pushing sweep deals no hits";
    for (engine::Node* node : fired) node->Destroy();
    fired.clear();
    Steps(1);
  }
}

TEST_F(ClashInPlayTest, WithoutTappingTheBeamPushesThrough) {
  Fight(20, false);
  EXPECT_EQ(Cast(*human).Holds(), 1);
  EXPECT_EQ(Cast(*computer).Losts(), 0);
  EXPECT_EQ(human->Count(HitDataIndexName::KAME_NORMAL), 5);
  EXPECT_EQ(human->Count(HitDataIndexName::KAME_END), 1);
  EXPECT_TRUE(computer->taken.empty());
}

}  // namespace
}  // namespace skyrend
