#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/catalogue/config_hero_data.h"
#include "core/tables/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/effect_pool.h"
#include "engine/templates/templates.h"
#include "fight/ai/ai_control.h"
#include "fight/fight_fixture.h"
#include "fight/fighter/fighter_frame.h"
#include "fight/human/player_control.h"
#include "fight/npc/npc_control.h"
#include "fight/skills/skill_pool_launcher.h"

namespace skyrend {
namespace {

using engine::Key;

/// A figure that plays nothing: the casts run on their own timers.
struct SilentView : SkeletonView {
  std::string shown;
  std::string_view CurrentAnimation(int) const override { return shown; }
  void SetAnimation(int, std::string_view name, bool) override { shown = name; }
  void ClearTracks() override {}
  void SetRig(const std::string&, const std::string&) override {}
  void SetTimeScale(float) override {}
};

/// The other side: it only writes down the hits it takes, and stands where it is put.
struct Victim : ProbeFighter {
  std::vector<HitDataIndexName> taken;
  void OnGetHit(const HitData& hit, engine::Vec2) override { taken.push_back(hit.index); }
};

enum class Cast { KiBlast, Beam, Ultimate };

struct Placement {
  const char* where;
  float casterX, victimX;  // against a wall, facing into the arena
};
constexpr Placement kPlacements[] = {{"at the left wall facing right", -480, -230},
                                     {"at the right wall facing left", 480, 230}};

/// Every hero of the shipped catalogue in a real arena, with the battle's skill pool and launcher: one caster,
/// built from the fighter templates the battle uses, against a victim that stays put.
struct RosterCasts : FightFixture {
  std::unique_ptr<ConfigHeroData> shipped;
  TextResources files = FileResources(SKYREND_SOURCE_DIR "/assets");
  MapInfo* arena = nullptr;
  engine::EffectPool* pool = nullptr;
  std::unique_ptr<SkillPoolLauncher> launcher;
  SilentView view;

  RosterCasts() {
    shipped = ConfigHeroData::Load(files);
    for (CharacterInfo& hero : shipped->characterInfos) hero.skeletonAsset.clear();  // the silent figure stays
    shipped->Relink();
    shipped->Bind({.store = &heroes.store,
                   .talents = &heroes.talents,
                   .talentLevel = [](ETalent) { return -1; },
                   .isTutorial = [] { return false; }});
    context.heroes = shipped.get();
    game = std::make_unique<GameManager>(heroes.store, tables, *shipped, port, random, clock);
    context.game = game.get();
    context.loadOpponent = [this](const std::string& levelData) -> std::optional<CharacterInfo> {
      CharacterInfo definition = ConfigHeroData::LoadOpponent(files, levelData);
      definition.skeletonAsset.clear();
      return definition;
    };
    engine::Node& map = scene().CreateRoot("Arena");
    map.tag = MapInfo::kTag;
    arena = &map.Add<MapInfo>();
    arena->left = -500, arena->right = 500, arena->ground = 0, arena->sky = 600;
    pool = &scene().CreateRoot("Pool").Add<engine::EffectPool>("InGameEffect");
    launcher = std::make_unique<SkillPoolLauncher>(pool);
    Steps(1);
  }

  int HeroCount() const { return static_cast<int>(shipped->characterInfos.size()); }
  std::string Key(int hero) const {
    const std::string& skin = shipped->characterInfos[hero].heroDataRecord.getSkin();
    return skin.substr(0, skin.rfind('_'));
  }

  Victim& MakeVictim(float x, bool human) {
    engine::Node& root = scene().CreateRoot("Victim");
    root.position = {x, 150};
    engine::Node& body = root.CreateChild("BODY");
    body.layer = human ? kHumanBodyLayer : kComputerBodyLayer;
    body.Add<engine::BoxCollider>().size = {20, 40};
    auto& victim = root.Add<Victim>();
    body.Add<HitboxArea>();  // after its fighter, whom it finds as it wakes
    victim.Bind(context);
    victim.animator = &root.Add<HeroAnimator>();
    victim.moveHandler = &root.Add<FighterMoveController2D>();
    victim.moveHandler->mapInfo = arena;
    return victim;
  }

  /// A fighter put together as the battle's own templates put it together, posed at `x` and facing its victim.
  /// (Built here rather than looked up: other tests register stand-ins under the templates' names.)
  BaseCharacter& MakeCaster(float x, Victim& victim, const std::vector<int>& ids, bool isHero) {
    int own = isHero ? kHumanBodyLayer : kComputerBodyLayer, other = isHero ? kComputerBodyLayer : kHumanBodyLayer;
    auto tree = BuildFighterFrame(isHero ? "Player" : "NPC", own, other, isHero);
    if (isHero) {
      tree->Add<PlayerControl>().opMask = engine::LayerBit(other);
    } else {
      tree->Add<AIControl>();
      tree->Add<NpcControl>().opMask = engine::LayerBit(other);
    }
    engine::Node* made = &scene().AddRoot(std::move(tree));
    auto& caster = *made->Get<BaseCharacter>();
    made->position = {x, 150};
    caster.Bind(context);
    caster.SetTraining(false);
    caster.animator->Bind(&view);
    caster.moveHandler->mapInfo = arena;
    caster.SetOpponent(&victim);
    victim.SetOpponent(&caster);
    Init(victim, {0}, !isHero);
    if (auto* player = dynamic_cast<PlayerControl*>(&caster)) player->skills = launcher.get();
    if (auto* npc = dynamic_cast<NpcControl*>(&caster)) {
      npc->skills = launcher.get();
      npc->LockUltraSkill(false);
    }
    caster.isIniting = true;
    caster.InitFighter(ids, isHero);
    caster.SwitchChar(0);
    caster.isIniting = false;
    caster.StartFight();
    return caster;
  }

  /// Every skill object the pool has handed out and not yet had back.
  int Out() const {
    int out = 0;
    for (const std::string& name : skillTemplates)
      if (pool->HasTemplate(name)) out += pool->CountSpawned(name);
    return out;
  }

  /// Runs until the caster has left the cast and every skill object is back, or `seconds` have passed.
  bool Settle(BaseCharacter& caster, StateID cast, double seconds) {
    for (int step = 0; step < seconds * 60; ++step) {
      engine.Step();
      if (caster.stateID() != cast && step % 6 == 0 && Out() == 0) return true;
    }
    return false;
  }

  std::vector<std::string> skillTemplates = [] {
    std::vector<std::string> names;
    for (const std::string& name : engine::Templates::Names())
      for (const char* kind : {"kiblast_", "beam_", "ultimate_", "Skill/", "Unit/"})
        if (name.starts_with(kind)) names.push_back(name);
    return names;
  }();

  void Dispose(BaseCharacter& caster, Victim& victim) {
    caster.node().Destroy();
    victim.node().Destroy();
    Steps(2);
  }
};

constexpr struct {
  Cast cast;
  const char* name;
  StateID state;
  engine::Key key;
} kCasts[] = {{Cast::KiBlast, "ki blast", StateID::NormalMoveStateID, engine::Key::K},
              {Cast::Beam, "beam", StateID::UltimateMoveStateID, engine::Key::L},
              {Cast::Ultimate, "ultimate", StateID::UlTraMoveStateID, engine::Key::I}};

/// The records a cast's hits may come from, never a melee record: a ki blast's are its own; a beam or an ultimate
/// may strike with either skill family's, as some beams use the ultimate's records, and with the ki blast's where
/// the skill is a ball or a barrage of balls.
bool FromSkill(Cast cast, HitDataIndexName index) {
  using enum HitDataIndexName;
  if (index == PHI_TIEU) return true;
  return cast != Cast::KiBlast &&
         (index == KAME_NORMAL || index == KAME_END || index == ULTIMATE_NORMAL || index == ULTIMATE_END);
}

void ExpectLanded(const Victim& victim, Cast cast) {
  EXPECT_FALSE(victim.taken.empty()) << "nothing landed";
  for (HitDataIndexName index : victim.taken) EXPECT_TRUE(FromSkill(cast, index)) << static_cast<int>(index);
}

TEST_F(RosterCasts, EveryHeroCastsEachSkillAsTheHumanFromEitherWall) {
  ASSERT_EQ(HeroCount(), 37);
  for (int hero = 0; hero < HeroCount(); ++hero) {
    shipped->characterInfos[hero].heroDataRecord.AddLevel();  // past the level that unlocks the ultimate
    shipped->characterInfos[hero].heroDataRecord.AddLevel();
    shipped->characterInfos[hero].heroDataRecord.AddLevel();
    for (const Placement& at : kPlacements)
      for (const auto& cast : kCasts) {
        SCOPED_TRACE(testing::Message() << Key(hero) << " " << cast.name << " " << at.where);
        Victim& victim = MakeVictim(at.victimX, false);
        auto& caster = static_cast<PlayerControl&>(MakeCaster(at.casterX, victim, {hero}, true));
        caster.KI(caster.MaxKI());
        Steps(2);
        engine.input().KeyDown(cast.key);
        engine.Step();
        engine.input().KeyUp(cast.key);
        EXPECT_EQ(caster.stateID(), cast.state);
        EXPECT_TRUE(Settle(caster, cast.state, 12)) << "the cast did not end, or left " << Out() << " out";
        ExpectLanded(victim, cast.cast);
        Dispose(caster, victim);
      }
  }
}

TEST_F(RosterCasts, EveryHeroCastsEachSkillAsTheComputerFromEitherWall) {
  constexpr int kFirstHeroRecord = 23;  // the opponent records of the heroes' first forms follow the plain enemies
  for (int hero = 0; hero < HeroCount(); ++hero)
    for (const Placement& at : kPlacements)
      for (const auto& cast : kCasts) {
        SCOPED_TRACE(testing::Message() << Key(hero) << " " << cast.name << " " << at.where);
        Victim& victim = MakeVictim(at.victimX, true);
        BaseCharacter& caster = MakeCaster(at.casterX, victim, {kFirstHeroRecord + hero}, false);
        caster.KI(caster.MaxKI());
        Steps(2);
        auto& state = cast.cast == Cast::KiBlast ? caster.states.phiTieuState
                      : cast.cast == Cast::Beam  ? caster.states.kameState
                                                 : caster.states.ultraMoveState;
        ASSERT_TRUE(state->CanEnterState());
        caster.node().Get<AIControl>()->StopAllRoutines();  // a move it planned while idle would cut the cast short
        caster.ChangeState(*state);
        EXPECT_EQ(caster.stateID(), cast.state);
        EXPECT_TRUE(Settle(caster, cast.state, 12)) << "the cast did not end, or left " << Out() << " out";
        ExpectLanded(victim, cast.cast);
        Dispose(caster, victim);
      }
}

// The battle's fighters are struck by skills through their bodies: a ki blast of the human's lands on the computer.
TEST_F(RosterCasts, ABattleFightersBodyIsWhatSkillsStrike) {
  Victim& standIn = MakeVictim(900, false);
  auto& human = static_cast<PlayerControl&>(MakeCaster(-200, standIn, {0}, true));
  BaseCharacter& computer = MakeCaster(100, standIn, {23}, false);
  human.SetOpponent(&computer);
  computer.SetOpponent(&human);
  auto* area = computer.node().Find("BODY")->Get<HitboxArea>();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->parent(), &computer);
  int hp = computer.HP();
  human.KI(human.MaxKI());
  computer.node().Get<AIControl>()->StopAllRoutines();
  engine.input().KeyDown(Key::K);
  engine.Step();
  engine.input().KeyUp(Key::K);
  Steps(60);
  EXPECT_LT(computer.HP(), hp);
}

}  // namespace
}  // namespace skyrend
