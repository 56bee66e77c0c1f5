#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "fight/fighter/fight_context.h"

namespace engine {
class EffectPool;
class Node;
}  // namespace engine

namespace skyrend {

class AudioHandle;
class FxHero;
class GhostEffect;

/// One effect a fighter shows of itself: a template of the pool, and where it appears in the body's frame.
struct FighterEffectItem {
  std::string templateName;
  engine::Vec2 offset;
  bool empty() const { return templateName.empty(); }
};

/// A fighter's effects: the charge auras, the dust of its moves, the sparks of what it blocks and lands, and the
/// flash of a member switch, all from the battle's shared pool "InGameEffect". It also speaks for the fighter's voice
/// and its after-image trail, so that the fighter only tells it what happened.
class FighterEffectSpam : public engine::Component, public FighterFx {
 public:
  static constexpr const char* kPoolName = "InGameEffect";
  static constexpr float kTransformAuraSeconds = 0.3f;

  engine::Node* _trans = nullptr;
  engine::Node* _spriteTrans = nullptr;
  engine::Node* _tmpTrans = nullptr;
  AudioHandle* audioHandle = nullptr;
  GhostEffect* ghost = nullptr;
  FxHero* rankAura = nullptr;

  // Our own effects for every hero; a fighter template may point any of them elsewhere.
  FighterEffectItem aura{"fx_ki_aura", {0, -4}};
  FighterEffectItem chargeKiGround1{"fx_ki_ground_dust", {0, -45}};
  FighterEffectItem chargeKiGround2{"fx_ki_ground_ring", {0, -45}};
  FighterEffectItem tranformAura{"fx_transform_aura", {0, -4}};
  FighterEffectItem superAuraFx{"fx_super_aura", {0, -4}};
  FighterEffectItem jumpFX{"fx_land_dust", {0, -45}};
  FighterEffectItem moveFX{"fx_dash_trail", {-16, -40}};
  FighterEffectItem smokeFX{"fx_back_smoke", {12, -40}};
  FighterEffectItem groundSmash{"fx_ground_smash", {0, -45}};
  FighterEffectItem blockFx{"fx_block_flash", {}};
  FighterEffectItem fxChangeHero{"fx_change_hero", {}};
  engine::EffectPool* effectPool = nullptr;
  std::vector<engine::Ref<engine::Node>> objectSpawn;
  engine::Vec2 effectScaleSize{1, 1};

  /// Finds the body and the pool and registers the fighter's own effects; the fighter calls it once it is built.
  void Init();

  engine::Node* SpawnEffect(const std::string& templateName);
  void DespawnEffect(engine::Node& instance);
  void Despawn(engine::Node& instance, float time);
  void DespawnEffects(std::vector<engine::Ref<engine::Node>>& instances);
  void AddNewEffect(const std::string& templateName, int preloadAmount, int limitAmount) override;
  void AddPoolEffect(const std::string& templateName, int preloadAmount, int limitAmount = 0);

  /// The ki aura of a charge, with its ground effects when on the ground; hiding it hides every aura shown.
  void ShowAura(bool isShow, bool isOnGround, engine::Color auraColor = {}) override;
  void ShowAuraTranform(bool isShow, engine::Color auraColor = {}) override;
  void SpawnJumpFX() override;
  void SpawnMoveFX(bool isFlip) override;
  void SpawnSmokeFX() override;
  void SpawnBlockFX(engine::Vec2 position, engine::Vec2 direction) override;
  void SpawnFxChangeHero(engine::Vec2 position);
  void ActiveSuperAuraFX() override;
  void ActiveTransformAuraFx();
  void SpawnGroundSmashFX() override {}
  void SetBodySize(engine::Vec2 body) { (void)body; }
  engine::Vec2 CalculatorSpawnPosition(engine::Vec2 offset);
  engine::Vec2 CalculatorSpawnPosition2(engine::Vec2 offset) const;

  // What the fighter reports.
  void SpawnHeroChangeFX(engine::Vec2 at) override { SpawnFxChangeHero(at); }
  void SpawnHitFX(const HitData& hit, engine::Vec2 at) override;
  void ShowRankAura(ERank rank) override;
  /// An effect known by a number until it goes back: placed, turned, mirrored when it points to the left, and
  /// carried by the body when attached. With a life time it returns by itself.
  int SpawnEffect(const std::string& templateName, engine::Vec2 at, float degrees, bool attached,
                  float lifeTime) override;
  void DespawnEffect(int id) override;
  void RunGhostFx(bool on, engine::Color color) override;
  void SetGhostSortingOrder(int order) override { (void)order; }
  void SpawnTeleportFX(engine::Vec2 at, bool appear) override;
  void PlaySound(SoundIndex sound) override;
  void PauseSounds(bool paused) override;
  void LoadSounds(const std::vector<SoundData>& sounds) override;

 protected:
  /// A fighter that goes mid-charge gives its auras back, so the pool does not lose them with it.
  void OnDestroy() override;

 private:
  engine::Node* SpawnAt(const FighterEffectItem& item, engine::Vec2 at, float rotation = 0);
  engine::Node* SpawnAura(const FighterEffectItem& item);
  void CopyAura(const FighterEffectItem& item, float lifeSeconds);
  void HideAuras();
  float BodyRotation() const;

  struct Handle {
    int id;
    engine::Ref<engine::Node> node;
  };
  std::vector<Handle> handles_;  // the numbered effects still out
  int nextHandle_ = 1;
};

}  // namespace skyrend
