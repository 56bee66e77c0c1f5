#include <set>

#include "engine/templates/effect_pool.h"
#include "engine/templates/templates.h"
#include "engine/world/line_renderer.h"
#include "engine/world/sprite_renderer.h"
#include "fight/skills/kameha.h"
#include "fight/skills/skill_pool_launcher.h"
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

// Every projectile a hero definition names is a skill template.
TEST_F(SkillTemplatesTest, EveryHerosProjectilesAreSkills) {
  int named = 0;
  for (const std::string& name : engine::Templates::Names()) {
    bool heroes = name.starts_with("kiblast_") || name.starts_with("beam_") || name.starts_with("ultimate_");
    if (!heroes) continue;
    SCOPED_TRACE(name);
    ++named;
    auto tree = engine::Templates::Build(engine, name);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetAllInChildren<BaseSkill>(true).size(), 1u);
  }
  EXPECT_GT(named, 0);
  for (const char* name : {"kiblast_rivan", "beam_sayelle", "ultimate_zephine"})
    EXPECT_TRUE(engine::Templates::Has(name));
}

// The launcher the casting states use: from a pool or made anew, the skill is placed, aimed and started with its
// owner, pushed by id, and taken back by id.
TEST_F(SkillTemplatesTest, LauncherStartsPushesAndTakesBack) {
  engine::EffectPool& pool = scene().CreateRoot("Pool").Add<engine::EffectPool>("InGameEffect");
  for (engine::EffectPool* from : {&pool, static_cast<engine::EffectPool*>(nullptr)}) {
    SkillPoolLauncher launcher(from);
    computer->taken.clear();
    engine::Vec2 at = human->position() + engine::Vec2{30, 0};
    int id = launcher.StartSkill("Skill/Kameha", *human, at, {1, 0});
    auto* beam = dynamic_cast<Kameha*>(launcher.Find(id));
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->owner(), human);
    EXPECT_EQ(beam->node().WorldPosition(), at);
    launcher.OwnerPushSpeed(id, 5);
    EXPECT_FLOAT_EQ(beam->currentSpeed, beam->moveSpeed + 5);
    Steps(60);
    EXPECT_FALSE(computer->taken.empty());
    launcher.Despawn(id);
    Steps(1);
    EXPECT_EQ(launcher.Find(id), nullptr);
    EXPECT_EQ(launcher.StartSkill("Skill/NoSuchSkill", *human, at, {1, 0}), 0);
  }
}

// A hero's ki blast and beam glow in its own colour family, whatever colour the skill kind is drawn in.
TEST_F(SkillTemplatesTest, AHerosSkillsGlowInItsOwnColour) {
  std::string sprites = "{";
  for (const char* name : {"ki_ball_cyan", "ki_ball_rose", "beam_head_violet", "beam_head_green", "beam_body_cyan",
                           "beam_body_gold", "beam_head_cyan", "beam_head_gold"})
    sprites += std::string(sprites.size() > 1 ? "," : "") + "\"" + name +
               R"(":{"page":0,"x":0,"y":0,"w":4,"h":4,"size":[4,4]})";
  assets.WriteAtlas("effects", 16, 16, sprites + "}");
  const struct {
    const char* skill;
    const char* picture;
  } cases[] = {{"kiblast_sayelle", "effects/ki_ball_rose"},
               {"kiblast_rivan", "effects/ki_ball_cyan"},
               {"beam_gorrum", "effects/beam_head_green"},   // its kind is drawn in violet
               {"beam_solvaar", "effects/beam_head_gold"}};  // its kind is drawn in cyan
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skill);
    auto tree = engine::Templates::Build(engine, c.skill);
    ASSERT_NE(tree, nullptr);
    std::set<std::string> shown;
    for (auto* picture : tree->GetAllInChildren<engine::SpriteRenderer>(true))
      if (picture->sprite) shown.insert(picture->sprite->name);
    EXPECT_TRUE(shown.contains(c.picture));
  }
  auto beam = engine::Templates::Build(engine, "beam_solvaar");
  auto* strip = beam->GetInChildren<engine::LineRenderer>(true);
  ASSERT_TRUE(strip && strip->sprite);
  EXPECT_EQ(strip->sprite->name, "effects/beam_body_gold");
}

}  // namespace
}  // namespace skyrend
