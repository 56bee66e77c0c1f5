// Plays the fight's effects over a hero in the canyon's dusk and writes their frames side by side, one effect a row,
// so that a hit, a charge and a teleport can be looked at beside the pictures of how the fight must look.
//
//     fx_strips OUT.png [ROWS [FRAMES]]      (ROWS: which rows, "0,3"; FRAMES: how many of each, from the first)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/templates/effect_pool.h"
#include "engine/templates/templates.h"
#include "engine/world/camera.h"
#include "engine/world/world_renderer.h"
#include "fight/effects/fx_components.h"
#include "fight/effects/fx_templates.h"
#include "fight/effects/ghost_effect.h"
#include "platform/sdl/sdl_window.h"

namespace {

// A cell is a square cut from the middle of the full frame: its left edge is at (1280 - 340) / 2 =
// 470 and its top at (720 - 340) / 2 = 190.
constexpr int kWidth = 1280, kHeight = 720, kCell = 340, kFrames = 8;

/// One row: what to do before each frame (by frame number), and how many steps lie between frames.
struct Row {
  std::string title;
  int stepsPerFrame;
  // Called with the frame's number just before that frame's steps, so what it spawns has already
  // run stepsPerFrame steps in the same picture.
  std::function<void(engine::EffectPool&, engine::Node& hero, int frame)> before;
};

// The whole picture as one block of four-byte pixels, row after row. Paste copies a cell line by
// line, because a line of the cell is contiguous in both pictures but the cell is not. With 8
// frames a row the sheet is 2720 wide, so row 1, column 2 starts at pixel 340 * 2720 + 680. The
// frame must be kWidth by kHeight, and the row and column must lie within the sheet.
struct Sheet {
  std::vector<uint8_t> pixels;
  int width, height;
  void Paste(const std::vector<uint8_t>& frame, int row, int column) {
    int left = (kWidth - kCell) / 2, top = (kHeight - kCell) / 2;
    for (int y = 0; y < kCell; ++y)
      std::memcpy(&pixels[((row * kCell + y) * width + column * kCell) * 4], &frame[((top + y) * kWidth + left) * 4],
                  kCell * 4);
  }
};

// The scene owns the hero, and the caller gets a reference to it. When the rig cannot be set, the
// hero is still returned, without a skin or an animation.
engine::Node& MakeHero(engine::Scene& scene, const char* animation) {
  auto& hero = scene.CreateRoot("hero");
  hero.position = {0, -45};
  auto& figure = hero.Add<engine::SkeletonAnimation>();
  figure.pixelsPerUnit = 3;
  figure.SetSortingLayer("Fighter");
  if (figure.SetRig("fighter")) {
    figure.skeleton().SetSkin("rivan_0");
    figure.SetAnimation(0, animation, true);
  }
  return hero;
}

// The order here gives the numbers for the command line: "0,3" picks the light hit and the charge.
// An effect mostly starts at frame 1, so that frame 0 shows the hero alone to compare with.
std::vector<Row> Rows() {
  // Offsets are counted from the hero, who stands at y = -45, so 55 above him is y = 10. The row
  // functions capture this helper by value because they outlive this call.
  auto at = [](engine::Node& hero, float x, float y) { return hero.WorldPosition() + engine::Vec2{x, y}; };
  return {
      {"hit, light", 2,
       [at](auto& pool, auto& hero, int f) {
         if (f == 1) pool.Spawn("hit_light", at(hero, 7, 55));
       }},
      {"hit, heavy", 2,
       [at](auto& pool, auto& hero, int f) {
         if (f == 1) pool.Spawn("hit_heavy", at(hero, 7, 55));
       }},
      {"block", 2,
       [at](auto& pool, auto& hero, int f) {
         if (f == 1) pool.Spawn("fx_block_flash", at(hero, 13, 50));
       }},
      {"charge", 5,
       [at](auto& pool, auto& hero, int f) {
         // Started once, at frame 0: with 5 steps a frame the first picture shows the charge after
         // 5 steps and the eighth after 40.
         if (f != 0) return;
         pool.Spawn("fx_ki_aura", at(hero, 0, 50));
         pool.Spawn("fx_ki_ground_dust", at(hero, 0, 2));
         pool.Spawn("fx_ki_ground_ring", at(hero, 0, 2));
       }},
      {"teleport", 2,
       [at](auto& pool, auto& hero, int f) {
         if (f == 1) pool.Spawn("fx_teleport_out", at(hero, 0, 50));
         // The hero is gone in frames 2 to 5 and back from frame 6, one frame after the arrival
         // effect starts.
         if (f == 2) hero.SetActive(false);
         if (f == 5) pool.Spawn("fx_teleport_in", at(hero, 0, 50));
         if (f == 6) hero.SetActive(true);
       }},
      {"blast", 2,
       [at](auto& pool, auto& hero, int f) {
         if (f == 1) pool.Spawn("fx_blast_muzzle", at(hero, 20, 55));
         if (f == 4) pool.Spawn("fx_blast_impact", at(hero, 13, 55));
       }},
      {"dust", 3,
       [at](auto& pool, auto& hero, int f) {
         if (f == 1) pool.Spawn("fx_land_dust", at(hero, 0, 2));
         if (f == 3) pool.Spawn("fx_dash_trail", at(hero, -10, 10));
       }},
      {"skill highlight", 4,
       [at](auto& pool, auto& hero, int f) {
         if (f == 1)
           engine::Instantiate("fx_skill_highlight", *hero.scene())->template Get<skyrend::FxSkill>()->OnShow(true);
         if (f == 2) pool.Spawn("fx_charge_burst", at(hero, 0, 50));
       }},
      {"after-image", 2,
       [](auto&, auto& hero, int f) {
         auto* figure = hero.template Get<engine::SkeletonAnimation>();
         // The ghost is set up once, then the hero moves on in every frame to leave images behind.
         // Starting 60 to the left, he is at -46 in frame 0 and at -60 + 8 * 14 = 52 in frame 7,
         // so the run passes through the middle of the cell.
         if (f == 0) {
           hero.position.x -= 60;
           skyrend::GhostEffect& ghost = hero.template Add<skyrend::GhostEffect>();
           ghost.skeletonGhost = figure;
           ghost.RunGhostFx();
         }
         hero.position.x += 14;
       }},
      {"screen flash", 2,
       [](auto& pool, auto&, int f) {
         if (f == 1) pool.Spawn("fx_screen_flash");
       }},
  };
}

int Fail(const std::string& why) {
  std::fprintf(stderr, "fx_strips: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Fail("usage: fx_strips OUT.png [ROWS [FRAMES]]");
  std::vector<Row> rows;
  for (size_t i = 0; auto& row : Rows()) {
    // The commas around both the list and the number make only whole numbers match, so a 1 is not
    // found inside "10". The list must be written without spaces. With no list every row is taken.
    std::string wanted = argc > 2 ? "," + std::string(argv[2]) + "," : "";
    if (wanted.empty() || wanted.find("," + std::to_string(i) + ",") != std::string::npos) rows.push_back(row);
    ++i;
  }
  // Text that is not a number reads as 0 and is raised to 1; anything above 8 becomes 8.
  int frames = argc > 3 ? std::clamp(std::atoi(argv[3]), 1, kFrames) : kFrames;
  engine::SdlWindow window;
  std::string error;
  if (!window.Open({.width = kWidth, .height = kHeight, .hidden = true, .offscreen = true}, error)) return Fail(error);
  // The effects are registered before the first row plays, as the rows spawn them by name.
  skyrend::RegisterFightEffects();

  Sheet sheet{std::vector<uint8_t>(size_t(kCell) * kCell * frames * rows.size() * 4), kCell * frames,
              kCell * static_cast<int>(rows.size())};
  for (size_t r = 0; r < rows.size(); ++r) {
    // Each row gets an engine of its own, so effects still running, a hidden hero or a moved one
    // do not carry over into the next row. Only the window and its renderer are shared.
    engine::Engine engine({.render = &window.render(), .assetRoot = SKYREND_ASSETS});
    engine.AddSystem<engine::WorldRenderer>().SetCanvasSize({kWidth, kHeight});
    engine.RegisterScene(0, "Strip", [](engine::Scene& scene) {
      scene.CreateRoot("camera").Add<engine::Camera>().orthographicSize = 130;
      scene.CreateRoot("pool").Add<engine::EffectPool>("InGameEffect");
      // The hero must stay the last root created, because the loop below finds him as the last one
      // in the scene.
      MakeHero(scene, "idle");
    });
    engine.LoadScene(0);
    engine.Step();
    auto* pool = engine::EffectPool::Named("InGameEffect");
    engine::Node* hero = engine.activeScene()->roots().back().get();
    for (int f = 0; f < kFrames; ++f) {
      rows[r].before(*pool, *hero, f);
      for (int s = 0; s < rows[r].stepsPerFrame; ++s) engine.Step();
      engine::DrawList frame;
      engine.Draw(frame);
      window.render().Submit(frame, engine::Affine{}, engine::Color::Hex(0x6a3d6e));
      int width = kWidth, height = kHeight;
      auto pixels = window.render().ReadPixels(width, height);
      // All eight frames are played whatever FRAMES says, but only the first ones asked for have a
      // place in the sheet; pasting more would run past its row.
      if (f < frames) sheet.Paste(pixels, static_cast<int>(r), f);
    }
    std::printf("%s\n", rows[r].title.c_str());
  }
  if (!stbi_write_png(argv[1], sheet.width, sheet.height, 4, sheet.pixels.data(), sheet.width * 4))
    return Fail("cannot write the picture");
  return 0;
}
