#pragma once
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/routine/scheduler.h"

namespace engine {

class Engine;
class Node;

/// Behaviour attached to a node. The engine calls the hooks in this order: Awake once when the component first
/// finds its node active; OnEnable each time it becomes active and enabled; Start once before its first Update;
/// Update and LateUpdate every step while active; OnDisable when it stops being active; OnDestroy once at the end.
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& node() const { return *node_; }
  Engine& engine() const;
  const Lifetime& lifetime() const { return lifetime_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, and its node active in the hierarchy.
  bool isActiveAndEnabled() const;

  /// Runs the routine now up to its first wait; it then goes on each step until it ends, is stopped, or this
  /// component's node is deactivated or destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  /// Calls `call` after `seconds` of game time, unless cancelled by name first. Cancelled with the component.
  void Invoke(std::string name, double seconds, std::function<void()> call);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Engine;
  Node* node_ = nullptr;
  Lifetime lifetime_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyed_ = false;
};

}  // namespace engine
