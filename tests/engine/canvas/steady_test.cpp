#include "canvas_fixture.h"
#include "engine/canvas/clip_animation.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/locale/localization.h"
#include "support/allocations.h"

namespace engine::testing {
namespace {

// A busy menu: outlined and keyed texts, buttons, a coasting list, a looping pulse, and a finger moving over it all.
constexpr const char* kBusy = R"(<layout>
  <node name="screen" anchor="stretch">
    <text name="txtTitle" key="Menu.Title" anchor="stretch-top" size="0,90" fontSize="48" outline="3"/>
    <scroll name="scroll" anchor="left" pos="40,0" size="500,400">
      <column name="content" anchor="top-left" spacing="10" fit="true">
        <button name="b0" size="480,100"><text name="t0" text="One &lt;color=#ff0000&gt;red&lt;/color&gt;"/></button>
        <button name="b1" size="480,100"><text name="t1" text="Two" minFontSize="10"/></button>
        <button name="b2" size="480,100"><text name="t2" text="Three"/></button>
        <button name="b3" size="480,100"><text name="t3" text="Four"/></button>
        <button name="b4" size="480,100"><text name="t4" text="Five"/></button>
      </column>
    </scroll>
    <slider name="volume" anchor="right" pos="-40,0" size="300,40" fillRect="fill"><node name="fill" color="#ffc531" anchor="stretch"/></slider>
    <image name="cooldown" anchor="bottom" size="100,100" type="filled" fill="radial" fillAmount="0.3"/>
    <animation play="pulse">
      <clip name="pulse" length="0.5" loop="true">
        <track path="cooldown" property="scale"><key t="0" v="1"/><key t="0.25" v="1.2"/><key t="0.5" v="1"/></track>
        <event t="0.25" name="beat"/>
      </clip>
    </animation>
  </node>
</layout>)";

TEST_F(CanvasFixture, ABusyMenuStepsAndDrawsWithoutAllocating) {
  LocalizationOf(engine).LoadJson(R"({"Menu.Title": {"English": "Skyrend"}})");
  auto layout = Layout::FromText(engine, kBusy, "layouts/busy.xml", *root);
  ASSERT_TRUE(layout->ok()) << layout->errors().front();
  DrawList list;
  auto run = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      Move(0, {300, 200.f + static_cast<float>(i % 40) * 5});  // a finger scrolling up and down
      engine.Step();
      engine.Draw(list);
    }
  };
  Down(0, {300, 200});
  run(240);  // long enough for every vector and glyph page to reach its size
  int64_t before = test_support::AllocationCount();
  ASSERT_GT(before, 0);  // the counter sees this program's allocations at all
  run(120);
  EXPECT_EQ(test_support::AllocationCount() - before, 0);
  EXPECT_GT(list.vertices().size(), 100u);
}

}  // namespace
}  // namespace engine::testing
