/*
 * Queues hand-made SDL events and checks what Input reports once the window has pumped them. The
 * helpers just fill in an event and push it; nothing reaches Input before window.Pump(input),
 * which also turns positions into design units and returns what the main loop must know. Presses
 * and releases last for one step, so tests call input.EndStep() before they look for new ones.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/canvas_fit.h"
#include "platform/sdl/sdl_window.h"

namespace engine {
namespace {

// Events pushed onto SDL's queue reach the window exactly as the system's own would.
class WindowInput : public testing::Test {
 protected:
  void SetUp() override {
    // Must come before Open, because SDL picks its video driver when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    ASSERT_TRUE(window.Open({.width = 480, .height = 270, .hidden = true}, error)) << error;
    // Opening a window can queue events of its own, which would mix with the test's at the first
    // Pump.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    input.SetPixelToDesign(FitCanvas(window.render().PixelSize()).pixelToDesign);
  }

  // Touch positions are fractions of the window from 0 to 1, while Mouse below takes pixels.
  void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  void Mouse(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  void Keyboard(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    SDL_PushEvent(&e);
  }
  void Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
  }

  SdlWindow window;
  Input input;
};

TEST_F(WindowInput, EachFingerIsItsOwnPointerAndTheMouseIsPointerZero) {
  Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.5f);
  Finger(SDL_FINGERDOWN, 2002, 0.25f, 0.25f);
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 10, 10);  // SDL's copy of a touch: not a second press
  Mouse(SDL_MOUSEBUTTONDOWN, 0, 120, 135);
  window.Pump(input);
  ASSERT_EQ(input.pointers().size(), 3u);
  // Fingers are numbered from 1 in the order they touch, whatever ids SDL gives them: 1001 becomes
  // 1 and 2002 becomes 2.
  const Pointer* first = input.FindPointer(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->position, (Vec2{640, 360})) << "fractions of the window, then design units";
  EXPECT_EQ(input.FindPointer(2)->position, (Vec2{320, 180}));
  // 480 pixels for 1280 units is 8/3 units a pixel, so 120, 135 becomes 320, 360.
  EXPECT_EQ(input.FindPointer(0)->position, (Vec2{320, 360}));

  Finger(SDL_FINGERMOTION, 2002, 0.5f, 0.25f);
  Finger(SDL_FINGERUP, 1001, 0.5f, 0.5f);
  window.Pump(input);
  EXPECT_EQ(input.FindPointer(2)->position, (Vec2{640, 180}));
  // A lifted finger can still be found, marked as released, until EndStep. Then 3003 takes over
  // number 1 while 2002 keeps 2.
  EXPECT_TRUE(input.FindPointer(1)->released);
  input.EndStep();

  Finger(SDL_FINGERDOWN, 3003, 0.f, 0.f);
  window.Pump(input);
  EXPECT_TRUE(input.FindPointer(1) && input.FindPointer(1)->pressed) << "a lifted finger's number is free again";
}

TEST_F(WindowInput, KeysMapEscapeIsBackAndLosingTheFocusLetsGo) {
  Keyboard(SDL_KEYDOWN, SDL_SCANCODE_J);
  Keyboard(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT);
  Keyboard(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
  window.Pump(input);
  EXPECT_TRUE(input.WasKeyPressed(Key::J));
  EXPECT_TRUE(input.IsKeyDown(Key::Shift));
  EXPECT_TRUE(input.WasBackPressed());
  input.EndStep();

  // J goes up first, so that a pump that overlooked the repeat flag would report a new press here.
  Keyboard(SDL_KEYUP, SDL_SCANCODE_J);
  Keyboard(SDL_KEYDOWN, SDL_SCANCODE_J, true);  // the keyboard's own repeat is not a press
  window.Pump(input);
  EXPECT_FALSE(input.WasKeyPressed(Key::J));
  input.EndStep();

  // A key let go while another window has the focus may never send its key-up here, so Shift would
  // stay held if losing the focus did not release it. The finger is let go as well.
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  window.Pump(input);
  EXPECT_FALSE(input.IsKeyDown(Key::Shift));
  EXPECT_TRUE(input.WasKeyReleased(Key::Shift));
  EXPECT_FALSE(input.FindPointer(1)->down);
}

TEST_F(WindowInput, TellsTheLoopOfQuittingAndOfTheBackground) {
  Window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(window.Pump(input).wentToBackground);
  // Minimizing and hiding can follow one another; just the first counts as leaving, so that the
  // loop acts on it once.
  Window(SDL_WINDOWEVENT_HIDDEN);
  EXPECT_FALSE(window.Pump(input).wentToBackground) << "already away";
  Window(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(window.Pump(input).cameBack);
  Window(SDL_WINDOWEVENT_CLOSE);
  EXPECT_TRUE(window.Pump(input).quit);
}

}  // namespace
}  // namespace engine
