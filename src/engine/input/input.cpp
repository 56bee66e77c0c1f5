/*
 * Turns the platform's pointer and key events into state that a step can read. Events set the
 * down, pressed and released marks on the pointers and keys, and EndStep clears the momentary
 * ones, so it must run after everything that reads them. Positions are converted to design units
 * as each event arrives, so a later change of transform does not move the stored ones.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// Indexed by the Key value, so the order must follow the enum: the assertion below catches a wrong
// count, but not two names swapped.
constexpr const char* kKeyNames[] = {
    "None", "A",    "B",     "C",  "D",    "E",     "F",     "G",     "H",      "I",         "J",   "K",
    "L",    "M",    "N",     "O",  "P",    "Q",     "R",     "S",     "T",      "U",         "V",   "W",
    "X",    "Y",    "Z",     "0",  "1",    "2",     "3",     "4",     "5",      "6",         "7",   "8",
    "9",    "Left", "Right", "Up", "Down", "Space", "Shift", "Enter", "Escape", "Backspace", "Tab", "F1",
    "F2",   "F3",   "F4",    "F5", "F6",   "F7",    "F8",    "F9",    "F10",    "F11",       "F12"};
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));

}  // namespace

const char* KeyName(Key key) {
  auto index = static_cast<size_t>(key);
  return index < std::size(kKeyNames) ? kKeyNames[index] : "?";
}

Key KeyNamed(std::string_view name) {
  for (size_t i = 1; i < std::size(kKeyNames); ++i)
    if (name == kKeyNames[i]) return static_cast<Key>(i);
  return Key::None;
}

Pointer& Input::Touch(int id) {
  for (auto& p : pointers_)
    if (p.id == id) return p;
  // The reference returned points into the vector, so it holds only until a pointer is next added
  // or erased.
  pointers_.push_back({.id = id});
  return pointers_.back();
}

const Pointer* Input::FindPointer(int id) const {
  for (auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

void Input::PointerDown(int id, Vec2 pixel) {
  Pointer& p = Touch(id);
  p.position = p.pressPosition = pixelToDesign_.Apply(pixel);
  p.down = p.pressed = true;
}

void Input::PointerMove(int id, Vec2 pixel) {
  for (auto& p : pointers_)
    if (p.id == id && p.down) p.position = pixelToDesign_.Apply(pixel);
}

void Input::PointerUp(int id, Vec2 pixel) {
  for (auto& p : pointers_) {
    // A lift without a press is ignored. The lifted entry stays in the list until EndStep, so the
    // step can still read its release.
    if (p.id != id || !p.down) continue;
    p.position = pixelToDesign_.Apply(pixel);
    p.down = false;
    p.released = true;
  }
}

void Input::KeyDown(Key key) {
  auto& k = keys_[static_cast<int>(key)];
  // Repeated downs of a held key do not count as new presses.
  if (!k.down) k.pressed = true;
  k.down = true;
}

void Input::KeyUp(Key key) {
  auto& k = keys_[static_cast<int>(key)];
  if (k.down) k.released = true;
  k.down = false;
}

void Input::KeyEvent(Key key, bool down) {
  // None has a slot in keys_ too; without this check, unknown keys would share its state.
  if (key == Key::None) return;
  if (down)
    KeyDown(key);
  else
    KeyUp(key);
  if (down && key == Key::Escape) BackPressed();
}

void Input::FocusLost() {
  for (auto& p : pointers_)
    if (p.down) {
      p.down = false;
      p.released = true;
      p.cancelled = true;
    }
  for (auto& k : keys_)
    if (k.down) {
      k.down = false;
      k.released = true;
    }
}

void Input::EndStep() {
  std::erase_if(pointers_, [](const Pointer& p) { return !p.down; });
  for (auto& p : pointers_) p.pressed = false;
  for (auto& k : keys_) k.pressed = k.released = false;
  back_ = false;
  text_.clear();
}

}  // namespace engine
