#pragma once
#include "engine/core/ref.h"

namespace engine {
class Node;
}  // namespace engine

namespace skyrend {

class HeroUIManager;

/// The hero standing on a hero screen or dialog, in one of its forms: the shared figure, put on a layout's node.
class HeroFigure {
 public:
  /// Puts the figure on a layout's node, standing on its lower edge at `scale` (the rig's hips are at that edge, so
  /// its feet reach a little below); nothing shows without a node.
  void Bind(engine::Node* node, float scale = 1);
  void OnShow(int hero);
  void OnShowRank(int hero, int form);
  void OnShowNextRank(int hero);
  engine::Node* node() const { return node_.get(); }

 private:
  engine::Ref<engine::Node> node_;
  engine::Ref<HeroUIManager> figure_;
};

}  // namespace skyrend
