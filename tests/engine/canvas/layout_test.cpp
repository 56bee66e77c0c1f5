/*
 * Checks how layout XML becomes a tree of nodes: styles are resolved through the theme, names are
 * bound to components, and lists and animations are set up from their elements. Loading hands back
 * a Layout even when something is wrong, and the faults gather in its errors, so tests look at
 * ok() before they rely on the nodes. The fixture writes the theme and menu files and loads the
 * texts before a test reads any layout.
 */
#include "engine/canvas/layout.h"

#include "canvas_fixture.h"
#include "engine/canvas/clip_animation.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/canvas/theme.h"
#include "engine/core/log.h"
#include "engine/locale/localization.h"

namespace engine::testing {
namespace {

// text.button builds on text.title and gives only its own fontSize, so the font, colour and
// outline come from the base.
constexpr const char* kTheme = R"(<theme>
  <style name="panel" color="#231c66"/>
  <style name="button.gold" widget="button" color="#ffc531" transition="scale" pressedScale="0.9"/>
  <style name="text.title" font="Mplus1-Black" fontSize="44" minFontSize="24" color="#ffffff" outline="3"/>
  <style name="text.button" base="text.title" fontSize="36"/>
</theme>)";

// The panel's inset decides where its children land, since their anchors refer to the panel and
// not to the canvas.
constexpr const char* kMenu = R"(<layout>
  <node name="panel" style="panel" anchor="stretch" inset="20,10,20,10">
    <node name="btnPlay" style="button.gold" anchor="bottom-right" pos="-40,-40" size="300,110">
      <text name="txtPlay" style="text.button" key="Menu.Fight"/>
    </node>
    <text name="txtTitle" style="text.title" text="Skyrend" anchor="stretch-top" size="0,90"/>
  </node>
</layout>)";

struct LayoutFixture : CanvasFixture {
  LayoutFixture() {
    assets.Write("layouts/theme.xml", kTheme);
    assets.Write("layouts/menu.xml", kMenu);
    LocalizationOf(engine).LoadJson(R"({"Menu.Fight": {"English": "FIGHT", "Japan": "たたかう"}})");
  }
};

TEST_F(LayoutFixture, BuildsNamedNodesStyledByTheThemeAndBindsThem) {
  auto layout = Layout::Load(engine, "menu", *root);
  EXPECT_TRUE(layout->ok()) << layout->errors().front();
  int clicks = 0;
  Button* play = layout->Bind<Button>("btnPlay");
  ASSERT_TRUE(play);
  connections.push_back(play->onClick.Connect([&] { ++clicks; }));
  Text* label = layout->Bind<Text>("txtPlay");
  engine.Step();
  // The inset leaves the panel's right edge at 1260 and its bottom at 710. Going in 40 and back by
  // 300x110 gives 920, 560, whose centre is the 1070, 615 tapped below.
  EXPECT_EQ(play->node().Get<RectTransform>()->worldRect(), (Rect{920, 560, 300, 110}));
  EXPECT_EQ(layout->FindNode("txtTitle")->Get<RectTransform>()->worldRect(), (Rect{20, 10, 1240, 90}));
  EXPECT_EQ(label->text, "FIGHT");
  EXPECT_EQ(label->format.size, 36) << "the style's own size over its base's";
  EXPECT_EQ(label->outlineWidth, 3) << "and the base's outline";
  EXPECT_EQ(play->node().Get<Image>()->color, Color::Hex(0xffc531));
  Tap({1070, 615});
  EXPECT_EQ(clicks, 1);

  // The label is read with no step in between, so the change of language has to reach it at once.
  LocalizationOf(engine).SetLanguage("Japan");
  EXPECT_EQ(label->text, "たたかう") << "a text with a key follows the language";
}

TEST_F(LayoutFixture, WhatCannotBeBoundOrReadIsALoadErrorNamingFileAndNode) {
  auto layout = Layout::Load(engine, "menu", *root);
  // A failed Bind returns null and adds an error. The errors keep the order of the calls, which
  // the list below relies on.
  EXPECT_EQ(layout->Bind<Button>("btnShop"), nullptr);
  // This node exists but carries a Text, so the message differs from the one for a missing node.
  EXPECT_EQ(layout->Bind<Button>("txtPlay"), nullptr);
  EXPECT_FALSE(layout->ok());
  EXPECT_EQ(layout->errors(), (std::vector<std::string>{"layouts/menu.xml: node \"btnShop\" is missing",
                                                        "layouts/menu.xml: node \"txtPlay\" has no Button"}));
  EXPECT_EQ(Log::Errors().back(), layout->errors().back()) << "and it is logged as an error";

  // Reading goes on past a fault, so one load reports all three. For node a the style comes before
  // the size, though the XML has them the other way round.
  auto broken =
      Layout::FromText(engine, R"(<layout><node name="a" size="wide" style="nope"/><blob name="b"/></layout>)",
                       "layouts/broken.xml", *root);
  EXPECT_EQ(broken->errors(), (std::vector<std::string>{
                                  "layouts/broken.xml: node \"a\": the style nope is missing",
                                  "layouts/broken.xml: node \"a\": \"wide\" is no value for size",
                                  "layouts/broken.xml: node \"b\": there is no kind of node called blob",
                              }));
  // Both calls return a layout that can be asked for ok(), even with no file to read or with XML
  // that breaks off.
  EXPECT_FALSE(Layout::Load(engine, "nowhere", *root)->ok());
  EXPECT_FALSE(Layout::FromText(engine, "<layout><node>", "layouts/cut.xml", *root)->ok());
}

TEST_F(LayoutFixture, ListCellsAreBuiltFromATemplate) {
  auto layout = Layout::FromText(engine, R"(<layout>
    <list name="heroes" anchor="top-left" size="400,300" cell="heroCell" cellSize="400,100">
      <node name="content" anchor="top-left"/>
      <node name="heroCell" template="true" anchor="top-left"><text name="txtName" text="?"/></node>
    </list>
  </layout>)",
                                 "layouts/heroes.xml", *root);
  ASSERT_TRUE(layout->ok()) << layout->errors().front();
  auto* list = layout->Bind<RecycledList>("heroes");
  ASSERT_TRUE(list);
  // Set before SetCount so that the cells have something to fill them when the rows arrive.
  list->bindCell = [](Node& cell, int row) { cell.FindDeep("txtName")->Get<Text>()->text = std::to_string(row); };
  engine.Step();
  list->SetCount(50);
  engine.Step();
  // Three rows of 100 fill the height of 300, and the fifty rows are served by five cells.
  ASSERT_EQ(list->cells().size(), 5u);
  EXPECT_EQ(list->cells()[1]->FindDeep("txtName")->Get<Text>()->text, "1");
  // The same name is found inside a cell, where the copies live, but not through the layout.
  EXPECT_EQ(layout->FindNode("txtName"), nullptr) << "a template's nodes are not the layout's";
}

TEST_F(LayoutFixture, AnimationsAreReadWithTheirTracksAndEvents) {
  auto layout = Layout::FromText(engine, R"(<layout>
    <node name="popup" anchor="center" size="400,300">
      <node name="title" anchor="top" size="300,60"/>
      <animation play="walkIn">
        <clip name="walkIn" length="0.5">
          <track path="title" property="y"><key t="0" v="-100" ease="Linear"/><key t="0.5" v="20"/></track>
          <track property="scale"><key t="0" v="0.5" ease="OutBack"/><key t="0.25" v="1"/></track>
          <event t="0.5" name="shown"/>
        </clip>
      </animation>
    </node>
  </layout>)",
                                 "layouts/popup.xml", *root);
  ASSERT_TRUE(layout->ok()) << layout->errors().front();
  // The animation element makes no node of its own; it becomes a component of the node around it,
  // so it is bound by that node's name.
  auto* animation = layout->Bind<ClipAnimation>("popup");
  ASSERT_TRUE(animation);
  std::vector<std::string> events;
  // Connected before the first step, so the event cannot slip by unheard.
  connections.push_back(animation->onEvent.Connect([&](const std::string& e) { events.push_back(e); }));
  EXPECT_TRUE(animation->IsPlaying("walkIn")) << "it plays once shown";
  // Enough steps to run past the clip's half second, so the values rest on their last keys: y at
  // 20, and scale at 1 since its key at 0.25. The scale track has no path and so moves popup
  // itself. The event sits at the clip's very end and must still fire, once.
  Steps(40);
  EXPECT_EQ(layout->FindNode("title")->Get<RectTransform>()->anchoredPosition.y, 20);
  EXPECT_EQ(layout->FindNode("popup")->scale, (Vec2{1, 1}));
  EXPECT_EQ(events, std::vector<std::string>{"shown"});
}

TEST(Theme, StylesStartFromTheirBasesAndABadBaseIsReported) {
  Theme theme;
  theme.Parse(R"(<theme>
    <style name="a" size="10" color="#ffffff"/>
    <style name="b" base="a" size="20"/>
    <style name="c" base="b" outline="2"/>
    <style name="d" base="e"/><style name="e" base="d"/>
    <style name="f" base="missing"/>
  </theme>)",
              "layouts/theme.xml");
  ASSERT_TRUE(theme.Find("c"));
  // The colour comes from a, the size from b, which overrides a's 10, and the outline from c
  // itself.
  EXPECT_EQ(*theme.Find("c"), (Theme::Style{{"color", "#ffffff"}, {"outline", "2"}, {"size", "20"}}));
  // The styles d and e name each other as base, and f names one that does not exist; together they
  // give two errors and the parse still ends.
  EXPECT_EQ(theme.errors().size(), 2u);
  EXPECT_EQ(theme.Find("nothing"), nullptr);
}

}  // namespace
}  // namespace engine::testing
