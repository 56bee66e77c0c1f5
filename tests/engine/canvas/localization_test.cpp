/*
 * Checks the path from a table of translations to what stands on screen. Tables are read from JSON
 * or CSV and asked by key, falling back to English; texts with a key follow the table's language;
 * and a final pass walks a canvas and lists texts, buttons and pictures that would look wrong. The
 * table tests need no engine, the others reach the table through LocalizationOf.
 */
#include "engine/locale/localization.h"

#include "canvas_fixture.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/locale/layout_faults.h"
#include "engine/locale/localized_text.h"

namespace engine::testing {
namespace {

TEST(Localization, ReadsJsonAndCsvTablesAndFallsBackToEnglish) {
  Localization json;
  ASSERT_TRUE(json.LoadJson(R"([{"Key": "Other.Loading", "English": "Loading", "Japan": "ロード中", "BDN": ""}])"));
  Localization csv;
  // The rows mix both kinds of line ending, and the quoted cell holds doubled quotes, commas and a
  // line break that must not split it.
  ASSERT_TRUE(
      csv.LoadCsv("Key,English,Japan,BDN,TBN,VietNam\r\n"
                  "Other.Loading,Loading,ロード中,,,\r\n"
                  "Other.Quote,\"Say \"\"hi\"\", then, go\nnow\",,,,\n"));
  // Both formats have to give the same answers, and the same misses in the same order.
  for (Localization* table : {&json, &csv}) {
    table->SetLanguage("Japan");
    EXPECT_EQ(table->Get("Other.Loading"), "ロード中");
    table->SetLanguage("BDN");
    EXPECT_EQ(table->Get("Other.Loading"), "Loading") << "an empty cell falls back to English";
    EXPECT_EQ(table->Get("Nope"), "Nope");
    // A key with no text in the current language is noted with that language, an unknown key by
    // its name alone. The lookup in Japan succeeded and leaves no entry.
    EXPECT_EQ(table->missing(), (std::vector<std::string>{"Other.Loading (BDN)", "Nope"}));
  }
  csv.SetLanguage("English");
  EXPECT_EQ(csv.Get("Other.Quote"), "Say \"hi\", then, go\nnow");
  // Columns count as languages in the order of the header, even those with no text in any row.
  EXPECT_EQ(csv.languages(), (std::vector<std::string>{"English", "Japan", "BDN", "TBN", "VietNam"}));
  EXPECT_FALSE(json.LoadJson("not json"));
  // This table is still set to BDN, so the answer also shows that the fallback survives the failed
  // load.
  EXPECT_EQ(json.Get("Other.Loading"), "Loading") << "a broken table leaves the old one";
}

struct LocaleFixture : CanvasFixture {
  // The key doubles as the node's name. It is set after the component is added, so callers step
  // the engine before they read the text.
  Text& MakeText(const std::string& key, Rect box) {
    Node& node = root->CreateChild(key);
    node.Add<RectTransform>().Pin({0, 0}, {box.w, box.h}, {box.x, box.y});
    auto& text = node.Add<Text>();
    text.format.size = 20;
    auto& localized = node.Add<LocalizedText>();
    localized.key = key;
    return text;
  }
};

TEST_F(LocaleFixture, TextsWithAKeyFollowTheLanguage) {
  Localization& table = LocalizationOf(engine);
  // After the JSON is decoded the text holds a backslash and an n, not a line break; the text on
  // screen must show a real break there.
  table.LoadJson(R"({"Menu.Fight": {"English": "fight\\nnow", "Japan": "たたかう"}})");
  Text& text = MakeText("Menu.Fight", {0, 0, 200, 100});
  text.node().Get<LocalizedText>()->textCase = LocalizedText::Case::Upper;
  engine.Step();
  EXPECT_EQ(text.text, "FIGHT\nNOW");
  table.SetLanguage("Japan");
  EXPECT_EQ(text.text, "たたかう");
  // The language changes while the node is inactive, and the text has to be right as soon as it is
  // active again, with no step.
  text.node().SetActive(false);
  table.SetLanguage("English");
  text.node().SetActive(true);
  EXPECT_EQ(text.text, "FIGHT\nNOW") << "a hidden text catches up when shown";
}

// Glyphs as the null fonts draw them, but with no snowman.
struct FontsWithoutSnowman final : FontPort {
  NullFonts fonts;
  FontId OpenFont(const std::string& path, int size, int outline) override {
    return fonts.OpenFont(path, size, outline);
  }
  FontMetrics Metrics(FontId font) override { return fonts.Metrics(font); }
  // The font is ignored, so the glyph is missing from whichever font a text uses.
  bool HasGlyph(FontId, char32_t c) override { return c != U'☃'; }
  GlyphBitmap Rasterize(FontId font, char32_t c) override { return fonts.Rasterize(font, c); }
  float Kerning(FontId, char32_t, char32_t) override { return 0; }
};

TEST(LayoutFaults, ListsWhatAPlayerWouldSeeWrong) {
  AssetFolder assets;
  assets.WriteAtlas("ui", 64, 64, R"({"dot":{"page":0,"x":0,"y":0,"w":64,"h":64,"size":[32,32]}})");
  FontsWithoutSnowman fonts;
  // This test builds its own engine because it needs its own fonts, which are declared first so
  // that they outlive it.
  Engine engine{Platform{.fonts = &fonts, .assetRoot = assets.root.string()}};
  Canvas& canvas = CanvasOf(engine);
  LocalizationOf(engine).LoadJson(
      R"({"Long": {"English": "far too many words for this box"}, "Snow": {"Japan": "☃"}})");
  LocalizationOf(engine).SetLanguage("Japan");
  Node* root = nullptr;
  engine.RegisterScene(0, "Menu", [&](Scene& scene) { root = &Canvas::CreateRoot(scene, "Menu"); });
  engine.LoadScene(0);
  engine.Step();
  auto add = [&](const std::string& name, Rect box) -> Node& {
    Node& node = root->CreateChild(name);
    node.Add<RectTransform>().Pin({0, 0}, {box.w, box.h}, {box.x, box.y});
    return node;
  };
  auto keyed = [&](const std::string& name, const std::string& key, Rect box) {
    auto& text = add(name, box).Add<Text>();
    // Best fit may shrink from 30 down to 20, so an overflow is a fault only if the text is still
    // too big at 20.
    text.format = {.size = 30, .bestFit = true, .minSize = 20};
    text.node().Add<LocalizedText>().key = key;
  };
  // One text with two faults: Long has no Japanese, and the English shown in its place is too long
  // for the box.
  keyed("txtLong", "Long", {0, 0, 100, 30});
  keyed("txtSnow", "Snow", {0, 100, 300, 60});
  // Of the two buttons that lie within the screen, 60x80 is reported and 100x100 is not.
  add("btnTiny", {0, 200, 60, 80}).Add<Button>();
  // It starts on the screen but its right edge is at 1300, past the 1280 of the canvas.
  add("btnOut", {1200, 300, 100, 100}).Add<Button>();
  add("btnFine", {0, 400, 100, 100}).Add<Button>();
  // Only 30 high and yet not listed: the message about size is for buttons.
  add("sldThin", {200, 400, 300, 30}).Add<Slider>();
  add("imgDot", {0, 500, 32, 32}).Add<Image>().SetSprite("ui/dot");
  add("imgGone", {0, 600, 32, 32}).Add<Image>().SetSprite("ui/gone");
  // Far too small for a finger, but it is inactive, so nobody sees it and it is left out.
  add("hidden", {0, 0, 10, 10}).Add<Button>().node().SetActive(false);
  add("scaledAway", {1250, 650, 10, 10}).Add<Button>().node().scale = {0, 0};  // a panel shrunk to nothing
  engine.Step();
  // The faults come in the order the nodes were made, with the path from the root in front.
  EXPECT_EQ(CollectLayoutFaults(canvas), (std::vector<std::string>{
                                             "Menu/txtLong: the text overflows its box even at size 20",
                                             "Menu/txtLong: the key Long has no translation",
                                             "Menu/txtSnow: the font Mplus1-Black has no glyph for \"☃\" (U+2603)",
                                             "Menu/btnTiny: the button is too small to touch, 60x80",
                                             "Menu/btnOut: the button is off the screen at 1200,300 100x100",
                                             "Menu/imgGone: the picture ui/gone is missing",
                                         }));
}

}  // namespace
}  // namespace engine::testing
