#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/game.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ports/null_ports.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/ttf_fonts.h"
#include "platform/store/sqlite_storage.h"
#include "platform/web/curl_web.h"
#include "playtest.h"
#include "screens/debug/debug_options.h"

namespace playtest {
namespace {

constexpr engine::Vec2 kDesignSize{1280, 720};
constexpr int kDragSteps = 10;

// The compiled assets sit beside the program, as they do beside the game.
std::string AssetRoot() {
  std::error_code error;
  auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return (program.parent_path() / "assets").string();
}

}  // namespace

Game::Game(Options options)
    : options_(std::move(options)),
      clock_(options_.time),
      storage_(std::make_unique<engine::SqliteStorage>(options_.dataFolder)),
      render_(std::make_unique<engine::NullRender>(
          engine::Vec2{static_cast<float>(options_.width), static_cast<float>(options_.height)})),
      device_(std::make_unique<engine::NullDevice>()),
      web_(std::make_unique<engine::CurlWeb>()) {
  device_->language = options_.language;
  stepMicros_.reserve(1 << 16);
  OpenOffscreenWindow();
}

// Pictures are drawn by the game's own renderer into a hidden offscreen window, so that a shot shows what a player
// would see, text included. Without a working video driver the game still runs, drawing nothing.
void Game::OpenOffscreenWindow() {
  renderPort_ = render_.get();
  auto window = std::make_unique<engine::SdlWindow>();
  std::string error;
  if (!window->Open({.width = options_.width, .height = options_.height, .hidden = true, .offscreen = true}, error)) {
    engine::LogWarning("playtest draws nothing: {}", error);
    return;
  }
  window_ = std::move(window);
  fonts_ = std::make_unique<engine::TtfFonts>();
  renderPort_ = &window_->render();
}

Game::~Game() = default;

engine::Engine& Game::engine() {
  if (!engine_) throw CommandError("the game has not started: start it first");
  return *engine_;
}

void Game::Start() {
  if (engine_) throw CommandError("the game has already started");
  engine::Platform platform;
  platform.clock = &clock_;
  platform.storage = storage_.get();
  platform.render = renderPort_;
  platform.fonts = fonts_.get();
  platform.web = web_.get();
  platform.device = device_.get();
  platform.assetRoot = AssetRoot();
  platform.seed = options_.seed;
  engine_ = std::make_unique<engine::Engine>(std::move(platform));
  engine_->input().SetPixelToDesign(DesignToPixel().Inverse());
  skyrend::InstallGame(*engine_);
  skyrend::DebugConsole::Install(*engine_);  // playtest is a development build: F1 opens the console
  Step();                                    // the boot scene is up once start has answered
}

void Game::Step() {
  clock_.Advance(engine::Time::kStep);
  Measure(std::nullopt);
}

void Game::Steps(int64_t count) {
  for (int64_t i = 0; i < count; ++i) Step();
}

// Between the app leaving and coming back the game sees no step at all; then one step carries the whole absence.
void Game::StepAfterAbsence(double seconds) {
  engine().input().FocusLost();
  clock_.Advance(seconds);
  Measure(seconds);
}

void Game::Measure(std::optional<double> absentSeconds) {
  engine::Engine& running = engine();
  if (beforeStep) beforeStep();
  uint64_t before = AllocationCount();
  auto started = std::chrono::steady_clock::now();
  CountAllocations(true);
  if (absentSeconds)
    running.StepAfterAbsence(*absentSeconds);
  else
    running.Step();
  CountAllocations(false);
  auto took = std::chrono::steady_clock::now() - started;
  allocations_ += AllocationCount() - before;
  stepMicros_.push_back(std::chrono::duration_cast<std::chrono::microseconds>(took).count());
  if (killInSteps_ > 0 && --killInSteps_ == 0) {
    std::fflush(stdout);
    _exit(0);
  }
}

void Game::Touch(engine::Vec2 pixel) {
  engine().input().PointerDown(0, pixel);
  Step();
  engine().input().PointerUp(0, pixel);
  Step();
}

// The finger moves in even steps, one a frame, as a quick swipe does.
void Game::Drag(engine::Vec2 from, engine::Vec2 to) {
  engine().input().PointerDown(0, from);
  Step();
  for (int i = 1; i <= kDragSteps; ++i) {
    engine().input().PointerMove(0, engine::Lerp(from, to, static_cast<float>(i) / kDragSteps));
    Step();
  }
  engine().input().PointerUp(0, to);
  Step();
}

size_t Game::Draw() {
  engine().Draw(frame_);
  return frame_.batches().size();
}

engine::Affine Game::DesignToPixel() const {
  float scale =
      std::min(static_cast<float>(options_.width) / kDesignSize.x, static_cast<float>(options_.height) / kDesignSize.y);
  return {scale, 0, 0, scale, 0, 0};
}

StepStats Game::TakeStats() {
  StepStats stats;
  stats.steps = static_cast<int64_t>(stepMicros_.size());
  stats.allocations = allocations_;
  if (!stepMicros_.empty()) {
    std::sort(stepMicros_.begin(), stepMicros_.end());
    stats.micros50 = stepMicros_[stepMicros_.size() / 2];
    stats.micros99 = stepMicros_[std::min(stepMicros_.size() - 1, stepMicros_.size() * 99 / 100)];
  }
  stepMicros_.clear();
  allocations_ = 0;
  return stats;
}

}  // namespace playtest
