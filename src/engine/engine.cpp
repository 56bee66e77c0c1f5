/*
 * Runs the game in steps and owns what lives across them: ports, systems, scenes, delayed calls
 * and pending destruction. Advance turns real time into fixed steps, and RunStep takes each
 * through clocks, systems, components, routines and delayed calls before it changes scenes and
 * frees destroyed objects. Requests made during a step, such as loading a scene or destroying a
 * node, are queued and carried out near its end, so code that is running does not lose its
 * objects. Drawing is separate and goes through the systems.
 */
#include "engine/engine.h"

#include <cassert>

#include "engine/core/log.h"
#include "engine/ports/null_ports.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

Engine* current = nullptr;

template <class Port, class Null>
Port* OrNull(Port* given, std::unique_ptr<Port>& holder) {
  // A port the platform gave stays the platform's; a fallback is owned by the holder, and the
  // result points into it.
  if (given) return given;
  holder = std::make_unique<Null>();
  return holder.get();
}

}  // namespace

Engine::Engine(Platform platform) : platform_(std::move(platform)), random_(platform_.seed) {
  platform_.clock = OrNull<ClockPort, NullClock>(platform_.clock, nullClock_);
  platform_.storage = OrNull<StoragePort, MemoryStorage>(platform_.storage, nullStorage_);
  platform_.render = OrNull<RenderPort, NullRender>(platform_.render, nullRender_);
  platform_.fonts = OrNull<FontPort, NullFonts>(platform_.fonts, nullFonts_);
  platform_.audio = OrNull<AudioPort, NullAudio>(platform_.audio, nullAudio_);
  platform_.web = OrNull<WebPort, NullWeb>(platform_.web, nullWeb_);
  platform_.device = OrNull<DevicePort, NullDevice>(platform_.device, nullDevice_);
  // The store, resources and clips dereference their ports, so the ports must be filled in first.
  store_ = std::make_unique<SettingsStore>(*platform_.storage);
  resources_ = std::make_unique<Resources>(platform_.assetRoot, *platform_.render);
  audioClips_ = std::make_unique<AudioClips>(*platform_.audio, platform_.assetRoot);
  persistent_ = std::make_unique<Scene>(*this, -1, "DontDestroyOnLoad");
  current = this;
}

Engine::~Engine() {
  // Scenes go first, while the systems, resources and store that their components may use still
  // exist. The commit comes after them, so settings changed during teardown are written too.
  active_.reset();
  persistent_.reset();
  systems_.clear();
  resources_.reset();
  store_->Commit();
  // An engine created later may have taken over as the current one; it stays so.
  if (current == this) current = nullptr;
}

Engine& Engine::Current() {
  assert(current && "no engine is running");
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
  sceneBuilders_[buildIndex] = {std::move(name), std::move(build)};
}

void Engine::LoadScene(int buildIndex) {
  auto load = std::make_shared<SceneLoad>();
  load->buildIndex = buildIndex;
  // Starting at 0.9 skips the gradual progress, so the load can activate the first time
  // RunSceneLoads reaches it.
  load->progress = 0.9f;
  loads_.push_back(load);
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(int buildIndex) {
  auto load = std::make_shared<SceneLoad>();
  load->buildIndex = buildIndex;
  loads_.push_back(load);
  return load;
}

void Engine::DontDestroyOnLoad(Node& node) {
  // Ownership lies with the root, so the whole tree around the node moves, not the node alone.
  Node* root = &node;
  while (root->parent()) root = root->parent();
  if (root->scene() == persistent_.get()) return;
  if (root->scene()) {
    auto owned = root->Unlink();  // from one live scene to another: nothing is disabled on the way
    owned->parent_ = nullptr;
    owned->scene_ = persistent_.get();
    persistent_->roots_.push_back(std::move(owned));
  }
}

void Engine::ActivateScene(int buildIndex) {
  auto it = sceneBuilders_.find(buildIndex);
  if (it == sceneBuilders_.end()) {
    LogError("No scene has build index {}", buildIndex);
    return;
  }
  active_.reset();  // the old scene's objects are torn down before the new scene is built
  active_ = std::make_unique<Scene>(*this, buildIndex, it->second.first);
  it->second.second(*active_);
  OnSceneLoaded.Emit(*active_);
}

void Engine::RunSceneLoads() {
  // Loading takes a few steps, so that a loading screen can show its progress.
  for (size_t i = 0; i < loads_.size(); ++i) {
    auto load = loads_[i];
    if (load->progress < 0.9f) {
      // From 0 the progress goes 0.3, 0.6, 0.9 over three steps; the fourth may activate the
      // scene.
      load->progress = std::min(0.9f, load->progress + 0.3f);
    } else if (load->allowSceneActivation) {
      // Taken off the list before activation, because the scene's builder may queue further loads.
      // The local shared pointer keeps this one alive.
      loads_.erase(loads_.begin() + static_cast<long>(i));
      ActivateScene(load->buildIndex);
      load->progress = 1;
      load->isDone = true;
      return;  // one scene change a step; later loads wait
    }
  }
}

void Engine::Invoke(Component& owner, std::string name, double seconds, std::function<void()> call) {
  // The due time is in scaled game time, so a time scale of 0 holds the call back. The lifetime
  // token shows later whether the owner still exists.
  delayed_.push_back({&owner, owner.lifetime().Token(), std::move(name), time_.time + seconds, std::move(call)});
}

void Engine::CancelInvoke(const Component& owner, const std::string* name) {
  // Entries are only emptied here, not erased: a delayed call may cancel others while
  // RunDelayedCalls is walking the list by index.
  for (auto& d : delayed_)
    if (d.owner == &owner && (!name || d.name == *name)) d.call = nullptr;
}

bool Engine::IsInvoking(const Component& owner, const std::string& name) const {
  for (auto& d : delayed_)
    if (d.owner == &owner && d.name == name && d.call && !d.alive.expired()) return true;
  return false;
}

void Engine::RunDelayedCalls() {
  // Calls added by a running call lie beyond this count and wait for the next step, even with a
  // delay of 0.
  const size_t count = delayed_.size();
  for (size_t i = 0; i < count && i < delayed_.size(); ++i) {
    if (!delayed_[i].call || delayed_[i].alive.expired() || time_.time < delayed_[i].at) continue;
    // A due call of an inactive owner stays queued and runs once its node is active again.
    if (!delayed_[i].owner->node().activeInHierarchy()) continue;
    // Moved out before it runs, since the call may add to delayed_ and so move its elements in
    // memory.
    auto call = std::move(delayed_[i].call);
    delayed_[i].call = nullptr;
    call();
  }
  std::erase_if(delayed_, [](const DelayedCall& d) { return !d.call || d.alive.expired(); });
}

void Engine::CollectActive(Node& node, std::vector<Component*>& out) {
  // An inactive node hides its whole subtree. Otherwise a node's components come before those of
  // its children.
  if (!node.activeSelf()) return;
  for (auto& c : node.components_)
    if (c->enabled_ && !c->destroyed_) out.push_back(c.get());
  for (auto& child : node.children_) CollectActive(*child, out);
}

void Engine::UpdateComponents(bool late) {
  updateList_.clear();
  for (auto& root : persistent_->roots()) CollectActive(*root, updateList_);
  if (active_)
    for (auto& root : active_->roots()) CollectActive(*root, updateList_);
  // A component may destroy or disable others while being called: each is checked just before its turn. Those
  // destroyed stay allocated until the end of the step, so the pointers stay good.
  for (Component* c : updateList_) {
    if (!c->isActiveAndEnabled()) continue;
    if (!late && !c->started_) {
      c->started_ = true;
      c->Start();
      // Start may have disabled or destroyed its own component, which then gets no Update.
      if (!c->isActiveAndEnabled()) continue;
    }
    if (late) {
      // A component created during this step's updates has not started yet; its first LateUpdate
      // waits until after its Start.
      if (c->started_) c->LateUpdate();
    } else {
      c->Update();
    }
  }
}

void Engine::ScheduleDestroy(Node& node) { toDestroy_.push_back(node.ref()); }

void Engine::FlushDestroyed() {
  // Teardown may schedule more nodes, so batches are taken until none is left. The refs read null
  // for a node listed twice or already deleted with its parent.
  while (!toDestroy_.empty()) {
    auto batch = std::move(toDestroy_);
    toDestroy_.clear();
    for (auto& ref : batch) {
      Node* node = ref.get();
      if (!node) continue;
      // A listed node that is not itself being destroyed has only lost some of its components.
      if (node->destroying_) {
        node->Teardown();
        auto owned = node->Detach();  // deleted here, with its subtree
      } else {
        std::erase_if(node->components_, [](const auto& c) { return c->destroyed_; });
      }
    }
  }
}

void Engine::RunStep(float unscaledDelta) {
  time_.unscaledDeltaTime = unscaledDelta;
  // Game time moves by one fixed step whatever the real delta: after 60 seconds away at time scale
  // 1, time grows by kStep and unscaledTime by 60.
  time_.deltaTime = static_cast<float>(Time::kStep) * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += unscaledDelta;
  ++time_.frameCount;
  RoutineScheduler::SetClock(time_.time, time_.unscaledTime);
  // By index: a system may add another on first use (Tweens::In) while they run.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EarlyStep(*this);
  UpdateComponents(false);
  routines_.Step(time_.time, time_.unscaledTime);
  RunDelayedCalls();
  UpdateComponents(true);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->LateStep(*this);
  RunSceneLoads();
  // Memory is freed only after the passes that hold raw component pointers.
  FlushDestroyed();
  store_->Commit();
  // Last, so that the whole step sees the same input.
  input_.EndStep();
}

void Engine::Step() { RunStep(static_cast<float>(Time::kStep)); }

void Engine::StepAfterAbsence(double absentSeconds) { RunStep(static_cast<float>(absentSeconds)); }

int Engine::Advance(double realSeconds) {
  // After a long stall at most kMaxCatchUp steps are made up; the rest of the time is dropped.
  accumulator_ = std::min(accumulator_ + realSeconds, Time::kStep * Time::kMaxCatchUp);
  int steps = 0;
  // The small tolerance absorbs rounding, so a sum a hair short of a step still runs it now.
  while (accumulator_ >= Time::kStep - 1e-9) {
    accumulator_ -= Time::kStep;
    Step();
    ++steps;
  }
  return steps;
}

void Engine::Draw(DrawList& list) {
  list.Clear();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Draw(*this, list);
}

}  // namespace engine
