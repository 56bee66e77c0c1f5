#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/util/singleton.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "fight/battle/battle_services.h"
#include "fight/fighter/fight_context.h"

namespace engine {
class Node;
class Random;
}  // namespace engine

namespace skyrend {

class BaseCharacter;
class BattleServices;
class CameraFxHandle;
class ConfigBattleMap;
class InGameGUI;
class MapInfo;
class SkillLauncher;

/// The battle's controller: builds the arena and both fighters from the match set-up, runs the intro that opens
/// every fight, keeps the fight clock, pauses and revives, replaces the opponent in a survival run, and ends the
/// battle by starting the result banner. Everything reaches the fighters and the arena through it.
class InGameManager : public SingletonMono<InGameManager> {
 public:
  InGameManager();
  ~InGameManager() override;
  /// Set by the battle scene before the controller wakes.
  BattleServices* services = nullptr;
  std::unique_ptr<BattleServices> ownServices;  // the live game's, when the scene made them
  const ConfigBattleMap* battleMaps = nullptr;
  engine::Random* random = nullptr;
  InGameGUI* gui = nullptr;
  CameraFxHandle* camera = nullptr;
  /// Whether the battle builds and starts itself when it wakes; a test may build it step by step.
  bool autoStart = true;

  MapInfo* currentMap = nullptr;
  bool isMute = false;
  bool hideLoading = false;
  float fightTime = 0;
  bool pause = false;
  bool isReborn = false;
  int _player = -1, _player2 = -1, _player3 = -1;
  /// The full-screen highlight of a beam or an ultimate; the effects put it in place and show it for a side.
  engine::Node* fxSkill = nullptr;
  std::function<void(bool isPlayer)> showFxSkill;

  FightContext& context() { return context_; }
  bool isFighting() const { return context_.isFighting; }
  void isFighting(bool on) { context_.isFighting = on; }
  BaseCharacter* Player() const { return playerP1_.get(); }
  BaseCharacter* NPC() const { return npcP2_.get(); }
  /// Whether the battle has ended; only the first end counts.
  bool ended() const { return ended_; }

  /// The fight's start, after the controller has woken: arena, fighters, intro.
  void BeginBattle();
  void InitBattle();
  void CreatePlayer();
  void EquipSkills(BaseCharacter& fighter);
  void CreateNPC();
  engine::Routine StartFight();
  engine::Routine IEStartGame();
  void Reborn();
  bool isHightLightSkill() const;
  /// A beam or ultimate begins (show) or ends for the human side (isPlayer) or the computer side.
  void OnHightLightSkill(bool isPlayer, bool isShow);
  /// The whole stage for a side's beam or ultimate: highlight, camera focus and slow motion, HUD hidden.
  void HighlightSkill(bool isPlayer, bool on, float zoom);
  /// Ends the battle with the human side's win or loss. When both sides fall together, only the first call runs
  /// its flow; the later one is ignored.
  void BattleEnd(bool isWin);
  /// A side's last member is down: the result banner, then the end of the fight for the mode.
  void EndBattle(bool isWin);
  /// Revives used in this battle; the human side counts them as it falls.
  int RebornCounter() const { return context_.rebornCounter; }
  /// The human side fell with a revive left: the revive popup decides between Reborn and the loss.
  void ShowRevive();
  /// Whether the human side's fall may still offer a revive.
  bool CanRevive() const;
  void ChangeScene();
  void OnPause();
  void OnResume();
  void OnUnlockHeroAds(int heroId);
  void ResetPlayer();
  void CreateNewNpcEnemy();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void BindReactions();
  void CloseTeamGaps();
  void PickArena();
  BaseCharacter* MakeFighter(const char* templateName, const std::vector<int>& ids, bool isHero);
  std::vector<int> PlayerIds() const;
  std::vector<int> NpcIds() const;
  void BindPair();
  void MoveIn(BaseCharacter& fighter, engine::Vec2 to);
  engine::Routine SpawmNewNpc();

  FightContext context_;
  engine::Ref<BaseCharacter> playerP1_, npcP2_;
  engine::Ref<engine::Node> effectPool_;
  std::unique_ptr<SkillLauncher> skillLauncher_;
  bool ended_ = false;
  bool highlighting_ = false;  // a skill has the stage, when no highlight object shows it
  bool playerReset_ = false;
};

}  // namespace skyrend
