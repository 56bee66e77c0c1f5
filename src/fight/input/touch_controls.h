#pragma once
#include <array>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace skyrend {

/// The fight's virtual controls: a move pad and the named buttons, worked by any number of fingers at once and by
/// the keyboard. Each finger belongs to whatever it first touched (the pad or one button) until it lifts, so
/// a thumb can steer while another taps attack. Areas are in canvas units; the HUD may lay them over its own art.
class TouchControls {
 public:
  enum class Button { ATK, KI, KAME, ULTRA, TELEPORT, BLOCK, CHARGE, SCREEN_TAB, Count };
  static constexpr int kButtonCount = static_cast<int>(Button::Count);
  /// The control names the HUD layout and the tutorial use.
  static std::string_view Name(Button button);
  /// The button of that name, or Count for none.
  static Button Find(std::string_view name);

  /// Places the pad bottom left and the buttons bottom right of a canvas of that size.
  void LayOut(engine::Vec2 canvasSize);
  /// Lays the controls out again when the canvas has changed its size.
  void Fit(engine::Vec2 canvasSize) {
    if (canvasSize != laidOutFor_) LayOut(canvasSize);
  }
  void SetArea(Button button, engine::Rect area) { areas_[Index(button)] = area; }
  engine::Rect Area(Button button) const { return areas_[Index(button)]; }
  engine::Rect PadArea() const { return padArea_; }
  /// How far a finger drags from where it touched the pad for a full push.
  float padRadius = 80;

  /// Reads this step's fingers and keys; run once a step before anything asks.
  void Refresh(const engine::Input& input);
  /// "Horizontal" or "Vertical", -1..1, y up like the world.
  float GetAxis(std::string_view name) const;
  bool GetButtonDown(Button button) const { return pressed_[Index(button)]; }
  bool GetButton(Button button) const { return held_[Index(button)]; }

  /// Holds or lets go of a button as a finger would; the next Refresh sees it.
  void Hold(Button button, bool down) { forced_[Index(button)] = down; }
  /// Pushes the pad as a finger would, until set back to (0, 0).
  void SetPad(engine::Vec2 axes) { forcedPad_ = axes; }

  static constexpr int Index(Button button) { return static_cast<int>(button); }

 private:
  /// Which control a touch at that canvas point works: a button, the pad (Count), or nothing (-1).
  int Owner(engine::Vec2 at) const;
  void ReadFingers(const engine::Input& input, std::array<bool, kButtonCount>& down,
                   std::array<bool, kButtonCount>& tapped);
  void ReadKeys(const engine::Input& input, std::array<bool, kButtonCount>& down,
                std::array<bool, kButtonCount>& tapped) const;
  engine::Vec2 KeyAxes(const engine::Input& input) const;

  std::array<engine::Rect, kButtonCount> areas_{};
  engine::Rect padArea_{};
  std::array<bool, kButtonCount> held_{}, pressed_{}, forced_{};
  engine::Vec2 pad_, forcedPad_, laidOutFor_;
};

}  // namespace skyrend
