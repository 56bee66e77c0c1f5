/*
 * Shows a fighter's effects and passes its sound, after-image and rank aura requests on to the
 * components beside it. Init must run first: it finds the body and the shared pool, without which
 * pooled spawns do nothing. Spawned effects take one of three paths: charge auras are remembered
 * in objectSpawn until hidden, numbered effects are kept in handles_ until returned by id, and the
 * rest are spawned and not tracked here. Copied auras bypass the pool and hang on the body.
 * OnDestroy gives back what is still out.
 */
#include "fight/effects/fighter_effect_spam.h"

#include <cmath>

#include "core/catalogue/hit_data.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/templates/effect_pool.h"
#include "engine/templates/templates.h"
#include "engine/world/sprite_renderer.h"
#include "fight/effects/audio_handle.h"
#include "fight/effects/fx_components.h"
#include "fight/effects/fx_templates.h"
#include "fight/effects/ghost_effect.h"

namespace skyrend {
namespace {

constexpr float kDegrees = 57.2957795f;

// The node itself does not count as below: the walk starts at its parent.
bool IsBelow(const engine::Node& node, const engine::Node& ancestor) {
  for (const engine::Node* n = node.parent(); n; n = n->parent())
    if (n == &ancestor) return true;
  return false;
}

// Adds up the local rotations to the root, so a node at 30 under a parent at 180 gives 210.
// Mirroring by scale is not taken into account.
float WorldRotationOf(const engine::Node& node) {
  float sum = 0;
  for (const engine::Node* n = &node; n; n = n->parent()) sum += n->rotation;
  return sum;
}

}  // namespace

void FighterEffectSpam::Init() {
  objectSpawn.clear();
  audioHandle = node().Get<AudioHandle>();
  if (!ghost) ghost = node().Get<GhostEffect>();
  if (!rankAura) rankAura = node().Get<FxHero>();
  // The body is the fighter's first child; a template that put something before it still names it "BODY".
  _trans = node().Find("BODY");
  if (!_trans && !node().children().empty()) _trans = node().children().front().get();
  _spriteTrans = _trans ? _trans->Find("SPRITE") : nullptr;
  // This empty child of the body serves as a probe for CalculatorSpawnPosition. It is made once,
  // so a repeated Init adds no second one.
  if (_trans && !_tmpTrans) _tmpTrans = &_trans->CreateChild("SpamEffPoint");
  // The pool has to be found before the registrations below, since AddPoolEffect does nothing
  // without it.
  effectPool = engine::EffectPool::Named(kPoolName);
  if (!effectPool) engine::LogWarning("No effect pool \"{}\": fighter {} shows no effects", kPoolName, node().name());
  for (const FighterEffectItem* item :
       {&aura, &superAuraFx, &chargeKiGround1, &chargeKiGround2, &jumpFX, &smokeFX, &moveFX, &groundSmash, &blockFx})
    AddPoolEffect(item->templateName, 0);
  // Every hero's blows strike these sparks; made now, so that the first exchange makes no objects.
  for (std::string_view spark : {fx::kHitLight, fx::kHitHeavy}) AddPoolEffect(std::string(spark), 2);
  for (std::string_view fold : {fx::kTeleportOut, fx::kTeleportIn}) AddPoolEffect(std::string(fold), 1);
}

engine::Node* FighterEffectSpam::SpawnEffect(const std::string& templateName) {
  if (!effectPool || templateName.empty()) return nullptr;
  return effectPool->Spawn(templateName);
}

void FighterEffectSpam::DespawnEffect(engine::Node& instance) {
  if (effectPool) effectPool->Despawn(instance);
}

void FighterEffectSpam::Despawn(engine::Node& instance, float time) {
  if (effectPool) effectPool->Despawn(instance, time);
}

void FighterEffectSpam::DespawnEffects(std::vector<engine::Ref<engine::Node>>& instances) {
  for (auto& instance : instances)
    if (instance) DespawnEffect(*instance);
}

void FighterEffectSpam::AddNewEffect(const std::string& templateName, int preloadAmount, int limitAmount) {
  AddPoolEffect(templateName, preloadAmount, limitAmount);
}

void FighterEffectSpam::AddPoolEffect(const std::string& templateName, int preloadAmount, int) {
  if (effectPool && !templateName.empty()) effectPool->AddTemplate(templateName, preloadAmount);
}

float FighterEffectSpam::BodyRotation() const { return _trans ? WorldRotationOf(*_trans) : 0; }

// Moves the probe to the offset and reads back its world position, so the offset turns and mirrors
// with the body. With an upright body of unit scale at (100, 50), the offset (-16, -40) gives (84,
// 10); with the body mirrored in x it gives (116, 10).
engine::Vec2 FighterEffectSpam::CalculatorSpawnPosition(engine::Vec2 offset) {
  if (!_tmpTrans) return node().WorldPosition() + offset;
  _tmpTrans->position = offset;
  return _tmpTrans->WorldPosition();
}

// Here the offset is added along the world axes, so it stays the same whichever way the body
// faces.
engine::Vec2 FighterEffectSpam::CalculatorSpawnPosition2(engine::Vec2 offset) const {
  return (_trans ? _trans->WorldPosition() : node().WorldPosition()) + offset;
}

// Returns null when there is no pool, the item is empty or the pool hands nothing out, so callers
// check before using the instance.
engine::Node* FighterEffectSpam::SpawnAt(const FighterEffectItem& item, engine::Vec2 at, float rotation) {
  if (!effectPool || item.empty()) return nullptr;
  engine::Node* instance = effectPool->Spawn(item.templateName, at, rotation);
  if (instance) instance->scale = {1, 1};  // it may have been out mirrored before
  return instance;
}

// Centres the aura on the sprite, or failing that on the body or the fighter's node, and remembers
// it for HideAuras.
engine::Node* FighterEffectSpam::SpawnAura(const FighterEffectItem& item) {
  engine::Node* body = _spriteTrans ? _spriteTrans : _trans;
  engine::Vec2 at = body ? body->WorldPosition() : node().WorldPosition();
  engine::Node* instance = SpawnAt(item, at, _trans ? _trans->rotation : 0);
  if (!instance) return nullptr;
  // Aura templates keep their own size below a root of unit scale, so a hero's size never compounds over charges.
  instance->scale = effectScaleSize;
  objectSpawn.push_back(instance->ref());
  return instance;
}

void FighterEffectSpam::HideAuras() {
  DespawnEffects(objectSpawn);
  // Forgetting the instances matters as much as returning them: the pool may lend them out again,
  // and a second hide must not take them from their new user.
  objectSpawn.clear();
}

void FighterEffectSpam::ShowAura(bool isShow, bool isOnGround, engine::Color) {
  if (!isShow) {
    // Only the loop is faded out; the start sound is left to finish by itself.
    if (audioHandle) audioHandle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    HideAuras();
    return;
  }
  PlaySound(SoundIndex::KI_CHARGE_START);
  PlaySound(SoundIndex::KI_CHARGE_LOOP);
  SpawnAura(aura);
  if (!isOnGround) return;
  // The ground effects join the auras in objectSpawn, so the same hide takes them away even if the
  // fighter has left the ground since.
  for (const FighterEffectItem* ground : {&chargeKiGround1, &chargeKiGround2})
    if (engine::Node* fx = SpawnAt(*ground, CalculatorSpawnPosition(ground->offset))) objectSpawn.push_back(fx->ref());
}

void FighterEffectSpam::ShowAuraTranform(bool isShow, engine::Color) {
  if (isShow) {
    SpawnAura(tranformAura);
  } else {
    HideAuras();
  }
}

void FighterEffectSpam::SpawnJumpFX() {
  PlaySound(SoundIndex::JUMP);
  SpawnAt(jumpFX, CalculatorSpawnPosition(jumpFX.offset));
}

void FighterEffectSpam::SpawnMoveFX(bool isFlip) {
  engine::Node* fx = SpawnAt(moveFX, CalculatorSpawnPosition(moveFX.offset));
  if (!fx) return;
  // The flip is written in both cases, so a reused instance does not keep the side it faced last
  // time.
  for (auto* sprite : fx->GetAllInChildren<engine::SpriteRenderer>(true)) sprite->flipX = isFlip;
}

void FighterEffectSpam::SpawnSmokeFX() { SpawnAt(smokeFX, CalculatorSpawnPosition(smokeFX.offset)); }

void FighterEffectSpam::SpawnBlockFX(engine::Vec2 position, engine::Vec2 direction) {
  // Turns the direction into degrees: (0, 1) gives 90 and (-1, 0) gives 180. A zero direction has
  // no angle and is shown unturned.
  float rotation = direction == engine::Vec2{} ? 0 : std::atan2(direction.y, direction.x) * kDegrees;
  SpawnAt(blockFx, position, rotation);
}

void FighterEffectSpam::SpawnFxChangeHero(engine::Vec2 position) { SpawnAt(fxChangeHero, position); }

// Instantiates a fresh copy under the body instead of borrowing from the pool, so it travels with
// the fighter. A life of zero or less sets no timer.
void FighterEffectSpam::CopyAura(const FighterEffectItem& item, float lifeSeconds) {
  if (!_trans || item.empty()) return;
  engine::Vec2 at = CalculatorSpawnPosition(item.offset);
  engine::Node* copy = engine::Instantiate(item.templateName, *_trans);
  if (!copy) return;
  copy->SetWorldPosition(at);
  // Multiplying is right here because each copy starts from the template's own scale: a template
  // at 2 with a hero size of 1.5 gives 3, every time.
  copy->scale = {copy->scale.x * effectScaleSize.x, copy->scale.y * effectScaleSize.y};
  if (lifeSeconds > 0) {
    engine::Ref<engine::Node> held = copy->ref();
    // The body may be destroyed with the copy before the time is up, so the timer holds a
    // reference and checks it instead of keeping a bare pointer.
    Invoke("", lifeSeconds, [held] {
      if (held) held->Destroy();
    });
  }
}

void FighterEffectSpam::ActiveSuperAuraFX() { CopyAura(superAuraFx, 0); }

void FighterEffectSpam::ActiveTransformAuraFx() { CopyAura(tranformAura, kTransformAuraSeconds); }

void FighterEffectSpam::SpawnHitFX(const HitData& hit, engine::Vec2 at) {
  if (!effectPool || hit.hitFx.empty()) return;
  // The spark's name comes with the hit, so it may not be among those Init registered.
  AddPoolEffect(hit.hitFx, 2);
  // A spark bursts away from the one who struck it; the other side's hit turns it round.
  if (engine::Node* spark = effectPool->Spawn(hit.hitFx, at, BodyRotation())) spark->scale = {1, 1};
}

// Returns the number to hand to DespawnEffect later. Numbers start at 1, so 0 stands for no effect
// shown.
int FighterEffectSpam::SpawnEffect(const std::string& templateName, engine::Vec2 at, float degrees, bool attached,
                                   float lifeTime) {
  if (!effectPool || templateName.empty()) return 0;
  engine::Node* instance = effectPool->Spawn(templateName, at, degrees, attached ? _trans : nullptr);
  if (!instance) return 0;
  // Turned to the left, an effect is mirrored rather than upside down.
  instance->scale.y = std::cos(degrees / kDegrees) < 0 ? -1.f : 1.f;
  if (lifeTime > 0) effectPool->Despawn(*instance, lifeTime);
  // Drops the entries whose node is gone or already back in the pool, so timed effects that nobody
  // returns by number do not pile up in the list.
  std::erase_if(handles_, [this](const Handle& h) { return !h.node || !effectPool->IsSpawned(*h.node); });
  handles_.push_back({nextHandle_, instance->ref()});
  return nextHandle_++;
}

// An unknown number, 0 included, does nothing. Erasing invalidates the iterator, so the loop has
// to end right there.
void FighterEffectSpam::DespawnEffect(int id) {
  for (auto it = handles_.begin(); it != handles_.end(); ++it)
    if (it->id == id) {
      if (it->node) DespawnEffect(*it->node);
      handles_.erase(it);
      return;
    }
}

void FighterEffectSpam::RunGhostFx(bool on, engine::Color color) {
  if (!ghost) return;
  if (on) {
    ghost->RunGhostFx(color);
  } else {
    ghost->StopGhostFx();
  }
}

void FighterEffectSpam::SpawnTeleportFX(engine::Vec2 at, bool appear) {
  if (effectPool) effectPool->Spawn(std::string(appear ? fx::kTeleportIn : fx::kTeleportOut), at);
}

void FighterEffectSpam::ShowRankAura(ERank rank) {
  if (rankAura) rankAura->OnShow(rank);
}

void FighterEffectSpam::PlaySound(SoundIndex sound) {
  if (audioHandle) audioHandle->PlaySound(sound);
}

// Although the charge loop is named, the voice ignores the index, so this holds or resumes all of
// the fighter's sounds.
void FighterEffectSpam::PauseSounds(bool paused) {
  if (!audioHandle) return;
  if (paused) {
    audioHandle->PauseSound(SoundIndex::KI_CHARGE_LOOP);
  } else {
    audioHandle->ResumeSound(SoundIndex::KI_CHARGE_LOOP);
  }
}

void FighterEffectSpam::LoadSounds(const std::vector<SoundData>& sounds) {
  if (audioHandle) audioHandle->LoadAudio(sounds);
}

void FighterEffectSpam::OnDestroy() {
  // Auras spawned at the fighter may have been parented to it by their template; give them back while they live.
  if (engine::EffectPool::Named(kPoolName) != effectPool) return;
  HideAuras();
  // Those the body carries go down with it; moving them out of a tree that is being torn down is not safe.
  for (Handle& handle : handles_)
    if (handle.node && !IsBelow(*handle.node, node())) DespawnEffect(*handle.node);
  handles_.clear();
}

}  // namespace skyrend
