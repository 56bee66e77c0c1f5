#pragma once
#include <memory>
#include <vector>

#include "../fight_fixture.h"
#include "fight/skills/base_skill.h"

namespace skyrend {

/// A cast state that writes down what its skill tells it.
struct CastProbe : BasicState {
  using BasicState::BasicState;
  struct Message {
    bool end, hold, lost;
    double at;
  };
  std::vector<Message> messages;
  void ReloadState(const ReloadStateParam* message) override {
    if (auto* skill = dynamic_cast<const SuperSkillReloadParam*>(message))
      messages.push_back(
          {skill->isEndSkill, skill->isHitSuperSkill, skill->isLosehitFight, parent().engine().time().time});
  }
  int Count(bool end, bool hold, bool lost) const {
    int n = 0;
    for (auto& m : messages) n += m.end == end && m.hold == hold && m.lost == lost;
    return n;
  }
  int Ends() const { return Count(true, false, false); }
  int Holds() const { return Count(false, true, false); }
  int Losts() const { return Count(true, true, true); }
};

/// A fighter that only writes down the hits it takes: which record, how much, when and where.
struct Target : ProbeFighter {
  struct Taken {
    HitDataIndexName index;
    int dame;
    double at;
    engine::Vec2 point;
  };
  std::vector<Taken> taken;
  void OnGetHit(const HitData& hit, engine::Vec2 point) override {
    taken.push_back({hit.index, hit.dame, engine().time().time, point});
  }
  int Count(HitDataIndexName index) const {
    int n = 0;
    for (auto& t : taken) n += t.index == index;
    return n;
  }
};

/// Two recording fighters in a 1000 x 600 arena, each casting into a probe state, their bodies skill targets, and
/// the skill layer beside them.
struct SkillFixture : FightFixture {
  static constexpr int kSkillLayer = 10;
  Target* human = nullptr;
  Target* computer = nullptr;
  MapInfo* arena = nullptr;

  SkillFixture() {
    engine::Node& map = scene().CreateRoot("Arena");
    map.tag = MapInfo::kTag;
    arena = &map.Add<MapInfo>();
    arena->left = -500, arena->right = 500, arena->ground = 0, arena->sky = 600;
    human = &Side("Player", {-200, 200}, true);
    computer = &Side("NPC", {200, 200}, false);
    human->SetOpponent(computer);
    computer->SetOpponent(human);
    context.human = human;
    Init(*human, {0}, true);
    Init(*computer, {0}, false);
    for (Target* f : {human, computer}) {
      f->node().Find("BODY")->Add<HitboxArea>();
      f->states.kameState = std::make_unique<CastProbe>(*f, StateID::UltimateMoveStateID);
      f->ChangeState(*f->states.kameState);
      Author(*f);
    }
    Steps(30);  // the clock runs a while before the fight, as it does in a real battle
  }

  static CastProbe& Cast(Target& f) { return static_cast<CastProbe&>(*f.states.kameState); }

  /// Every skill record the skills read, each with its own damage so that a test can tell them apart.
  static void Author(Target& f) {
    using enum HitDataIndexName;
    auto& hits = Hits(f);
    hits.clear();
    int dame = 10;
    for (HitDataIndexName index : {PHI_TIEU, KAME_NORMAL, KAME_END, ULTIMATE_NORMAL, ULTIMATE_END, COUNTER_ATK})
      hits.push_back(HitData{.index = index, .dame = dame++});
  }

  /// A skill object of `owner`'s on the skill layer, at `at`.
  template <class S>
  S& Skill(Target& owner, engine::Vec2 at, const char* name = "Skill") {
    engine::Node& node = scene().CreateRoot(name);
    node.layer = kSkillLayer;
    node.position = at;
    (void)owner;
    return node.Add<S>();
  }

  double Now() { return engine.time().time; }

 private:
  Target& Side(const char* name, engine::Vec2 at, bool isHuman) {
    engine::Node& root = scene().CreateRoot(name);
    root.position = at;
    engine::Node& body = root.CreateChild("BODY");
    body.layer = isHuman ? kHumanLayer : kComputerLayer;
    body.Add<engine::BoxCollider>().size = {20, 40};
    auto& fighter = root.Add<Target>();
    fighter.Bind(context);
    fighter.opMask = engine::LayerBit(isHuman ? kComputerLayer : kHumanLayer);
    fighter.animator = &root.Add<HeroAnimator>();
    auto& mover = root.Add<FighterMoveController2D>();
    mover.isPlayer = isHuman;
    fighter.moveHandler = &mover;
    return fighter;
  }
};

}  // namespace skyrend
