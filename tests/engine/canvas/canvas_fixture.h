#pragma once
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/ports/null_ports.h"
#include "engine/scene/node.h"

namespace engine::testing {

/// An engine with a canvas over a window of a chosen size, one loaded scene and a root that fills the canvas.
struct CanvasFixture : ::testing::Test {
  NullRender render{{1280, 720}};
  Engine engine{Platform{.render = &render}};
  Canvas& canvas = CanvasOf(engine);
  Node* root = nullptr;

  CanvasFixture() {
    engine.RegisterScene(0, "Test", [this](Scene& scene) { root = &Canvas::CreateRoot(scene, "Canvas"); });
    engine.LoadScene(0);
    engine.Step();
  }

  Node& Panel(Node& parent, const std::string& name, Rect box) {
    Node& node = parent.CreateChild(name);
    auto& rect = node.Add<RectTransform>();
    rect.Pin({0, 0}, {box.w, box.h}, {box.x, box.y});
    node.Add<Image>();
    return node;
  }
  Button& MakeButton(Node& parent, const std::string& name, Rect box, int* clicks) {
    auto& button = Panel(parent, name, box).Add<Button>();
    if (clicks) connections.push_back(button.onClick.Connect([clicks] { ++*clicks; }));
    return button;
  }

  // Fingers, in window pixels.
  void Down(int id, Vec2 at) { engine.input().PointerDown(id, at); }
  void Move(int id, Vec2 at) { engine.input().PointerMove(id, at); }
  void Up(int id, Vec2 at) { engine.input().PointerUp(id, at); }
  void Tap(Vec2 at) {
    Down(0, at);
    engine.Step();
    Up(0, at);
    engine.Step();
  }

  std::vector<Connection> connections;
};

}  // namespace engine::testing
