#include "engine/input/input.h"

#include <algorithm>

namespace engine {

Pointer& Input::Touch(int id) {
  for (auto& p : pointers_)
    if (p.id == id) return p;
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
    if (p.id != id || !p.down) continue;
    p.position = pixelToDesign_.Apply(pixel);
    p.down = false;
    p.released = true;
  }
}

void Input::KeyDown(Key key) {
  auto& k = keys_[static_cast<int>(key)];
  if (!k.down) k.pressed = true;
  k.down = true;
}

void Input::KeyUp(Key key) {
  auto& k = keys_[static_cast<int>(key)];
  if (k.down) k.released = true;
  k.down = false;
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
