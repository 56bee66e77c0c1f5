/*
 * Opens the window and its renderer, and turns SDL's events into calls on Input and flags in
 * WindowNews. Open starts video first, then makes the window, the renderer and the SdlRender on
 * top; the destructor undoes them in reverse, including what a failed Open had already made. Pump
 * and WaitAndPump drain the event queue through Handle, which sorts events by kind. Between
 * events, away_ remembers whether the window is in the background and fingers_ which touches are
 * held.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>
#include <strings.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "platform/sdl/sdl_keys.h"

namespace engine {
namespace {

constexpr int kMousePointer = 0;
constexpr const char* kNoDisplay =
    "skyrend: no display found; set DISPLAY or WAYLAND_DISPLAY (SDL_VIDEODRIVER=offscreen draws without one)";

// SDL has two drivers that open no window at all. Landing on one is only right when it was asked for by name.
bool IsHeadless(const char* driver) {
  return driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
}

bool WasAskedFor(const char* driver) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && driver && SDL_strcasecmp(asked, driver) == 0;
}

// Without a driver named and with no display to speak of, asking SDL would only have it try each driver in turn
// (some of them complaining on the terminal) before it settles offscreen.
bool NoDisplayInSight() {
  auto unset = [](const char* name) { return !std::getenv(name) || !*std::getenv(name); };
  return unset("SDL_VIDEODRIVER") && unset("DISPLAY") && unset("WAYLAND_DISPLAY");
}

}  // namespace

SdlWindow::~SdlWindow() {
  // SdlRender destroys its textures as it goes, which must happen while the renderer that made
  // them still exists.
  render_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_Quit();
}

bool SdlWindow::StartVideo(std::string& error, bool offscreen) {
  if (videoStarted_) return true;
  // The driver is chosen inside SDL_InitSubSystem, so this hint has to be set before it.
  if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (!offscreen && NoDisplayInSight()) {
    error = kNoDisplay;
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  // Fingers and the mouse are told apart here, so SDL must not dress one up as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A fullscreen window could otherwise minimise itself when focus moves elsewhere, and that would
  // count as going to the background.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // SDL would keep the screen awake on its own; that is the game's choice, through the device.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("skyrend: no display to open a window on (") + SDL_GetError() + ")";
    return false;
  }
  videoStarted_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  // A clean start isn't enough: SDL may have fallen back to a driver that shows nothing, and the
  // game would run unseen.
  if (IsHeadless(driver) && !offscreen && !WasAskedFor(driver)) {
    error = kNoDisplay;
    return false;
  }
  return true;
}

bool SdlWindow::Open(const WindowOptions& options, std::string& error) {
  if (!StartVideo(error, options.offscreen)) return false;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    error = std::string("skyrend: cannot open a window (") + SDL_GetError() + ")";
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 480, 270);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // A display that refuses vsync still gets an accelerated renderer; frames are then no longer
  // paced by presenting them.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) {
    error = std::string("skyrend: cannot draw in the window (") + SDL_GetError() + ")";
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  LogDebug("Video driver {}, renderer {}", SDL_GetCurrentVideoDriver(), info.name ? info.name : "?");
  if (info.name && SDL_strcasecmp(info.name, "software") == 0)
    LogWarning("Drawing without a graphics card: edges will be jagged and glows wrong");
  render_ = std::make_unique<SdlRender>(renderer_);
  return true;
}

Vec2 SdlWindow::PointsToPixels(float x, float y) const {
  int points = 0, ignored = 0, pixels = 0;
  SDL_GetWindowSize(window_, &points, &ignored);
  SDL_GetRendererOutputSize(renderer_, &pixels, &ignored);
  // Mouse positions come in window points, which may be fewer than the pixels on a dense display.
  // A window 800 points wide with 1600 pixels has scale 2, so (100, 50) becomes (200, 100). The
  // width alone sets the scale for both axes, and a width of 0 gives 1.
  float scale = points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.f;
  return {x * scale, y * scale};
}

// Turns SDL's finger id into a small pointer number, or gives -1 for a finger not on record when
// `create` is false. The mouse holds 0, so fingers start at 1. With 1 and 3 held, a new finger
// gets 2.
int SdlWindow::PointerFor(int64_t finger, bool create) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!create) return -1;
  // The lowest free number, so that ids stay small however many touches come and go.
  int id = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](auto& held) { return held.second == id; })) ++id;
  fingers_[finger] = id;
  return id;
}

WindowNews SdlWindow::Pump(Input& input) {
  WindowNews news;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, input, news);
  return news;
}

WindowNews SdlWindow::WaitAndPump(Input& input, int milliseconds) {
  WindowNews news;
  SDL_Event event;
  // Only this first call can sleep. What else has queued by then is drained without waiting, so
  // that a quit behind another event is seen in the same call.
  if (SDL_WaitEventTimeout(&event, milliseconds)) Handle(event, input, news);
  while (SDL_PollEvent(&event)) Handle(event, input, news);
  return news;
}

void SdlWindow::ToggleFullscreen() {
  // The desktop flag also contains the plain fullscreen bit, so either kind of fullscreen counts
  // and is switched off.
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::Handle(const SDL_Event& event, Input& input, WindowNews& news) {
  switch (event.type) {
    case SDL_QUIT:
      news.quit = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event, input, news);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetAway(true, news);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetAway(false, news);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event, input, event.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      input.TextTyped(event.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      HandleMouse(event, input);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event, input);
      break;
    default:
      break;
  }
}

void SdlWindow::HandleMouse(const SDL_Event& event, Input& input) {
  if (event.type == SDL_MOUSEMOTION) {
    // The hint in StartVideo already turns off mouse events made from touches; this check drops
    // one that still comes, which would otherwise act as a second pointer beside the finger.
    if (event.motion.which != SDL_TOUCH_MOUSEID)
      input.PointerMove(kMousePointer,
                        PointsToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
    return;
  }
  // Moves are passed on whether or not a button is held, but only the left button presses and
  // lifts.
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
  Vec2 at = PointsToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
  if (event.type == SDL_MOUSEBUTTONDOWN)
    input.PointerDown(kMousePointer, at);
  else
    input.PointerUp(kMousePointer, at);
}

void SdlWindow::HandleFinger(const SDL_Event& event, Input& input) {
  // Touches come as fractions of the window.
  Vec2 size = render_->PixelSize();
  Vec2 at{event.tfinger.x * size.x, event.tfinger.y * size.y};
  // Only a touch going down may take a number. Losing focus empties fingers_, so later moves and
  // the lift of a finger still on the glass find none and are dropped.
  int id = PointerFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
  if (id < 0) return;
  if (event.type == SDL_FINGERDOWN) {
    input.PointerDown(id, at);
  } else if (event.type == SDL_FINGERMOTION) {
    input.PointerMove(id, at);
  } else {
    input.PointerUp(id, at);
    fingers_.erase(event.tfinger.fingerId);
  }
}

void SdlWindow::HandleWindowEvent(const SDL_Event& event, Input& input, WindowNews& news) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      news.quit = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input.FocusLost();
      fingers_.clear();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      SetAway(true, news);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      SetAway(false, news);
      break;
    default:
      break;
  }
}

void SdlWindow::SetAway(bool away, WindowNews& news) {
  // Minimised and hidden may both arrive for one departure, so only a real change raises a flag. A
  // window that leaves and returns within one pump has both flags set.
  if (away == away_) return;
  away_ = away;
  (away ? news.wentToBackground : news.cameBack) = true;
}

void SdlWindow::HandleKey(const SDL_Event& event, Input& input, bool down) {
  // SDL repeats the press while a key is held; dropping repeats gives Input one press per hold and
  // keeps F11 from flickering in and out of fullscreen.
  if (event.key.repeat) return;
  SDL_Scancode code = event.key.keysym.scancode;
  if (code == SDL_SCANCODE_AC_BACK) {  // a tablet's own Back key
    if (down) input.BackPressed();
    return;
  }
  if (code == SDL_SCANCODE_F11) {
    if (down) ToggleFullscreen();
    return;
  }
  input.KeyEvent(KeyForScancode(code), down);
}

}  // namespace engine
