#pragma once
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/world/camera.h"
#include "engine/world/world_renderer.h"

namespace engine {

/// An engine with one empty scene loaded, a world renderer, and a camera at the origin that sees 10 world units
/// from the top of the 1280x720 canvas to its bottom: 72 canvas units to a world unit.
struct WorldFixture : ::testing::Test {
  Engine engine{Platform{}};
  WorldRenderer& world = engine.AddSystem<WorldRenderer>();
  DrawList list;
  Camera* camera = nullptr;

  WorldFixture() {
    engine.RegisterScene(0, "World", [](Scene&) {});
    engine.LoadScene(0);
    engine.Step();
    camera = &scene().CreateRoot("Camera").Add<Camera>();
    camera->orthographicSize = 5;
  }
  Scene& scene() { return *engine.activeScene(); }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine.Step();
  }
};

}  // namespace engine
