#pragma once
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/world/sprite_renderer.h"

namespace skyrend {

/// Slides its node's tiled picture sideways at `speed` tiles a second of game time, keeping the vertical offset that
/// the scene gave it: drifting clouds and far layers.
class Parallax final : public engine::Component {
 public:
  float speed = 0.5f;
  engine::Vec2 offset;
  engine::SpriteRenderer* renderer = nullptr;

 protected:
  void Awake() override { renderer = node().Get<engine::SpriteRenderer>(); }
  void Update() override {
    offset.x = static_cast<float>(engine().time().time) * speed;
    if (renderer) renderer->textureOffset = offset;
  }
};

/// Scrolls its node's tiled picture at `scrollSpeed` tiles a second, from the left edge.
class ScrollTexture final : public engine::Component {
 public:
  float scrollSpeed = 0.5f;
  engine::SpriteRenderer* rend = nullptr;

 protected:
  void Awake() override { rend = node().Get<engine::SpriteRenderer>(); }
  void Update() override {
    if (rend) rend->textureOffset = {static_cast<float>(engine().time().time) * scrollSpeed, 0};
  }
};

}  // namespace skyrend
