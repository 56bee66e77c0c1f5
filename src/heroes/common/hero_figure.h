#pragma once
#include "engine/core/ref.h"

namespace engine {
class Node;
class Image;
}  // namespace engine

namespace skyrend {

/// The hero standing on a hero screen or dialog, in one of its forms.
class HeroFigure {
 public:
  /// Puts the figure on a layout's node; nothing shows without one.
  void Bind(engine::Node* node);
  void OnShow(int hero);
  void OnShowRank(int hero, int form);
  void OnShowNextRank(int hero);
  engine::Node* node() const { return node_.get(); }

 private:
  engine::Ref<engine::Node> node_;
  engine::Ref<engine::Image> picture_;
};

}  // namespace skyrend
