#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/engine.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/sdl_window.h"

namespace engine {
namespace {

void PushWindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  SDL_PushEvent(&e);
}

// Plays the player: a few steps in, the window is minimised and comes back a while later; then it is closed. Draws a
// green canvas all along.
struct Player final : System {
  int steps = 0;
  float longestStep = 0;
  std::thread restorer;
  void LateStep(Engine& engine) override {
    longestStep = std::max(longestStep, engine.time().unscaledDeltaTime);
    if (++steps == 3) {
      PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
      restorer = std::thread([] {
        // Well past the 0.25 s the test looks for: the loop may notice the minimising a few frames late.
        SDL_Delay(500);
        PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
      });
    }
    if (steps == 10) PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  }
  void Draw(Engine&, DrawList& list) override {
    const Vec2 canvas[4] = {{0, 0}, {1280, 0}, {1280, 720}, {0, 720}};
    list.AddQuad(0, Blend::Normal, canvas, {0, 0, 1, 1}, {0, 1, 0, 1});
  }
  ~Player() override {
    if (restorer.joinable()) restorer.join();
  }
};

TEST(FrameLoop, StepsDrawsSitsOutTheBackgroundAndQuitsOnce) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SdlWindow window;
  std::string error;
  ASSERT_TRUE(window.Open({.width = 480, .height = 270, .hidden = true}, error)) << error;
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  Engine engine({.render = &window.render()});
  Player& player = engine.AddSystem<Player>();
  int quits = 0;
  auto connection = engine.OnQuit.Connect([&] { ++quits; });

  RunFrameLoop(window, engine);

  EXPECT_GE(player.steps, 10) << "a frame may run a few steps at once";
  EXPECT_GT(player.longestStep, 0.25f) << "one step reported the whole absence";
  EXPECT_EQ(quits, 1);
  int w = 0, h = 0;
  auto pixels = window.render().ReadPixels(w, h);
  ASSERT_EQ(pixels.size(), static_cast<size_t>(w * h * 4));
  EXPECT_EQ(pixels[(135 * w + 240) * 4 + 1], 255) << "the frame was drawn";
}

}  // namespace
}  // namespace engine
