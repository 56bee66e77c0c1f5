/*
 * Runs one battle from set-up to result. Awake prepares the services, the effect pool and the
 * context's callbacks; BeginBattle then builds arena, fighters and their pairing, and starts the
 * intro as a routine. The shared state is context_: fighters are bound to it and call back through
 * its hooks, and its isFighting flag, raised at the end of the intro and dropped at a fall, a
 * revive or the end, drives the fight clock. The team slots of the match are rearranged for the
 * fight and written back when the controller is disabled.
 */
#include "fight/battle/in_game_manager.h"

#include "fight/effects/fighter_effects_setup.h"
#include "fight/effects/fx_templates.h"
#include "fight/human/player_control.h"
#include "fight/input/fight_controls_view.h"
#include "fight/npc/npc_control.h"
#include "fight/skills/skill_pool_launcher.h"

#include "core/match/game_manager.h"
#include "core/tables/arena_tables.h"
#include "core/tables/game_config.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/effect_pool.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "fight/ai/ai_control.h"
#include "fight/arena/fighter_move_controller.h"
#include "fight/arena/map_info.h"
#include "fight/battle/battle_services.h"
#include "fight/camera/camera_fx_handle.h"
#include "fight/fighter/base_character.h"
#include "fight/hud/hub.h"
#include "fight/hud/in_game_gui.h"

namespace skyrend {

namespace {

// Where both sides stand while the intro runs again after a revive or in the tutorial.
constexpr engine::Vec2 kHumanIntroSpot{-60, 50}, kComputerIntroSpot{60, 50};
// A new survival opponent drops in this far above the beaten one.
constexpr float kNewEnemyDrop = 30;
constexpr const char* kRevivePopup = "ui/Popup/PopupRevive";

BattleServices& NoServices() {
  static BattleServices none;
  return none;
}

}  // namespace

InGameManager::InGameManager() = default;
InGameManager::~InGameManager() = default;

void InGameManager::Awake() {
  (void)I();  // the battle's one controller, found from here on
  // Only what the scene left unset is filled in, and before the first use of services further
  // down.
  if (!services) services = &NoServices();
  if (!random) random = &engine().random();
  BindReactions();
  services->ResetPopups();
  engine::Node& pool = node().scene()->CreateRoot("InGameEffectPool");
  pool.Add<engine::EffectPool>(std::string(GameConfig::EFFECT_POOL_NAME));
  // Must be in place before the first fighter is made: EquipSkills takes the launcher's pool from
  // this node.
  effectPool_ = &pool;
  RegisterFightEffects();
  isMute = !services->SoundOn();
  context_.isFighting = false;
  hideLoading = false;
}

/// What the fighters set off around them: the camera's shake and the controls hidden during long moves.
void InGameManager::BindReactions() {
  // The hooks test camera and gui when they are called, not when they are bound, so either may be
  // set after Awake or be absent altogether.
  context_.shakeCamera = [this](bool hard) {
    if (!camera) return;
    hard ? camera->ShakeNormal() : camera->ShakeShort();
  };
  context_.hideControls = [this] {
    if (gui) gui->OnHideUI();
  };
  context_.showControls = [this] {
    if (gui) gui->OnShowUI();
  };
  context_.isHighlightingSkill = [this] { return isHightLightSkill(); };
  context_.highlightComputerSkill = [this](bool on, float zoom) { HighlightSkill(false, on, zoom); };
  context_.cameraFlash = [this] {
    if (camera) camera->Flash();
  };
  context_.resetCameraShow = [this] {
    if (camera) camera->ResetShow();
  };
  context_.battleWon = [this] { EndBattle(true); };
  context_.showNewEnemy = [this] {
    if (gui) gui->ActShowNewEnemy();
  };
  context_.showDeadOne = [this] {
    if (gui) gui->startShowDeadOne = true;
  };
  // For the human side this switches the highlight alone; the camera focus is asked for separately
  // through cameraShowP1. The computer's hook above does both and hides the HUD as well.
  context_.highlightHumanSkill = [this](bool on) { OnHightLightSkill(true, on); };
  context_.cameraShowP1 = [this](float size) {
    if (camera) camera->ShowP1(size, true);
  };
  context_.suspendFightSpace = [this](bool suspended) {
    if (camera) camera->fightSpace().skipUseFightSpace = suspended;
  };
  context_.showClashButton = [this] {
    if (gui && gui->pushBtn) gui->pushBtn->SetActive(true);
  };
  context_.endBattle = [this](bool won) { EndBattle(won); };
  context_.showRevive = [this] { ShowRevive(); };
  context_.hideClashButton = [this] {
    if (gui && gui->pushBtn) gui->pushBtn->SetActive(false);
  };
}

/// A beam or ultimate takes the stage: the camera on its caster, slowed, with the HUD out of the way; or gives it
/// back.
void InGameManager::HighlightSkill(bool isPlayer, bool on, float zoom) {
  OnHightLightSkill(isPlayer, on);
  if (camera) {
    // A zoom of zero or less keeps the camera's present zoom and changes only the focus and the
    // time scale. Nothing is undone here when on is false: focus and normal speed come back with
    // the camera's ResetShow.
    if (on) isPlayer ? camera->ShowP1(zoom, true) : camera->ShowP2(zoom, true);
    camera->fightSpace().skipUseFightSpace = on;
  }
  if (gui) on ? gui->OnHideUI() : gui->OnShowUI();
}

// The highlight node's own active state is the answer, so an effect that switches the node off by
// itself ends the highlight too.
bool InGameManager::isHightLightSkill() const { return fxSkill && fxSkill->activeSelf(); }

void InGameManager::OnHightLightSkill(bool isPlayer, bool isShow) {
  if (isShow && showFxSkill)
    showFxSkill(isPlayer);
  else if (fxSkill)
    fxSkill->SetActive(false);
}

void InGameManager::Start() {
  if (autoStart) BeginBattle();
}

void InGameManager::BeginBattle() {
  InitBattle();
  // A side that could not be built (no hero chosen) cannot fight: back to the menu rather than a frozen intro.
  BaseCharacter *human = Player(), *npc = NPC();
  // MakeFighter gives null when the template is missing; a fighter with no members has an empty
  // baseCharInfos.
  if (!human || !npc || human->baseCharInfos.empty() || npc->baseCharInfos.empty()) {
    engine::LogError("the battle cannot start without a fighter on each side");
    ChangeScene();
    return;
  }
  // Returns at once; the intro plays out over the following frames.
  StartRoutine(StartFight());
  GameManager* game = context_.game;
  if (game && game->gameMode != GameMode::TOURNAMENT)
    services->LogEvent("Play_Level_" +
                       std::to_string(GameManager::GetLevelCurrent(game->LevelSelected(), game->MapSelected())));
}

void InGameManager::InitBattle() {
  // The match must already be set in the context.
  GameManager& game = *context_.game;
  // The team as chosen, copied before CloseTeamGaps moves the match's slots about; ResetPlayer
  // restores it from here.
  _player = game.player();
  _player2 = game.player2();
  _player3 = game.isTutorial ? -1 : game.player3();
  CloseTeamGaps();
  services->ResetPopups();
  pause = false;
  fightTime = 0;
  // The arena comes before the fighters, since MakeFighter reads currentMap for the move handler
  // and the spawn points, and the pairing comes last because it needs both sides.
  PickArena();
  CreatePlayer();
  CreateNPC();
  BindPair();
}

/// The first slot of the human team is the one that fights first, so the team closes up towards it.
void InGameManager::CloseTeamGaps() {
  GameManager& game = *context_.game;
  // Slots (-1, 2, 4) become (2, -1, 4) here and (2, 4, -1) in the step below; (-1, -1, 4) becomes
  // (4, -1, -1).
  if (game.player() < 0) {
    if (game.player2() >= 0) {
      game.player(game.player2());
      game.player2(-1);
    } else if (game.player3() >= 0) {
      game.player(game.player3());
      game.player3(-1);
    } else {
      // Set-up goes on after this message; BeginBattle checks the fighters once they are built and
      // turns back.
      engine::LogError("khong co hero nao duoc chon!!!!!");
    }
  }
  if (game.player2() < 0) {
    game.player2(game.player3());
    game.player3(-1);
  }
}

void InGameManager::PickArena() {
  GameManager& game = *context_.game;
  std::string name;
  if (battleMaps && !battleMaps->records.empty()) {
    int count = static_cast<int>(battleMaps->records.size());
    // Maps 0 and 1, and any map in the tutorial, use the record of their own number; later maps
    // draw one at random. The result is capped to the table: map 1 with a single record uses
    // record 0, and a negative map counts as 0.
    int index = game.MapSelected() < 2 || game.isTutorial ? std::max(game.MapSelected(), 0) : random->Range(0, count);
    name = battleMaps->records[std::min(index, count - 1)].templateName;
  }
  engine::Node* arena = engine::Instantiate("Map/" + name, *node().scene());
  // Stays null when the arena cannot be made; MakeFighter then skips the move to a spawn point.
  currentMap = arena ? arena->GetInChildren<MapInfo>(true) : nullptr;
}

std::vector<int> InGameManager::PlayerIds() const {
  const GameManager& game = *context_.game;
  GameMode mode = game.gameMode;
  // These modes field one hero a side. Elsewhere the empty slots are dropped, so (4, -1, 7) gives
  // {4, 7}, and the tutorial adds 2 and 3 at the end.
  if (mode == GameMode::TRANING || mode == GameMode::PVP) return {game.player()};
  std::vector<int> ids;
  for (int id : {game.player(), game.player2(), game.player3()})
    if (id >= 0) ids.push_back(id);
  if (game.isTutorial) ids.insert(ids.end(), {2, 3});
  return ids;
}

// Read from the match at each call, so a replacement made after NextEnemy gets the ids the match
// holds by then.
std::vector<int> InGameManager::NpcIds() const {
  const GameManager& game = *context_.game;
  if (game.gameMode == GameMode::TRANING || game.gameMode == GameMode::PVP) return {game.npc()};
  return {game.npc(), game.npc2, game.npc3};
}

// Makes one side, for the opening and for each new survival opponent alike. Context, effects,
// skills, HUD and move handler are all attached before InitFighter, which already puts the team on
// the HUD. Returns null when the template is missing or carries no BaseCharacter.
BaseCharacter* InGameManager::MakeFighter(const char* templateName, const std::vector<int>& ids, bool isHero) {
  engine::Node* made = engine::Instantiate(templateName, *node().scene());
  BaseCharacter* fighter = made ? made->Get<BaseCharacter>() : nullptr;
  if (!fighter) {
    engine::LogError("the battle has no fighter template {}", templateName);
    return nullptr;
  }
  fighter->Bind(context_);
  EquipFighterEffects(*fighter);
  EquipSkills(*fighter);
  if (gui) fighter->hub = gui->HubOf(isHero);
  // The cast also gives null for a missing hub. A new opponent takes the hub over from the beaten
  // one here.
  if (auto* strip = dynamic_cast<Hub*>(fighter->hub)) strip->owner = fighter;
  if (fighter->moveHandler) {
    fighter->moveHandler->mapInfo = currentMap;
    if (camera) fighter->moveHandler->fightSpace = &camera->fightSpace();
  }
  // Each kind makes its first member active and shows its team on the HUD as it builds.
  fighter->InitFighter(ids, isHero);
  engine::Node* spawn = currentMap ? (isHero ? currentMap->p1SpawmPoint : currentMap->p2SpawmPoint) : nullptr;
  if (spawn) made->SetWorldPosition(spawn->WorldPosition());
  return fighter;
}

// Both sides cast their skills from the battle's one effect pool.
void InGameManager::EquipSkills(BaseCharacter& fighter) {
  // Made with the first fighter and shared by every later one. Fighters hold a plain pointer to
  // it, so it has to outlive them.
  if (!skillLauncher_) skillLauncher_ = std::make_unique<SkillPoolLauncher>(effectPool_->Get<engine::EffectPool>());
  if (auto* player = dynamic_cast<PlayerControl*>(&fighter)) player->skills = skillLauncher_.get();
  if (auto* npc = dynamic_cast<NpcControl*>(&fighter)) npc->skills = skillLauncher_.get();
}

void InGameManager::CreatePlayer() {
  playerP1_ = MakeFighter(GameConfig::PLAYER_TEMPLATE_PATH.data(), PlayerIds(), true);
  context_.human = playerP1_;
  // The player's fingers and keys reach the fighter through the controls drawn in the HUD.
  auto* player = dynamic_cast<PlayerControl*>(playerP1_.get());
  if (player && gui && gui->tfControl)
    FightControlsView::Build(*gui->tfControl, player->controls(), player->inputNote());
}

// Replaces npcP2_, so a caller that still needs the previous opponent must keep its own reference
// first.
void InGameManager::CreateNPC() {
  npcP2_ = MakeFighter(GameConfig::NPC_TEMPLATE_PATH.data(), NpcIds(), false);
  BaseCharacter* npc = npcP2_.get();
  if (!npc) return;
  const GameManager& game = *context_.game;
  // A tournament opponent may use its ultimate; in VERSUS only a boss level's may. Other modes
  // leave the lock as the fighter set it.
  if (game.gameMode == GameMode::TOURNAMENT)
    npc->LockUltraSkill(false);
  else if (game.gameMode == GameMode::VERSUS)
    npc->LockUltraSkill(!game.isLevelBoss(game.LevelSelected()));
}

void InGameManager::BindPair() {
  BaseCharacter *human = Player(), *npc = NPC();
  if (!human || !npc) return;
  human->SetOpponent(npc);
  npc->SetOpponent(human);
  // SetP also resets the camera's focus, zoom and time scale.
  if (camera) camera->SetP(human->node(), npc->node());
}

// Serves the first start and each revive, so a revive draws the music again as well.
engine::Routine InGameManager::StartFight() {
  co_await engine::Seconds(0.5);
  services->PlayMusic(random->Value() > 0.5f ? MusicIndex::GAME_2 : MusicIndex::GAME_3);
  services->HideLoadBattle();
  hideLoading = true;
  auto intro = IEStartGame();
  co_await intro;
}

void InGameManager::MoveIn(BaseCharacter& fighter, engine::Vec2 to) {
  // The one second matches the wait in IEStartGame, which plays the idle animation once both have
  // arrived.
  engine::Tweens::In(engine()).Move(fighter.node(), to, 1);
}

// The waits add up to 4.7 seconds (2, 1.2 and 1.5), or 5.7 when the fighters first move to their
// spots; StartFight puts half a second in front.
engine::Routine InGameManager::IEStartGame() {
  context_.isFighting = false;
  BaseCharacter *human = Player(), *npc = NPC();
  if (!human || !npc) co_return;
  if (context_.IsTutorial() || isReborn) {
    if (isReborn) human->ChangeState(*human->states.idleState);
    MoveIn(*npc, kComputerIntroSpot);
    MoveIn(*human, kHumanIntroSpot);
    co_await engine::Seconds(1);
    npc->PlayAnimation("idle_3_1");
    human->PlayAnimation("idle_3_1");
  }
  npc->ChangeState(*npc->states.chargeEnergyState);
  human->ChangeState(*human->states.chargeEnergyState);
  co_await engine::Seconds(2);
  if (gui) gui->ExcuteReadyFX();
  co_await engine::Seconds(1.2);
  if (gui) gui->ExcuteFightFX();
  co_await engine::Seconds(1.5);
  if (gui) gui->ShowMenuButton(true);
  human->StartFight();
  npc->StartFight();
  // Raised after both fighters have started, so the clock does not count the intro.
  context_.isFighting = true;
  // Cleared only now because the branch above needs it to choose the walk-in; the opponent's
  // training mode, set in Reborn, ends with it.
  if (isReborn) {
    isReborn = false;
    npc->trainingMode = false;
  }
}

void InGameManager::Update() {
  if (context_.isFighting && !pause) fightTime += engine().time().deltaTime;
}

void InGameManager::Reborn() {
  BaseCharacter *human = Player(), *npc = NPC();
  if (!human || !npc) return;
  // Set before StartFight runs, as the intro reads it. Clearing ended_ lets the revived fight end
  // in its turn.
  isReborn = true;
  ended_ = false;
  if (camera) camera->ResetShow();
  context_.isFighting = false;
  // The opponent is held back until the intro is over: its current task ends, training mode goes
  // on and its attack collider goes off.
  if (auto* ai = npc->node().Get<AIControl>()) ai->EndCurrentTask();
  npc->trainingMode = true;
  if (engine::Node* box = npc->node().FindDeep("ATK_COLLIDER")) box->SetActive(false);
  human->Reborn();
  StartRoutine(StartFight());
}

void InGameManager::BattleEnd(bool isWin) {
  if (ended_) return;
  ended_ = true;
  context_.isFighting = false;
  if (!gui) return;
  if (isWin)
    gui->ExcuteWinFX();
  else
    gui->ExcuteLoseFX();
}

void InGameManager::EndBattle(bool isWin) {
  BattleEnd(isWin);
  if (gui) gui->ActEndFight(isWin);
}

bool InGameManager::CanRevive() const {
  // The counter holds revives already used, so the last one is offered at sMaxReborn - 1 and none
  // at sMaxReborn.
  return context_.rebornCounter < FightContext::sMaxReborn && context_.Mode() != GameMode::PVP;
}

void InGameManager::ShowRevive() {
  // Stops the fight clock while the popup waits for an answer.
  context_.isFighting = false;
  // With no popup to ask, the revive is declined.
  if (!services->OpenScreen(kRevivePopup)) EndBattle(false);
}

void InGameManager::ChangeScene() { services->LoadMenu(); }

void InGameManager::OnPause() {
  // isFighting is left alone, so the clock runs on after OnResume only if a fight was under way.
  pause = true;
  if (BaseCharacter* human = Player()) human->OnPause();
  if (BaseCharacter* npc = NPC()) npc->OnPause();
}

void InGameManager::OnResume() {
  pause = false;
  if (BaseCharacter* human = Player()) human->OnResume();
  if (BaseCharacter* npc = NPC()) npc->OnResume();
}

void InGameManager::OnUnlockHeroAds(int heroId) {
  // Fills the first empty slot of the saved team, not of the match: (4, -1, -1) with hero 7
  // becomes (4, 7, -1) and reaches the match in ResetPlayer. With no empty slot the hero is not
  // added.
  for (int* slot : {&_player, &_player2, &_player3})
    if (*slot < 0) {
      *slot = heroId;
      return;
    }
}

void InGameManager::ResetPlayer() {
  GameManager& game = *context_.game;
  if (game.gameMode == GameMode::PVP) {
    game.UnCachePlayerPvp();
    return;
  }
  game.player(_player);
  game.player2(_player2);
  // The third slot is given back only if the flag was already set; the first battle to end without
  // it sets the flag and empties the slot.
  if (services->HasFreeFlag()) {
    game.player3(_player3);
  } else {
    services->SetFreeFlag();
    game.player3(-1);
  }
}

void InGameManager::OnDisable() {
  // Once per controller: a second pass would find the free flag that the first one set and bring
  // the third slot back.
  if (!context_.game || playerReset_) return;
  playerReset_ = true;
  ResetPlayer();
  services->StopMusic();
}

void InGameManager::CreateNewNpcEnemy() {
  // Must come before the routine, whose CreateNPC reads the match's ids.
  context_.game->NextEnemy();
  StartRoutine(SpawmNewNpc());
}

engine::Routine InGameManager::SpawmNewNpc() {
  co_await engine::NextFrame();
  // CreateNPC overwrites npcP2_, so the beaten opponent is held here for its position and for its
  // removal at the end.
  engine::Ref<BaseCharacter> old = npcP2_;
  engine::Vec2 oldAt = old ? old->node().WorldPosition() : engine::Vec2{};
  CreateNPC();
  BaseCharacter* fresh = NPC();
  if (!fresh) co_return;
  // A beaten opponent at (90, 0) puts the new one at (90, 30).
  fresh->TeleportTo(oldAt + engine::Vec2{0, kNewEnemyDrop});
  if (BaseCharacter* human = Player()) {
    human->SetOpponent(fresh);
    fresh->SetOpponent(human);
  }
  co_await engine::NextFrame();
  fresh->PlaySound(SoundIndex::TELEPORT);
  fresh->PlayAnimation("Tranform_2_2");
  co_await engine::Seconds(3);
  fresh->StartFight();
  // Turns the camera to the newcomer; until this call it still frames the beaten one, which is why
  // that one is destroyed only afterwards.
  BindPair();
  co_await engine::Seconds(3);
  if (old) old->node().Destroy();
}

}  // namespace skyrend
