/*
 * Gives the canvas tests a headless engine and short ways to build nodes and send fingers.
 * AssetFolder makes an empty folder on disk, and CanvasFixture passes its path and a null renderer
 * to the engine, then loads one scene whose builder fills in root. Tests add panels and buttons
 * under root, queue pointer events and step the engine so that they take effect.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/ports/null_ports.h"
#include "engine/scene/node.h"

namespace engine::testing {

/// A folder of compiled assets for one test, gone when it ends.
struct AssetFolder {
  std::filesystem::path root;
  AssetFolder() {
    auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::temp_directory_path() /
           (std::string("skyrend_") + (test ? std::string(test->test_suite_name()) + "_" + test->name() : "assets"));
    // A run that was killed leaves its folder behind, so old files are cleared before the test
    // writes its own.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
  }
  ~AssetFolder() { std::filesystem::remove_all(root); }
  void Write(const std::string& relative, const std::string& text) const {
    auto path = root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  /// An atlas of one page: only the PNG's header, which is all the null renderer reads.
  void WriteAtlas(const std::string& group, int width, int height, const std::string& spritesJson) const {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The length is passed because the literal starts with zero bytes, where a plain C string
    // would end.
    png += std::string("\0\0\0\x0dIHDR", 8);
    // Both numbers go out as four bytes, highest first: 1280 becomes 0, 0, 5, 0.
    for (int v : {width, height})
      for (int shift : {24, 16, 8, 0}) png += static_cast<char>((v >> shift) & 255);
    png += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    Write("atlases/" + group + ".png", png);
    Write("atlases/" + group + ".json", R"({"pages":[")" + group + R"(.png"],"sprites":)" + spritesJson + "}");
  }
};

/// An engine with a canvas over a window of a chosen size, one loaded scene and a root that fills the canvas.
struct CanvasFixture : ::testing::Test {
  // Members are destroyed in reverse order, so the connections go first, then the engine, and the
  // renderer and folder it was given outlast it.
  AssetFolder assets;
  NullRender render{{1280, 720}};
  Engine engine{Platform{.render = &render, .assetRoot = assets.root.string()}};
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
  // With a null clicks the button gets no counter; otherwise the int must outlive the connection,
  // which the fixture holds.
  Button& MakeButton(Node& parent, const std::string& name, Rect box, int* clicks) {
    auto& button = Panel(parent, name, box).Add<Button>();
    if (clicks) connections.push_back(button.onClick.Connect([clicks] { ++*clicks; }));
    return button;
  }

  // Fingers, in window pixels.
  void Down(int id, Vec2 at) { engine.input().PointerDown(id, at); }
  void Move(int id, Vec2 at) { engine.input().PointerMove(id, at); }
  void Up(int id, Vec2 at) { engine.input().PointerUp(id, at); }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine.Step();
  }
  // The press, the moves and the lift get a step apiece. With steps = 4 the finger stops at 0.25,
  // 0.5, 0.75 and 1 of the way; with 0 it goes straight to the lift.
  void Drag(int id, Vec2 from, Vec2 to, int steps) {
    Down(id, from);
    engine.Step();
    for (int i = 1; i <= steps; ++i) {
      Move(id, Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      engine.Step();
    }
    Up(id, to);
    engine.Step();
  }
  void Tap(Vec2 at) {
    Down(0, at);
    engine.Step();
    Up(0, at);
    engine.Step();
  }

  std::vector<Connection> connections;
};

}  // namespace engine::testing
