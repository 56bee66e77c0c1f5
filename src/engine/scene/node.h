#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class Engine;
class Scene;

/// An object of the scene tree: a name, a transform relative to its parent, an active switch, the components that
/// give it behaviour, and the children it owns. Destroying one waits for the end of the step, so a node may destroy
/// itself (or its parent) from inside its own call.
class Node {
 public:
  explicit Node(std::string name = "Node");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const Lifetime& lifetime() const { return lifetime_; }
  Ref<Node> ref() { return Ref<Node>(this); }

  // The tree. A node without a parent belongs to a scene as one of its roots, or to nobody yet.
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node& AddChild(std::unique_ptr<Node> child);
  Node& CreateChild(std::string name);
  /// Moves this node under another parent, keeping its local transform.
  void SetParent(Node& newParent);
  /// Takes this node out of its parent or scene; the caller owns it.
  std::unique_ptr<Node> Detach();
  /// A direct path of child names, "a/b/c".
  Node* Find(std::string_view path) const;
  /// The first node of that name at any depth below this one, depth first.
  Node* FindDeep(std::string_view name) const;
  /// The component C of that node; null when there is no such node or it has no C.
  template <class C>
  C* FindDeep(std::string_view name) const {
    Node* found = FindDeep(name);
    return found ? found->Get<C>() : nullptr;
  }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  // The transform, relative to the parent.
  Vec2 position;
  float rotation = 0;  // degrees, counter-clockwise
  Vec2 scale{1, 1};
  Affine LocalMatrix() const { return Affine::Make(position, rotation, scale); }
  Affine WorldMatrix() const;
  Vec2 WorldPosition() const { return WorldMatrix().Apply({}); }
  void SetWorldPosition(Vec2 world);
  Vec2 WorldScale() const;

  // Physics queries filter on these.
  std::string tag;
  int layer = 0;

  void SetActive(bool active);
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;

  template <class C, class... A>
  C& Add(A&&... args) {
    auto component = std::make_unique<C>(std::forward<A>(args)...);
    C& result = *component;
    Attach(std::move(component));
    return result;
  }
  template <class C>
  C* Get() const {
    for (auto& c : components_)
      if (auto* typed = dynamic_cast<C*>(c.get())) return typed;
    return nullptr;
  }
  template <class C>
  C* GetInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* own = Get<C>()) return own;
    for (auto& child : children_)
      if (auto* found = child->GetInChildren<C>(includeInactive)) return found;
    return nullptr;
  }
  template <class C>
  std::vector<C*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<C*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  template <class C>
  C* GetInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (auto* c = n->Get<C>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  void RemoveComponent(Component& component);

  /// Destroys this node and its subtree at the end of the step.
  void Destroy();
  bool destroying() const { return destroying_; }

  /// The scene that holds this node's root; null for a node that is held by nobody yet.
  Scene* scene() const;
  /// The engine that runs this node's scene. Only valid while the node is in a scene.
  Engine& engine() const;

 private:
  friend class Scene;
  friend class Engine;
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Unlink();
  void PropagateActive(bool wasActive);
  /// OnDisable and OnDestroy for the whole subtree, before it is deleted.
  void Teardown();
  template <class C>
  void CollectInChildren(std::vector<C*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* typed = dynamic_cast<C*>(c.get())) found.push_back(typed);
    for (auto& child : children_) child->CollectInChildren(found, includeInactive);
  }

  std::string name_;
  Lifetime lifetime_;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots only
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool destroying_ = false;
};

}  // namespace engine
