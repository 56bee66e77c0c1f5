#include "app/program.h"

#include <malloc.h>

#include <cstdio>
#include <random>

#include "app/first_input_report.h"
#include "app/game.h"
#include "app/timing_report.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/audio/openal_audio.h"
#include "platform/device/sdl_device.h"
#include "platform/device/system_clock.h"
#include "platform/launch/data_folder.h"
#include "platform/launch/logging.h"
#include "platform/launch/options.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/ttf_fonts.h"
#include "platform/store/sqlite_storage.h"
#include "platform/web/curl_web.h"

#ifndef SKYREND_VERSION
#define SKYREND_VERSION "0"
#endif

namespace skyrend {
namespace {

int Fail(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  return 1;
}

// The ports are made, the engine runs on them and goes first when the game ends, so that its last commit still
// has somewhere to go.
void Play(engine::SdlWindow& window, const engine::DataFolder& folder, bool verbose) {
  engine::SystemClock clock;
  engine::TtfFonts fonts;
  auto audio = engine::OpenAlAudio::OpenDefault();
  engine::SdlDevice device(folder.path());
  engine::SqliteStorage storage(folder.path());
  engine::CurlWeb web;
  engine::Platform platform{.clock = &clock,
                            .storage = &storage,
                            .render = &window.render(),
                            .fonts = &fonts,
                            .audio = audio.get(),
                            .web = &web,
                            .device = &device,
                            .assetRoot = engine::ExecutableFolder() + "/assets",
                            .dataDir = folder.path(),
                            .seed = std::random_device{}()};
  engine::Engine engine(std::move(platform));
  engine.AddSystem<FirstInputReport>();
  if (verbose) engine.AddSystem<TimingReport>();
  InstallGame(engine);
  engine::RunFrameLoop(window, engine);
}

}  // namespace

int RunProgram(int argc, const char* const* argv) {
  // Pictures are decoded through buffers of many megabytes. With a fixed threshold they always come from their own
  // mappings and go back to the system when freed; the allocator's sliding threshold would keep them in the heap.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  engine::LaunchDecision decision = engine::ParseLaunchOptions(argc, argv, SKYREND_VERSION);
  if (!decision.options) {
    std::fputs(decision.output.c_str(), stdout);
    if (!decision.error.empty()) std::fprintf(stderr, "%s\n", decision.error.c_str());
    return decision.exitCode;
  }
  const engine::LaunchOptions& options = *decision.options;
  engine::InstallLogger(options.verbose);
  // The display is asked for before the data folder is touched, so that a run that cannot show anything leaves no
  // trace; the folder's lock is taken before a window opens, so that a second copy shows none.
  engine::SdlWindow window;
  std::string error;
  if (!window.StartVideo(error)) return Fail(error);
  engine::DataFolder folder;
  if (!folder.Open(options.dataDir.empty() ? engine::DataFolder::DefaultPath() : options.dataDir, error))
    return Fail(error);
  if (!window.Open({.width = options.width, .height = options.height}, error)) return Fail(error);
  engine::LogInfo("Skyrend {} playing from {}", SKYREND_VERSION, folder.path());
  Play(window, folder, options.verbose);
  return 0;
}

}  // namespace skyrend
