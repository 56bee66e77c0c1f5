/*
 * Keeps the ownership tree of nodes and turns changes in it into component hooks. A node is live
 * when its root is held by a scene and it and all its ancestors are active. Operations that can
 * change this compare Live before and after, and call PropagateActive only on a difference, which
 * then walks the subtree. Destruction is requested through Destroy or RemoveComponent and
 * scheduled with the engine, while Teardown runs the closing hooks. Hooks may change the tree
 * while it is being walked, so the walks here use indexes and set their flags before calling out.
 */
#include "engine/scene/node.h"

#include <cassert>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

bool Live(const Node& node) { return node.scene() && node.activeInHierarchy(); }

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Node& Node::AddChild(std::unique_ptr<Node> child) {
  Node& added = *child;
  bool was = Live(added);
  child->parent_ = this;
  // Only roots carry a scene pointer; others find theirs by walking up.
  child->scene_ = nullptr;
  children_.push_back(std::move(child));
  if (Live(added) != was) added.PropagateActive(was);
  return added;
}

Node& Node::CreateChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

void Node::SetParent(Node& newParent) {
  if (&newParent == parent_) return;
  // A cycle would make the walks towards the root endless.
  for (Node* n = &newParent; n; n = n->parent_) assert(n != this && "a node cannot become its own descendant");
  const bool was = Live(*this);
  // Unlink is used instead of Detach so that a move between two live parents fires no OnDisable
  // and OnEnable. `self` keeps this node alive while it is out of the tree.
  std::unique_ptr<Node> self = Unlink();
  self->parent_ = &newParent;
  newParent.children_.push_back(std::move(self));
  if (Live(*this) != was) PropagateActive(was);
}

std::unique_ptr<Node> Node::Detach() {
  if (Live(*this)) PropagateActive(true);  // disabled while the engine can still be reached
  return Unlink();
}

std::unique_ptr<Node> Node::Unlink() {
  std::unique_ptr<Node> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
      if (it->get() == this) {
        self = std::move(*it);
        siblings.erase(it);
        break;
      }
    parent_ = nullptr;
  } else if (scene_) {
    self = scene_->TakeRoot(*this);
  }
  return self;
}

// Takes "a/b/c" one step at a time: "a" first, leaving "b/c". An empty path gives this node. There
// is no backtracking: of two children named "a", only the first is followed, even if just the
// second holds "b".
Node* Node::Find(std::string_view path) const {
  const Node* at = this;
  while (!path.empty() && at) {
    auto slash = path.find('/');
    auto step = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& child : at->children_)
      if (child->name_ == step) {
        next = child.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(at);
}

Node* Node::FindDeep(std::string_view name) const {
  for (auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (auto* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  int from = SiblingIndex();
  // With four siblings, the 1 << 30 from SetAsLastSibling becomes 3. Three remain after the erase,
  // so inserting at 3 appends.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + index, std::move(self));
}

Affine Node::WorldMatrix() const {
  Affine m = LocalMatrix();
  // Ancestors multiply on the left, nearest first, giving root * ... * parent * local.
  for (const Node* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
  return m;
}

void Node::SetWorldPosition(Vec2 world) { position = parent_ ? parent_->WorldMatrix().Inverse().Apply(world) : world; }

Vec2 Node::WorldScale() const {
  Vec2 s = scale;
  for (const Node* p = parent_; p; p = p->parent_) s = s * p->scale;
  return s;
}

void Node::SetActive(bool active) {
  if (active == active_) return;
  bool was = Live(*this);
  active_ = active;
  if (Live(*this) != was) PropagateActive(was);
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

// The caller must have seen liveness change, because the new state is taken as the opposite of
// `wasActive`.
void Node::PropagateActive(bool wasActive) {
  const bool now = !wasActive;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    if (now) {
      if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
      }
      // Awake may have switched this node off or disabled the component, so both are checked again
      // before OnEnable.
      if (c.enabled_ && !c.enabledCalled_ && Live(*this)) {
        c.enabledCalled_ = true;
        c.OnEnable();
      }
    } else {
      if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
      }
      // Done for disabled components too, since they can own routines. The engine is reachable
      // only while the node is in a scene.
      if (scene()) engine().routines().StopAll(c);
    }
  }
  // Going live reaches only active children. Going dark reaches them all: a component may have switched a child off
  // in its own OnDisable a moment ago, and that child's components are still enabled and must hear it too.
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->active_ || !now) children_[i]->PropagateActive(wasActive);
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.node_ = this;
  components_.push_back(std::move(component));
  // On a node that is not live the component stays unawoken until PropagateActive reaches it.
  if (Live(*this)) {
    c.awoken_ = true;
    c.Awake();
    if (c.enabled_ && !c.enabledCalled_ && Live(*this)) {
      c.enabledCalled_ = true;
      c.OnEnable();
    }
  }
}

void Node::RemoveComponent(Component& component) {
  if (component.destroyed_) return;
  if (component.enabledCalled_) {
    component.enabledCalled_ = false;
    component.OnDisable();
  }
  // Marked before OnDestroy so that a nested removal returns at once. A component that never awoke
  // gets no OnDestroy.
  component.destroyed_ = true;
  if (component.awoken_) component.OnDestroy();
  if (scene()) {
    engine().routines().StopAll(component);
    engine().CancelInvoke(component, nullptr);
  }
  component.enabled_ = false;  // the engine deletes it at the end of the step
  if (scene()) engine().ScheduleDestroy(*this);
}

void Node::Teardown() {
  // The whole subtree hears OnDisable before this node's components hear OnDestroy. The children's
  // own Teardown may propagate again, but a cleared enabledCalled_ keeps OnDisable from repeating.
  if (Live(*this)) PropagateActive(true);
  for (auto& c : components_) {
    if (c->destroyed_) continue;
    c->destroyed_ = true;
    if (c->awoken_) c->OnDestroy();
    if (scene()) {
      engine().routines().StopAll(*c);
      engine().CancelInvoke(*c, nullptr);
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Teardown();
}

void Node::Destroy() {
  if (destroying_) return;
  // Makes repeated calls harmless: the node is scheduled at most once from here. Outside a scene
  // only the flag is set.
  destroying_ = true;
  if (scene()) engine().ScheduleDestroy(*this);
}

Scene* Node::scene() const {
  const Node* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

Engine& Node::engine() const {
  Scene* s = scene();
  assert(s && "a node outside any scene has no engine");
  // Where asserts are compiled out, a node without a scene falls back to the current engine.
  return s ? s->engine() : Engine::Current();
}

}  // namespace engine
