#pragma once
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer.h"
#include "engine/core/signal.h"

namespace engine {

/// The part every pressable widget shares: whether it may be used, and how it looks held and disabled. A widget is
/// usable when it is interactable itself and no group above it says otherwise. The look is laid on `target` (by
/// default the first graphic of the node) as a tint, a sprite swap or a squeeze.
class Selectable : public Component, public PointerHandler {
 public:
  enum class Transition : uint8_t { None, ColorTint, SpriteSwap, Scale };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Color normalColor;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.8f};
  std::string pressedSprite;   // for SpriteSwap
  std::string disabledSprite;  // for SpriteSwap; the grey look when empty
  float pressedScale = 0.92f;  // for Scale
  Graphic* target = nullptr;

  bool IsInteractable() const;
  /// A finger holds it and is over it.
  bool isPressed() const;

 protected:
  void Start() override;
  void LateUpdate() override { ApplyLook(); }
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  struct Hold {
    int pointerId;
    bool inside;
  };
  enum class Look : uint8_t { Normal, Pressed, Disabled };
  void ApplyLook();
  void ShowSprite(Look look);

  std::vector<Hold> holds_;
  Look shown_ = Look::Normal;
  std::string normalSprite_;
  Vec2 restScale_{1, 1};
};

/// A button: a press released over it, while it is usable, is a click.
class Button final : public Selectable {
 public:
  Signal<> onClick;

 protected:
  void OnPointerClick(const PointerEvent& event) override;
};

class ToggleGroup;

/// A switch that flips on a click and shows its `checkmark` node while on. In a group, only one is on at a time.
class Toggle final : public Selectable {
 public:
  Node* checkmark = nullptr;
  ToggleGroup* group = nullptr;
  Signal<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on, bool notify = true);

 protected:
  void Start() override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  bool isOn_ = false;
};

/// Holds the toggles of which only one is on: tabs, choices.
class ToggleGroup final : public Component {
 public:
  bool allowSwitchOff = false;
  void TurnedOn(Toggle& toggle);
  void Register(Toggle& toggle) { toggles_.push_back(Ref<Toggle>(&toggle)); }

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
