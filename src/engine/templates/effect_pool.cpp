/*
 * Lends out nodes made from templates and takes them back for reuse, instead of creating and
 * destroying one per effect. Each template has its own list of instances; Spawn takes a free one
 * or grows the list, and Despawn deactivates it and brings it home under the pool's node. A
 * generation number, raised at both ends of a loan, lets a delayed despawn tell whether its loan
 * is still the current one.
 */
#include "engine/templates/effect_pool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"

namespace engine {
namespace {

std::vector<EffectPool*>& LivePools() {
  static std::vector<EffectPool*> pools;
  return pools;
}

float WorldAngle(const Node& node) {
  Affine m = node.WorldMatrix();
  return std::atan2(m.b, m.a) * 180.f / 3.14159265f;
}

}  // namespace

EffectPool* EffectPool::Named(std::string_view name) {
  // Pools are searched in the order they awoke, so of two with the same name the earlier one
  // answers.
  for (EffectPool* pool : LivePools())
    if (pool->poolName_ == name) return pool;
  return nullptr;
}

void EffectPool::Awake() { LivePools().push_back(this); }

void EffectPool::OnDestroy() { std::erase(LivePools(), this); }

EffectPool::SubPool* EffectPool::Find(const std::string& templateName) {
  for (auto& pool : pools_)
    if (pool->name == templateName) return pool.get();
  return nullptr;
}

const EffectPool::SubPool* EffectPool::Find(const std::string& templateName) const {
  return const_cast<EffectPool*>(this)->Find(templateName);
}

EffectPool::SubPool* EffectPool::Sub(const std::string& templateName) {
  if (SubPool* found = Find(templateName)) return found;
  if (!Templates::Has(templateName)) {
    LogWarning("The pool \"{}\" has no template \"{}\" to make", poolName_, templateName);
    return nullptr;
  }
  // Each SubPool is held by pointer, so references to it survive when more templates are added;
  // pointers to an Instance last only until its vector changes.
  return pools_.emplace_back(std::make_unique<SubPool>(SubPool{templateName, {}})).get();
}

void EffectPool::AddTemplate(const std::string& templateName, int preload) {
  // Preloading happens only when the template is new to this pool; a later call with a larger
  // count adds nothing.
  if (Find(templateName)) return;
  SubPool* pool = Sub(templateName);
  for (int i = 0; pool && i < preload; ++i)
    if (!Grow(*pool)) return;
}

bool EffectPool::HasTemplate(const std::string& templateName) const { return Find(templateName) != nullptr; }

EffectPool::Instance* EffectPool::Grow(SubPool& pool) {
  // Made active and then put away, so that its Awake is paid for now and not at its first spawn.
  Node* node = Instantiate(pool.name, this->node());
  if (!node) return nullptr;
  node->SetActive(false);
  pool.instances.push_back({node->ref(), 0, false});
  return &pool.instances.back();
}

Node* EffectPool::Spawn(const std::string& templateName, Vec2 position, float rotation, Node* parent) {
  SubPool* known = Sub(templateName);
  if (!known) return nullptr;
  SubPool& pool = *known;
  std::erase_if(pool.instances, [](const Instance& i) { return !i.node; });  // destroyed with a former parent
  auto free = std::find_if(pool.instances.begin(), pool.instances.end(), [](const Instance& i) { return !i.spawned; });
  Instance* instance = free != pool.instances.end() ? &*free : Grow(pool);
  if (!instance) return nullptr;
  Node& node = *instance->node;
  // Placed while still inactive, so that its OnEnable already sees where it is.
  if (parent && node.parent() != parent) node.SetParent(*parent);
  node.SetWorldPosition(position);
  // The caller's rotation is in world degrees and the node's is local: 90 asked for under a parent
  // turned by 30 is stored as 60.
  node.rotation = rotation - (node.parent() ? WorldAngle(*node.parent()) : 0);
  instance->spawned = true;
  // Odd while spawned, even while free: the first spawn makes it 1, the return 2, the next spawn
  // 3.
  ++instance->generation;
  node.SetActive(true);
  Notify(node, true);
  return &node;
}

void EffectPool::Despawn(Node& instance) {
  Instance* found = FindInstance(instance);
  if (!found || !found->spawned) return;
  // Cleared before any callback runs, so a listener that despawns the same node again returns at
  // the check above.
  found->spawned = false;
  ++found->generation;
  instance.SetActive(false);
  Notify(instance, false);
  if (instance.parent() != &node()) instance.SetParent(node());  // so that it outlives the parent it was lent to
}

void EffectPool::Despawn(Node& instance, double seconds) {
  Instance* found = FindInstance(instance);
  if (!found || !found->spawned) return;
  // Remembers the loan, not just the node. If the node returns early and is spawned again,
  // generation 1 here no longer matches 3 and the new loan is left alone. Even with zero seconds
  // the node stays out until Update reaches this entry.
  pending_.push_back({instance.ref(), found->generation, engine().time().time + seconds});
}

void EffectPool::Update() {
  double now = engine().time().time;
  // Despawn calls listeners, which may queue further delayed despawns and so reallocate the
  // vector; hence the index loop and the copied entry.
  for (size_t i = 0; i < pending_.size(); ++i) {
    if (pending_[i].at > now) continue;
    PendingDespawn due = pending_[i];
    // An emptied reference marks the entry as handled for the sweep below, which also drops
    // entries whose node was destroyed.
    pending_[i].node.reset();
    if (Node* node = due.node.get())
      if (Instance* found = FindInstance(*node); found && found->generation == due.generation) Despawn(*node);
  }
  std::erase_if(pending_, [](const PendingDespawn& p) { return !p.node; });
}

bool EffectPool::IsSpawned(const Node& instance) const {
  const Instance* found = const_cast<EffectPool*>(this)->FindInstance(instance);
  return found && found->spawned;
}

int EffectPool::CountSpawned(const std::string& templateName) const {
  const SubPool* pool = Find(templateName);
  if (!pool) return 0;
  // Destroyed instances stay listed until the next Spawn of the template, so the count has to skip
  // them.
  return static_cast<int>(
      std::count_if(pool->instances.begin(), pool->instances.end(), [](auto& i) { return i.node && i.spawned; }));
}

int EffectPool::CountAvailable(const std::string& templateName) const {
  const SubPool* pool = Find(templateName);
  if (!pool) return 0;
  return static_cast<int>(
      std::count_if(pool->instances.begin(), pool->instances.end(), [](auto& i) { return i.node && !i.spawned; }));
}

EffectPool::Instance* EffectPool::FindInstance(const Node& node) {
  // Compares addresses over every instance of the pool; null means the node is not one of its own,
  // which makes Despawn ignore it.
  for (auto& pool : pools_)
    for (auto& instance : pool->instances)
      if (instance.node.get() == &node) return &instance;
  return nullptr;
}

void EffectPool::Notify(Node& node, bool spawned) {
  // The lambda receives itself as an argument in order to recurse; a node's own listeners hear
  // before those of its children.
  auto walk = [this, spawned](auto& self, Node& at) -> void {
    for (auto& component : at.components())
      if (auto* listener = dynamic_cast<PoolListener*>(component.get()))
        spawned ? listener->OnSpawned(*this) : listener->OnDespawned(*this);
    for (auto& child : at.children()) self(self, *child);
  };
  walk(walk, node);
}

}  // namespace engine
