/*
 * Owns a scene's root nodes through unique pointers, so a node handed in or out changes owner with
 * the call, and the back pointers to scene and parent are set to match.
 */
#include "engine/scene/scene.h"

#include "engine/scene/component.h"

namespace engine {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : engine_(engine), buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() {
  // Everything gets its OnDisable and OnDestroy while the scene is still whole.
  for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->Teardown();
  roots_.clear();
}

Node& Scene::CreateRoot(std::string name) { return AddRoot(std::make_unique<Node>(std::move(name))); }

Node& Scene::AddRoot(std::unique_ptr<Node> node) {
  // Bound before the move below empties `node`, which must not be null.
  Node& added = *node;
  bool was = false;
  node->parent_ = nullptr;
  node->scene_ = this;
  roots_.push_back(std::move(node));
  // Comes last, so that whatever activation sets off finds the node already listed with its scene
  // set.
  if (added.activeInHierarchy()) added.PropagateActive(was);
  return added;
}

std::unique_ptr<Node> Scene::TakeRoot(Node& node) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it)
    if (it->get() == &node) {
      // Moved out first, since erasing the element would otherwise destroy the node.
      auto taken = std::move(*it);
      roots_.erase(it);
      taken->scene_ = nullptr;
      return taken;
    }
  return nullptr;
}

Node* Scene::FindRoot(std::string_view name) const {
  for (auto& root : roots_)
    if (root->name() == name) return root.get();
  return nullptr;
}

}  // namespace engine
