#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class Engine;

/// A loaded scene: its root nodes, which die with it.
class Scene {
 public:
  Scene(Engine& engine, int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;

  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }

  Node& CreateRoot(std::string name);
  Node& AddRoot(std::unique_ptr<Node> node);
  std::unique_ptr<Node> TakeRoot(Node& node);
  const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
  /// The first active component of that type in this scene, depth first.
  template <class C>
  C* FindObjectOfType() const {
    for (auto& root : roots_)
      if (auto* c = root->GetInChildren<C>()) return c;
    return nullptr;
  }
  Node* FindRoot(std::string_view name) const;

 private:
  friend class Engine;
  Engine& engine_;
  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<Node>> roots_;
};

/// The progress of a scene that loads over several steps. The new scene replaces the current one when loading is done
/// and activation is allowed.
struct SceneLoad {
  int buildIndex = 0;
  float progress = 0;  // 0 to 0.9 while loading, 1 once active
  bool allowSceneActivation = true;
  bool isDone = false;
};

}  // namespace engine
