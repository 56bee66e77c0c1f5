/*
 * Checks the canvas from its size up to its draw list: how window pixels become design units,
 * where anchored boxes land, which button a finger reaches, and what gets drawn. Most tests build
 * a few panels under the fixture's root, step once so that layout settles, then send presses and
 * lifts with steps between them. Clicks are counted through listeners, and looks are read from the
 * image and node after a step.
 */
#include "engine/canvas/canvas.h"

#include "canvas_fixture.h"

namespace engine::testing {
namespace {

// The scale is the smaller of width / 1280 and height / 720, so neither side drops below the
// design. 2400x1080 gives 1.875 and 1.5; dividing by 1.5 makes 1600x720. 1024x768 gives 0.8 and
// 1.07; dividing by 0.8 makes 1280x960.
TEST(CanvasSize, KeepsOneDesignSideAndGrowsTheOther) {
  const struct {
    Vec2 pixels, canvas;
  } cases[] = {
      {{1280, 720}, {1280, 720}},  {{2560, 1440}, {1280, 720}}, {{2400, 1080}, {1600, 720}},
      {{1024, 768}, {1280, 960}},  {{2520, 1080}, {1680, 720}},  // 4:3 and 21:9
      {{3440, 1440}, {1720, 720}},
  };
  for (auto& c : cases) {
    Vec2 size = Canvas::SizeFor(c.pixels);
    EXPECT_NEAR(size.x, c.canvas.x, 0.01f) << c.pixels.x << "x" << c.pixels.y;
    EXPECT_NEAR(size.y, c.canvas.y, 0.01f) << c.pixels.x << "x" << c.pixels.y;
  }
}

TEST_F(CanvasFixture, CornerAnchoredButtonsStayInTheCornerAtFourThirdsAndTwentyOneNinths) {
  int clicks = 0;
  Node& node = MakeButton(*root, "btnPlay", {}, &clicks).node();
  // The box hangs from the canvas's far corner, 40 in on both sides. On the 1280x960 canvas its
  // right edge is 1240 and its bottom 920, so it starts at 940, 810.
  node.Get<RectTransform>()->Pin({1, 1}, {300, 110}, {-40, -40});
  const struct {
    Vec2 pixels;
    Rect rect;
  } cases[] = {
      {{1024, 768}, {940, 810, 300, 110}},
      {{2520, 1080}, {1340, 570, 300, 110}},
      {{1280, 720}, {940, 570, 300, 110}},
  };
  for (auto& c : cases) {
    render.SetPixelSize(c.pixels);
    engine.Step();
    EXPECT_EQ(node.Get<RectTransform>()->worldRect(), c.rect) << c.pixels.x;
    // The window's pixels land on the same place: a tap at the button's centre, in pixels, reaches it.
    Vec2 centre = canvas.designToPixel().Apply(c.rect.Center());
    // The count runs on through the cases, so each one compares with its own start.
    int before = clicks;
    Tap(centre);
    EXPECT_EQ(clicks, before + 1) << c.pixels.x;
  }
}

TEST_F(CanvasFixture, StretchedChildrenFollowTheirParentsInset) {
  Node& panel = root->CreateChild("panel");
  auto& rect = panel.Add<RectTransform>();
  rect.Stretch();
  rect.sizeDelta = {-100, -60};  // 50 in on each side, 30 top and bottom
  Node& bar = panel.CreateChild("bar");
  auto& barRect = bar.Add<RectTransform>();
  // The anchors span the parent's width but meet at its bottom edge, so sizeDelta adds 0 to the
  // width and is the whole height. The panel's bottom is 30 + 900 = 930, which puts the bar's top
  // at 890.
  barRect.anchorMin = {0, 1};
  barRect.anchorMax = {1, 1};
  barRect.pivot = {0.5f, 1};
  barRect.sizeDelta = {0, 40};
  render.SetPixelSize({1024, 768});
  engine.Step();
  EXPECT_EQ(rect.worldRect(), (Rect{50, 30, 1180, 900}));
  EXPECT_EQ(barRect.worldRect(), (Rect{50, 890, 1180, 40}));
}

TEST_F(CanvasFixture, AButtonFiresOnlyWhenNothingCoversIt) {
  int clicks = 0;
  MakeButton(*root, "btn", {100, 100, 200, 100}, &clicks);
  // Created after the button, so it is drawn later and the press meets it first.
  Node& blocker = Panel(*root, "blocker", {0, 0, 1280, 720});
  engine.Step();
  Tap({200, 150});
  EXPECT_EQ(clicks, 0) << "a full-screen blocker drawn over the button takes the press";
  EXPECT_FALSE(canvas.Reaches(*root->Find("btn"), {200, 150}));

  // The blocker stays active and still covers the button; the group's flag alone changes the
  // outcome.
  auto& group = blocker.Add<CanvasGroup>();
  group.blocksRaycasts = false;
  Tap({200, 150});
  EXPECT_EQ(clicks, 1) << "a group that does not block lets the press through";

  // With the blocker gone, the root's group is all that can stop this press. It acts on a button
  // further down the tree, which also takes its disabled colour though its own interactable flag
  // was not touched.
  blocker.SetActive(false);
  root->Add<CanvasGroup>().interactable = false;
  Tap({200, 150});
  EXPECT_EQ(clicks, 1) << "a group that is not interactable turns its buttons off";
  EXPECT_EQ(root->Find("btn")->Get<Image>()->tint, root->Find("btn")->Get<Button>()->disabledColor);
}

TEST_F(CanvasFixture, APressThatSlidesOffDoesNotFireUnlessItComesBack) {
  int clicks = 0;
  Button& button = MakeButton(*root, "btn", {100, 100, 200, 100}, &clicks);
  engine.Step();
  Down(0, {150, 150});
  engine.Step();
  EXPECT_TRUE(button.isPressed());
  Move(0, {600, 600});
  engine.Step();
  EXPECT_FALSE(button.isPressed()) << "the pressed look goes while the finger is off";
  Up(0, {600, 600});
  engine.Step();
  EXPECT_EQ(clicks, 0);

  // The same slide, but the finger returns to another point of the button before it lifts. Where
  // it was in between does not matter.
  Down(0, {150, 150});
  engine.Step();
  Move(0, {600, 600});
  engine.Step();
  Move(0, {160, 140});
  engine.Step();
  Up(0, {160, 140});
  engine.Step();
  EXPECT_EQ(clicks, 1);

  Down(0, {150, 150});
  engine.Step();
  // No lift is sent, so the press has to end through the loss of focus itself.
  engine.input().FocusLost();  // an advert takes the screen while the finger is down
  engine.Step();
  EXPECT_EQ(clicks, 1) << "losing the focus is no click";
  EXPECT_FALSE(button.isPressed());
}

TEST_F(CanvasFixture, AHeldButtonLooksPressedAndComesBackWhenLetGo) {
  assets.WriteAtlas("ui", 64, 64, R"({"up":{"page":0,"x":0,"y":0,"w":32,"h":32,"size":[32,32]},
                                      "down":{"page":0,"x":32,"y":0,"w":32,"h":32,"size":[32,32]}})");
  using T = Selectable::Transition;
  // A fresh button for each transition, so no look carries over from the one before.
  for (T transition : {T::ColorTint, T::Scale, T::SpriteSwap}) {
    Button& button = MakeButton(*root, "btn", {100, 100, 200, 100}, nullptr);
    Image& image = *button.node().Get<Image>();
    image.SetSprite("ui/up");
    button.transition = transition;
    // Set for all three, which shows that the other two transitions leave the picture alone.
    button.pressedSprite = "ui/down";
    engine.Step();
    Down(0, {150, 150});
    engine.Step();
    const int t = static_cast<int>(transition);
    // The three checks go together: the chosen transition changes its own property and the other
    // two keep their resting values. The scale of 0.92 is the button's default, as nothing sets it
    // here.
    EXPECT_EQ(image.tint, transition == T::ColorTint ? button.pressedColor : Color{}) << t;
    EXPECT_EQ(button.node().scale, (transition == T::Scale ? Vec2{0.92f, 0.92f} : Vec2{1, 1})) << t;
    EXPECT_EQ(image.spriteName(), transition == T::SpriteSwap ? "ui/down" : "ui/up") << t;
    Up(0, {150, 150});
    engine.Step();
    EXPECT_EQ(image.tint, Color{}) << t;
    EXPECT_EQ(button.node().scale, (Vec2{1, 1})) << t;
    EXPECT_EQ(image.spriteName(), "ui/up") << t;
    button.interactable = false;
    engine.Step();
    // Written as "not this transition, or the look holds", so Scale passes both lines without a
    // disabled look being checked.
    EXPECT_TRUE(transition != T::ColorTint || image.tint == button.disabledColor) << t;
    EXPECT_TRUE(transition != T::SpriteSwap || image.grey()) << "with no disabled picture, the grey look";
    // The next button takes the same place and name, so this one has to be gone first.
    button.node().Destroy();
    engine.Step();
  }
}

TEST_F(CanvasFixture, TwoFingersOnTwoButtonsEachClickTheirOwn) {
  int left = 0, right = 0;
  MakeButton(*root, "left", {100, 100, 200, 100}, &left);
  MakeButton(*root, "right", {800, 100, 200, 100}, &right);
  engine.Step();
  Down(1, {150, 150});
  Down(2, {850, 150});
  engine.Step();
  Up(2, {850, 150});
  engine.Step();
  EXPECT_EQ(right, 1);
  EXPECT_EQ(left, 0) << "the other finger still holds its button";
  Up(1, {150, 150});
  engine.Step();
  EXPECT_EQ(left, 1);

  // A finger pressed on one and lifted on the other clicks neither.
  Down(1, {150, 150});
  engine.Step();
  // The move and the lift arrive in the same step, so the lift is judged by where the finger ends
  // up, not by the button it pressed.
  Move(1, {850, 150});
  Up(1, {850, 150});
  engine.Step();
  EXPECT_EQ(left + right, 2);
}

TEST_F(CanvasFixture, AListenerMayDestroyTheButtonInsideItsClick) {
  int clicks = 0;
  Button& button = MakeButton(*root, "btn", {100, 100, 200, 100}, &clicks);
  // A Ref turns false once its node is gone, so it can be tested after the destroy where a plain
  // reference would dangle.
  Ref<Node> node = &button.node();
  // Listeners run in the order they were connected: the fixture's counter, this one, then the
  // counter below. One click therefore adds 2, and a second click getting through would push the
  // count past that.
  connections.push_back(button.onClick.Connect([&] { node->Destroy(); }));
  connections.push_back(button.onClick.Connect([&] { ++clicks; }));  // later listeners still hear this click
  engine.Step();
  // Both taps land in one step: the second must not reach a button that is already on its way out.
  Down(1, {150, 150});
  Down(2, {160, 150});
  engine.Step();
  Up(1, {150, 150});
  Up(2, {160, 150});
  engine.Step();
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(node);
  Tap({150, 150});
  EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasFixture, TogglesInAGroupAreOnOneAtATime) {
  auto& tabs = root->Add<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    // The tabs start at 100, 300 and 500 and are 150 wide, so a tap at x = 550 lands on the third.
    Node& node = Panel(*root, "tab" + std::to_string(i), {100.f + 200.f * static_cast<float>(i), 100, 150, 80});
    auto& toggle = node.Add<Toggle>();
    toggle.group = &tabs;
    toggle.checkmark = &node.CreateChild("on");
    toggles.push_back(&toggle);
  }
  // Done before the listeners are connected, so heard holds just what the taps cause.
  toggles[0]->SetIsOn(true, false);
  std::vector<std::pair<int, bool>> heard;
  for (int i = 0; i < 3; ++i)
    connections.push_back(toggles[static_cast<size_t>(i)]->onValueChanged.Connect([&heard, i](bool on) {
      heard.push_back({i, on});
    }));
  engine.Step();
  Tap({550, 140});
  EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}})) << "the old one goes off first";
  EXPECT_FALSE(toggles[0]->checkmark->activeSelf());
  Tap({550, 140});
  EXPECT_TRUE(toggles[2]->isOn()) << "the one that is on stays on when tapped again";
}

TEST_F(CanvasFixture, DrawsInHierarchyOrderWithGroupsFading) {
  Node& back = Panel(*root, "back", {0, 0, 100, 100});
  Node& front = Panel(*root, "front", {50, 50, 100, 100});
  Panel(front, "child", {0, 0, 10, 10});
  front.Add<CanvasGroup>().alpha = 0.5f;
  back.Get<Image>()->color = Color::Hex(0xff0000);
  engine.Step();
  DrawList list;
  engine.Draw(list);
  // Three panels of four vertices: back takes 0 to 3, front 4 to 7 and its child 8 to 11.
  ASSERT_EQ(list.vertices().size(), 12u);
  EXPECT_EQ(list.vertices()[0].rgba, DrawList::Pack(Color::Hex(0xff0000)));
  EXPECT_EQ(list.vertices()[4].x, 50);  // the front panel, after the back one
  // Alpha sits in the top byte, and 0.5 * 255 = 127.5 rounds to 128. The group is on front, so the
  // child's fade is inherited.
  EXPECT_EQ(list.vertices()[8].rgba >> 24, 128u) << "the child fades with its group";
  EXPECT_EQ(canvas.Raycast({100, 100})->node().name(), "front");
}

}  // namespace
}  // namespace engine::testing
