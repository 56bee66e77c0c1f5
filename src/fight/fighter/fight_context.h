#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/character_info.h"
#include "core/types.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace skyrend {

class BaseCharacter;
class ConfigAI;
class ConfigFighter;
class ConfigHeroData;
class GameManager;
struct BaseCharInfo;

/// The strip of the battle HUD that shows one side: the active member's bars and avatar, the hit counter, and the
/// buttons of the members waiting their turn. Each button stands for one member (its slot index).
class FighterHud {
 public:
  virtual ~FighterHud() = default;
  virtual void SetHp(float fraction) { (void)fraction; }
  virtual void SetKi(float ki, float maxKi) { (void)ki, (void)maxKi; }
  virtual void ShowHit() {}
  virtual void SetAvatar(int id, bool isHero) { (void)id, (void)isHero; }
  virtual int ButtonCount() const { return 0; }
  /// The member index button `button` now stands for.
  virtual int ButtonMember(int button) const { return button + 1; }
  /// Button `button` stands for member `member` from now on; pressing it calls `choose` with that member. A switch
  /// calls this from inside the pressed button's own action, so a button runs a copy of its action.
  virtual void ShowButton(int button, int member, const BaseCharInfo& info, float hpFraction,
                          std::function<void(int)> choose) {
    (void)button, (void)member, (void)info, (void)hpFraction, (void)choose;
  }
  virtual void HideButton(int button) { (void)button; }
  virtual void StartSwitchCooldown(int button) { (void)button; }
};

/// The pictures and sounds of one fighter: its effects, its rank aura and its voice. The fighter only says what
/// happened; how it looks and sounds is decided here.
class FighterFx {
 public:
  virtual ~FighterFx() = default;
  virtual void SpawnHeroChangeFX(engine::Vec2 at) { (void)at; }
  virtual void SpawnBlockFX(engine::Vec2 at, engine::Vec2 direction) { (void)at, (void)direction; }
  /// A hit effect of this fighter's pool, at a world position.
  virtual void SpawnHitFX(const HitData& hit, engine::Vec2 at) { (void)hit, (void)at; }
  virtual void ShowRankAura(ERank rank) { (void)rank; }
  virtual void PlaySound(SoundIndex sound) { (void)sound; }
  /// Every sound of the fighter holds still while the battle is paused.
  virtual void PauseSounds(bool paused) { (void)paused; }
  /// The active member's sounds, after a member switch.
  virtual void LoadSounds(const std::vector<SoundData>& sounds) { (void)sounds; }

  // What the states show as they run.
  /// The after-image trail, in a colour; its copies drawn in front (2) or behind (0) the figure.
  virtual void RunGhostFx(engine::Color color) { (void)color; }
  virtual void StopGhostFx() {}
  virtual void SetGhostSortingOrder(int order) { (void)order; }
  virtual void ShowAuraTranform(bool shown, engine::Color color) { (void)shown, (void)color; }
  virtual void ShowAura(bool shown, bool grounded, engine::Color color) { (void)shown, (void)grounded, (void)color; }
  virtual void ActiveSuperAuraFX() {}
  virtual void SpawnGroundSmashFX(engine::Vec2 at) { (void)at; }
  virtual void SpawnMoveFX(engine::Vec2 at, bool flip) { (void)at, (void)flip; }
  virtual void SpawnSmokeFX(engine::Vec2 at) { (void)at; }
  virtual void SpawnJumpFX(engine::Vec2 at) { (void)at; }

  // The fighter's pool of effect and skill objects, made from the templates of its definition. A spawned copy is
  // known by a handle (0: none) until it goes back to the pool.
  virtual void RegisterTemplate(const std::string& name, int prewarm, int max) { (void)name, (void)prewarm, (void)max; }
  /// A copy placed at a world point, turned to `degrees`; it goes back by itself after `lifeTime` when above 0.
  virtual int SpawnFx(const std::string& name, engine::Vec2 at, float degrees, float lifeTime) {
    (void)name, (void)at, (void)degrees, (void)lifeTime;
    return 0;
  }
  /// A copy that carries a skill, started at once with the fighter as its owner and flying along `direction`.
  virtual int LaunchSkill(const std::string& name, engine::Vec2 at, engine::Vec2 direction) {
    (void)name, (void)at, (void)direction;
    return 0;
  }
  /// A tap of the player's pushes the launched skill in its beam clash.
  virtual void PushSkill(int handle, float speed) { (void)handle, (void)speed; }
  virtual void ReturnFx(int handle) { (void)handle; }
};

/// What the fighters of one battle share and read from around them: the match set-up, the tables, the player's
/// talents, whether the fight is on, and the battle's reactions to what a fighter does. The battle owns it; any
/// part left empty is simply not there (a test fight has no HUD and no camera).
struct FightContext {
  GameManager* game = nullptr;
  ConfigHeroData* heroes = nullptr;
  const ConfigFighter* fighters = nullptr;  // the opponent records, by opponent id
  const ConfigAI* ai = nullptr;
  /// An opponent's fight definition by its record's level_data.
  std::function<std::optional<CharacterInfo>(const std::string& levelData)> loadOpponent;
  /// The player's value of a talent at the level learned; 0 for one not learned.
  std::function<float(ETalent)> talent;
  /// The human side's fighter, whose figures the opponent formulas scale by.
  engine::Ref<BaseCharacter> human;

  bool isFighting = false;
  /// The ultimate-skill tutorial lets the computer take damage in training mode.
  bool ultraTutorial = false;
  std::function<void()> hideControls, showControls;
  /// The camera shakes for a hit; harder for a hard one.
  std::function<void(bool hard)> shakeCamera;
  /// A short haptic pulse on the human side; it checks the vibration setting itself.
  std::function<void()> hapticPulse;

  // The stage of a beam or ultimate cast on the human side.
  /// Zooms the camera to the human fighter, and back.
  std::function<void(float zoomSize)> zoomToHuman;
  std::function<void()> resetZoom, cameraFlash;
  /// Stops the camera following the fight space while the caster holds it.
  std::function<void(bool suspended)> suspendFightSpace;
  std::function<void(bool shown)> highlightHumanSkill, showClashButton;

  // The human side's fall: the battle's end, or the offer of one revive.
  static constexpr int sMaxReborn = 1;
  int rebornCounter = 0;
  std::function<void(bool won)> endBattle;
  std::function<void()> showRevive;
  /// The fallen human fighter lies on the ground: the knock-out presentation may start.
  std::function<void()> showDeadOne;

  float Talent(ETalent which) const { return talent ? talent(which) : 0.f; }
  bool IsTutorial() const;
  GameMode Mode() const;
  OpponentScaling Scaling() const;
};

}  // namespace skyrend
