#pragma once
#include <functional>
#include <string>

#include "fight/input/input_note.h"
#include "fight/input/touch_controls.h"

namespace skyrend {

/// The human fighter's controls as its states see them, taken once a step. The snapshot already says whether a
/// skill button counts: its lock, the running cooldowns, the ultimate's unlock and the tutorial's freed controls
/// are applied here, so that a state only asks "was ki pressed". Outside the fight and the tutorials it keeps its
/// last values.
class InputManager {
 public:
  /// The localised text of a key, for the notices.
  using Localize = std::function<std::string(const std::string& key)>;

  InputManager(const TouchControls& controls, InputNote& note, const InputGates& gates, Localize localize = {})
      : controls_(&controls), note_(note), gates_(gates), localize_(std::move(localize)) {}

  /// Reads these controls from now on.
  void UseControls(const TouchControls& controls) { controls_ = &controls; }
  /// Takes the snapshot of this step; `deltaTime` runs the cooldowns.
  void UpdateInput(float deltaTime);
  bool unlockUltra() const { return unlockUltra_; }
  void unlockUltra(bool value) { unlockUltra_ = value; }
  bool HasMoveInput() const { return moveX != 0 || moveY != 0; }

  float moveX = 0, moveY = 0;
  bool attack = false, charge = false, blockPress = false, blockHold = false, ki = false, kame = false, ultra = false,
       teleport = false, screenTab = false;

 private:
  using Button = TouchControls::Button;
  void UpdateTutorial();
  void UpdateFight(float deltaTime);
  void UpdateSkills();
  void ReadMove();
  void Normalise();
  void Notify(const char* key);
  bool Down(Button button) const { return controls_->GetButtonDown(button); }
  bool Held(Button button) const { return controls_->GetButton(button); }

  const TouchControls* controls_;
  InputNote& note_;
  const InputGates& gates_;
  Localize localize_;
  bool unlockUltra_ = false;
};

}  // namespace skyrend
