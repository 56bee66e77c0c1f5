#pragma once
#include <memory>
#include <string>

#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"

namespace skyrend {

/// A screen's or dialog's template: a full-canvas node carrying the class, its layout built under it and bound.
/// The class keeps the layout and binds what it needs in `Bind`.
template <class C>
std::unique_ptr<engine::Node> BuildFromLayout(engine::Engine& engine, const std::string& layoutName) {
  auto root = std::make_unique<engine::Node>(layoutName);
  root->Add<engine::RectTransform>().Stretch();
  C& owner = root->Add<C>();
  owner.layout = engine::Layout::Load(engine, layoutName, *root);
  owner.Bind();
  return root;
}

}  // namespace skyrend
