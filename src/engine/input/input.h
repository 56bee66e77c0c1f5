#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The keys the game knows, whatever keyboard the platform has.
enum class Key : uint8_t {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Left,
  Right,
  Up,
  Down,
  Space,
  Shift,
  Enter,
  Escape,
  Backspace,
  Tab,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

/// A key's short name, as the log and the playtest driver spell it ("J", "Space", "F1").
const char* KeyName(Key key);
/// The key of that name, or Key::None.
Key KeyNamed(std::string_view name);

/// One finger (or the mouse) on the screen, in canvas design units.
struct Pointer {
  int id = 0;
  Vec2 position;
  Vec2 pressPosition;
  bool down = false;
  bool pressed = false;    // touched the screen since the last step
  bool released = false;   // left the screen since the last step
  bool cancelled = false;  // released by a loss of focus, not by the finger: it presses nothing
};

/// What the player did, as the steps see it. The platform feeds it events in pixels; a press is latched until a step
/// has seen it, so a tap shorter than a step is never lost. Losing the focus releases everything that is held.
class Input {
 public:
  // Fed by the platform (or a test) between steps.
  void PointerDown(int id, Vec2 pixel);
  void PointerMove(int id, Vec2 pixel);
  void PointerUp(int id, Vec2 pixel);
  void KeyDown(Key key);
  void KeyUp(Key key);
  /// A key going down or up as the platform reports it: Escape going down is also the Back key.
  void KeyEvent(Key key, bool down);
  void BackPressed() { back_ = true; }
  void TextTyped(const std::string& utf8) { text_ += utf8; }
  void FocusLost();
  /// Maps platform pixels to design units; the canvas sets it when the window changes.
  void SetPixelToDesign(Affine transform) { pixelToDesign_ = transform; }
  Affine pixelToDesign() const { return pixelToDesign_; }

  // Read by the steps.
  const std::vector<Pointer>& pointers() const { return pointers_; }
  const Pointer* FindPointer(int id) const;
  bool IsKeyDown(Key key) const { return keys_[static_cast<int>(key)].down; }
  bool WasKeyPressed(Key key) const { return keys_[static_cast<int>(key)].pressed; }
  bool WasKeyReleased(Key key) const { return keys_[static_cast<int>(key)].released; }
  bool WasBackPressed() const { return back_; }
  const std::string& typedText() const { return text_; }
  /// Claims the back press so that only one handler acts on it.
  void ConsumeBack() { back_ = false; }

  /// Called by the engine after each step: drops what the step has seen.
  void EndStep();

 private:
  struct KeyState {
    bool down = false, pressed = false, released = false;
  };
  Pointer& Touch(int id);
  std::vector<Pointer> pointers_;
  KeyState keys_[static_cast<int>(Key::Count)];
  bool back_ = false;
  std::string text_;
  Affine pixelToDesign_;
};

}  // namespace engine
