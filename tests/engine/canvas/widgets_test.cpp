/*
 * Drives the canvas widgets through a running engine. The tests build nodes under the fixture's
 * root, set the widget's fields, feed in touches, keys or plain time, and then read back values,
 * rectangles or drawn vertices. Input and most changed settings show only after a step, so the
 * order of settings, input, step and check matters. Time is counted in steps, sixty to a second,
 * and expected positions are worked out from the rectangles given to the nodes.
 */
#include "canvas_fixture.h"
#include "engine/canvas/clip_animation.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/polyline.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_input.h"

namespace engine::testing {
namespace {

// Holds the view and rows shared by the scroll view and snap list tests; a view type used with it
// needs a `content` pointer to a RectTransform.
struct WidgetFixture : CanvasFixture {
  // A view at (100, 100), 400x300, over a column of `rows` buttons 100 high.
  template <class View>
  View& MakeView(int rows, int* clicks) {
    Node& viewNode = Panel(*root, "scroll", {100, 100, 400, 300});
    auto& view = viewNode.Add<View>();
    Node& content = viewNode.CreateChild("content");
    view.content = &content.Add<RectTransform>();
    view.content->Pin({0, 0}, {400, 100.f * static_cast<float>(rows)});
    // Rows are placed by hand, row i at y = 100 * i, so a test can work out positions without a
    // layout group. `clicks` may be null, as the snap list test passes it.
    for (int i = 0; i < rows; ++i)
      MakeButton(content, "row" + std::to_string(i), {0, 100.f * static_cast<float>(i), 400, 100}, clicks);
    // The step lets the new nodes settle before a test sends input, so options that a test sets on
    // the returned view come after this first step.
    engine.Step();
    return view;
  }
};

TEST_F(WidgetFixture, ScrollingDoesNotClickAndCoastsToAStopWithinItsEnds) {
  int clicks = 0;
  auto& view = MakeView<ScrollView>(10, &clicks);
  // The finger covers 200 upwards in 4 steps, about 3000 a second, which leaves the content plenty
  // of velocity to coast on after the release.
  Drag(0, {300, 350}, {300, 150}, 4);
  EXPECT_EQ(clicks, 0) << "a press that became a drag is no click";
  EXPECT_LT(view.content->anchoredPosition.y, -190) << "the content followed the finger";
  EXPECT_LT(view.velocity().y, -1000);
  DrawList list;
  engine.Draw(list);
  ASSERT_FALSE(list.batches().empty());
  EXPECT_TRUE(list.batches().back().clipped) << "rows are cut to the view";
  EXPECT_EQ(list.batches().back().clip, (Rect{100, 100, 400, 300}));
  // Five seconds is enough to coast and settle. The content is 1000 high in a view of 300, so its
  // lowest resting place is 300 - 1000 = -700; ending under -200 shows that it went on past where
  // the finger left it.
  Steps(300);
  EXPECT_EQ(view.velocity().y, 0);
  EXPECT_GE(view.content->anchoredPosition.y, -700) << "it coasted, and came back inside its ends";
  EXPECT_LT(view.content->anchoredPosition.y, -200);

  view.SetNormalizedPosition({0, 0});
  Drag(0, {300, 150}, {300, 390}, 2);  // from the top, down by most of the view
  Steps(4);
  EXPECT_GT(view.content->anchoredPosition.y, 0) << "pulled past the top it goes there, but less than the finger";
  EXPECT_LT(view.content->anchoredPosition.y, 240);
  Steps(120);
  EXPECT_EQ(view.content->anchoredPosition.y, 0) << "and springs back";
  EXPECT_EQ(view.normalizedPosition().y, 0);
  // The drags before this left the count at 0, so a count of 1 comes from this tap alone.
  Tap({300, 350});
  EXPECT_EQ(clicks, 1) << "a still tap on a row is a click";
}

TEST_F(WidgetFixture, ASnapListComesToRestWithACellInTheMiddle) {
  auto& list = MakeView<SnapList>(10, nullptr);
  list.horizontal = false;
  list.vertical = true;
  std::vector<int> centred;
  connections.push_back(list.onCentredChanged.Connect([&](int index) { centred.push_back(index); }));
  Steps(60);
  // A cell of 100 in a view of 300 has (300 - 100) / 2 = 100 above it when centred, so cell i
  // rests at y = 100 - 100 * i. The snap list therefore rests outside the ends that hold for the
  // plain scroll view.
  EXPECT_EQ(list.content->anchoredPosition.y, 100) << "at rest the first cell is in the middle";
  Drag(0, {300, 300}, {300, 140}, 60);  // slowly, by 1.6 cells
  Steps(120);
  // The drag takes the content from 100 to about -60, which is 1.6 cells along. The nearest cell
  // is 2, at rest at 100 - 200 = -100.
  EXPECT_EQ(list.centred(), 2);
  EXPECT_EQ(list.content->anchoredPosition.y, -100);
  EXPECT_EQ(centred.back(), 2);
  list.SnapTo(7, true);
  // No step runs after SnapTo, so with true as its second argument the new centre must be readable
  // at once.
  EXPECT_EQ(list.centred(), 7);
}

TEST_F(WidgetFixture, ARecycledListShowsALongListWithAFewCells) {
  Node& viewNode = Panel(*root, "list", {100, 100, 400, 300});
  auto& list = viewNode.Add<RecycledList>();
  list.content = &viewNode.CreateChild("content").Add<RectTransform>();
  list.cellSize = {400, 90};
  list.spacing = 10;
  int made = 0;
  // makeCell only builds an empty cell and bindCell gives it a row. Counting the calls here shows
  // how many nodes exist, however often they are bound again.
  list.makeCell = [&](Node& content) -> Node& {
    ++made;
    return content.CreateChild("cell");
  };
  std::map<Node*, int> shown;
  list.bindCell = [&](Node& cell, int row) { shown[&cell] = row; };
  engine.Step();
  list.SetCount(1000);
  engine.Step();
  // One row takes 90 + 10 = 100, so 300 of view holds 3 rows, and 2 spare cells make 5 for a list
  // of 1000.
  EXPECT_EQ(made, 5) << "three cells fill the view, and one more at each end";
  // 1000 rows of 100, less the spacing after the last one: 100000 - 10.
  EXPECT_FLOAT_EQ(list.content->sizeDelta.y, 99990);
  list.ScrollToRow(500);
  engine.Step();
  std::set<int> rows;
  for (size_t i = 0; i < list.cells().size(); ++i) {
    rows.insert(list.RowOf(i));
    // `shown` keeps the last row bound to each cell, so this fails if a cell moves to a new row
    // without being bound again.
    EXPECT_EQ(shown[list.cells()[i]], list.RowOf(i));
    EXPECT_FLOAT_EQ(list.cells()[i]->Get<RectTransform>()->anchoredPosition.y, 100.f * list.RowOf(i));
  }
  EXPECT_EQ(rows, (std::set<int>{500, 501, 502, 503, 504}));
  list.SetCount(2);
  // Cells left over when the list shrinks stay in cells() but are inactive, so count the active
  // ones and not the size. This must hold right after SetCount, with no step between.
  EXPECT_EQ(std::count_if(list.cells().begin(), list.cells().end(), [](Node* c) { return c->activeSelf(); }), 2);
}

TEST_F(WidgetFixture, LayoutGroupsPlaceChildrenWithPaddingSpacingAndAlignment) {
  // Gives the layout's node a fixed 400 by 300 rectangle and one child for each size. The layouts
  // have different types, hence the auto parameter.
  auto group = [&](auto& layout, std::vector<Vec2> sizes) {
    Node& node = layout.node();
    node.Add<RectTransform>().Pin({0, 0}, {400, 300}, {0, 0});
    for (size_t i = 0; i < sizes.size(); ++i)
      node.CreateChild("c" + std::to_string(i)).Add<RectTransform>().sizeDelta = sizes[i];
    return &node;
  };
  auto& row = root->CreateChild("row").Add<HorizontalLayout>();
  row.padLeft = 10;
  row.padTop = 20;
  row.spacing = {5, 0};
  row.childAlignment = ChildAlignment::kMiddleCenter;
  Node* rowNode = group(row, {{100, 50}, {50, 100}});
  auto& column = root->CreateChild("column").Add<VerticalLayout>();
  column.spacing = {0, 10};
  column.fitContent = true;
  Node* columnNode = group(column, {{100, 50}, {200, 50}, {100, 50}});
  columnNode->children()[1]->SetActive(false);  // hidden children take no room
  auto& grid = root->CreateChild("grid").Add<GridLayout>();
  grid.cellSize = {120, 80};
  grid.spacing = {10, 10};
  // The children have zero size of their own, so the 120 by 80 found below must come from the
  // grid's cellSize.
  Node* gridNode = group(grid, {{}, {}, {}, {}});
  engine.Step();
  auto at = [](Node* n, size_t i) { return n->children()[i]->Get<RectTransform>()->worldRect(); };
  // 155 wide in 390 of room, 100 tall in 280: centred, each child centred within the row's height.
  EXPECT_EQ(at(rowNode, 0), (Rect{127.5f, 135, 100, 50}));
  // Across, the row starts at 10 + (390 - 155) / 2 = 127.5, and this child follows at 127.5 + 100
  // + 5. Down, the row starts at 20 + (280 - 100) / 2 = 110; the 50 high child before it sits 25
  // lower, at 135.
  EXPECT_EQ(at(rowNode, 1), (Rect{232.5f, 110, 50, 100}));
  // With the middle child hidden, neither its height nor its spacing counts: 50 + 10 = 60, and the
  // fitted height is 50 + 10 + 50 = 110.
  EXPECT_EQ(at(columnNode, 2), (Rect{0, 60, 100, 50}));
  EXPECT_EQ(columnNode->Get<RectTransform>()->size(), (Vec2{400, 110})) << "fitted to its children";
  // Three cells take 3 * 120 + 2 * 10 = 380 of the 400, so the fourth wraps to x = 0, y = 80 + 10.
  EXPECT_EQ(at(gridNode, 3), (Rect{0, 90, 120, 80})) << "three cells of 130 fit in 400";
}

TEST_F(WidgetFixture, ASliderFollowsThePressAndDrag) {
  Node& node = Panel(*root, "slider", {100, 100, 400, 40});
  auto& slider = node.Add<Slider>();
  slider.minValue = 0;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  slider.fill = &node.CreateChild("fill").Add<RectTransform>();
  slider.fill->sizeDelta = {};
  // Starts at a value outside the slider's range, so the 0 expected later can only come from the
  // signal.
  float heard = -1;
  connections.push_back(slider.onValueChanged.Connect([&](float v) { heard = v; }));
  engine.Step();
  Down(0, {400, 120});
  engine.Step();
  // The press is (400 - 100) / 400 = 0.75 of the way along, or 7.5 of 10, which wholeNumbers
  // rounds to 8.
  EXPECT_EQ(slider.value(), 8);
  Move(0, {10, 500});  // past the start, and off the slider: a drag still holds it
  engine.Step();
  Up(0, {10, 500});
  engine.Step();
  EXPECT_EQ(heard, 0);
  slider.SetValue(2.6f);
  engine.Step();
  // 2.6 is rounded to 3 also when set from code, and 3 of 10 fills 0.3 * 400 = 120.
  EXPECT_EQ(slider.fill->worldRect(), (Rect{100, 100, 120, 40}));
}

TEST_F(WidgetFixture, ATextInputTakesTypedTextAsPlainTextAndBackspaceTakesWholeCharacters) {
  Node& node = Panel(*root, "input", {100, 100, 400, 60});
  auto& input = node.Add<TextInput>();
  auto& text = node.CreateChild("text").Add<Text>();
  text.rectTransform().Stretch();
  input.textComponent = &text;
  // The limit counts characters and not UTF-8 bytes: the final text has 8 characters but takes 10
  // bytes.
  input.maxLength = 8;
  std::string ended;
  connections.push_back(input.onEndEdit.Connect([&](const std::string& v) { ended = v; }));
  engine.Step();
  engine.input().TextTyped("ignored");
  engine.Step();
  EXPECT_EQ(input.value(), "") << "nothing is typed before the field is tapped";
  Tap({200, 130});
  ASSERT_TRUE(input.focused());
  // The tab must be dropped, and the tag must reach the text component without being read as
  // markup: three glyphs for it and one for each of the two characters after it.
  engine.input().TextTyped("<b>日本\t");
  engine.Step();
  EXPECT_EQ(text.text, "<b>日本");
  EXPECT_EQ(text.layout().glyphs.size(), 5u) << "the tag is shown as typed";
  engine.input().KeyDown(Key::Backspace);
  engine.Step();
  engine.input().KeyUp(Key::Backspace);
  // One press takes off the whole last character, which is three bytes of UTF-8; taking one byte
  // would leave a broken string.
  EXPECT_EQ(input.value(), "<b>日");
  engine.input().TextTyped("abcdefgh");
  engine.Step();
  // Four characters are there already, so only the first four of the eight typed fit. The rest are
  // cut off; the input is not refused as a whole.
  EXPECT_EQ(input.value(), "<b>日abcd") << "no more than eight characters";
  Tap({900, 600});
  EXPECT_FALSE(input.focused()) << "a tap elsewhere ends the editing";
  EXPECT_EQ(ended, "<b>日abcd");
}

TEST_F(WidgetFixture, ImagesSliceAndFillForPanelsBarsAndCooldowns) {
  // The sprite covers 100 pixels of a page 200 wide but measures 50 units, so borders are in units
  // and must be scaled to reach page coordinates.
  assets.WriteAtlas("ui", 200, 100, R"({"panel":{"page":0,"x":0,"y":0,"w":100,"h":100,"size":[50,50],
                                          "border":[10,10,20,20]}})");
  Node& node = Panel(*root, "panel", {100, 100, 200, 100});
  auto& image = *node.Get<Image>();
  image.SetSprite("ui/panel");
  image.type = Image::Type::Sliced;
  engine.Step();
  DrawList list;
  engine.Draw(list);
  // Nine pieces with four vertices each, row by row, so the middle piece is number 4 and begins at
  // vertex 16.
  ASSERT_EQ(list.vertices().size(), 9u * 4);
  const Vertex& centre = list.vertices()[4 * 4];  // the middle piece stretches, the corners keep their size
  EXPECT_EQ((Vec2{centre.x, centre.y}), (Vec2{110, 110}));
  // Vertex 2 of a piece is its bottom right corner. The right border of 20 keeps its size: 300 -
  // 20 = 280.
  EXPECT_FLOAT_EQ(list.vertices()[4 * 4 + 2].x, 280);
  // 10 / 50 of the sprite, times the 100 / 200 of the page that it covers, is 0.1.
  EXPECT_FLOAT_EQ(centre.u, 0.1f);  // 10 of the sprite's 50 units, in a sprite that is half the page

  // Outlines for the panel at (100, 100), 200 by 100. Vertical fills from the bottom; radial
  // starts at the top centre and turns clockwise unless reversed. Its angle is a true one: an
  // eighth is 45 degrees, which from the centre (200, 150) meets the top edge 50 across, at (150,
  // 100). An angle stretched to the panel's shape would land on the corner instead.
  const struct {
    Image::Fill fill;
    bool reversed;
    float amount;
    std::vector<Vec2> corners;
  } cases[] = {
      {Image::Fill::Horizontal, false, 0.25f, {{100, 100}, {150, 100}, {150, 200}, {100, 200}}},
      {Image::Fill::Vertical, false, 0.5f, {{100, 150}, {300, 150}, {300, 200}, {100, 200}}},
      {Image::Fill::Radial, false, 0.25f, {{200, 150}, {200, 100}, {300, 100}, {300, 150}}},
      {Image::Fill::Radial, true, 0.125f, {{200, 150}, {200, 100}, {150, 100}}},  // not yet at the corner
  };
  image.SetSprite(nullptr);
  image.type = Image::Type::Filled;
  for (auto& c : cases) {
    image.fill = c.fill;
    image.fillReversed = c.reversed;
    image.fillAmount = c.amount;
    // No step is needed, as drawing reads the fill fields directly. The same list is used for each
    // case, so the exact corner counts also require Draw to start it afresh.
    engine.Draw(list);
    std::vector<Vec2> corners;
    for (auto& v : list.vertices()) corners.push_back({v.x, v.y});
    ASSERT_EQ(corners.size(), c.corners.size()) << static_cast<int>(c.fill);
    for (size_t i = 0; i < corners.size(); ++i) {
      EXPECT_NEAR(corners[i].x, c.corners[i].x, 0.01f) << static_cast<int>(c.fill) << " corner " << i;
      EXPECT_NEAR(corners[i].y, c.corners[i].y, 0.01f) << static_cast<int>(c.fill) << " corner " << i;
    }
  }
  image.SetSprite("ui/panel");
  image.type = Image::Type::Simple;
  image.SetGrey(true);
  engine.Draw(list);
  EXPECT_EQ(list.batches()[0].texture, engine.resources().GetGreySprite("ui/panel")->texture);
  EXPECT_NE(list.batches()[0].texture, image.sprite()->texture) << "locked things draw from the grey page";
  image.SetSprite("ui/none");
  EXPECT_TRUE(image.missingSprite());
}

TEST_F(WidgetFixture, APolylineMitresItsCorners) {
  Node& node = root->CreateChild("path");
  node.Add<RectTransform>().Pin({0, 0}, {0, 0}, {100, 100});
  auto& line = node.Add<Polyline>();
  line.points = {{0, 0}, {100, 0}, {100, 100}};
  line.width = 10;
  engine.Step();
  DrawList list;
  engine.Draw(list);
  // Two vertices for each of the three points. Both segments share the pair at the corner, and
  // each segment is two triangles, which gives 12 indices.
  ASSERT_EQ(list.vertices().size(), 6u);
  EXPECT_EQ(list.indices().size(), 12u);
  // The outer corner of the right angle sits 5 out each way.
  EXPECT_NEAR(list.vertices()[3].x, 205, 0.01f);
  EXPECT_NEAR(list.vertices()[3].y, 95, 0.01f);
}

TEST_F(WidgetFixture, AClipMovesNodesByPathAndFiresItsEventsOnce) {
  Node& panel = Panel(*root, "panel", {0, 0, 100, 100});
  Node& title = Panel(panel, "title", {0, 0, 10, 10});
  auto& anim = panel.Add<ClipAnimation>();
  // The "late" event lies past the clip's length of 0.5, which tests that finishing still fires
  // it.
  anim.clips.push_back({.name = "walkIn",
                        .length = 0.5f,
                        .tracks = {{"", AnimatedProperty::Y, {{0, -200, {}, Ease::Linear}, {0.5f, 0}}},
                                   {"title", AnimatedProperty::Alpha, {{0.25f, 0}, {0.5f, 1}}}},
                        .events = {{0, "start"}, {0.5f, "shown"}, {0.9f, "late"}}});
  anim.clips.push_back({.name = "pulse", .length = 0.25f, .loop = true, .events = {{0.1f, "beat"}}});
  std::vector<std::string> events;
  connections.push_back(anim.onEvent.Connect([&](const std::string& e) { events.push_back(e); }));
  connections.push_back(anim.onFinished.Connect([&](const std::string& e) { events.push_back("end " + e); }));
  ASSERT_TRUE(anim.Play("walkIn"));
  // Play applies the first keys at once. Waiting for the next step would show the panel at its old
  // place for a frame.
  EXPECT_EQ(panel.Get<RectTransform>()->anchoredPosition.y, -200);
  Steps(15);
  // 15 steps are 0.25 s, halfway through a linear move from -200 to 0. The title's alpha is only
  // at its first key then, so it is still 0.
  EXPECT_NEAR(panel.Get<RectTransform>()->anchoredPosition.y, -100, 0.5f);
  EXPECT_EQ(title.Get<Image>()->color.a, 0);
  Steps(30);
  EXPECT_EQ(panel.Get<RectTransform>()->anchoredPosition.y, 0);
  EXPECT_EQ(title.Get<Image>()->color.a, 1);
  // 45 steps are 0.75 s, short of the 0.9 set for "late", yet it is heard, after "shown" and
  // before the end is reported.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "shown", "late", "end walkIn"}));
  events.clear();
  anim.Play("pulse");
  Steps(60);  // four rounds
  // One second holds four rounds of 0.25 s with one beat in each. A looping clip reports no end,
  // or "end pulse" would be in the list.
  EXPECT_EQ(events, std::vector<std::string>(4, "beat"));
  EXPECT_FALSE(anim.Play("nothing"));
}

}  // namespace
}  // namespace engine::testing
