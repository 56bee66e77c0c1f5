#include "fight/input/input_manager.h"

namespace skyrend {

void InputManager::UpdateInput(float deltaTime) {
  if (gates_.isTutorial)
    UpdateTutorial();
  else if (gates_.ultraTutorial) {
    if (gates_.ultraTutorialRun) ultra = Down(Button::ULTRA);
  } else if (gates_.isFighting)
    UpdateFight(deltaTime);
}

/// In the first-run tutorial a control counts only once the tutorial has freed it; locks and cooldowns are not
/// looked at, and a locked pad keeps the direction it had.
void InputManager::UpdateTutorial() {
  const InputGates::Unlocked& open = gates_.unlocked;
  if (open.move) ReadMove();
  Normalise();
  attack = Down(Button::ATK) && open.attack;
  ki = Down(Button::KI) && open.ki;
  kame = Down(Button::KAME) && open.kame;
  teleport = Down(Button::TELEPORT) && open.teleport;
  blockPress = Down(Button::BLOCK) && open.block;
  blockHold = Held(Button::BLOCK) && open.block;
  charge = Held(Button::CHARGE) && open.charge;
  ultra = Down(Button::ULTRA) && open.ultra;
  screenTab = Down(Button::SCREEN_TAB);
}

void InputManager::UpdateFight(float deltaTime) {
  if (note_.coolDownKame.Enable()) note_.coolDownKame.OnUpdate(deltaTime);
  if (note_.coolDownUltra.Enable()) note_.coolDownUltra.OnUpdate(deltaTime);
  ReadMove();
  attack = Down(Button::ATK);
  UpdateSkills();
  Normalise();
  blockPress = Down(Button::BLOCK);
  blockHold = Held(Button::BLOCK);
  charge = Held(Button::CHARGE);
  screenTab = Down(Button::SCREEN_TAB);
}

/// A press on a cooling button is simply not there; a press on a locked one says why it did nothing.
void InputManager::UpdateSkills() {
  bool kiDown = Down(Button::KI), teleDown = Down(Button::TELEPORT);
  bool kameDown = Down(Button::KAME) && !note_.coolDownKame.Enable();
  bool ultraDown = Down(Button::ULTRA) && !note_.coolDownUltra.Enable();
  ki = kiDown && !note_.lockKi.Enable();
  kame = kameDown && !note_.lockKame.Enable();
  ultra = ultraDown && !note_.lockUltra.Enable() && unlockUltra_;
  teleport = teleDown && !note_.lockFlash.Enable();
  if ((kiDown && note_.lockKi.Enable()) || (kameDown && note_.lockKame.Enable()) ||
      (teleDown && note_.lockFlash.Enable()) || (ultraDown && note_.lockUltra.Enable() && unlockUltra_))
    Notify("Other.NotEnoughKI");
  if (ultraDown && !unlockUltra_) Notify("Other.RequireLevel10");
}

void InputManager::ReadMove() {
  moveX = controls_->GetAxis("Horizontal");
  moveY = controls_->GetAxis("Vertical");
}

/// The states see only which way the pad points, never how far it is pushed.
void InputManager::Normalise() {
  float length = engine::Vec2{moveX, moveY}.Length();
  if (length > 0.00001f) {
    moveX /= length;
    moveY /= length;
  } else {
    moveX = moveY = 0;
  }
}

void InputManager::Notify(const char* key) { note_.ShowNoti(localize_ ? localize_(key) : std::string(key)); }

}  // namespace skyrend
