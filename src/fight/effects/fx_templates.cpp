/*
 * Builds the fight's effect templates out of two main kinds of part: pictures animated by
 * FxSprite, and particle sprays. RegisterFightEffects hands the template registry a name and a
 * builder; when the builder runs, it makes a root node and the effect's own function fills it.
 * Short effects carry a component that returns them to the pool after a fixed time, while held
 * ones have none and last until their owner takes them back. Offsets, speeds and particle sizes
 * are written in design units and scaled to the world as the parts are made.
 */
#include "fight/effects/fx_templates.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "engine/world/particle_system.h"
#include "engine/world/sprite_renderer.h"
#include "fight/effects/fx_components.h"

namespace skyrend {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

// Effect art is drawn at the fighters' scale: three design units to the world unit. Particle sizes, speeds and
// distances below are written in design units too, and brought to the world here.
constexpr float kPixelsPerUnit = 3, kUnit = 1 / kPixelsPerUnit;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kKi = Color::Hex(0x2fe0ff), kIce = Color::Hex(0xb4f8ff), kGold = Color::Hex(0xffc531);
constexpr Color kEmber = Color::Hex(0xff8a1e), kViolet = Color::Hex(0xa558ff), kDust = Color::Hex(0xe8c8aa);

/// What one picture of an effect does over its life.
struct Look {
  // The effects below set these fields by name, and C++ wants such names in declaration order, so
  // moving a field here breaks the calls that list it. The duration does not include the delay:
  // 0.2 after a delay of 0.06 ends at 0.26 s.
  float duration = 0.3f, delay = 0;
  Vec2 from{1, 1}, to{1, 1};
  float alphaFrom = 1, alphaTo = 0, fadeIn = 0, spin = 0, turn = 0, hold = 0;
  bool loop = false, yoyo = false;
  Color tint = kWhite;
  engine::Blend blend = engine::Blend::Additive;
  // In design units, from the effect's root; Picture divides it by three.
  Vec2 at;
  float rotation = 0;
  std::vector<std::string> frames;  // a flipbook in place of the one picture
  float fps = 12;
  const char* layer = "Effect";
};

// Adds one animated picture as a child node named after its sprite. The node's position and
// rotation are set before FxSprite is added, because FxSprite keeps the pose it finds on its first
// enable as the base for its turn, spin and drift.
FxSprite& Picture(Node& parent, engine::Engine& engine, const std::string& sprite, const Look& look) {
  Node& node = parent.CreateChild(sprite);
  node.position = look.at * kUnit;
  node.rotation = look.rotation;
  auto& renderer = node.Add<engine::SpriteRenderer>();
  // With a flipbook, the plain sprite name only names the node and decides whether it counts as
  // solid; the first frame is the picture that gets loaded.
  renderer.sprite = engine.resources().GetSprite("fx/" + (look.frames.empty() ? sprite : look.frames.front()));
  // The ragged bodies of energy are solid paint, bold over anything behind them, and keep their strength for a
  // while before they go; glows, flashes and rings add light and fade at once.
  bool solid = sprite.starts_with("spark_") || sprite.starts_with("ball") || sprite == "shield" || sprite == "twinkle";
  // Solid art ignores the blend asked for in the look, so setting one on a spark or a ball has no
  // effect.
  renderer.blend = solid ? engine::Blend::Normal : look.blend;
  renderer.pixelsPerUnit = kPixelsPerUnit;
  renderer.SetSortingLayer(look.layer);
  auto& fx = node.Add<FxSprite>();
  for (const std::string& frame : look.frames) fx.frames.push_back(engine.resources().GetSprite("fx/" + frame));
  fx.fps = look.fps;
  fx.renderer = &renderer;
  fx.duration = look.duration, fx.delay = look.delay, fx.scaleFrom = look.from, fx.scaleTo = look.to;
  fx.alphaFrom = look.alphaFrom, fx.alphaTo = look.alphaTo, fx.fadeIn = look.fadeIn, fx.spin = look.spin;
  // For solid art a hold of 0 means the default of 0.45: a 0.2 s spark stays at full strength
  // until 0.09 s and then fades. FxSprite leaves the hold out for looping pictures.
  fx.hold = solid && look.hold == 0 ? 0.45f : look.hold, fx.randomTurn = look.turn, fx.loop = look.loop,
  fx.yoyo = look.yoyo, fx.tint = look.tint;
  return fx;
}

/// A spray of particles: one burst when `rate` is 0, a steady stream otherwise.
struct Spray {
  // As with Look, callers name these fields in declaration order. Radius, speed, size and gravity
  // are in design units; life is in seconds. Direction 0 points along +x and 90 points up.
  std::string sprite = "dot";
  int burst = 0;
  float rate = 0, duration = 0.5f;
  bool loop = false;
  float radius = 0, direction = 90, spread = 360;
  engine::FloatRange life{0.3f}, speed{100}, size{6}, rotation{0}, spinning{0};
  engine::ColorRange color{kWhite};
  Vec2 gravity;
  // Particles stay at full strength for the first 60% of their life, then fade out: one that lives
  // 0.2 s starts to fade at 0.12 s.
  engine::Gradient fade{{{0, kWhite}, {0.6f, kWhite}, {1, kWhite.WithAlpha(0)}}};
  engine::Curve sizeOverLife{1};
  engine::SimulationSpace space = engine::SimulationSpace::World;
  engine::Blend blend = engine::Blend::Additive;
  // A cap on live particles. For a steady stream, keep it above the rate times the longest life,
  // or the stream will thin out.
  int max = 40;
  const char* layer = "Effect";
};

// Turns a Spray into a particle system on a child node. Lengths are scaled to world units here and
// nowhere else, so callers must not scale them first.
engine::ParticleSystem& Particles(Node& parent, engine::Engine& engine, const std::string& name, const Spray& s) {
  auto& ps = parent.CreateChild(name).Add<engine::ParticleSystem>();
  ps.sprite = engine.resources().GetSprite("fx/" + s.sprite);
  ps.duration = s.duration, ps.loop = s.loop, ps.maxParticles = s.max, ps.rateOverTime = s.rate;
  // The burst goes off at time 0, so the particles of a burst are gone once the longest life has
  // passed. With a count of 0 no burst is added, and only the rate emits.
  if (s.burst > 0) ps.bursts = {{0, s.burst}};
  // Scales both ends of a range: a speed of 300 to 600 becomes 100 to 200 world units per second.
  auto world = [](engine::FloatRange r) { return engine::FloatRange{r.min * kUnit, r.max * kUnit}; };
  ps.shapeRadius = s.radius * kUnit, ps.direction = s.direction, ps.spread = s.spread;
  ps.startLifetime = s.life, ps.startSpeed = world(s.speed), ps.startSize = world(s.size);
  ps.startRotation = s.rotation, ps.angularVelocity = s.spinning, ps.startColor = s.color,
  ps.gravity = s.gravity * kUnit;
  ps.colorOverLifetime = s.fade, ps.sizeOverLifetime = s.sizeOverLife;
  ps.simulationSpace = s.space, ps.blend = s.blend;
  ps.SetSortingLayer(s.layer);
  return ps;
}

std::unique_ptr<Node> Root(const std::string& name, float autoDestroy) {
  auto root = std::make_unique<Node>(name);
  // With 0 the root gets no timer, and its owner has to despawn it.
  if (autoDestroy > 0) root->Add<AutoDestroyFX>().lifeTime = autoDestroy;
  return root;
}

// Stores a builder and makes no nodes yet. The builder keeps its own copy of the name, since a
// string_view does not own its text and the builder may run long after this call returns.
void Register(std::string_view name, std::function<void(Node&, engine::Engine&)> fill, float autoDestroy) {
  engine::Templates::Register(std::string(name), [name = std::string(name), fill, autoDestroy](engine::Engine& e) {
    auto root = Root(name, autoDestroy);
    fill(*root, e);
    return root;
  });
}

// ---- Hits. A light hit is a quick bright star; a heavy one is bigger, hotter, rings out and throws more.

void HitLight(Node& n, engine::Engine& e) {
  // A wide, soft glow sits behind the star and is gone first, at 0.16 s against 0.2 s.
  Picture(n, e, "glow",
          {.duration = 0.16f, .from = {1.6f, 1.6f}, .to = {2.3f, 2.3f}, .alphaFrom = 0.9f, .tint = kGold});
  Picture(n, e, "spark_light", {.duration = 0.2f, .from = {0.65f, 0.65f}, .to = {1.05f, 1.05f}, .turn = 30});
  Picture(n, e, "ring",
          {.duration = 0.18f, .from = {0.3f, 0.3f}, .to = {0.9f, 0.9f}, .alphaFrom = 0.8f, .tint = kGold});
  // Sprays in a full circle, the default spread. Gravity bends the paths only a little: over the
  // longest life of 0.26 s it pulls a spark down by about 17 design units.
  Particles(n, e, "sparks",
            {.burst = 8,
             .life = {0.12f, 0.26f},
             .speed = {260, 520},
             .size = {4, 8},
             .color = {kWhite, kGold},
             .gravity = {0, -500},
             .sizeOverLife = {{0, 1}, {1, 0.2f}}});
}

void HitHeavy(Node& n, engine::Engine& e) {
  Picture(n, e, "flash_gold", {.duration = 0.12f, .from = {1.4f, 1.4f}, .to = {2.2f, 2.2f}, .alphaFrom = 0.9f});
  Picture(n, e, "spark_heavy", {.duration = 0.3f, .from = {0.7f, 0.7f}, .to = {1.25f, 1.25f}, .turn = 25});
  // A second, smaller star comes 0.06 s late and ends at 0.26 s, just before the main one does at
  // 0.3 s, so the hit seems to crackle.
  Picture(n, e, "spark_light",
          {.duration = 0.2f, .delay = 0.06f, .from = {0.4f, 0.4f}, .to = {0.9f, 0.9f}, .turn = 40});
  Picture(n, e, "ring", {.duration = 0.28f, .from = {0.3f, 0.3f}, .to = {1.4f, 1.4f}, .tint = kEmber});
  // Twice the sparks of a light hit, faster and longer-lived; over 0.4 s gravity pulls them down
  // by 56 design units, so their fall can be seen.
  Particles(n, e, "sparks",
            {.burst = 16,
             .life = {0.18f, 0.4f},
             .speed = {320, 760},
             .size = {5, 11},
             .color = {kWhite, kGold},
             .gravity = {0, -700},
             .sizeOverLife = {{0, 1}, {1, 0.2f}}});
}

void Block(Node& n, engine::Engine& e) {
  Picture(n, e, "flash_cyan", {.duration = 0.18f, .from = {0.8f, 1.2f}, .to = {1.2f, 1.8f}, .alphaFrom = 0.95f});
  // The shield stands 24 design units, or 8 world units, towards +x, and the chips below fly the
  // same way. The effect therefore has a front, and nothing here mirrors it.
  Picture(n, e, "shield",
          {.duration = 0.26f, .from = {0.8f, 0.85f}, .to = {1.0f, 1.05f}, .fadeIn = 0.03f, .at = {24, 0}});
  Picture(n, e, "ring", {.duration = 0.2f, .from = {0.2f, 0.4f}, .to = {0.45f, 0.9f}, .tint = kIce});
  Particles(n, e, "chips",
            {.burst = 8,
             .direction = 0,
             .spread = 110,
             .life = {0.12f, 0.24f},
             .speed = {200, 420},
             .size = {3, 6},
             .color = {kWhite, kKi},
             .sizeOverLife = {{0, 1}, {1, 0.3f}}});
}

// ---- Dust: warm soft puffs on the arena's floor, drawn over it, never glowing.

Spray Dust(int burst, float direction, float spread, engine::FloatRange speed) {
  // The shared recipe for dust puffs. The positive gravity makes them rise, and they grow as they
  // fade: a puff of size 50 goes from 25 to 80. The longest life equals the 0.6 s after which the
  // short effects are despawned, so a longer one would be cut off in mid-fade.
  return {.sprite = "puff",
          .burst = burst,
          .direction = direction,
          .spread = spread,
          .life = {0.35f, 0.6f},
          .speed = speed,
          .size = {50, 90},
          .rotation = {0, 360},
          .spinning = {-90, 90},
          .color = {kDust, Color::Hex(0xb8907a)},
          .gravity = {0, 40},
          .fade = {{0, kWhite.WithAlpha(0.9f)}, {1, kWhite.WithAlpha(0)}},
          .sizeOverLife = {{0, 0.5f}, {1, 1.6f}},
          .blend = engine::Blend::Normal};
}

void LandDust(Node& n, engine::Engine& e) {
  // The two sides mirror each other, 175 and 5 degrees, each tilted 5 degrees up from the floor.
  Particles(n, e, "left", Dust(5, 175, 20, {60, 160}));
  Particles(n, e, "right", Dust(5, 5, 20, {60, 160}));
}

void DashTrail(Node& n, engine::Engine& e) {
  // Puffs and streaks both go towards -x, so the trail is laid out for a dash towards +x.
  Particles(n, e, "puffs", Dust(6, 165, 25, {80, 200}));
  Particles(n, e, "streaks",
            {.sprite = "sliver",
             .burst = 5,
             .radius = 20,
             .direction = 180,
             .spread = 8,
             .life = {0.12f, 0.22f},
             .speed = {300, 520},
             .size = {26, 40},
             .color = {kWhite}});
}

void BackSmoke(Node& n, engine::Engine& e) { Particles(n, e, "smoke", Dust(7, 70, 50, {40, 110})); }

void GroundSmash(Node& n, engine::Engine& e) {
  Particles(n, e, "dust", Dust(12, 90, 160, {120, 300}));
  // The ring is much wider than it is high, so it reads as lying flat on the floor. It is blended
  // normally, since an additive ring would glow.
  Picture(n, e, "ring",
          {.duration = 0.3f, .from = {0.4f, 0.12f}, .to = {1.8f, 0.4f}, .tint = kDust, .blend = engine::Blend::Normal});
}

// ---- Ki: the aura flickers in place while the fighter charges; its owner takes it back.

void AuraOf(Node& n, engine::Engine& e, const std::string& sprite, Color tint, float size) {
  // The glow and the shells burn behind the fighter; only the motes rise in front.
  Picture(n, e, "glow",
          {.duration = 0.5f,
           .from = {2.0f * size, 2.4f * size},
           .to = {2.2f * size, 2.6f * size},
           .alphaFrom = 0.3f,
           .alphaTo = 0.2f,
           .loop = true,
           .yoyo = true,
           .tint = tint,
           .layer = "Default"});
  // Three frames at 14 per second repeat about every 0.21 s, while the swell takes 0.32 s there
  // and back, so the two keep slipping against each other and the flicker does not look
  // mechanical. The fade-in counts from the start of the showing, not of each pass, so it happens
  // once. No tint is given: the shell keeps its painted colour, and the sprite has to match the
  // tint of the glow and motes.
  Picture(n, e, sprite,
          {.duration = 0.16f,
           .from = {1.1f * size, 1.08f * size},
           .to = {1.18f * size, 1.2f * size},
           .alphaFrom = 0.75f,
           .alphaTo = 0.6f,
           .fadeIn = 0.08f,
           .loop = true,
           .yoyo = true,
           .at = {0, -55 * size},  // the shell's foot at the fighter's feet
           .frames = {sprite + "_0", sprite + "_1", sprite + "_2"},
           .fps = 14,
           .layer = "Default"});
  // At 30 per second and lives of up to 0.6 s, about 18 motes are alive at once, well under the
  // cap of 40. They are simulated in the node's own space, so they go along with a moving fighter.
  Particles(n, e, "motes",
            {.rate = 30,
             .duration = 1,
             .loop = true,
             .radius = 50 * size,
             .direction = 90,
             .spread = 20,
             .life = {0.3f, 0.6f},
             .speed = {120, 260},
             .size = {4, 8},
             .color = {kWhite, tint},
             .sizeOverLife = {{0, 1}, {1, 0.3f}},
             .space = engine::SimulationSpace::Local});
}

void KiAura(Node& n, engine::Engine& e) { AuraOf(n, e, "aura", kKi, 1); }
// The size also moves the shell's offset, so its foot keeps its place in proportion: at 1.4 it
// lies 77 design units down instead of 55.
void KiAuraBig(Node& n, engine::Engine& e) { AuraOf(n, e, "aura", kKi, 1.4f); }
void TransformAura(Node& n, engine::Engine& e) {
  AuraOf(n, e, "aura_gold", kGold, 1.3f);
  // Not looped: it flashes once for 0.3 s when the aura appears and then stays hidden while the
  // aura burns on.
  Picture(n, e, "flash_gold", {.duration = 0.3f, .from = {1, 1.4f}, .to = {2.6f, 3.4f}});
}
void SuperAura(Node& n, engine::Engine& e) { AuraOf(n, e, "aura_gold", kGold, 0.9f); }

void GroundDust(Node& n, engine::Engine& e) {
  // The charge blows the dust away along the floor, behind the fighter's feet.
  Spray left = Dust(0, 175, 15, {160, 260}), right = Dust(0, 5, 15, {160, 260});
  // Dust was asked for a burst of 0, which adds no burst, so the rate set here is the only source.
  // At 10 per second and lives of up to 0.6 s, each side has about six puffs in the air.
  for (Spray* side : {&left, &right}) {
    side->rate = 10, side->loop = true, side->duration = 1, side->size = {30, 55}, side->layer = "Default";
    side->fade = {{0, kWhite.WithAlpha(0.6f)}, {1, kWhite.WithAlpha(0)}};
  }
  Particles(n, e, "left", left);
  Particles(n, e, "right", right);
}

void GroundRing(Node& n, engine::Engine& e) {
  // Loops without yoyo: each pass ends fully faded, so the jump back to the small size is not
  // seen.
  Picture(n, e, "ring", {.duration = 0.45f, .from = {0.3f, 0.08f}, .to = {1.3f, 0.32f}, .loop = true, .tint = kKi});
}

void ChargeRing(Node& n, engine::Engine& e) {
  // Drawn inward: the ki gathers to the palm.
  Picture(n, e, "ring",
          {.duration = 0.4f,
           .from = {0.9f, 0.9f},
           .to = {0.1f, 0.1f},
           .alphaFrom = 0.2f,
           .alphaTo = 1,
           .loop = true,
           .tint = kIce});
  // This glow never fades right out, so it needs yoyo; without it the alpha would jump from 0.7
  // back to 1 at the end of each pass.
  Picture(n, e, "glow",
          {.duration = 0.3f,
           .from = {0.6f, 0.6f},
           .to = {0.8f, 0.8f},
           .alphaTo = 0.7f,
           .loop = true,
           .yoyo = true,
           .tint = kKi});
}

void PalmGlow(Node& n, engine::Engine& e) {
  Picture(n, e, "glow",
          {.duration = 0.2f,
           .from = {0.8f, 0.8f},
           .to = {1.0f, 1.0f},
           .alphaTo = 0.7f,
           .loop = true,
           .yoyo = true,
           .tint = kKi});
  // The spin runs on the time since the ball appeared, not on the pass, so it turns smoothly
  // through the 0.1 s pulses, one full turn in 1.5 s.
  Picture(n, e, "ball",
          {.duration = 0.1f,
           .from = {0.32f, 0.32f},
           .to = {0.4f, 0.4f},
           .alphaTo = 0.9f,
           .spin = 240,
           .loop = true,
           .yoyo = true});
}

void ChargeBurst(Node& n, engine::Engine& e) {
  Picture(n, e, "flash_cyan", {.duration = 0.25f, .from = {0.8f, 0.8f}, .to = {2.4f, 2.4f}});
  // Outlasts the flash by 0.1 s, so the ring is still seen spreading once the light has gone.
  Picture(n, e, "ring", {.duration = 0.35f, .from = {0.4f, 0.4f}, .to = {2.2f, 2.2f}, .tint = kKi});
  Particles(n, e, "motes",
            {.burst = 18,
             .life = {0.25f, 0.5f},
             .speed = {300, 600},
             .size = {5, 10},
             .color = {kWhite, kKi},
             .sizeOverLife = {{0, 1}, {1, 0.2f}}});
}

void CounterFlash(Node& n, engine::Engine& e) {
  Picture(n, e, "flash_gold", {.duration = 0.2f, .from = {0.6f, 0.6f}, .to = {1.6f, 1.6f}});
  // Counts as solid, so it holds its strength for about 0.11 s before fading; in its 0.25 s it
  // turns by 45 degrees.
  Picture(n, e, "twinkle", {.duration = 0.25f, .from = {0.3f, 0.3f}, .to = {0.9f, 0.9f}, .spin = 180});
}

void Swing(Node& n, engine::Engine& e) {
  Picture(n, e, "swing", {.duration = 0.16f, .from = {0.8f, 0.9f}, .to = {1.15f, 1.0f}, .alphaFrom = 0.95f});
}

// ---- Teleport: the body folds into a tall slit of violet light, and unfolds out of one.

void TeleportOut(Node& n, engine::Engine& e) {
  // The width collapses from 2.2 to 0.05 while the height grows, which folds the body into a slit.
  // The alpha stops at 0.5 and the picture is then hidden at once; by that time it is too thin for
  // the cut to show.
  Picture(n, e, "vanish", {.duration = 0.22f, .from = {2.2f, 1.0f}, .to = {0.05f, 1.4f}, .alphaTo = 0.5f});
  Picture(n, e, "flash_violet", {.duration = 0.18f, .from = {1.2f, 1.8f}, .to = {1.6f, 0.4f}});
  Particles(n, e, "motes",
            {.burst = 12,
             .radius = 40,
             .direction = 90,
             .spread = 60,
             .life = {0.25f, 0.45f},
             .speed = {80, 220},
             .size = {4, 8},
             .color = {kWhite, kViolet}});
}

void TeleportIn(Node& n, engine::Engine& e) {
  // Starts at the same 0.05 by 1.4 slit that TeleportOut ends on, so the two read as one movement.
  // Change both together.
  Picture(n, e, "vanish", {.duration = 0.2f, .from = {0.05f, 1.4f}, .to = {1.4f, 0.8f}, .alphaFrom = 1});
  Picture(n, e, "ring", {.duration = 0.22f, .from = {0.2f, 0.5f}, .to = {0.8f, 1.6f}, .tint = kViolet});
  Particles(n, e, "motes",
            {.burst = 10,
             .radius = 10,
             .spread = 360,
             .life = {0.2f, 0.35f},
             .speed = {200, 380},
             .size = {4, 7},
             .color = {kWhite, kViolet}});
}

// ---- Ki blasts: the flash at the palm that fires one, and the burst where it lands.

void BlastMuzzle(Node& n, engine::Engine& e) {
  Picture(n, e, "flash_cyan", {.duration = 0.14f, .from = {1.0f, 1.0f}, .to = {1.7f, 1.7f}});
  // Shrinks as it goes, as if the energy left the palm with the shot. The random turn keeps
  // repeated shots from looking alike.
  Picture(n, e, "ball", {.duration = 0.16f, .from = {1.1f, 1.1f}, .to = {0.5f, 0.5f}, .turn = 40});
  // A narrow fan towards +x, the side the shot leaves on.
  Particles(n, e, "spray",
            {.sprite = "sliver",
             .burst = 6,
             .direction = 0,
             .spread = 40,
             .life = {0.08f, 0.16f},
             .speed = {400, 700},
             .size = {20, 34},
             .color = {kWhite, kIce}});
}

void BlastImpact(Node& n, engine::Engine& e) {
  Picture(n, e, "flash_cyan", {.duration = 0.16f, .from = {1.2f, 1.2f}, .to = {2.2f, 2.2f}});
  Picture(n, e, "spark_ki", {.duration = 0.3f, .from = {0.6f, 0.6f}, .to = {1.2f, 1.2f}, .turn = 30});
  Picture(n, e, "ring", {.duration = 0.3f, .from = {0.3f, 0.3f}, .to = {1.6f, 1.6f}, .tint = kKi});
  // The sparks live up to 0.4 s, longer than the pictures' 0.3 s, so the burst thins out instead
  // of ending all at once.
  Particles(n, e, "sparks",
            {.burst = 14,
             .life = {0.2f, 0.4f},
             .speed = {300, 700},
             .size = {5, 10},
             .color = {kWhite, kKi},
             .gravity = {0, -600},
             .sizeOverLife = {{0, 1}, {1, 0.2f}}});
}

void ChangeHero(Node& n, engine::Engine& e) {
  Picture(n, e, "flash_violet", {.duration = 0.3f, .from = {1, 1.6f}, .to = {2.2f, 3}});
  // Opens out of a narrow slit as TeleportIn does, but from 0.2 wide and over 0.3 s, which makes
  // the swap slower and heavier than a teleport.
  Picture(n, e, "vanish", {.duration = 0.3f, .from = {0.2f, 1.3f}, .to = {1.6f, 1.1f}, .alphaFrom = 1});
  Picture(n, e, "ring", {.duration = 0.35f, .from = {0.3f, 0.3f}, .to = {1.8f, 1.8f}, .tint = kViolet});
}

// ---- A beam clash: the knot of light where two beams meet, held while they push, and its burst at the end.

void ClashKnot(Node& n, engine::Engine& e) {
  // Two fans of rays turning against each other and throbbing out of step read as light thrown all round.
  Picture(n, e, "glow",
          {.duration = 0.09f,
           .from = {3.4f, 3.0f},
           .to = {4.2f, 3.6f},
           .alphaFrom = 0.75f,
           .alphaTo = 0.5f,
           .loop = true,
           .yoyo = true,
           .tint = kGold});
  Picture(n, e, "clash_rays",
          {.duration = 0.16f,
           .from = {0.95f, 0.9f},
           .to = {1.25f, 1.15f},
           .alphaFrom = 1,
           .alphaTo = 0.7f,
           .spin = 140,
           .loop = true,
           .yoyo = true});
  // Turns at -200 degrees per second against the other fan's 140. Their swells take 0.22 s and
  // 0.32 s there and back, so they fall into step only once in 3.52 s.
  Picture(n, e, "clash_rays_1",
          {.duration = 0.11f,
           .from = {0.7f, 0.75f},
           .to = {1.0f, 1.05f},
           .alphaFrom = 0.9f,
           .alphaTo = 0.55f,
           .spin = -200,
           .loop = true,
           .yoyo = true,
           .tint = kIce});
  // The one picture in the knot without yoyo: its alpha runs down to the default 0, so rings keep
  // spreading outward and vanish before the next one starts.
  Picture(
      n, e, "ring",
      {.duration = 0.3f, .from = {0.25f, 0.25f}, .to = {1.5f, 1.5f}, .alphaFrom = 0.9f, .loop = true, .tint = kGold});
  // Solid paint among additive lights: it gives the knot a hard core that stays visible over
  // bright glows.
  Picture(n, e, "spark_heavy",
          {.duration = 0.07f,
           .from = {0.55f, 0.55f},
           .to = {0.72f, 0.72f},
           .alphaFrom = 1,
           .alphaTo = 0.85f,
           .spin = 300,
           .hold = 1,
           .loop = true,
           .yoyo = true});
  Picture(n, e, "flash_gold",
          {.duration = 0.06f,
           .from = {0.75f, 0.75f},
           .to = {0.95f, 0.95f},
           .alphaFrom = 1,
           .alphaTo = 0.85f,
           .loop = true,
           .yoyo = true});
  // At 70 per second and lives of up to 0.35 s, about 25 sparks are alive at once, under the cap
  // of 40. Raise the cap along with the rate or the life.
  Particles(n, e, "sparks",
            {.rate = 70,
             .duration = 1,
             .loop = true,
             .radius = 6,
             .life = {0.15f, 0.35f},
             .speed = {300, 760},
             .size = {5, 10},
             .color = {kWhite, kGold},
             .gravity = {0, -500},
             .sizeOverLife = {{0, 1}, {1, 0.2f}},
             .max = 40});
  // Slower and larger than the sparks, and without gravity, so they hang around the knot. About
  // ten are alive at once, under the cap of 16.
  Particles(n, e, "motes",
            {.rate = 24,
             .duration = 1,
             .loop = true,
             .radius = 30,
             .life = {0.2f, 0.4f},
             .speed = {60, 160},
             .size = {8, 14},
             .color = {kWhite, kIce},
             .sizeOverLife = {{0, 1}, {1, 0}},
             .max = 16});
}

void ClashBurst(Node& n, engine::Engine& e) {
  Picture(n, e, "flash_gold", {.duration = 0.22f, .from = {1.4f, 1.4f}, .to = {3.6f, 3.6f}});
  Picture(n, e, "clash_rays", {.duration = 0.35f, .from = {1.1f, 1.1f}, .to = {2.2f, 2.2f}, .spin = 90});
  Picture(n, e, "ring", {.duration = 0.4f, .from = {0.4f, 0.4f}, .to = {3.0f, 3.0f}, .tint = kGold});
  // Follows the first ring as an echo. With its delay it ends at 0.58 s, only just inside the 0.6
  // s the template lives, so a longer delay or duration would be cut off.
  Picture(
      n, e, "ring",
      {.duration = 0.5f, .delay = 0.08f, .from = {0.3f, 0.3f}, .to = {2.2f, 2.2f}, .alphaFrom = 0.7f, .tint = kIce});
  Particles(n, e, "sparks",
            {.burst = 28,
             .life = {0.25f, 0.55f},
             .speed = {400, 1000},
             .size = {6, 12},
             .color = {kWhite, kGold},
             .gravity = {0, -700},
             .sizeOverLife = {{0, 1}, {1, 0.2f}}});
}

// ---- Over the whole screen.

void SkillHighlight(Node& n, engine::Engine& e) {
  auto& veil = n.Add<ScreenVeil>();
  veil.sprite = e.resources().GetSprite("fx/blank");
  // Starts with alpha 0, and ScreenVeil draws nothing at that alpha. FxSkill changes only the
  // alpha, so the colour set here is the one the dimming uses.
  veil.color = Color::Hex(0x0c0630, 0);
  veil.SetSortingLayer("Default");  // over the arena's paintings, under the fighters
  veil.sortingOrder = -5;
  // The veil and its driver both sit on the root, so the node that FxSkill switches on in OnShow
  // is the whole effect. Its onShowFx callback is left empty here, for the owner to fill.
  n.Add<FxSkill>().veil = &veil;
}

void ScreenFlash(Node& n, engine::Engine& e) {
  auto& veil = n.Add<ScreenVeil>();
  veil.sprite = e.resources().GetSprite("fx/blank");
  veil.SetSortingLayer("Foreground");
  // No colour is set on the veil: VeilFlash writes its own when enabled, so showing the node again
  // is enough to repeat the flash.
  n.Add<VeilFlash>().veil = &veil;
}

}  // namespace

void RegisterFightEffects() {
  static bool done = false;
  // The flag lasts as long as the program, so a later battle's call returns here and the templates
  // stay as first registered.
  if (done) return;
  done = true;
  // Everything listed here must be over within 0.6 s, delays included, and must not loop. The
  // table can be local because Register copies the name and the function.
  const std::pair<std::string_view, void (*)(Node&, engine::Engine&)> once[] = {
      {fx::kHitLight, HitLight},
      {fx::kHitHeavy, HitHeavy},
      {fx::kBlock, Block},
      {fx::kLandDust, LandDust},
      {fx::kDashTrail, DashTrail},
      {fx::kBackSmoke, BackSmoke},
      {"fx_ground_smash", GroundSmash},
      {"fx_charge_burst", ChargeBurst},
      {"fx_counter_flash", CounterFlash},
      {"fx_swing", Swing},
      {fx::kTeleportOut, TeleportOut},
      {fx::kTeleportIn, TeleportIn},
      {fx::kBlastMuzzle, BlastMuzzle},
      {fx::kBlastImpact, BlastImpact},
      {"fx_change_hero", ChangeHero},
      {"fx_clash_burst", ClashBurst},
  };
  // The dust is the tightest fit, with puffs that live up to exactly 0.6 s.
  for (auto [name, fill] : once) Register(name, fill, 0.6f);
  // Held by their owners, who take them back.
  const std::pair<std::string_view, void (*)(Node&, engine::Engine&)> held[] = {
      {fx::kKiAura, KiAura},
      {"fx_aura", KiAura},
      {"fx_aura_big", KiAuraBig},
      {"fx_transform_aura", TransformAura},
      {"fx_super_aura", SuperAura},
      {"fx_ki_ground_dust", GroundDust},
      {"fx_ki_ground_ring", GroundRing},
      {"fx_charge_ring", ChargeRing},
      {"fx_palm_glow", PalmGlow},
      {"fx_clash_knot", ClashKnot},
      {fx::kSkillHighlight, SkillHighlight},
      {fx::kScreenFlash, ScreenFlash},
  };
  // The 0 leaves out the despawn timer. The looping effects need that, and so do the two veils,
  // which stay in place to be shown again.
  for (auto [name, fill] : held) Register(name, fill, 0);
}

}  // namespace skyrend
