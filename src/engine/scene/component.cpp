/*
 * Gates a component's hooks, routines and delayed calls on the state of its node, and hands the
 * work itself to the engine. Routine calls check for a scene first, because the engine is reached
 * through it; the Invoke family has no such check and needs a node that is in a scene.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"
#include "engine/scene/node.h"

namespace engine {

Component::~Component() = default;

Engine& Component::engine() const { return node_->engine(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_ || destroyed_) return;
  // Stored even while the node is not live, since Node::PropagateActive reads it when the node
  // goes live.
  enabled_ = enabled;
  bool live = node_ && node_->scene() && node_->activeInHierarchy();
  if (!live) return;
  if (enabled && !enabledCalled_) {
    // Set before the hook runs, so a nested change of state does not call OnEnable twice.
    enabledCalled_ = true;
    OnEnable();
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && node_ && node_->activeInHierarchy() && node_->scene();
}

RoutineId Component::StartRoutine(Routine routine) {
  // The second half lets a disabled component start routines while its node is live. On refusal
  // the routine is destroyed without running and the id is 0.
  if (!isActiveAndEnabled() && !(node_ && node_->activeInHierarchy() && node_->scene())) return {};
  return engine().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  if (node_ && node_->scene()) engine().routines().Stop(id);
}

void Component::StopAllRoutines() {
  if (node_ && node_->scene()) engine().routines().StopAll(*this);
}

void Component::Invoke(std::string name, double seconds, std::function<void()> call) {
  engine().Invoke(*this, std::move(name), seconds, std::move(call));
}

void Component::CancelInvoke(const std::string& name) { engine().CancelInvoke(*this, &name); }
void Component::CancelInvoke() { engine().CancelInvoke(*this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return engine().IsInvoking(*this, name); }

}  // namespace engine
