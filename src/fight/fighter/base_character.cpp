/*
 * Builds a side's team, keeps the active member's HP and ki in step with the team records, and
 * drives the fighter's state machine. Loading fills `baseCharInfos`, and SwitchChar then copies
 * one record into the live fields. Later changes go through the HP and KI setters, which write
 * back to the record and the HUD. An HP of 0 leads from the setter to StepInAfterFall, which
 * either starts the switch routine or calls OnDead. Once the side is out, ChangeState refuses
 * every transition until Reborn clears the flag.
 */
#include "fight/fighter/base_character.h"

#include <algorithm>

#include "core/catalogue/config_hero_data.h"
#include "core/match/game_manager.h"
#include "core/tables/arena_tables.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "fight/arena/fighter_move_controller.h"
#include "fight/fighter/hero_animator.h"
#include "fight/fighter/skill_launcher.h"

namespace skyrend {
namespace {

// Gives callers that return a reference something valid to point at when there is no active
// definition.
const CharacterInfo& NoDefinition() {
  static const CharacterInfo none;
  return none;
}

}  // namespace

// Starting in the null state keeps `currentState_` non-null, which Update and ChangeState rely on
// when they call through it unchecked.
BaseCharacter::BaseCharacter() : nullState_(std::make_unique<NullState>(*this)) { currentState_ = nullState_.get(); }

BaseCharacter::~BaseCharacter() = default;

void BaseCharacter::Awake() { FindBody(); }

/// The body is the child "BODY"; its spare child places what the fighter spawns in the body frame. The parts may
/// be put together after the fighter, so each is looked for until found.
void BaseCharacter::FindBody() {
  if (!bodyTrans) bodyTrans = node().Find("BODY");
  // Created only while `tmpTrans` is unset, so repeated calls do not pile up spare children under
  // the body.
  if (bodyTrans && !tmpTrans) tmpTrans = &bodyTrans->CreateChild("tmp");
  if (!animator) animator = node().Get<HeroAnimator>();
  if (!moveHandler) moveHandler = node().Get<FighterMoveController2D>();
}

void BaseCharacter::InitFighter(const std::vector<int>& charIds, bool isHero) {
  FindBody();
  LoadCharInfo(charIds, isHero);
}

void BaseCharacter::LoadCharInfo(const std::vector<int>& charIds, bool isHero) {
  isHumanSide_ = isHero;
  baseCharInfos.clear();
  for (int id : charIds) baseCharInfos.push_back(LoadCharInfo(id, isHero));
  // In the tutorial the waiting members start with full ki; the loop begins at 1, so member 0
  // keeps what its loader gave it.
  if (context().IsTutorial())
    for (size_t i = 1; i < baseCharInfos.size(); ++i) baseCharInfos[i].ki = baseCharInfos[i].maxKI;
}

BaseCharInfo BaseCharacter::LoadCharInfo(int charId, bool isHero) {
  BaseCharInfo info{.charId = charId, .isHero = isHero};
  if (isHero)
    LoadHero(info);
  else
    LoadOpponent(info);
  return info;
}

/// A hero fights at its level and rank-ups; the bought boosters fill its ki and raise its HP for this battle, and
/// its ki glows in the colour of its rank.
void BaseCharacter::LoadHero(BaseCharInfo& info) {
  FightContext& c = context();
  const CharacterInfo* hero = c.heroes ? c.heroes->Hero(info.charId) : nullptr;
  // An unknown hero still gets an empty entry, so `front()` below is valid. The entry is a copy,
  // so the rank colour set at the end does not reach the catalogue.
  info.levelPowerInfo.push_back(hero ? *hero : CharacterInfo{});
  CharacterInfo& definition = info.levelPowerInfo.front();
  const HeroDataRecord& record = definition.heroDataRecord;
  info.level = record.getLevel();
  info.rankUp = record.getRank_Upped();
  info.maxKI = definition.getMaxKI();
  bool boostKi = c.game && c.game->BoostKi, boostHp = c.game && c.game->BoostHp;
  info.ki = boostKi ? info.maxKI : info.maxKI * 0.5f;
  // With the booster and a talent of 0.2 the factor is 1.5, so 1000 HP becomes 1500; without the
  // booster the talent does not count. The cast drops any fraction.
  float hpFactor = boostHp ? 1.3f + c.Talent(ETalent::HP_BOOSTER) : 1.f;
  info.maxHP = info.hp = static_cast<int>(static_cast<float>(definition.getMaxHP(info.level)) * hpFactor);
  if (!hero || !c.game) return;
  size_t rank = static_cast<size_t>(record.getRank());
  // The bounds check also covers a negative rank, which turns into a huge number in the cast to
  // size_t. A rank without a colour leaves the definition's own.
  if (rank < c.game->color_Rank.size()) definition.kiColor = c.game->color_Rank[rank];
}

/// An opponent's definition is its own asset; its figures scale with the match and the human side.
void BaseCharacter::LoadOpponent(BaseCharInfo& info) {
  FightContext& c = context();
  std::optional<CharacterInfo> definition;
  int id = info.charId;
  // For an opponent the id is an index into the fighter records, so it is checked against both
  // ends before use.
  if (c.fighters && id >= 0 && id < static_cast<int>(c.fighters->records.size()) && c.loadOpponent)
    definition = c.loadOpponent(c.fighters->records[id].level_data);
  if (!definition) engine::LogError("Opponent {} has no fight definition", id);
  // A failed load is logged but still adds an empty definition, because the scaling calls below
  // read `front()`.
  info.levelPowerInfo.push_back(definition ? std::move(*definition) : CharacterInfo{});
  OpponentScaling scaling = c.Scaling();
  info.maxKI = info.levelPowerInfo.front().getMaxKI_NPC(scaling);
  info.ki = 0;
  info.maxHP = info.hp = info.levelPowerInfo.front().getMaxHP_NPC(scaling);
}

const std::vector<CharacterInfo>& BaseCharacter::levelPowerInfo() const {
  static const std::vector<CharacterInfo> none;
  if (currentChar < 0 || currentChar >= static_cast<int>(baseCharInfos.size())) return none;
  return baseCharInfos[currentChar].levelPowerInfo;
}

const CharacterInfo& BaseCharacter::currentPowerData() const {
  const auto& levels = levelPowerInfo();
  // `levels` may be the shared empty list when there is no active member, and then every power
  // level is out of range and the empty definition is returned.
  if (currentPowerLevel < 0 || currentPowerLevel >= static_cast<int>(levels.size())) return NoDefinition();
  return levels[currentPowerLevel];
}

const HitData* BaseCharacter::GetHitData(HitDataIndexName index) const { return currentPowerData().FindHit(index); }

void BaseCharacter::SwitchChar(int id) {
  if (id < 0 || id >= static_cast<int>(baseCharInfos.size())) {
    engine::LogError("No team member {} to switch to", id);
    return;
  }
  int previous = currentChar;
  // Must change before the HP and KI setters run, since they write into the record at
  // `currentChar`; otherwise the new member's figures would overwrite those of the one stepping
  // out.
  currentChar = id;
  if (!isIniting && fx) fx->SpawnHeroChangeFX(position());
  const BaseCharInfo& member = baseCharInfos[id];
  Level = member.level;
  rankUp = member.rankUp;
  // Set directly before HP() is called, so the setter sees no drop. Going from a member with 800
  // HP to one with 300 would otherwise show a hit on the HUD. `maxHP` also has to be in place
  // first, as the bar's fraction divides by it.
  _hp = member.hp;
  maxHP = member.maxHP;
  HP(_hp);
  _ki = member.ki;
  maxKI = member.maxKI;
  KI(_ki);
  ApplyTeamSlot(member.charId);
  if (hub) hub->SetAvatar(member.charId, member.isHero);
  if (previous != id) ShowWaitingMembers(previous, id);
  if (!isIniting && fx) fx->LoadSounds(currentPowerData().soundData);
}

/// The active hero is always the match set-up's `player`, and the three slots stay a permutation of the team.
void BaseCharacter::ApplyTeamSlot(int id) {
  FightContext& c = context();
  ERank rank = ERank::F;
  if (isHumanSide_) {
    if (c.game) {
      int old = c.game->player();
      // The hero stepping out takes the slot of the one stepping in. With slots 5, 7, 9 and id 7,
      // the second slot gets 5 and the active one 7, giving 7, 5, 9. `old` is read first because
      // the last call overwrites it.
      if (c.game->player2() == id && id != old)
        c.game->player2(old);
      else if (c.game->player3() == id && id != old)
        c.game->player3(old);
      c.game->player(id);
    }
    rank = currentPowerData().heroDataRecord.getRank();
  } else {
    // The computer side has a single active slot and takes its rank from the fighter records; an
    // id outside them keeps rank F.
    if (c.game) c.game->npc(id);
    if (c.fighters && id >= 0 && id < static_cast<int>(c.fighters->records.size())) rank = c.fighters->records[id].rank;
  }
  if (fx) fx->ShowRankAura(rank);
}

/// The button that showed the member now stepping in shows the one stepping out.
void BaseCharacter::ShowWaitingMembers(int previous, int next) {
  if (!hub) return;
  int count = static_cast<int>(baseCharInfos.size());
  for (int button = 0; button < hub->ButtonCount(); ++button) {
    int member = hub->ButtonMember(button);
    if (member >= count) {
      hub->HideButton(button);
      continue;
    }
    if (member == next) {
      const BaseCharInfo& out = baseCharInfos[previous];
      // The record is current because the HP setter updates it on every change: 300 of 1200 fills
      // a quarter of the bar. A maximum of 0 gives an empty bar instead of a division by zero.
      float fraction = out.maxHP > 0 ? static_cast<float>(out.hp) / static_cast<float>(out.maxHP) : 0.f;
      hub->ShowButton(button, previous, out, fraction, [this](int m) { SwitchChar(m); });
    }
    // Runs for every button still shown, not just the one that changed, so a hero side cannot
    // switch again at once through another button.
    if (baseCharInfos[next].isHero) hub->StartSwitchCooldown(button);
  }
}

void BaseCharacter::InitHub(bool isPlayer) {
  (void)isPlayer;  // the battle hands each side its own strip
  if (!hub || context().Mode() == GameMode::TRANING) return;
  for (int button = 0; button < hub->ButtonCount(); ++button) {
    // Member 0 starts as the active one, so button 0 offers member 1, button 1 member 2, and so
    // on; buttons beyond the team are hidden.
    int member = button + 1;
    if (member < static_cast<int>(baseCharInfos.size()))
      hub->ShowButton(button, member, baseCharInfos[member], 1.f, [this](int m) { SwitchChar(m); });
    else
      hub->HideButton(button);
  }
}

// Redraws each button with the member it already shows and that member's present HP. Unlike
// ShowWaitingMembers, it swaps nobody and starts no cooldown.
void BaseCharacter::ShowAllMembers() {
  if (!hub) return;
  for (int button = 0; button < hub->ButtonCount(); ++button) {
    int member = hub->ButtonMember(button);
    if (member < 0 || member >= static_cast<int>(baseCharInfos.size())) {
      hub->HideButton(button);
      continue;
    }
    const BaseCharInfo& info = baseCharInfos[member];
    float fraction = info.maxHP > 0 ? static_cast<float>(info.hp) / static_cast<float>(info.maxHP) : 0.f;
    hub->ShowButton(button, member, info, fraction, [this](int m) { SwitchChar(m); });
  }
}

void BaseCharacter::TeleportTo(engine::Vec2 at) { node().SetWorldPosition(moveHandler ? moveHandler->Inside(at) : at); }

/// A blow bigger than what is left takes the member to 0, never below: the bars and the team's record show no debt.
void BaseCharacter::HP(int value) {
  value = std::max(value, 0);
  // Compared before `_hp` is overwritten, so only a loss counts as a hit and healing does not.
  if (value < _hp && hub) hub->ShowHit();
  _hp = value;
  // The record must hold the 0 before StepInAfterFall searches it, or the fallen member would be
  // picked as its own replacement.
  if (currentChar >= 0 && currentChar < static_cast<int>(baseCharInfos.size())) baseCharInfos[currentChar].hp = value;
  if (_hp > 0) {
    if (hub) hub->SetHp(maxHP > 0 ? static_cast<float>(_hp) / static_cast<float>(maxHP) : 0.f);
    return;
  }
  StepInAfterFall();
}

/// The first member in team order with HP left takes over; with none, the side is out. Hits that land on the
/// fallen member while the switch is under way change nothing: one switch per fall.
void BaseCharacter::StepInAfterFall() {
  if (switching_) return;
  for (int i = 0; i < static_cast<int>(baseCharInfos.size()); ++i) {
    if (baseCharInfos[i].hp <= 0) continue;
    if (hub) hub->SetHp(0);
    // Stays set until the routine has made the new member active, because the fallen one can still
    // be hit during its waits.
    switching_ = true;
    StartRoutine(IEReborWithChar(i));
    return;
  }
  OnDead();
}

void BaseCharacter::KI(float value) {
  _ki = value;
  if (currentChar >= 0 && currentChar < static_cast<int>(baseCharInfos.size())) baseCharInfos[currentChar].ki = value;
  if (hub) hub->SetKi(_ki, maxKI);
}

engine::Routine BaseCharacter::IEReborWithChar(int slot) {
  FightContext& c = context();
  c.isFighting = false;
  if (c.hideControls) c.hideControls();
  // The opponent is looked up afresh on each check, so the wait ends when its strong skill ends or
  // when there is no opponent any more.
  co_await engine::While([this] { return opponent() && opponent()->isStrongSkill(); });
  RebornWithCharStart();
  co_await engine::Seconds(1);
  // Comes before `switching_` is cleared, so the flag drops only once the live HP belongs to the
  // new member.
  SwitchChar(slot);
  switching_ = false;
  RebornWithCharEnter();
  co_await engine::Seconds(0.4);
  RebornWithCharComplete();
  if (c.showControls) c.showControls();
  c.isFighting = true;
}

void BaseCharacter::Reborn() {
  float share = context().Talent(ETalent::RECOVER) + 0.3f;
  // A talent of 0.2 gives a share of 0.5, so a maximum of 1000 returns with 500. The active member
  // goes through the setter to update its bar and record; the others have only records, which
  // ShowAllMembers then draws.
  HP(static_cast<int>(share * static_cast<float>(maxHP)));
  for (int i = 0; i < static_cast<int>(baseCharInfos.size()); ++i)
    if (i != currentChar) baseCharInfos[i].hp = static_cast<int>(share * static_cast<float>(baseCharInfos[i].maxHP));
  ShowAllMembers();
  _isDead = false;
  isStrongSkill_ = false;
  isIEDead = false;
}

void BaseCharacter::OnDead() {
  _isDead = true;
  if (hub) hub->SetHp(0);
}

void BaseCharacter::ChangeState(BasicState& next) {
  if (_isDead) return;
  currentState_->ExitState();
  // Set before EnterState, so code called from there already sees the new state through
  // `stateID()`.
  currentState_ = &next;
  next.EnterState();
  OnStateEntered(next);
}

void BaseCharacter::Update() {
  BeforeState();
  currentState_->ExcuseState();
  // `currentState_` is read again here, so if ExcuseState changed the state, it is the new one
  // that checks for the next transition.
  currentState_->CheckNextState();
  AfterState();
}

void BaseCharacter::MakeFighter(std::string name) {
  node().SetName(std::move(name));
  FindBody();
  if (engine::Node* sprite = bodyTrans ? bodyTrans->Find("SPRITE") : nullptr) sprite->scale = {15, 15};
}

void BaseCharacter::StartFight() { Enter(states.idleState.get()); }

void BaseCharacter::OnWin() { Enter(states.winState.get()); }

void BaseCharacter::OnPause() {
  if (fx) fx->PauseSounds(true);
}

void BaseCharacter::OnResume() {
  if (fx) fx->PauseSounds(false);
}

// The side is not marked dead during a member switch, so ChangeState still accepts this state and
// the later return to idle.
void BaseCharacter::RebornWithCharStart() { Enter(states.deadState.get()); }

void BaseCharacter::RebornWithCharEnter() { PlayAnimation(AnimationIndex::SWITCH_ENTER); }

void BaseCharacter::RebornWithCharComplete() { Enter(states.idleState.get()); }

void BaseCharacter::Enter(BasicState* state) {
  // A kind may leave a state unfilled; the fighter then stays in the one it has.
  if (state) ChangeState(*state);
}

void BaseCharacter::PlayAnimation(std::string_view animName) {
  if (animator) animator->Play(animName);
}

void BaseCharacter::PlaySound(SoundIndex sound) {
  if (fx) fx->PlaySound(sound);
}

engine::Color BaseCharacter::GhostColor() const { return currentPowerData().ghostColor; }

int BaseCharacter::LaunchSkill(const std::string& templateName, engine::Vec2 at, engine::Vec2 right) {
  if (!skills || templateName.empty()) return 0;
  return skills->StartSkill(templateName, *this, at, right);
}

}  // namespace skyrend
