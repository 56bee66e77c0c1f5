#include "fight/tutorial/tutorial_ultra_skill.h"

#include "core/catalogue/config_hero_data.h"
#include "core/match/game_manager.h"
#include "core/platform/this_platform.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/store/settings_store.h"
#include "fight/battle/in_game_manager.h"
#include "fight/fighter/state_id.h"
#include "fight/human/player_control.h"

namespace skyrend {

namespace {

// The lesson belongs to the first hero on its second level, with one campaign level won.
constexpr int kHero = 0, kHeroLevel = 2, kTotalLevel = 1;
// On a very wide screen the controls sit this far in from each side, and so does the ring.
constexpr float kWideInset = 50;

PlayerControl* Human() {
  return InGameManager::Exists() ? dynamic_cast<PlayerControl*>(InGameManager::I().Player()) : nullptr;
}

}  // namespace

bool TutorialUltraSkill::IsItsFight() const {
  GameManager& game = GameManager::I();
  const FightContext& fight = InGameManager::I().context();
  const CharacterInfo* hero = fight.heroes ? fight.heroes->Hero(kHero) : nullptr;
  return game.GetTotalLevel() == kTotalLevel && game.player() == kHero && hero &&
         hero->heroDataRecord.getLevel() == kHeroLevel && engine().store().GetInt(kShownKey, 0) == 0;
}

void TutorialUltraSkill::Build(engine::Node& hudRoot) {
  (void)I();
  node().SetActive(false);
  if (!InGameManager::Exists() || !IsItsFight()) return;
  layout_ = engine::Layout::Load(engine(), "ultra_tutorial", hudRoot);
  if (!layout_) return;
  for (const std::string& error : layout_->errors()) engine::LogError("ultra_tutorial: {}", error);
  objUltra.fxObj = layout_->FindNode("fx_ULTRA");
  SetFlags(true, false);
  engine().store().SetInt(kShownKey, kStarted);
  if (ThisPlatform::IsIphoneX())
    if (auto* rect = layout_->root() ? layout_->root()->Get<engine::RectTransform>() : nullptr)
      rect->sizeDelta.x -= 2 * kWideInset;
  node().SetActive(true);
  StartRoutine(Lesson());
}

/// The flags live where the fight reads them: the battle's rules and the player's controls.
void TutorialUltraSkill::SetFlags(bool tutorial, bool run) {
  isTutorial = tutorial;
  isRun = run;
  if (InGameManager::Exists()) InGameManager::I().context().ultraTutorial = tutorial;
  if (PlayerControl* human = Human()) human->gates.ultraTutorialRun = run;
}

void TutorialUltraSkill::UnlockUIObj(TutObj& obj) {
  obj.active = true;
  if (obj.fxObj) obj.fxObj->SetActive(true);
}

void TutorialUltraSkill::LockUIObj(TutObj& obj) {
  obj.active = false;
  if (obj.fxObj) obj.fxObj->SetActive(false);
}

/// The opponent stands still but still takes the ultimate's damage; nothing but the ultimate's button is read.
engine::Routine TutorialUltraSkill::Lesson() {
  InGameManager& battle = InGameManager::I();
  co_await engine::Until([&battle] { return battle.isFighting() && Human(); });
  if (BaseCharacter* computer = battle.NPC()) computer->SetTraining(true);
  UnlockUIObj(objUltra);
  SetFlags(true, true);
  co_await engine::Until([] { return Human() && Human()->inputCtr().ultra; });
  LockUIObj(objUltra);
  co_await engine::While([] { return Human() && Human()->stateID() == StateID::UlTraMoveStateID; });
  objUltra.active = true;
  if (BaseCharacter* computer = battle.NPC()) computer->SetTraining(false);
  engine().store().SetInt(kShownKey, kCompleted);
  engine().store().Save();
  SetFlags(false, false);
  Off();
}

void TutorialUltraSkill::Off() {
  if (layout_ && layout_->root()) layout_->root()->SetActive(false);
}

// A fight left half-way leaves the key at "started", and the game's rules as they are for every other fight.
void TutorialUltraSkill::OnDisable() {
  if (isTutorial) SetFlags(false, false);
}

}  // namespace skyrend
