#include "fight/human/player_control.h"

#include <exception>

#include "core/catalogue/config_hero_data.h"
#include "core/match/game_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "fight/fighter/hero_animator.h"
#include "fight/fighter/skill_launcher.h"
#include "fight/human/player_attack_states.h"
#include "fight/human/player_states.h"

namespace skyrend {

PlayerControl::PlayerControl()
    : inputCtr_(std::make_unique<InputManager>(*controls_, note_, gates,
                                               [this](const std::string& key) { return Localized(key); })) {}

void PlayerControl::InitFighter(const std::vector<int>& charIds, bool isHero) {
  isIniting = true;
  BaseCharacter::InitFighter(charIds, isHero);
  trainingMode = context().Mode() == GameMode::TRANING;
  InitHub(true);
  inputCtr_ = std::make_unique<InputManager>(*controls_, note_, gates,
                                             [this](const std::string& key) { return Localized(key); });
  SwitchChar(0);
  MakeFighter("Player");
  Fx().LoadSounds(currentPowerData().soundData);
  node().scale = {node().scale.x < 0 ? -1.f : 1.f, node().scale.y < 0 ? -1.f : 1.f};
  MakeFSM();
  isIniting = false;
}

/// One state object of each kind for the fighter's whole life; the null state is there to be left.
void PlayerControl::MakeFSM() {
  states.idleState = std::make_unique<PlayerIdleState>(*this);
  states.moveState = std::make_unique<PlayerMoveState>(*this);
  for (int i = 0; i < 4; ++i) states.atkComboState[i] = std::make_unique<PlayerAtkComboState>(*this, i);
  states.dashState = std::make_unique<PlayerDashState>(*this);
  states.blockState = std::make_unique<PlayerBlockState>(*this);
  states.counterState = std::make_unique<PlayerCounterState>(*this);
  states.chargeEnergyState = std::make_unique<PlayerChargeEnergyState>(*this);
  states.phiTieuState = std::make_unique<PlayerPhiTieuState>(*this);
  states.kameState = std::make_unique<PlayerCastState>(
      *this, CastKind{StateID::UltimateMoveStateID, SoundIndex::FINAL_SKILL_CHARGE, false});
  states.ultraMoveState = std::make_unique<PlayerCastState>(
      *this, CastKind{StateID::UlTraMoveStateID, SoundIndex::ULTIMATE_SKILL_CHARGE, true});
  states.superMoveState = std::make_unique<PlayerSuperMoveState>(*this);
  states.hitNormalState = std::make_unique<PlayerHitState>(*this, false);
  states.hitHardState = std::make_unique<PlayerHitState>(*this, true);
  states.deadState = std::make_unique<PlayerDeadState>(*this);
  states.winState = std::make_unique<PlayerWinState>(*this);
  LoadLevelPower();
  currentState_ = nullState_.get();
}

/// The ultimate's tutorial starts with full ki; a survival fight carries on with the HP of the last one (doubled by
/// the HP booster, and then above the maximum). A bought booster lasts one battle.
void PlayerControl::LoadLevelPower() {
  GameManager* game = context().game;
  if (animator) animator->ChangeSkin(currentPowerData().heroDataRecord.getSkin());
  if (context().ultraTutorial) KI(maxKI);
  if (game && game->gameMode == GameMode::SURVIVAL && game->currentHP >= 1)
    HP(game->BoostHp ? game->currentHP * 2 : game->currentHP);
  LoadStateData();
  if (game) game->BoostKi = game->BoostHp = false;
}

void PlayerControl::LoadStateData() {
  LoadKillData();
  for (const HitData& hit : currentPowerData().hitDataList)
    if (!hit.hitFx.empty()) Fx().AddNewEffect(hit.hitFx, 3, 10);
}

/// The states copy the active hero's settings.
void PlayerControl::LoadKillData() {
  for (BasicState* state : {states.idleState.get(), states.moveState.get(), states.atkComboState[0].get(),
                            states.atkComboState[1].get(), states.atkComboState[2].get(), states.atkComboState[3].get(),
                            states.dashState.get(), states.superMoveState.get(), states.counterState.get(),
                            states.phiTieuState.get(), states.kameState.get(), states.ultraMoveState.get()})
    if (state) state->LoadData();
}

/// The level's HP gain is added to what the fighter has left; the HP booster counts half again here.
void PlayerControl::PowerUpLevel() {
  int levels = static_cast<int>(levelPowerInfo().size());
  if (++currentPowerLevel >= levels) {
    currentPowerLevel = levels - 1;
    return;
  }
  GameManager* game = context().game;
  float g = game && game->BoostHp ? 1.5f : 1.f;
  auto maximum = [&](const CharacterInfo& level) {
    return static_cast<int>(g * static_cast<float>(level.getMaxHP(Level)));
  };
  const CharacterInfo& now = currentPowerData();
  maxKI = now.getMaxKI();
  int gained = maximum(now) - maximum(levelPowerInfo()[currentPowerLevel - 1]);
  maxHP = maximum(now);
  HP(HP() + gained);
  LoadStateData();
  Fx().LoadSounds(now.soundData);
}

void PlayerControl::SwitchChar(int id) {
  BaseCharacter::SwitchChar(id);
  if (!isIniting) LoadKillData();
  const HeroDataRecord& record = currentPowerData().heroDataRecord;
  if (animator) {
    animator->GetDataAsset(true);
    animator->ChangeSkin(record.getSkin());
  }
  SetIconSkill();
  inputCtr_->unlockUltra(record.isUnlockUltra());
  if (gates.isTutorial && !isIniting) isChangeHero = true;
}

/// The beam and ultimate buttons of the active hero, by its rank-ups when its icons change with them; the
/// ultimate's lock says "level too low" until the hero has unlocked it.
void PlayerControl::SetIconSkill() {
  const HeroDataRecord& record = currentPowerData().heroDataRecord;
  const HeroDataRecord::ButtonSkillSprite *kame = &record.btnKameSprite, *ultra = &record.btnUltraSprite;
  if (record.useIconSkillWithRank) {
    size_t r = static_cast<size_t>(record.getRank_Upped());
    if (r >= record.btnKameSprites.size() || r >= record.btnUltraSprites.size()) {
      engine::LogError("{} has no skill icons for {} rank-ups", record.name, r);
      return;
    }
    kame = &record.btnKameSprites[r];
    ultra = &record.btnUltraSprites[r];
  }
  bool ultimateLocked = !(record.isUnlockUltra() || gates.isTutorial);
  note_.SetIconSkill(kame->normal, kame->locked, ultra->normal, ultimateLocked ? ultra->locked_LV : ultra->locked);
}

void PlayerControl::Update() {
  try {
    BaseCharacter::Update();
  } catch (const std::exception& error) {
    engine::LogError("Player step: {}", error.what());
  }
}

void PlayerControl::BeforeState() {
  gates.isFighting = context().isFighting;
  gates.isTutorial = context().IsTutorial();
  gates.ultraTutorial = context().ultraTutorial;
  ReadControls();
  note_.Step(DeltaTime());
  UpdateInputNote();
  inputCtr_->UpdateInput(DeltaTime());
}

/// The controls fit the canvas as it is now, and read this step's fingers and keys.
void PlayerControl::ReadControls() {
  engine::Engine& e = engine::Engine::Current();
  auto* canvas = e.GetSystem<engine::Canvas>();
  controls_->Fit(canvas ? canvas->size() : engine::Canvas::kDesignSize);
  controls_->Refresh(e.input());
}

/// The locks follow what the skill states may enter, every step; the ultimate also stays locked until unlocked.
void PlayerControl::UpdateInputNote() {
  auto locked = [](const std::unique_ptr<BasicState>& state) { return !state || !state->CanEnterState(); };
  note_.lockUltra.Enable(locked(states.ultraMoveState) || !inputCtr_->unlockUltra());
  note_.lockKi.Enable(locked(states.phiTieuState));
  note_.lockKame.Enable(locked(states.kameState));
  note_.lockFlash.Enable(locked(states.dashState));
}

void PlayerControl::OnStateEntered(BasicState& entered) {
  if (BaseCharacter* other = opponent()) other->AlertAI(entered.ID());
}

void PlayerControl::OnDead() {
  if (isIEDead) return;
  isIEDead = true;
  StartRoutine(IEDead());
}

/// The fall waits for the other side's beam to end. Then the battle is lost, unless the one revive is still there
/// to offer; the offer decides the rest.
engine::Routine PlayerControl::IEDead() {
  co_await engine::While([this] { return opponent() && opponent()->isStrongSkill(); });
  FightContext& c = context();
  bool revive = c.rebornCounter < FightContext::sMaxReborn && c.Mode() != GameMode::PVP;
  if (!revive) {
    if (c.endBattle) c.endBattle(false);
    if (opponent()) opponent()->OnWin();
  } else if (c.showRevive) {
    c.showRevive();
  }
  if (states.deadState) ChangeState(*states.deadState);
  BaseCharacter::OnDead();
  if (revive) ++c.rebornCounter;
}

engine::Color PlayerControl::RankColor() const {
  const GameManager* game = context().game;
  size_t rank = static_cast<size_t>(currentPowerData().heroDataRecord.getRank());
  if (!game || rank >= game->color_Rank.size()) return {1, 1, 1, 1};
  return game->color_Rank[rank];
}

FighterFx& PlayerControl::Fx() const {
  static FighterFx none;
  return fx ? *fx : none;
}

void PlayerControl::PushSkill(int skill, float speed) {
  if (skills && skill) skills->OwnerPushSpeed(skill, speed);
}

void PlayerControl::DespawnSkill(int skill) {
  if (skills && skill) skills->Despawn(skill);
}

float PlayerControl::DeltaTime() { return engine::Engine::Current().time().deltaTime; }

std::string PlayerControl::Localized(const std::string& key) const {
  return engine::LocalizationOf(engine::Engine::Current()).Get(key);
}

}  // namespace skyrend
