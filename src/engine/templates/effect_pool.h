#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class EffectPool;

/// A component of a pooled template that wants to know when the pool hands its instance out or takes it back (a
/// spark that returns itself after a second, a sound that plays on spawn).
class PoolListener {
 public:
  virtual ~PoolListener() = default;
  virtual void OnSpawned(EffectPool&) {}
  virtual void OnDespawned(EffectPool&) {}
};

/// Instances of effect templates, used again and again so that a fight makes no new objects once it has loaded. A
/// spawn reuses a returned instance of the template, or instantiates one; a despawn deactivates it and puts it back
/// under the pool. The pool and all it made belong to the pool's scene and die with it.
class EffectPool : public Component {
 public:
  explicit EffectPool(std::string poolName = "") : poolName_(std::move(poolName)) {}
  const std::string& poolName() const { return poolName_; }
  /// A live pool by its name, such as the battle's "InGameEffect"; null when no scene holds one.
  static EffectPool* Named(std::string_view name);

  /// Makes `preload` instances ahead of need. A template already known keeps its first registration.
  void AddTemplate(const std::string& templateName, int preload = 0);
  bool HasTemplate(const std::string& templateName) const;

  /// An instance at a world position and rotation (degrees), under `parent` or else under the pool, active. Null,
  /// logged, when no template has that name.
  Node* Spawn(const std::string& templateName, Vec2 position = {}, float rotation = 0, Node* parent = nullptr);
  /// Deactivates an instance and takes it back. One that is already back, or was never the pool's, is left alone.
  void Despawn(Node& instance);
  /// Takes an instance back after `seconds` of game time, unless it has come back and gone out again meanwhile.
  void Despawn(Node& instance, double seconds);
  bool IsSpawned(const Node& instance) const;
  /// Instances of a template now out, and waiting in the pool.
  int CountSpawned(const std::string& templateName) const;
  int CountAvailable(const std::string& templateName) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  struct Instance {
    Ref<Node> node;
    uint32_t generation = 0;  // counts the instance's outings, so that a stale delayed despawn passes it by
    bool spawned = false;
  };
  struct SubPool {
    std::string name;
    std::vector<Instance> instances;
  };
  struct PendingDespawn {
    Ref<Node> node;
    uint32_t generation;
    double at;
  };
  SubPool* Find(const std::string& templateName);
  const SubPool* Find(const std::string& templateName) const;
  /// The template's sub-pool, made on first use; null when no template has that name.
  SubPool* Sub(const std::string& templateName);
  Instance* Grow(SubPool& pool);
  Instance* FindInstance(const Node& node);
  void Notify(Node& node, bool spawned);

  std::string poolName_;
  std::vector<std::unique_ptr<SubPool>> pools_;  // boxed: an instance waking up may register another template
  std::vector<PendingDespawn> pending_;
};

}  // namespace engine
