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
  /// The after-image's copies drawn behind the figure (0) or in front of it (2).
  virtual void SetGhostSortingOrder(int order) { (void)order; }
  /// The burst of the transform aura when a fighter powers up.
  virtual void ActiveSuperAuraFX() {}
  virtual void PlaySound(SoundIndex sound) { (void)sound; }
  /// Every sound of the fighter holds still while the battle is paused.
  virtual void PauseSounds(bool paused) { (void)paused; }
  /// The active member's sounds, after a member switch.
  virtual void LoadSounds(const std::vector<SoundData>& sounds) { (void)sounds; }

  // What the states show of themselves. Effects come from the fighter's pool; an effect id of 0 stands for none.
  /// Makes room in the pool for `count` (at most `max`) of a template before the fight needs them.
  virtual void AddNewEffect(const std::string& templateName, int count, int max) {
    (void)templateName, (void)count, (void)max;
  }
  /// Places an effect at a world position, turned `degrees` and mirrored with the body; attached ones follow the
  /// fighter. With a life time it goes back to the pool by itself; without, its owner gives it back.
  virtual int SpawnEffect(const std::string& templateName, engine::Vec2 at, float degrees, bool attached,
                          float lifeTime) {
    (void)templateName, (void)at, (void)degrees, (void)attached, (void)lifeTime;
    return 0;
  }
  virtual void DespawnEffect(int id) { (void)id; }
  /// The after-image trail behind a fast move.
  virtual void RunGhostFx(bool on, engine::Color color) { (void)on, (void)color; }
  /// The ki aura while charging; showing it starts the charge sounds and hiding it fades the loop out.
  virtual void ShowAura(bool show, bool grounded, engine::Color color) { (void)show, (void)grounded, (void)color; }
  virtual void ShowAuraTranform(bool show, engine::Color color) { (void)show, (void)color; }
  virtual void SpawnMoveFX(bool flip) { (void)flip; }
  virtual void SpawnSmokeFX() {}
  virtual void SpawnJumpFX() {}
  virtual void SpawnGroundSmashFX() {}
  /// A teleport: the fighter folds into light where it was, and unfolds where it appears.
  virtual void SpawnTeleportFX(engine::Vec2 at, bool appear) { (void)at, (void)appear; }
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
  // The human side's beam or ultimate takes the stage: its skill highlighted, the camera held on the caster
  // whatever the fight space, the clash button shown while its beam clashes.
  std::function<void(bool on)> highlightHumanSkill;
  std::function<void(bool suspended)> suspendFightSpace;
  std::function<void()> showClashButton;
  // The human side's fall: the battle lost, or the one revive offered.
  static constexpr int sMaxReborn = 1;
  int rebornCounter = 0;
  std::function<void(bool won)> endBattle;
  std::function<void()> showRevive;
  std::function<void()> hideControls, showControls;
  /// The camera shakes for a hit; harder for a hard one.
  std::function<void(bool hard)> shakeCamera;
  /// A skill's close-up of the human side at a zoom size; resetCameraShow below gives the fight back.
  std::function<void(float size)> cameraShowP1;
  /// A short haptic pulse on the human side; it checks the vibration setting itself.
  std::function<void()> hapticPulse;

  // The battle's answers to the computer side.
  /// The computer's beam or ultimate takes the stage (camera on it, HUD hidden), or gives it back.
  std::function<void(bool on, float zoom)> highlightComputerSkill;
  /// Another skill already has the stage.
  std::function<bool()> isHighlightingSkill;
  std::function<void()> cameraFlash;
  /// The camera leaves the skill's caster and shows the fight again; the HUD stays as it is.
  std::function<void()> resetCameraShow;
  /// The computer side is out: the battle is won by the human, or the next survival enemy comes in.
  std::function<void()> battleWon, showNewEnemy;
  /// A fallen fighter lies on the ground: the HUD may show the fall.
  std::function<void()> showDeadOne;
  /// The computer lost a beam clash: the human's push button goes.
  std::function<void()> hideClashButton;
  /// The tutorial fight is in its interface phase, where skills take no stage.
  bool tutorialUI = false;
  /// The tutorial keeps the HUD's member buttons from switching heroes outside the step that teaches it.
  bool heroChangeLocked = false;

  float Talent(ETalent which) const { return talent ? talent(which) : 0.f; }
  bool IsTutorial() const;
  GameMode Mode() const;
  OpponentScaling Scaling() const;
};

}  // namespace skyrend
