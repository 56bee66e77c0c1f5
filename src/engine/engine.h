#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ports/ports.h"
#include "engine/resources/resources.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace engine {

class Component;

/// A part of the engine that works on the whole scene once a step (tweens, animation, the canvas) and may draw.
class System {
 public:
  virtual ~System() = default;
  /// Early systems run before the components' Update, late ones after LateUpdate.
  virtual void EarlyStep(Engine&) {}
  virtual void LateStep(Engine&) {}
  /// Draws into the frame, in the order systems were added.
  virtual void Draw(Engine&, DrawList&) {}
};

/// The ports the engine runs on. Null ones are filled in with silent stand-ins.
struct Platform {
  ClockPort* clock = nullptr;
  StoragePort* storage = nullptr;
  RenderPort* render = nullptr;
  FontPort* fonts = nullptr;
  AudioPort* audio = nullptr;
  WebPort* web = nullptr;
  DevicePort* device = nullptr;
  std::string assetRoot;  // the folder of compiled assets
  std::string dataDir;    // the player's own folder: the save, settings.json, analytics.jsonl
  uint64_t seed = 0;
};

/// Runs the game: scenes by build index, the fixed 60 Hz step, routines and delayed calls, deferred destruction, the
/// settings store's commit at the end of each step, and drawing.
class Engine {
 public:
  explicit Engine(Platform platform);
  ~Engine();
  Engine(const Engine&) = delete;

  /// The running engine, for the few things that must find it from nowhere (the managers' singletons).
  static Engine& Current();
  static bool HasCurrent();

  Time& time() { return time_; }
  Input& input() { return input_; }
  SettingsStore& store() { return *store_; }
  Random& random() { return random_; }
  ClockPort& clock() { return *platform_.clock; }
  RenderPort& render() { return *platform_.render; }
  FontPort& fonts() { return *platform_.fonts; }
  AudioPort& audio() { return *platform_.audio; }
  WebPort& web() { return *platform_.web; }
  DevicePort& device() { return *platform_.device; }
  const std::string& assetRoot() const { return platform_.assetRoot; }
  const std::string& dataDir() const { return platform_.dataDir; }
  uint64_t seed() const { return platform_.seed; }
  RoutineScheduler& routines() { return routines_; }
  Resources& resources() { return *resources_; }
  AudioClips& audioClips() { return *audioClips_; }

  // Systems.
  template <class S, class... A>
  S& AddSystem(A&&... args) {
    auto system = std::make_unique<S>(std::forward<A>(args)...);
    S& result = *system;
    systems_.push_back(std::move(system));
    return result;
  }
  template <class S>
  S* GetSystem() const {
    for (auto& s : systems_)
      if (auto* typed = dynamic_cast<S*>(s.get())) return typed;
    return nullptr;
  }

  // Scenes.
  using SceneBuilder = std::function<void(Scene&)>;
  void RegisterScene(int buildIndex, std::string name, SceneBuilder build);
  /// Replaces the active scene at the end of this step.
  void LoadScene(int buildIndex);
  /// Loads over the next steps; the scene changes once the load is done and activation allowed.
  std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
  Scene* activeScene() const { return active_.get(); }
  /// The scene of nodes that survive scene changes.
  Scene& persistentScene() { return *persistent_; }
  void DontDestroyOnLoad(Node& node);
  Signal<Scene&> OnSceneLoaded;
  /// The first active component of that type in the loaded scenes.
  template <class C>
  C* FindObjectOfType() const {
    if (active_)
      if (auto* c = active_->FindObjectOfType<C>()) return c;
    return persistent_->FindObjectOfType<C>();
  }

  // Delayed calls, by name, owned by a component.
  void Invoke(Component& owner, std::string name, double seconds, std::function<void()> call);
  void CancelInvoke(const Component& owner, const std::string* name);
  bool IsInvoking(const Component& owner, const std::string& name) const;

  /// One fixed step of logic.
  void Step();
  /// Called by the frame loop with the real time since the last frame: runs up to four steps to catch up.
  int Advance(double realSeconds);
  /// After a stay in the background: one step that reports the whole absence as unscaled time only.
  void StepAfterAbsence(double absentSeconds);
  /// Draws the current state into the list.
  void Draw(DrawList& list);
  /// Deletes what was destroyed this step. Runs at the end of every step; tests may call it.
  void FlushDestroyed();

  // Bookkeeping for nodes and components.
  void ScheduleDestroy(Node& node);
  Signal<> OnQuit;
  bool quitRequested = false;
  /// Whether the application has the input focus; the platform (or an advert or store sheet) clears it.
  bool hasFocus = true;

 private:
  struct DelayedCall {
    Component* owner;
    std::weak_ptr<char> alive;
    std::string name;
    double at;
    std::function<void()> call;
  };
  void RunStep(float unscaledDelta);
  void UpdateComponents(bool late);
  void RunDelayedCalls();
  void RunSceneLoads();
  void ActivateScene(int buildIndex);
  void CollectActive(Node& node, std::vector<Component*>& out);

  Platform platform_;
  std::unique_ptr<StoragePort> nullStorage_;
  std::unique_ptr<ClockPort> nullClock_;
  std::unique_ptr<RenderPort> nullRender_;
  std::unique_ptr<FontPort> nullFonts_;
  std::unique_ptr<AudioPort> nullAudio_;
  std::unique_ptr<WebPort> nullWeb_;
  std::unique_ptr<DevicePort> nullDevice_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<AudioClips> audioClips_;
  Time time_;
  Input input_;
  Random random_;
  RoutineScheduler routines_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<DelayedCall> delayed_;
  std::map<int, std::pair<std::string, SceneBuilder>> sceneBuilders_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  std::vector<Ref<Node>> toDestroy_;
  std::vector<Component*> updateList_;
  double accumulator_ = 0;
};

}  // namespace engine
