/*
 * Keeps the state behind the skill buttons: cooldown clocks with their overlay values, icon names
 * and timed notices. Active starts or stops a clock, and OnUpdate runs it down and stops it
 * through Active.
 */
#include "fight/input/input_note.h"

#include <fmt/format.h>
#include <algorithm>

namespace skyrend {

void CoolDownSkill::Active(float time, bool enable) {
  // Returns before any field changes, so in the tutorial this neither starts nor stops a cooldown.
  if (gates_.isTutorial) return;
  _enable = enable;
  _coolDown = _time = time;
  overlayShown = enable;
  fill = enable ? 1.f : 0.f;
  text = fmt::format("{}", time);
}

void CoolDownSkill::OnUpdate(float deltaTime) {
  if (!_enable) return;
  _coolDown -= deltaTime;
  text = fmt::format("{:.1f}", _coolDown);
  // With 6 of 8 seconds left the fill is 0.75 and the text "6.0".
  fill = _time > 0 ? _coolDown / _time : 0.f;
  // Also replaces a fill and text that have just gone below zero.
  if (_coolDown <= 0) Active(0, false);
}

void InputNote::Start() {
  coolDownKame.Active(0, false);
  coolDownUltra.Active(0, false);
}

/// A look that is not set leaves the one before it.
void InputNote::SetIconSkill(const std::string& kameNormal, const std::string& kameLocked,
                             const std::string& ultraNormal, const std::string& ultraLocked) {
  auto assign = [](std::string& to, const std::string& from) {
    if (!from.empty()) to = from;
  };
  assign(lockKame.normalSprite, kameNormal);
  assign(lockKame.spriteLock, kameLocked);
  assign(lockUltra.normalSprite, ultraNormal);
  assign(lockUltra.spriteLock, ultraLocked);
}

void InputNote::Step(float deltaTime) {
  for (Notice& notice : notices) notice.timeLeft -= deltaTime;
  std::erase_if(notices, [](const Notice& notice) { return notice.timeLeft <= 0; });
}

}  // namespace skyrend
