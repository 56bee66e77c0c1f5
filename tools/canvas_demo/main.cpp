// Lays out a sample dialog (a framed panel, outlined texts in two scripts, buttons, a bar and a cooldown) through
// the layout files, draws it offscreen with the real renderer and fonts, and writes the picture.
//
//     canvas_demo OUT.png [WIDTHxHEIGHT]
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/locale/layout_faults.h"
#include "engine/locale/localization.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/ttf_fonts.h"

namespace {

// The styles the dialog below refers to by name; a name changed here must change there too.
// button.cyan names button.gold as its base and spells out only the two sprites in which it
// differs.
constexpr const char* kTheme = R"(<theme>
  <style name="panel.dialog" sprite="ui/dialog_frame" type="sliced"/>
  <style name="button.gold" widget="button" sprite="ui/button_gold" type="sliced" transition="sprite"
         pressedSprite="ui/button_gold_pressed"/>
  <style name="button.cyan" base="button.gold" sprite="ui/button_cyan" pressedSprite="ui/button_cyan_pressed"/>
  <style name="text.title" font="Mplus1-Black" fontSize="56" minFontSize="30" color="#ffc531" outline="4"
         outlineColor="#170f2e"/>
  <style name="text.button" font="Mplus1-Black" fontSize="40" minFontSize="24" outline="3" outlineColor="#170f2e"/>
  <style name="text.body" font="Mplus1-Bold" fontSize="28" minFontSize="18" color="#ffffff" align="left"
         valign="top" lineSpacing="1.1"/>
</theme>)";

// The root of this layout is a backdrop over the whole canvas, with everything else inside the
// centred panel. Each `key` must match an entry of the texts below, and each `style` one of the
// theme above.
constexpr const char* kDialog = R"(<layout>
  <node name="backdrop" anchor="stretch" color="#120d3a">
    <node name="panel" style="panel.dialog" anchor="center" size="820,500">
      <text name="txtTitle" style="text.title" key="Demo.Title" anchor="stretch-top" pos="0,40" size="-80,70"/>
      <text name="txtBody" style="text.body" key="Demo.Body" anchor="stretch" inset="60,130,60,170"/>
      <node name="bar" sprite="ui/bar_frame" type="sliced" anchor="bottom-left" pos="60,-140" size="380,28">
        <node name="fill" sprite="ui/bar_fill_gold" type="filled" fillAmount="0.62" anchor="stretch"
              inset="4,4,4,4"/>
      </node>
      <row name="buttons" anchor="stretch-bottom" pos="0,-40" size="-120,100" spacing="30" align="lower-right">
        <button name="btnHeroes" style="button.cyan" size="240,96">
          <text name="txtHeroes" style="text.button" key="Demo.Heroes"/>
        </button>
        <button name="btnFight" style="button.gold" size="260,100">
          <text name="txtFight" style="text.button" key="Demo.Fight"/>
        </button>
      </row>
      <node name="coin" sprite="ui/coin" anchor="top-right" pos="-30,30" size="72,72"/>
      <button name="btnSkill" sprite="ui/button_round" anchor="bottom-left" pos="60,-50" size="68,72">
        <image name="cooldown" sprite="ui/button_round" anchor="stretch" color="#000000a0" type="filled" fill="radial"
               fillAmount="0.7"/>
      </button>
    </node>
  </node>
</layout>)";

// In a raw string the \n stays two characters, so it reaches the JSON file as an escape and
// becomes a line break only when the file is parsed. The body mixes Latin and Japanese text and a
// colour tag, so that one picture shows them all.
constexpr const char* kTexts = R"({
  "Demo.Title": {"English": "Skyrend"},
  "Demo.Body": {"English": "Three heroes, one sky. <color=#2fe0ff>Ki</color> fills as you fight; spend it on beams.\n空を駆ける三人の英雄。気をためて、必殺技を放て！"},
  "Demo.Heroes": {"English": "HEROES"},
  "Demo.Fight": {"English": "FIGHT"}
})";

// An asset folder of our own: the built pictures and fonts, and the demo's layout, theme and texts.
std::filesystem::path MakeAssets() {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / "skyrend_canvas_demo";
  // A run that stopped early leaves its folder behind, and creating the links again would then
  // fail because they exist. Removing a folder this way deletes the links themselves and does not
  // follow them, so the built pictures and fonts stay.
  fs::remove_all(root);
  fs::create_directories(root / "layouts");
  fs::create_directories(root / "text");
  for (const char* folder : {"atlases", "fonts"})
    fs::create_directory_symlink(fs::path(SKYREND_ASSETS) / folder, root / folder);
  // Each stream is a temporary that closes at the end of its statement, so the three files are
  // completely written before the engine reads them.
  std::ofstream(root / "layouts/theme.xml") << kTheme;
  std::ofstream(root / "layouts/dialog.xml") << kDialog;
  std::ofstream(root / "text/Localization.json") << kTexts;
  return root;
}

int Fail(const std::string& why) {
  std::fprintf(stderr, "canvas_demo: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Fail("usage: canvas_demo OUT.png [WIDTHxHEIGHT]");
  int width = 1280, height = 720;
  // Both numbers must be read: "640x480" gives 2 and goes on, while "640" gives 1 and is refused.
  if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) return Fail("the size reads WIDTHxHEIGHT");
  // The window and the fonts are declared before the engine because it is handed pointers to them:
  // locals are destroyed in reverse order, so both outlive it.
  engine::SdlWindow window;
  std::string error;
  if (!window.Open({.width = width, .height = height, .hidden = true, .offscreen = true}, error)) return Fail(error);
  engine::TtfFonts fonts;
  auto assets = MakeAssets();
  engine::Engine engine({.render = &window.render(), .fonts = &fonts, .assetRoot = assets.string()});
  engine::Canvas& canvas = engine::CanvasOf(engine);
  engine::LocalizationOf(engine).Load(engine.resources());
  // Kept out here so that the layout outlives the scene callback that fills it and can be asked
  // for its errors after the steps. Being declared after the engine, it is also destroyed before
  // it.
  std::unique_ptr<engine::Layout> layout;
  engine.RegisterScene(0, "Demo", [&](engine::Scene& scene) {
    layout = engine::Layout::Load(engine, "dialog", engine::Canvas::CreateRoot(scene, "Canvas"));
  });
  engine.LoadScene(0);
  for (int i = 0; i < 3; ++i) engine.Step();
  // A layout that did not load ends the run with its first error, before anything is drawn.
  if (!layout->ok()) return Fail(layout->errors().front());
  // Layout faults are only reported: the picture is still written and the exit code stays 0, so
  // the fault can be looked at.
  for (auto& fault : engine::CollectLayoutFaults(canvas)) std::fprintf(stderr, "layout fault: %s\n", fault.c_str());
  engine::DrawList frame;
  engine.Draw(frame);
  window.render().Submit(frame, canvas.designToPixel(), engine::Color::Hex(0x170f2e));
  std::vector<uint8_t> pixels = window.render().ReadPixels(width, height);
  // The frame is already drawn and read back, so the pictures and layouts on disk are no longer
  // needed for it.
  std::filesystem::remove_all(assets);
  // Four bytes a pixel, so a row is width * 4 bytes long; the writer answers 0 when it fails.
  if (!stbi_write_png(argv[1], width, height, 4, pixels.data(), width * 4)) return Fail("cannot write the picture");
  std::printf("%s: %dx%d, %zu batches\n", argv[1], width, height, frame.batches().size());
  return 0;
}
