#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/catalogue/config_hero_data.h"
#include "core/tables/resources.h"
#include "fight/fight_fixture.h"
#include "fight/fighter/skill_launcher.h"
#include "fight/npc/npc_attack_states.h"
#include "fight/npc/npc_control.h"
#include "fight/npc/npc_states.h"

namespace skyrend {

/// A figure that only writes down what it is told to play.
struct FakeView : SkeletonView {
  std::vector<std::string> played;
  float timeScale = 1;
  std::string_view CurrentAnimation(int) const override {
    return played.empty() ? std::string_view() : std::string_view(played.back());  // never a temporary copy
  }
  void SetAnimation(int, std::string_view name, bool) override { played.emplace_back(name); }
  void ClearTracks() override { played.emplace_back("<clear>"); }
  void SetRig(const std::string&, const std::string&) override {}
  void SetTimeScale(float scale) override { timeScale = scale; }
  std::string Last() const { return played.empty() ? "" : played.back(); }
};

/// Writes down the effects the computer's states place and gives each an id.
struct NpcFx : FakeFx {
  std::vector<std::string> spawned, registered;
  std::vector<int> despawned;
  int ghostOn = 0, ghostOff = 0, auraShown = 0;
  int SpawnEffect(const std::string& name, engine::Vec2, float, bool, float) override {
    spawned.push_back(name);
    return static_cast<int>(spawned.size());
  }
  void DespawnEffect(int id) override { despawned.push_back(id); }
  void AddNewEffect(const std::string& name, int, int) override { registered.push_back(name); }
  void RunGhostFx(bool on, engine::Color) override { ++(on ? ghostOn : ghostOff); }
  void ShowAura(bool show, bool, engine::Color) override { auraShown += show; }
};

/// Writes down the skills started and the clash pushes.
struct FakeSkills : SkillLauncher {
  std::vector<std::string> started;
  std::vector<int> despawned;
  int pushes = 0;
  int StartSkill(const std::string& name, BaseCharacter&, engine::Vec2, engine::Vec2) override {
    started.push_back(name);
    return static_cast<int>(started.size());
  }
  void OwnerPushSpeed(int, float) override { ++pushes; }
  void Despawn(int skill) override { despawned.push_back(skill); }
};

/// An arena 1000 wide with its floor at 0, the human side a probe fighter, and the computer a real one built from
/// the shipped definition of the first opponent, thinking with a row the test may write.
struct NpcFixture : FightFixture {
  MapInfo* arena = nullptr;
  ProbeFighter* human = nullptr;
  NpcControl* npc = nullptr;
  AIControl* ai = nullptr;
  NpcFx npcFx;
  FakeSkills skills;
  FakeView view;
  CharacterInfo definition;

  NpcFixture() {
    engine::Node& map = scene().CreateRoot("Arena");
    map.tag = MapInfo::kTag;
    arena = &map.Add<MapInfo>();
    arena->left = -500;
    arena->right = 500;
    arena->sky = 400;
    arena->ground = 0;
    definition = ConfigHeroData::LoadOpponent(FileResources(SKYREND_SOURCE_DIR "/assets"), "enemy_hound");
    definition.skeletonAsset.clear();  // the test's own figure stays
    context.loadOpponent = [this](const std::string&) -> std::optional<CharacterInfo> { return definition; };
    Steps(1);
  }

  /// The human stands at `humanAt`, the computer at `npcAt`; the computer's attack box reaches 100 units ahead.
  NpcControl& Arrange(engine::Vec2 humanAt, engine::Vec2 npcAt, const std::vector<int>& ids = {0}) {
    human = &Fighter("Player", humanAt, true);
    engine::Node& root = scene().CreateRoot("Computer");
    root.position = npcAt;
    engine::Node& body = root.CreateChild("BODY");
    body.layer = kComputerLayer;
    body.Add<engine::BoxCollider>().size = {20, 40};
    engine::Node& box = body.CreateChild("ATK_COLLIDER");
    box.position = {55, 0};
    box.Add<engine::BoxCollider>().size = {90, 40};
    box.Add<CheckAtkCollider>().opMask = engine::LayerBit(kHumanLayer);
    box.SetActive(false);
    npc = &root.Add<NpcControl>();
    npc->Bind(context);
    npc->fx = &npcFx;
    npc->skills = &skills;
    npc->animator = &root.Add<HeroAnimator>();
    auto& mover = root.Add<FighterMoveController2D>();
    mover.EnemyMask = engine::LayerBit(kHumanLayer);
    npc->moveHandler = &mover;
    ai = &root.Add<AIControl>();
    ai->UseRandom(random);
    human->SetOpponent(npc);
    npc->SetOpponent(human);
    context.human = human;
    Init(*human, {0}, true);
    human->Figures(1'000'000, 1'000'000);
    npc->animator->Bind(&view);
    npc->InitFighter(ids, false);
    return *npc;
  }
  /// Starts the fight with the decision maker on `row`.
  void Start(const ConfigAIRecord& row) {
    ai->InitData(row);
    npc->StartFight();
  }
  template <class State>
  State& Get(const std::unique_ptr<BasicState>& state) {
    return static_cast<State&>(*state);
  }
  FighterStates& S() { return npc->states; }
  ProbeHitState& HumanHit() { return ProbeFighter::Probe(human->states.hitNormalState); }
};

}  // namespace skyrend
