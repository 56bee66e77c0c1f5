/*
 * Turns pointer events into the look and the clicks of buttons and toggles. Presses are kept one
 * per finger in holds_, and ApplyLook derives the look from them and from IsInteractable. It runs
 * after each event and again in LateUpdate, which catches a change of interactable or of a group
 * above. Toggles in a group switch one another off through ToggleGroup.
 */
#include "engine/canvas/selectable.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::Interactable(node()); }

bool Selectable::isPressed() const {
  return std::any_of(holds_.begin(), holds_.end(), [](const Hold& h) { return h.inside; });
}

void Selectable::Start() {
  if (!target) target = node().Get<Graphic>();
  if (auto* image = dynamic_cast<Image*>(target)) normalSprite_ = image->spriteName();
  restScale_ = node().scale;
  ApplyLook();
}

void Selectable::OnDisable() {
  // Dropping the holds keeps a widget disabled in mid-press from coming back pressed.
  holds_.clear();
  ApplyLook();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
  if (!IsInteractable()) return;
  holds_.push_back({event.pointerId, true});
  ApplyLook();
}

void Selectable::OnPointerMove(const PointerEvent& event) {
  for (auto& hold : holds_)
    if (hold.pointerId == event.pointerId) hold.inside = event.inside;
  ApplyLook();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
  std::erase_if(holds_, [&](const Hold& h) { return h.pointerId == event.pointerId; });
  ApplyLook();
}

void Selectable::ApplyLook() {
  Look look = !IsInteractable() ? Look::Disabled : isPressed() ? Look::Pressed : Look::Normal;
  // An unchanged look touches nothing, so a tint or scale set from elsewhere stays until the look
  // next changes.
  if (look == shown_ || !target) {
    shown_ = look;
    return;
  }
  if (transition == Transition::ColorTint)
    target->tint = look == Look::Disabled ? disabledColor : look == Look::Pressed ? pressedColor : normalColor;
  if (transition == Transition::Scale) {
    // The squeeze is undone before the look moves on, and the rest scale is read anew at each
    // press: 1 goes to 0.92 and back to 1, without shrinking further at every press.
    if (shown_ == Look::Pressed) node().scale = restScale_;
    if (look == Look::Pressed) {
      restScale_ = node().scale;
      node().scale = restScale_ * pressedScale;
    }
  }
  if (transition == Transition::SpriteSwap) ShowSprite(look);
  shown_ = look;
}

void Selectable::ShowSprite(Look look) {
  auto* image = dynamic_cast<Image*>(target);
  if (!image) return;
  if (shown_ == Look::Normal) normalSprite_ = image->spriteName();  // the screen may have changed it since
  const std::string& wanted = look == Look::Pressed && !pressedSprite.empty()     ? pressedSprite
                              : look == Look::Disabled && !disabledSprite.empty() ? disabledSprite
                                                                                  : normalSprite_;
  if (wanted != image->spriteName()) image->SetSprite(wanted);
  image->SetGrey(look == Look::Disabled && disabledSprite.empty());
}

void Button::OnPointerClick(const PointerEvent&) {
  // Asked again at release, since the widget may have been turned off while held.
  if (IsInteractable()) onClick.Emit();
}

void Toggle::Start() {
  Selectable::Start();
  if (group) group->Register(*this);
  if (checkmark) checkmark->SetActive(isOn_);
}

void Toggle::SetIsOn(bool on, bool notify) {
  // This also ends the round through the group: the others are set to off, which does not call
  // TurnedOn again.
  if (on == isOn_) return;
  isOn_ = on;
  if (checkmark) checkmark->SetActive(on);
  if (on && group) group->TurnedOn(*this);  // the others go off, and say so, before this one says it is on
  if (notify) onValueChanged.Emit(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  // The toggle that is on ignores a click unless the group allows none; SetIsOn from code is not
  // held to this.
  if (isOn_ && group && !group->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  // Listeners run inside this loop and may register a toggle; an index survives the list growing,
  // where an iterator would not.
  for (size_t i = 0; i < toggles_.size(); ++i)
    if (Toggle* other = toggles_[i].get(); other && other != &toggle) other->SetIsOn(false);
}

}  // namespace engine
