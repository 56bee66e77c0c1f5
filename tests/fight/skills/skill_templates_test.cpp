#include "engine/templates/templates.h"
#include "skill_fixture.h"

namespace skyrend {
namespace {

using SkillTemplatesTest = SkillFixture;

// Every skill template carries exactly one skill, on the skill layer, and plays a whole cast at the opponent and
// back to the pool without tripping over a part it lacks; whatever it deals goes to the opponent only.
TEST_F(SkillTemplatesTest, EverySkillPlaysACast) {
  int count = 0;
  for (const std::string& name : engine::Templates::Names()) {
    if (!name.starts_with("Skill/")) continue;
    SCOPED_TRACE(name);
    ++count;
    engine::Node* node = engine::Instantiate(name, scene());
    ASSERT_NE(node, nullptr);
    auto skills = node->GetAllInChildren<BaseSkill>();
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(node->layer, kSkillLayer);
    node->position = human->position() + engine::Vec2{30, 0};
    skills[0]->StartSkill(*human);
    Steps(180);
    node->SetActive(false);
    node->Destroy();
    Steps(1);
    EXPECT_TRUE(human->taken.empty());
  }
  EXPECT_GT(count, 20);
  EXPECT_FALSE(computer->taken.empty());
}

}  // namespace
}  // namespace skyrend
