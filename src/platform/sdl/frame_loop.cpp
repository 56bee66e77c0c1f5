#include "platform/sdl/frame_loop.h"

#include <SDL_timer.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/sdl/canvas_fit.h"
#include "platform/sdl/sdl_window.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

double SecondsBetween(SteadyClock::time_point from, SteadyClock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Stays away while minimised, sleeping on the event queue. Returns the seconds spent away, or -1 on quit.
double StayInBackground(SdlWindow& window, Engine& engine) {
  auto left = SteadyClock::now();
  LogDebug("In the background");
  engine.input().FocusLost();
  while (window.away())
    if (window.WaitAndPump(engine.input(), 250).quit) return -1;
  return SecondsBetween(left, SteadyClock::now());
}

// Without vsync (some virtual displays) a frame would spin as fast as it can; hold it to the step rate instead.
void HoldToStepRate(SteadyClock::time_point frameStart) {
  double spent = SecondsBetween(frameStart, SteadyClock::now());
  double spare = Time::kStep - spent - 0.001;
  if (spare > 0) SDL_Delay(static_cast<Uint32>(spare * 1000));
}

}  // namespace

void RunFrameLoop(SdlWindow& window, Engine& engine) {
  DrawList list;
  auto last = SteadyClock::now();
  while (!engine.quitRequested) {
    auto frameStart = SteadyClock::now();
    CanvasFit fit = FitCanvas(window.render().PixelSize());
    engine.input().SetPixelToDesign(fit.pixelToDesign);
    WindowNews news = window.Pump(engine.input());
    if (news.quit) break;
    if (window.away()) {
      double away = StayInBackground(window, engine);
      if (away < 0) break;
      engine.StepAfterAbsence(away);
      last = SteadyClock::now();
      continue;
    }
    auto now = SteadyClock::now();
    engine.Advance(SecondsBetween(last, now));
    last = now;
    list.Clear();
    engine.Draw(list);
    window.render().Submit(list, fit.designToPixel, Color{0, 0, 0, 1});
    HoldToStepRate(frameStart);
  }
  LogInfo("Leaving the game");
  // Last word to the game while everything still stands; the engine's end commits what it writes.
  engine.OnQuit.Emit();
}

}  // namespace engine
