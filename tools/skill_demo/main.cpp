// Stands the skills' templates in a row over a dark sky, poses their moving parts as in mid-cast, draws them
// offscreen with the real renderer and writes the picture.
//
//     skill_demo OUT.png            the beams, the big ultimates and the small casts
//     skill_demo OUT.png strikes    every skill that strikes where the opponent stands, grown in and moving
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <cstdio>
#include <string>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/world/camera.h"
#include "engine/world/line_renderer.h"
#include "engine/world/world_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace {

// Null when the template could not be made, so callers test the result before they pose it.
engine::Node* Stand(engine::Scene& scene, const char* name, engine::Vec2 at) {
  engine::Node* node = engine::Instantiate(name, scene);
  if (node) node->position = at;
  return node;
}

/// A beam posed at its full length: the head out front and the body stretched to it.
void Pose(engine::Node& beam, float length) {
  // The head is placed relative to the beam, while the strip's points are in world space. A beam
  // standing at (-600, 560) with length 520 has its head at (520, 0) and its strip from (-600,
  // 560) to (-80, 560). The beam must therefore be in its place before it is posed.
  if (engine::Node* head = beam.Find("endPoint")) head->position = {length, 0};
  if (auto* strip = beam.Get<engine::LineRenderer>())
    strip->points = {beam.WorldPosition(), beam.WorldPosition() + engine::Vec2{length, 0}};
}

// Builds the scene for the default picture. Long beams start at the left edge, the big ultimates
// stand lower down, and the small casts share a row on the right. Whatever would move in a real
// cast is set by hand, since few steps run before the picture is taken.
void Lay(engine::Scene& scene) {
  auto& eye = scene.CreateRoot("Camera");
  eye.position = {0, 300};
  eye.Add<engine::Camera>().orthographicSize = 360;
  if (auto* beam = Stand(scene, "Skill/Kameha", {-600, 560})) Pose(*beam, 520);
  if (auto* beam = Stand(scene, "Skill/UltraHashirama", {-600, 470})) Pose(*beam, 380);
  if (auto* sweep = Stand(scene, "Skill/UltraBeamVegeto", {420, 100})) sweep->rotation = 40;
  if (auto* bolt = Stand(scene, "Skill/SkillLighNight", {-600, 380}))
    if (auto* path = bolt->Find("bolt")) path->SetActive(true);
  Stand(scene, "Skill/UltimateAizen", {-420, 180});
  if (auto* block = Stand(scene, "Skill/UltraHagoromo", {-150, 200})) block->Find("tfHit")->position = {0, 40};
  if (auto* rain = Stand(scene, "Skill/UltraOrochi", {0, 30})) rain->scale = {0.55f, 0.55f};
  const char* small[] = {"Skill/KiBlast",   "Skill/KameIshida",  "Skill/UltimateCifer", "Skill/CounterKi",
                         "Skill/KameCifer", "Skill/KameByakuya", "Skill/UltimateSado",  "Skill/UltraGenki"};
  // Eight casts 70 apart, from x = 100 to x = 590.
  float x = 100;
  for (const char* name : small) {
    Stand(scene, name, {x, 400});
    x += 70;
  }
}

// Uses the same camera as Lay, so that both pictures have one scale, and sets the skills out in a
// grid of five columns and four rows.
void LayStrikes(engine::Scene& scene) {
  auto& eye = scene.CreateRoot("Camera");
  eye.position = {0, 300};
  eye.Add<engine::Camera>().orthographicSize = 360;
  const char* strikes[] = {
      "Skill/KameByakuya",       "Skill/KameCifer",        "Skill/KameGrimmjow",   "Skill/KameIchigo",
      "Skill/KameIkkaku",        "Skill/KameRenji",        "Skill/KameRukia",      "Skill/KameShinji",
      "Skill/KameAizen",         "Skill/UltimateByakuya",  "Skill/UltimateIchigo", "Skill/UltimateIkkaku",
      "Skill/UltimateIshida",    "Skill/UltimateKenpachi", "Skill/UltimateShinji", "Skill/UltimateItachi",
      "Skill/HitsugayaUltimate", "Skill/UltraSanji",       "Skill/UltraTruks",     "Skill/PhiTieuGrimmjow"};
  int i = 0;
  for (const char* name : strikes) {
    // The remainder gives the column and the whole quotient the row. For i = 7 that is column 2,
    // row 1, so x = -520 + 520 = 0 and y = 560 - 170 = 390; the last, i = 19, stands at (520, 50).
    float x = -520 + 260.f * static_cast<float>(i % 5), y = 560 - 170.f * static_cast<float>(i / 5);
    if (engine::Node* node = Stand(scene, name, {x, y})) node->scale = {0.55f, 0.55f};
    // Counts even when a template is missing, so the others keep their cells and a gap shows which
    // one it was.
    ++i;
  }
}

// Answers the exit status, so that main can print the reason and leave in one statement.
int Fail(const char* why) {
  std::fprintf(stderr, "skill_demo: %s\n", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Fail("usage: skill_demo OUT.png [strikes]");
  // Any other second word gives the default picture.
  bool strikes = argc > 2 && std::string(argv[2]) == "strikes";
  int width = 1280, height = 720;
  // Declared before the engine, which holds a pointer to this window's renderer: locals are
  // destroyed in reverse order, so the renderer outlives the engine.
  engine::SdlWindow window;
  std::string error;
  if (!window.Open({.width = width, .height = height, .hidden = true, .offscreen = true}, error))
    return Fail(error.c_str());
  engine::Engine engine({.render = &window.render(), .assetRoot = SKYREND_ASSETS});
  // The canvas has the size of the picture, which is why the frame can be submitted below with a
  // transform that neither moves nor scales it.
  engine.AddSystem<engine::WorldRenderer>().SetCanvasSize({1280, 720});
  engine.RegisterScene(0, "Demo", strikes ? LayStrikes : Lay);
  engine.LoadScene(0);
  // The strikes get 40 steps to grow in by themselves; the posed scene needs only a few.
  for (int i = 0; i < (strikes ? 40 : 3); ++i) engine.Step();
  engine::DrawList frame;
  engine.Draw(frame);
  window.render().Submit(frame, engine::Affine::Make({}, 0, {1, 1}), engine::Color::Hex(0x120d3a));
  // Read after Submit, which is what puts the frame on the offscreen surface.
  std::vector<uint8_t> pixels = window.render().ReadPixels(width, height);
  // Four bytes a pixel make a row of 1280 * 4 = 5120 bytes. The writer answers 0 when it fails.
  if (!stbi_write_png(argv[1], width, height, 4, pixels.data(), width * 4)) return Fail("cannot write the picture");
  std::printf("%s: %zu batches\n", argv[1], frame.batches().size());
  return 0;
}
