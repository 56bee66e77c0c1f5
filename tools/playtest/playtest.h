#pragma once
// playtest drives the real game with no window: commands in, one JSON answer each out. The commands, the fields of
// `state` and the whole-program modes are tables, so that the code for a screen or a fight adds its own from its own
// file with a registration at start-up, and this core never learns about them.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/time/clock.h"

namespace engine {
class Engine;
class NullRender;
class RenderPort;
class SdlWindow;
class TtfFonts;
class NullDevice;
class SettingsStore;
}  // namespace engine

namespace engine {
class SqliteStorage;
class CurlWeb;
}  // namespace engine

namespace skyrend {
struct DialogParams;
enum class DialogIndex;
}  // namespace skyrend

namespace playtest {

using Json = nlohmann::ordered_json;

/// Why a command failed; its message becomes the answer's "error".
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  std::filesystem::path dataFolder;
  uint64_t seed = 0;
  int width = 1280, height = 720;  // pixels
  engine::Ticks time = 0;          // the device's local time at start
  int language = 10;
};

/// What the steps cost since the last `stats`.
struct StepStats {
  int64_t steps = 0;
  int64_t micros50 = 0, micros99 = 0;
  uint64_t allocations = 0;
};

/// The game under test: its save, its simulated clock and devices, and the engine once `start` has booted it.
/// Every step goes through here, so that time, cost and heap use are counted the same way for every command.
class Game {
 public:
  explicit Game(Options options);
  ~Game();

  const Options& options() const { return options_; }
  engine::SqliteStorage& storage() { return *storage_; }
  engine::ManualClock& clock() { return clock_; }
  /// The real renderer, drawing offscreen, or (where no display driver works) one that only counts.
  engine::RenderPort& render() { return *renderPort_; }
  bool started() const { return engine_ != nullptr; }
  /// The running engine; a command that needs one fails until `start`.
  engine::Engine& engine();

  void Start();
  /// One 60 Hz step of game time, as fast as the machine goes.
  void Step();
  void Steps(int64_t count);
  void StepAfterAbsence(double seconds);

  /// A finger on the screen, in pixels; each press and release is seen by a step of its own.
  void Touch(engine::Vec2 pixel);
  void Drag(engine::Vec2 from, engine::Vec2 to);

  /// Draws the current frame into its own list and answers its number of draw calls.
  size_t Draw();
  const engine::DrawList& frame() const { return frame_; }
  /// Canvas design units to pixels: one side of the canvas keeps its design size, the other grows with the screen.
  engine::Affine DesignToPixel() const;
  StepStats TakeStats();

  enum class End { None, Quit, Kill };
  End end = End::None;
  /// Dies on the spot, as under SIGKILL, once that many more steps have run, in the middle of whatever command is
  /// stepping then: what the last whole step saved is all that is kept.
  void KillAfter(int64_t steps) { killInSteps_ = steps; }
  /// Runs before each step, where a finger that a command or the bot moves is seen as the OS would deliver it.
  std::function<void()> beforeStep;

 private:
  void Measure(std::optional<double> absentSeconds);
  void OpenOffscreenWindow();

  Options options_;
  engine::ManualClock clock_;
  std::unique_ptr<engine::SqliteStorage> storage_;
  std::unique_ptr<engine::NullRender> render_;
  std::unique_ptr<engine::SdlWindow> window_;
  std::unique_ptr<engine::TtfFonts> fonts_;
  engine::RenderPort* renderPort_ = nullptr;
  std::unique_ptr<engine::NullDevice> device_;
  std::unique_ptr<engine::CurlWeb> web_;
  std::unique_ptr<engine::Engine> engine_;
  engine::DrawList frame_;
  std::vector<int64_t> stepMicros_;
  uint64_t allocations_ = 0;
  int64_t killInSteps_ = 0;
};

/// A command's words after its name. A word in double quotes is kept whole, quotes included, so that it reads as a
/// JSON string; `text` is the whole rest of the line.
struct Arguments {
  std::string text;
  std::vector<std::string> words;
  const std::string& At(size_t index, const char* what) const;
  double Number(size_t index, const char* what) const;
};

/// Fills `answer` (which holds "ok":true already) or throws CommandError.
using Command = std::function<void(Game&, const Arguments&, Json& answer)>;
/// Puts one field of `state` into `out`.
using StateField = std::function<void(Game&, Json& out)>;
/// A whole-program mode (`playtest NAME ARGS…`); answers the exit status.
using Mode = std::function<int(const std::vector<std::string>& args)>;
/// Where `tap` finds a button by name: its centre in pixels, scrolling its list into view first if need be (the
/// finder may step the game for that). When the button is hidden, disabled, covered or off screen the finder
/// answers nothing and says why in `whyNot`. The press itself then goes through the game's own hit test.
using ButtonFinder = std::function<std::optional<engine::Vec2>(Game&, const std::string& name, std::string& whyNot)>;

/// A command of that name, replacing any before it.
void RegisterCommand(const std::string& name, Command command);
/// A field of `state`; one of a name already listed keeps its place and takes the new provider.
void RegisterStateField(const std::string& name, StateField field);
void RegisterMode(const std::string& name, Mode mode);
void SetButtonFinder(ButtonFinder finder);

const Command* FindCommand(const std::string& name);
/// Runs a command as a script line would, and answers what it answered.
Json RunCommand(Game& game, const std::string& command, std::vector<std::string> words = {});
const Mode* FindMode(const std::string& name);
const ButtonFinder& buttonFinder();
void FillState(Game& game, Json& out);
/// One field of `state`; CommandError when there is no such field.
Json StateValue(Game& game, const std::string& name);

/// What `show` opens a dialog with when a floor knows better than no record at all.
using ParamsMaker = std::function<std::shared_ptr<skyrend::DialogParams>(Game&)>;
void RegisterTypicalParams(skyrend::DialogIndex dialog, ParamsMaker params);
const ParamsMaker* FindTypicalParams(skyrend::DialogIndex dialog);
/// A popup outside both stacks that `show` can open by its name.
void RegisterPopup(const std::string& name, std::function<void(Game&)> show);
const std::function<void(Game&)>* FindPopup(const std::string& name);

/// Runs a registration while the program starts: `static const Registration tap([] { RegisterCommand(…); });`
struct Registration {
  explicit Registration(const std::function<void()>& registerNow) { registerNow(); }
};

/// Heap allocations made since the program started, counted only while `CountAllocations(true)`.
uint64_t AllocationCount();
void CountAllocations(bool on);

}  // namespace playtest
