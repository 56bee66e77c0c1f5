/*
 * Turns fingers, keys and forced input into one pad vector and a held and a pressed flag per
 * button. Refresh rebuilds these once a step: it gathers fingers, adds keys, then compares with
 * the flags of the step before to find new presses. The getters only read that result, so they
 * change nothing between two calls of Refresh. Touches are matched to the areas set by LayOut or
 * SetArea.
 */
#include "fight/input/touch_controls.h"

#include <algorithm>

namespace skyrend {
namespace {

using Button = TouchControls::Button;
using engine::Key;

// In the order of Button, since Index picks the entry; kKeys and kPlacements follow the same
// order.
constexpr std::array<std::string_view, TouchControls::kButtonCount> kNames = {
    "ATK", "KI", "KAME", "ULTRA", "TELEPORT", "BLOCK", "CHARGE", "SCREEN_TAB"};

/// The keyboard stands in for the buttons; attack also pushes a beam clash.
constexpr std::array<Key, TouchControls::kButtonCount> kKeys = {Key::J, Key::K,     Key::L,     Key::I,
                                                                Key::U, Key::Space, Key::Shift, Key::J};

/// Where each button sits, as its centre's distance from the canvas's bottom right corner, and its size.
struct Placement {
  engine::Vec2 fromCorner;
  float size;
};
// One entry short, because SCREEN_TAB takes the whole canvas instead of a place.
constexpr std::array<Placement, TouchControls::kButtonCount - 1> kPlacements = {{
    {{170, 130}, 150},  // ATK, the big one under the thumb
    {{330, 90}, 100},   // KI
    {{300, 220}, 100},  // KAME
    {{190, 300}, 100},  // ULTRA
    {{80, 290}, 100},   // TELEPORT
    {{440, 150}, 100},  // BLOCK
    {{70, 420}, 90},    // CHARGE
}};

// Shortens a vector longer than 1 and leaves smaller pushes as they are.
engine::Vec2 Clamped(engine::Vec2 v) {
  float length = v.Length();
  return length > 1 ? v / length : v;
}

}  // namespace

std::string_view TouchControls::Name(Button button) { return kNames[Index(button)]; }

TouchControls::Button TouchControls::Find(std::string_view name) {
  auto found = std::find(kNames.begin(), kNames.end(), name);
  // An unknown name gives end(), whose distance is kButtonCount, and that is Count.
  return static_cast<Button>(found - kNames.begin());
}

void TouchControls::LayOut(engine::Vec2 canvasSize) {
  laidOutFor_ = canvasSize;
  for (size_t i = 0; i < kPlacements.size(); ++i) {
    const Placement& p = kPlacements[i];
    // On a 1280 by 720 canvas ATK is centred at (1110, 590), so its area starts at (1035, 515).
    engine::Vec2 centre = canvasSize - p.fromCorner;
    areas_[i] = {centre.x - p.size / 2, centre.y - p.size / 2, p.size, p.size};
  }
  padArea_ = {0, canvasSize.y * 0.35f, canvasSize.x * 0.4f, canvasSize.y * 0.65f};
  areas_[Index(Button::SCREEN_TAB)] = {0, 0, canvasSize.x, canvasSize.y};
}

int TouchControls::Owner(engine::Vec2 at) const {
  // Buttons come before the pad, so a button wins where they overlap. SCREEN_TAB is left out as it
  // would claim every touch on the canvas.
  for (int i = 0; i < Index(Button::SCREEN_TAB); ++i)
    if (areas_[i].Contains(at)) return i;
  if (padArea_.Contains(at)) return kButtonCount;
  return -1;
}

void TouchControls::Refresh(const engine::Input& input) {
  std::array<bool, kButtonCount> down{}, tapped{};
  pad_ = {};
  ReadFingers(input, down, tapped);
  ReadKeys(input, down, tapped);
  // A forced pad replaces fingers and keys and is not clamped. Otherwise the sum is: a finger at
  // (1, 0) plus the up key gives about (0.71, 0.71).
  pad_ = forcedPad_.x != 0 || forcedPad_.y != 0 ? forcedPad_ : Clamped(pad_ + KeyAxes(input));
  for (int i = 0; i < kButtonCount; ++i) {
    bool nowDown = down[i] || forced_[i];
    // tapped catches a press that was already released within the step. held_ still has the last
    // step's value here, so it must be written afterwards.
    pressed_[i] = tapped[i] || (nowDown && !held_[i]);
    held_[i] = nowDown;
  }
}

/// A tap anywhere also counts as a tap on the screen, which is what pushes a beam clash.
void TouchControls::ReadFingers(const engine::Input& input, std::array<bool, kButtonCount>& down,
                                std::array<bool, kButtonCount>& tapped) {
  for (const engine::Pointer& finger : input.pointers()) {
    if (finger.cancelled) continue;
    // Uses where the finger went down, not where it is now, so a drag off a button or the pad
    // keeps its owner.
    int owner = Owner(finger.pressPosition);
    if (finger.pressed) tapped[Index(Button::SCREEN_TAB)] = true;
    if (owner == kButtonCount && finger.down) {
      // With padRadius 80, a drag of 40 to the right gives 0.5. The y is flipped because the
      // canvas runs down and the axis up.
      engine::Vec2 drag = (finger.position - finger.pressPosition) / padRadius;
      pad_ = Clamped({drag.x, -drag.y});
    } else if (owner >= 0 && owner < kButtonCount) {
      down[owner] = down[owner] || finger.down;
      tapped[owner] = tapped[owner] || finger.pressed;
    }
  }
}

void TouchControls::ReadKeys(const engine::Input& input, std::array<bool, kButtonCount>& down,
                             std::array<bool, kButtonCount>& tapped) const {
  for (int i = 0; i < kButtonCount; ++i) {
    down[i] = down[i] || input.IsKeyDown(kKeys[i]);
    tapped[i] = tapped[i] || input.WasKeyPressed(kKeys[i]);
  }
}

engine::Vec2 TouchControls::KeyAxes(const engine::Input& input) const {
  // Either key of a pair counts once, and opposite directions cancel to 0.
  auto held = [&](Key a, Key b) { return input.IsKeyDown(a) || input.IsKeyDown(b) ? 1.f : 0.f; };
  return {held(Key::D, Key::Right) - held(Key::A, Key::Left), held(Key::W, Key::Up) - held(Key::S, Key::Down)};
}

float TouchControls::GetAxis(std::string_view name) const {
  if (name == "Horizontal") return pad_.x;
  if (name == "Vertical") return pad_.y;
  return 0;
}

}  // namespace skyrend
