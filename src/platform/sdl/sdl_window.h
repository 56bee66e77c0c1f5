#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/input/input.h"
#include "platform/sdl/sdl_render.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
  int width = 1280, height = 720;  // screen points; a HiDPI screen gives more pixels
  std::string title = "Skyrend";
  bool hidden = false;     // for tests that only draw
  bool offscreen = false;  // draw with no display at all, on purpose (pictures taken by tools)
};

/// What the frame loop must hear of a batch of window events.
struct WindowNews {
  bool quit = false;
  bool wentToBackground = false;
  bool cameBack = false;
};

/// The game's window: SDL's video, a resizable HiDPI window with an accelerated GL renderer, and the translation
/// of its events into the engine's input. Several fingers can be down at once, each its own pointer; the mouse is
/// pointer 0. Escape is the device's Back.
class SdlWindow {
 public:
  SdlWindow() = default;
  SdlWindow(const SdlWindow&) = delete;
  ~SdlWindow();

  /// Starts SDL's video. False, with one line for the player in `error`, when there is no display: SDL would fall
  /// back to drawing offscreen without a word, which is right only when that was asked for.
  bool StartVideo(std::string& error, bool offscreen = false);
  /// Opens the window (starting the video first if need be); false with one line in `error`.
  bool Open(const WindowOptions& options, std::string& error);
  SdlRender& render() { return *render_; }

  /// Feeds every waiting event to `input`; pixels are drawable pixels, as the render port counts them.
  WindowNews Pump(Input& input);
  /// Waits for an event at most that long, then pumps (for a window in the background).
  WindowNews WaitAndPump(Input& input, int milliseconds);
  void ToggleFullscreen();
  /// Minimised or hidden: the player is elsewhere, whatever this batch of events said on the way.
  bool away() const { return away_; }

 private:
  void Handle(const SDL_Event& event, Input& input, WindowNews& news);
  void HandleWindowEvent(const SDL_Event& event, Input& input, WindowNews& news);
  void HandleKey(const SDL_Event& event, Input& input, bool down);
  void HandleMouse(const SDL_Event& event, Input& input);
  void HandleFinger(const SDL_Event& event, Input& input);
  void SetAway(bool away, WindowNews& news);
  int PointerFor(int64_t finger, bool create);
  Vec2 PointsToPixels(float x, float y) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRender> render_;
  bool videoStarted_ = false;
  bool away_ = false;
  std::map<int64_t, int> fingers_;  // SDL finger id -> pointer id
};

}  // namespace engine
