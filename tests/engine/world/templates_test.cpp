#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/templates/templates.h"
#include "world_fixture.h"

namespace engine {
namespace {

// Looks for its sibling branch when it wakes, as a hero binds its parts by name.
struct Binder : Component {
  int* awakenings;
  bool foundWeapon = false;
  explicit Binder(int* count) : awakenings(count) {}
  void Awake() override {
    ++*awakenings;
    Node* weapon = node().parent() ? node().parent()->Find("Arm/Weapon") : nullptr;
    foundWeapon = weapon && weapon->Get<Binder>();
  }
};

int awakenings = 0;

const TemplateRegistrar hero("Test/Hero", [](Engine&) {
  auto root = std::make_unique<Node>("Hero");
  root->CreateChild("Body").Add<Binder>(&awakenings);  // the first child wakes before its later sibling is built...
  Node& arm = root->CreateChild("Arm");
  arm.CreateChild("Weapon").Add<Binder>(&awakenings);  // ...unless nothing wakes until the tree is whole
  return root;
});

using Instancing = WorldFixture;

TEST_F(Instancing, AwakeRunsOnceTheWholeTreeIsAttached) {
  awakenings = 0;
  Node& parent = scene().CreateRoot("Fighters");
  Node* made = Instantiate("Test/Hero", parent);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parent(), &parent);
  EXPECT_EQ(awakenings, 2);
  EXPECT_TRUE(made->Find("Body")->Get<Binder>()->foundWeapon);

  Node* root = Instantiate("Test/Hero", scene());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->scene(), &scene());
  EXPECT_EQ(awakenings, 4);
}

TEST_F(Instancing, AMissingTemplateIsNamedInTheLogAndAnswersNull) {
  std::vector<std::string> lines;
  Log::SetSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
  size_t roots = scene().roots().size();
  EXPECT_EQ(Instantiate("ui/Popup/NoSuchPopup", scene()), nullptr);
  Log::SetSink(nullptr);
  EXPECT_EQ(scene().roots().size(), roots);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("ui/Popup/NoSuchPopup"), std::string::npos);
}

}  // namespace
}  // namespace engine
