/*
 * Turns SDL's physical key positions into the engine's keys, first by arithmetic over three runs
 * and then by a switch for the rest. Some scancodes share one key.
 */
#include "platform/sdl/sdl_keys.h"

#include <SDL_scancode.h>

namespace engine {

Key KeyForScancode(int scancode) {
  // Letters, digits and function keys run in the same order in both lists.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + scancode - SDL_SCANCODE_A);
  // SDL puts 0 after 9 rather than before 1, so this run stops at 9 and zero has its own case
  // below.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Num1) + scancode - SDL_SCANCODE_1);
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + scancode - SDL_SCANCODE_F1);
  switch (scancode) {
    case SDL_SCANCODE_0:
      return Key::Num0;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    // Both Shift keys become one, as do Return and the keypad's Enter, so the caller can't tell
    // left from right.
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      return Key::Shift;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    default:
      return Key::None;
  }
}

}  // namespace engine
