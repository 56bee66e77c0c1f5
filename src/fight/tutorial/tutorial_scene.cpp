#include "fight/tutorial/tutorial_scene.h"

#include <array>

#include "core/match/game_manager.h"
#include "core/util/string_extensions.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "engine/store/settings_store.h"
#include "engine/world/camera.h"
#include "fight/battle/battle_services.h"
#include "fight/battle/in_game_manager.h"
#include "fight/fighter/state_id.h"
#include "fight/hud/in_game_gui.h"
#include "fight/human/player_control.h"

namespace skyrend {

namespace {

// The menu's guided overlays that the first fight arms for the player's first visit to each.
constexpr std::array<const char*, 9> kMenuGuides = {"DailyGift",     "SelectModeView", "SelectLevelView",
                                                    "StoryModeView", "BoosterDialog",  "SelectMapView",
                                                    "Epickey",       "MenuView",       "tutorial_campaign"};
// The three presses of the attack step, the ki the blast step waits for, and the pauses between steps.
constexpr int kAttackPresses = 3;
constexpr float kKiForBlast = 50;
constexpr double kChargeSeconds = 1.5, kAfterBeamSeconds = 2, kAfterChangeSeconds = 0.5;
// The marker floats this far above the opponent's feet, in world units.
constexpr float kMarkerLift = 24;

using Step = TutorialScene::Step;
constexpr std::array<std::string_view, 12> kStepNames = {"Waiting", "Move",       "Attack",    "Block",
                                                         "Ki",      "Teleport",   "Charge",    "Kame",
                                                         "Ultra",   "ChangeHero", "FreeFight", "Done"};

}  // namespace

std::string_view TutorialScene::StepName(Step step) { return kStepNames[static_cast<size_t>(step)]; }

TutorialScene::TutorialScene() = default;
TutorialScene::~TutorialScene() = default;

/// The tutorial's rules hold from the moment it exists, before the battle builds its fighters.
void TutorialScene::Awake() {
  (void)I();
  GameManager::I().isTutorial = true;
  if (objAlert) objAlert->SetActive(false);
  if (objFxSelectChange) objFxSelectChange->SetActive(false);
  StartRoutine(Guide());
  if (PlayerControl* human = Human()) human->isChangeHero = false;
  engine::SettingsStore& store = engine().store();
  for (const char* key : kMenuGuides) store.SetInt(key, 1);
  store.Save();
  Localize();
}

void TutorialScene::OnDisable() {
  if (InGameManager::Exists() && InGameManager::I().services)
    InGameManager::I().services->LogEvent("tutorial_complete");
  GameManager::I().isTutorial = false;
}

void TutorialScene::Build(engine::Node& hudRoot) {
  layout_ = engine::Layout::Load(engine(), "tutorial_hud", hudRoot);
  if (!layout_) return;
  for (const std::string& error : layout_->errors()) engine::LogError("tutorial_hud: {}", error);
  using U = InputGates::Unlocked;
  BindControl(objMoveJoystic, "fx_move", &U::move);
  BindControl(objATK, "fx_ATK", &U::attack);
  BindControl(objBlock, "fx_BLOCK", &U::block);
  BindControl(objKi, "fx_KI", &U::ki);
  BindControl(objTeleport, "fx_TELEPORT", &U::teleport);
  BindControl(objCharge, "fx_CHARGE", &U::charge);
  BindControl(objKame, "fx_KAME", &U::kame);
  BindControl(objUltra, "fx_ULTRA", &U::ultra);
  BindControl(objChangeHero, "fx_change", nullptr);
  objFxSelectChange = layout_->FindNode("change_glow");
  objLock = layout_->FindNode("lock");
  objAlert = layout_->FindNode("alert");
  objTargetNPC = layout_->FindNode("marker");
  if (engine::Node* text = layout_->FindNode("marker_text")) txtMoveHere = text->Get<engine::Text>();
  Localize();
}

/// The buttons are the controls the battle drew for the player's fighter; they come up one by one as their steps
/// begin, and the move pad is there from the start.
void TutorialScene::BindButtons(engine::Node* controls) {
  if (!controls) return;
  for (auto [tf, name] : {std::pair{&tfATK, "ATK"},
                          {&tfKI, "KI"},
                          {&tfUltra, "ULTRA"},
                          {&tfKame, "KAME"},
                          {&tfTele, "TELEPORT"},
                          {&tfBlock, "BLOCK"},
                          {&tfCharge, "CHARGE"}})
    *tf = controls->FindDeep(name);
  for (engine::Ref<engine::Node>* tf : {&tfATK, &tfKI, &tfUltra, &tfKame, &tfTele, &tfBlock, &tfCharge})
    if (*tf) (*tf)->scale = {0, 0};
}

void TutorialScene::BindControl(TutObj& obj, const char* fx, bool InputGates::Unlocked::*gate) {
  obj.fxObj = layout_->FindNode(fx);
  obj.gate = gate;
  obj.active = false;
}

void TutorialScene::Show(engine::Ref<engine::Node>& tf) {
  if (tf) tf->scale = {1, 1};
}

void TutorialScene::UnlockUIObj(TutObj& obj) {
  obj.active = true;
  if (obj.fxObj) obj.fxObj->SetActive(true);
  Apply(obj);
}

void TutorialScene::LockUIObj(TutObj& obj) {
  obj.active = false;
  if (objAlert) objAlert->SetActive(false);
  if (obj.fxObj) obj.fxObj->SetActive(false);
  Apply(obj);
}

void TutorialScene::UnlockAll() {
  for (TutObj* obj : {&objMoveJoystic, &objCharge, &objATK, &objKi, &objKame, &objTeleport, &objBlock, &objUltra}) {
    obj->active = true;
    Apply(*obj);
  }
}

/// What a control's flag means reaches the player's controls at once, so a press in this very step counts.
void TutorialScene::Apply(const TutObj& obj) {
  PlayerControl* human = Human();
  if (human && obj.gate) human->gates.unlocked.*obj.gate = obj.active;
  if (&obj == &objChangeHero) LockHeroChange(!obj.active);
}

/// The HUD's member buttons switch heroes only in their own step, and freely once the guide is done.
void TutorialScene::LockHeroChange(bool locked) {
  if (InGameManager::Exists()) InGameManager::I().context().heroChangeLocked = locked;
}

void TutorialScene::Localize() {
  if (txtMoveHere)
    txtMoveHere->Set(StringExtensions::ToUpper(engine::LocalizationOf(engine()).Get("Tutorial.MoveToHere")));
}

PlayerControl* TutorialScene::Human() const {
  return InGameManager::Exists() ? dynamic_cast<PlayerControl*>(InGameManager::I().Player()) : nullptr;
}

BaseCharacter* TutorialScene::Computer() const { return InGameManager::Exists() ? InGameManager::I().NPC() : nullptr; }

float TutorialScene::Distance() const {
  PlayerControl* human = Human();
  BaseCharacter* computer = Computer();
  return human && computer ? (computer->position() - human->position()).Length() : 0;
}

void TutorialScene::LateUpdate() {
  if (objTargetNPC && objTargetNPC->activeSelf()) PlaceMarker();
}

/// The marker hangs over the opponent wherever the camera has it.
void TutorialScene::PlaceMarker() {
  BaseCharacter* computer = Computer();
  auto* camera = engine().FindObjectOfType<engine::Camera>();
  auto* rect = objTargetNPC->Get<engine::RectTransform>();
  if (!computer || !camera || !rect) return;
  rect->anchoredPosition = camera->WorldToCanvas(computer->position() + engine::Vec2{0, kMarkerLift});
}

engine::Routine TutorialScene::Guide() {
  co_await engine::Until([this] { return Human() != nullptr; });
  InGameManager& battle = InGameManager::I();
  battle.context().tutorialUI = true;
  LockHeroChange(true);
  BindButtons(battle.gui ? battle.gui->tfControl : nullptr);
  co_await engine::Until([&battle] { return battle.isFighting(); });
  battle.services->LogEvent("tutorial_begin");
  if (BaseCharacter* computer = Computer()) computer->SetTraining(true);
  // The guided steps in the order the controls are freed.
  for (auto guided : {&TutorialScene::MoveStep, &TutorialScene::AttackStep, &TutorialScene::BlockStep,
                      &TutorialScene::KiStep, &TutorialScene::TeleportStep, &TutorialScene::ChargeStep,
                      &TutorialScene::KameStep, &TutorialScene::UltraStep, &TutorialScene::ChangeHeroStep}) {
    auto step = (this->*guided)();
    co_await step;
  }
  auto free = FreeFight();
  co_await free;
}

engine::Routine TutorialScene::MoveStep() {
  step_ = Step::Move;
  UnlockUIObj(objMoveJoystic);
  if (objTargetNPC) objTargetNPC->SetActive(true);
  PlaceMarker();
  co_await engine::Until([this] { return Human() && Human()->inputCtr().HasMoveInput(); });
  co_await engine::Until([this] { return Distance() <= targetMoveDistance; });
  if (PlayerControl* human = Human()) human->inputCtr().moveX = human->inputCtr().moveY = 0;
  if (objTargetNPC) objTargetNPC->SetActive(false);
  LockUIObj(objMoveJoystic);
}

/// Three presses in all, the first one included; a press held over several steps counts once.
engine::Routine TutorialScene::AttackStep() {
  step_ = Step::Attack;
  UnlockUIObj(objATK);
  Show(tfATK);
  for (int pressed = 0; pressed < kAttackPresses; ++pressed) {
    co_await engine::Until([this] { return Human() && Human()->inputCtr().attack; });
    co_await engine::NextFrame();
  }
  LockUIObj(objATK);
}

/// The opponent is let go for one move while the player guards, and stands again once it has made it.
engine::Routine TutorialScene::BlockStep() {
  step_ = Step::Block;
  Show(tfBlock);
  UnlockUIObj(objBlock);
  co_await engine::Until([this] { return Human() && Human()->stateID() == StateID::BlockStateID; });
  if (Computer()) Computer()->SetTraining(false);
  co_await engine::Until([this] { return !Computer() || Computer()->stateID() != StateID::IdleStateID; });
  if (Computer()) Computer()->SetTraining(true);
  co_await engine::Until([this] { return !Computer() || Computer()->stateID() == StateID::IdleStateID; });
  LockUIObj(objBlock);
}

engine::Routine TutorialScene::KiStep() {
  step_ = Step::Ki;
  Show(tfKI);
  UnlockUIObj(objKi);
  co_await engine::Until([this] { return Human() && Human()->inputCtr().ki; });
  co_await engine::Until([this] { return Human() && Human()->KI() >= kKiForBlast; });
  LockUIObj(objKi);
}

engine::Routine TutorialScene::TeleportStep() {
  step_ = Step::Teleport;
  Show(tfTele);
  UnlockUIObj(objTeleport);
  co_await engine::Until([this] { return Human() && Human()->inputCtr().teleport; });
  LockUIObj(objTeleport);
}

/// The step lasts a fixed time from the first held step, whether or not the button stays down.
engine::Routine TutorialScene::ChargeStep() {
  step_ = Step::Charge;
  Show(tfCharge);
  UnlockUIObj(objCharge);
  co_await engine::Until([this] { return Human() && Human()->inputCtr().charge; });
  co_await engine::Seconds(kChargeSeconds);
  LockUIObj(objCharge);
}

engine::Routine TutorialScene::KameStep() {
  step_ = Step::Kame;
  Show(tfKame);
  UnlockUIObj(objKame);
  co_await engine::Until([this] { return Human() && Human()->inputCtr().kame; });
  LockUIObj(objKame);
  co_await engine::Seconds(kAfterBeamSeconds);
}

engine::Routine TutorialScene::UltraStep() {
  step_ = Step::Ultra;
  Show(tfUltra);
  UnlockUIObj(objUltra);
  co_await engine::Until([this] { return Human() && Human()->inputCtr().ultra; });
  LockUIObj(objUltra);
  co_await engine::While([this] { return Human() && Human()->stateID() == StateID::UlTraMoveStateID; });
}

/// Only a switch made after this step began counts.
engine::Routine TutorialScene::ChangeHeroStep() {
  step_ = Step::ChangeHero;
  UnlockUIObj(objChangeHero);
  if (objFxSelectChange) objFxSelectChange->SetActive(true);
  if (PlayerControl* human = Human()) human->isChangeHero = false;
  co_await engine::Until([this] { return Human() && Human()->isChangeHero; });
  LockUIObj(objChangeHero);
  if (objFxSelectChange) objFxSelectChange->SetActive(false);
  co_await engine::Seconds(kAfterChangeSeconds);
}

/// Everything is free and the opponent fights back: the intro plays again, and the fight is an ordinary one.
engine::Routine TutorialScene::FreeFight() {
  step_ = Step::FreeFight;
  UnlockAll();
  InGameManager& battle = InGameManager::I();
  if (BaseCharacter* computer = Computer()) computer->SetTraining(false);
  if (objAlert) objAlert->SetActive(true);
  auto intro = battle.IEStartGame();
  co_await intro;
  if (objAlert) objAlert->SetActive(false);
  if (objLock) objLock->SetActive(false);
  battle.context().tutorialUI = false;
  LockHeroChange(false);
  step_ = Step::Done;
}

}  // namespace skyrend
