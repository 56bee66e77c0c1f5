#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_animation.h"
#include "npc_fixture.h"

namespace skyrend {
namespace {

// Every clip the computer's states play; the attacks carry their "Hit" a little way in.
constexpr const char* kFighterRig = R"({
  "bones": [{"name": "root"}],
  "animations": {
    "idle_3_1": {"duration": 1}, "idle_1_1": {"duration": 1},
    "Move_Forward": {"duration": 0.5}, "Move_Back": {"duration": 0.5}, "Move_Up": {"duration": 0.5},
    "Move_Down": {"duration": 0.5}, "Block": {"duration": 0.5}, "Teleport": {"duration": 0.2},
    "Hit_Normal_0": {"duration": 0.3}, "Hit_Normal_1": {"duration": 0.3}, "Hit_die": {"duration": 0.8},
    "buff_power_2_2_2": {"duration": 0.5}, "Counter_prepare": {"duration": 0.6}, "Push": {"duration": 0.4},
    "Normal_Skill_0": {"duration": 0.5}, "Normal_Skill_1": {"duration": 0.5},
    "Skill_Ultimate_1": {"duration": 2}, "Skill_Ultimate_2": {"duration": 2},
    "Atk_Combo_0": {"duration": 0.4, "events": [{"time": 0.1, "name": "Hit"}]},
    "Atk_Combo_1": {"duration": 0.4, "events": [{"time": 0.1, "name": "Hit"}]},
    "Atk_Combo_2": {"duration": 0.4, "events": [{"time": 0.1, "name": "Hit"}]},
    "Atk_Combo_3": {"duration": 0.4, "events": [{"time": 0.1, "name": "Hit"}]},
    "Atk_Combo_4": {"duration": 0.3}, "Atk_Combo_5": {"duration": 0.3}, "Atk_Combo_7": {"duration": 0.3},
    "Atk_Strong_Dash": {"duration": 0.4, "events": [{"time": 0.05, "name": "Hit"}]},
    "Atk_Strong_1": {"duration": 0.5, "events": [{"time": 0.1, "name": "Hit"}]}
  }
})";

/// A scripted human who stands its ground on the floor, shrugs off each hit after a short stun, and every two
/// seconds starts a combo the computer is told of, so that the computer's guard is put to work too.
struct AiLevels : NpcFixture {
  int HitsLanded(int level, float seconds) {
    Arrange({-200, 20}, {200, 20});
    std::string error;
    std::shared_ptr<const engine::SkeletonData> rig = engine::SkeletonData::Parse(kFighterRig, error);
    EXPECT_TRUE(rig) << error;
    auto& figure = npc->bodyTrans->CreateChild("SKELETON").Add<engine::SkeletonAnimation>();
    figure.SetData(rig);
    npc->animator->Bind(figure);
    Start(tables.configAI->records.at(level));
    human->ChangeState(*human->states.idleState);
    int stunned = 0;
    for (int step = 0; step < static_cast<int>(seconds * 60); ++step) {
      if (step % 120 == 0) npc->AlertAI(StateID::AtkComboStateID);
      Steps(1);
      stunned = human->stateID() == StateID::IdleStateID ? 0 : stunned + 1;
      if (stunned > 20) human->ChangeState(*human->states.idleState);
    }
    return HumanHit().enters + HumanHit().reloads;
  }
};

TEST_F(AiLevels, TheHarmlessLevelLandsFewHitsAndTheFierceOneMany) {
  int harmless = HitsLanded(0, 40);
  int fierce = HitsLanded(29, 40);
  std::printf("hits in 40 s: level 0 %d, level 29 %d\n", harmless, fierce);
  EXPECT_LE(harmless, 12);
  EXPECT_GE(fierce, 30);
  EXPECT_GE(fierce, 4 * std::max(harmless, 1));
}

}  // namespace
}  // namespace skyrend
