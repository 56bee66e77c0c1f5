// The skill objects the hero definitions name, built as templates: what each looks like and the colliders it
// casts with. Tuning that differs between heroes lives on the hero definitions, not here.
#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "engine/world/line_renderer.h"
#include "engine/world/sprite_renderer.h"
#include "fight/skills/clash_beam.h"
#include "fight/skills/kame_skills.h"
#include "fight/skills/kameha.h"
#include "fight/skills/ki_blast.h"
#include "fight/skills/skill_look.h"
#include "fight/skills/special_skills.h"
#include "fight/skills/strike_units.h"
#include "fight/skills/timed_strike.h"
#include "fight/skills/ultimate_skills.h"
#include "fight/skills/ultra_strikes.h"
#include "fight/skills/unit_volleys.h"

namespace skyrend {
namespace {

using engine::Node;

/// A picture of the effects atlas on a node, drawn among the effects; energy adds its light.
engine::SpriteRenderer& Picture(engine::Engine& e, Node& node, const std::string& sprite, bool additive = false) {
  auto& picture = node.Add<engine::SpriteRenderer>();
  picture.sprite = e.resources().GetSprite("effects/" + sprite);
  picture.pixelsPerUnit = 1;
  picture.blend = additive ? engine::Blend::Additive : engine::Blend::Normal;
  picture.SetSortingLayer("Effect");
  return picture;
}

/// A strip of a tiling picture, such as a beam's body, stretched between two points.
engine::LineRenderer& Strip(engine::Engine& e, Node& node, const std::string& sprite, float width) {
  auto& strip = node.Add<engine::LineRenderer>();
  strip.sprite = e.resources().GetSprite("effects/" + sprite);
  strip.widthMultiplier = width;
  strip.textureMode = engine::LineTextureMode::Tile;
  strip.tileLength = 64;
  strip.points = {{}, {}};
  strip.SetSortingLayer("Effect");
  return strip;
}

/// A detached skill root on the skill layer.
std::unique_ptr<Node> Root(const char* name, const char* tag = "") {
  auto root = std::make_unique<Node>(name);
  root->layer = kSkillLayer;
  root->tag = tag;
  return root;
}

template <class S>
std::unique_ptr<Node> Beam(engine::Engine& e, const char* name, const std::string& colour) {
  auto root = Root(name, kKiBeamTag);
  root->Add<engine::BoxCollider>().size = {10, 40};
  root->CreateChild("startPoint");
  root->CreateChild("midPoint");
  Node& head = root->CreateChild("endPoint");
  head.position = {10, 0};
  Picture(e, head, "beam_head_" + colour);
  Strip(e, *root, "beam_body_" + colour, 44);
  auto& beam = root->Add<S>();
  beam.moveSpeed = 150;
  if constexpr (requires { beam.height; }) beam.height = 40;
  return root;
}

template <class S>
std::unique_ptr<Node> Ball(engine::Engine& e, const char* name, const std::string& colour, float linger = 0.3f) {
  auto root = Root(name, kKiBlastTag);
  root->Add<engine::CircleCollider>().radius = 10;
  Picture(e, *root, "ki_ball_" + colour);
  auto& ball = root->Add<S>();
  if constexpr (requires { ball.delayDestroy; }) ball.delayDestroy = linger;
  return root;
}

using Motion = SkillLook::Motion;

/// A picture that moves while its skill plays, on a node of its own under the skill.
void Look(engine::Engine& e, Node& root, const std::string& sprite, Motion motion) {
  Node& look = root.CreateChild("look");
  Picture(e, look, sprite, true);
  look.Add<SkillLook>().motion = motion;
}

/// A strike straight on the opponent, shown by its own picture where the skill stands.
template <class S>
std::unique_ptr<Node> Strike(engine::Engine& e, const char* name, const std::string& sprite, Motion motion) {
  auto root = Root(name);
  Look(e, *root, sprite, motion);
  root->Add<S>();
  return root;
}

std::unique_ptr<Node> Sphere(engine::Engine& e) {
  auto root = Root("UltimateAizen");
  Picture(e, *root, "sphere");
  root->Add<UltimateAizen>();
  return root;
}

std::unique_ptr<Node> FallingBlock(engine::Engine& e) {
  auto root = Root("UltraHagoromo");
  Node& part = root->CreateChild("tfHit");
  Picture(e, part, "block");
  Node& box = part.CreateChild("boxHit");
  box.layer = kSkillLayer;
  box.Add<engine::BoxCollider>().size = {150, 110};
  root->Add<UltraHagoromo>();
  return root;
}

std::unique_ptr<Node> BladeRain(engine::Engine& e) {
  auto root = Root("UltraOrochi");
  for (int i = 0; i < 12; ++i) {
    Node& blade = root->CreateChild("blade");
    blade.position = {-530.f + 90.f * static_cast<float>(i), static_cast<float>((i * 37) % 140 - 90)};
    blade.scale = {1.8f, 1.8f};  // each blade as long as a fighter's arm, so the storm reads at fighting distance
    Picture(e, blade, "blade");
  }
  Node& box = root->CreateChild("boxHit");
  box.layer = kSkillLayer;
  box.Add<engine::BoxCollider>().size = {1060, 160};
  root->Add<UltraOrochi>();
  return root;
}

std::unique_ptr<Node> Lightning(engine::Engine& e) {
  auto root = Root("SkillLighNight");
  root->CreateChild("startPoint");
  root->CreateChild("endPoint").position = {420, 0};
  Node& bolt = root->CreateChild("bolt");
  auto& strip = Strip(e, bolt, "bolt", 40);
  strip.useWorldSpace = false;
  strip.points = {{0, 0}, {420, 0}};
  bolt.SetActive(false);
  auto& skill = root->Add<SkillLighNight>();
  skill.height = 30;
  skill.hits.hitCount = 4;
  return root;
}

std::unique_ptr<Node> SweepingBeam(engine::Engine& e) {
  auto root = Root("UltraBeamVegeto", kKiBeamTag);
  root->Add<engine::BoxCollider>();  // sized to the beam at its start, so that another sweep can meet it
  root->CreateChild("tfStart");
  root->CreateChild("tfEnd");
  auto& skill = root->Add<UltraBeamVegeto>();
  skill.height = 700;
  // Raised high and a little forward, it comes down to level in under half a second: a beam fired at its caster
  // lands in about a third of one, so the sweep must be on its way when the other is fired for the two to meet.
  // The sweep's speed is also the beam's own push in a clash: a little weaker than a fired beam's, so that a clash
  // is lost without tapping.
  skill.moveSpeed = 120;
  skill.startTilt = 55;
  skill.delay = 0.1f;
  skill.delayScale = 0.04f;
  auto& strip = Strip(e, *root, "beam_body_gold", 48);
  strip.useWorldSpace = false;
  strip.points = {{0, 0}, {0, skill.height}};
  return root;
}

/// The ball of gathered light: the other side's beams and sweeps see it as a beam, so that it can be met in a clash.
std::unique_ptr<Node> GatheredLight(engine::Engine& e) {
  auto root = Root("UltraGenki", kKiBeamTag);
  Picture(e, *root, "beam_head_gold");
  root->Add<engine::CircleCollider>().radius = 40;
  auto& skill = root->Add<UltraGenki>();
  // It swells for half a second, then crosses a fighting distance in about a second.
  skill.height = 40;
  skill.moveSpeed = 250;
  skill.delay = 0.5f;
  return root;
}

/// A skill whose look is one picture on its root.
template <class S>
std::unique_ptr<Node> Pictured(engine::Engine& e, const char* name, const std::string& sprite, bool additive = false) {
  auto root = Root(name);
  Picture(e, *root, sprite, additive);
  root->Add<S>();
  return root;
}

/// A skill whose look is one moving picture.
template <class S>
std::unique_ptr<Node> Moving(engine::Engine& e, const char* name, const std::string& sprite, Motion motion) {
  auto root = Root(name);
  Look(e, *root, sprite, motion);
  root->Add<S>();
  return root;
}

template <class U>
std::unique_ptr<Node> Unit(engine::Engine& e, const char* name, const std::string& sprite, float turn,
                           std::function<void(U&)> tune) {
  auto root = Root(name);
  Node& look = root->CreateChild("look");
  look.rotation = turn;
  Picture(e, look, sprite);
  tune(root->Add<U>());
  return root;
}

/// Anchors round the owner's body frame from which a volley sets off.
template <class V>
std::unique_ptr<Node> Volley(engine::Engine&, const char* name, const char* unit) {
  auto root = Root(name);
  auto& volley = root->Add<V>();
  for (engine::Vec2 at : {engine::Vec2{20, 60}, {40, 20}, {20, -20}, {50, 90}, {60, 40}}) {
    Node& anchor = root->CreateChild("anchor");
    anchor.position = at;
    volley.tfUnits.push_back(&anchor);
  }
  volley.unit = unit;
  return root;
}

template <class P>
std::unique_ptr<Node> Pair(engine::Engine&, const char* name) {
  auto root = Root(name);
  auto& pair = root->Add<P>();
  pair.unit1 = "Unit/Split";
  pair.unit2 = "Unit/Finisher";
  pair.unit2Pos = {0, 160};
  pair.delaySpawnUnit2 = 0.6f;
  return root;
}

// clang-format off
const engine::TemplateRegistrar kTemplates[] = {
    {"Skill/Kameha", [](engine::Engine& e) { return Beam<Kameha>(e, "Kameha", "cyan"); }},
    {"Skill/UltraHashirama", [](engine::Engine& e) { return Beam<UltraHashirama>(e, "UltraHashirama", "green"); }},
    {"Skill/KiBlast", [](engine::Engine& e) { return Ball<KiBlast>(e, "KiBlast", "cyan"); }},
    {"Skill/KameIshida", [](engine::Engine& e) { return Ball<KameIshida>(e, "KameIshida", "violet", 1.2f); }},
    {"Skill/UltimateCifer", [](engine::Engine& e) { return Ball<UltimateCifer>(e, "UltimateCifer", "green", 2.4f); }},
    {"Skill/KameByakuya", [](engine::Engine& e) { return Strike<KameByakuya>(e, "KameByakuya", "strike_petals", {.spin = 300, .grow = 0.3f}); }},
    {"Skill/KameCifer", [](engine::Engine& e) { return Strike<KameCifer>(e, "KameCifer", "strike_void", {.size = 0.8f, .spin = -120, .pulse = 0.08f}); }},
    {"Skill/KameGrimmjow", [](engine::Engine& e) { return Strike<KameGrimmjow>(e, "KameGrimmjow", "strike_claws", {.pulse = 0.12f, .grow = 0.06f}); }},
    {"Skill/KameIchigo", [](engine::Engine& e) { return Strike<KameIchigo>(e, "KameIchigo", "strike_crescent", {.size = 1.2f, .pulse = 0.06f, .grow = 0.08f}); }},
    {"Skill/KameIkkaku", [](engine::Engine& e) { return Strike<KameIkkaku>(e, "KameIkkaku", "strike_whirl", {.size = 1.1f, .spin = -720}); }},
    {"Skill/KameRenji", [](engine::Engine& e) { return Strike<KameRenji>(e, "KameRenji", "strike_serpent", {.size = 1.2f, .pulse = 0.1f, .grow = 0.2f}); }},
    {"Skill/KameRukia", [](engine::Engine& e) { return Strike<KameRukia>(e, "KameRukia", "strike_ice", {.size = 1.1f, .grow = 0.18f}); }},
    {"Skill/KameShinji", [](engine::Engine& e) { return Strike<KameShinji>(e, "KameShinji", "strike_ring", {.size = 1.1f, .spin = 60, .grow = 0.35f}); }},
    {"Skill/KameAizen", [](engine::Engine& e) { return Strike<KameAizen>(e, "KameAizen", "strike_sigil", {.spin = 90, .pulse = 0.05f, .grow = 0.25f}); }},
    {"Skill/PhiTieuGrimmjow", [](engine::Engine& e) { return Strike<PhiTieuGrimmjow>(e, "PhiTieuGrimmjow", "strike_claws", {.size = 0.8f, .grow = 0.05f}); }},
    {"Skill/UltimateByakuya", [](engine::Engine& e) { return Strike<UltimateByakuya>(e, "UltimateByakuya", "strike_petals", {.size = 1.8f, .spin = 420, .grow = 0.5f}); }},
    {"Skill/UltimateIchigo", [](engine::Engine& e) { return Strike<UltimateIchigo>(e, "UltimateIchigo", "strike_cross", {.size = 1.6f, .pulse = 0.08f, .grow = 0.1f}); }},
    {"Skill/UltimateIkkaku", [](engine::Engine& e) { return Strike<UltimateIkkaku>(e, "UltimateIkkaku", "strike_whirl", {.size = 1.7f, .spin = 540, .grow = 0.3f}); }},
    {"Skill/UltimateIshida", [](engine::Engine& e) { return Strike<UltimateIshida>(e, "UltimateIshida", "strike_arrows", {.size = 1.5f, .pulse = 0.1f, .grow = 0.2f}); }},
    {"Skill/UltimateKenpachi", [](engine::Engine& e) { return Strike<UltimateKenpachi>(e, "UltimateKenpachi", "strike_aura", {.size = 1.3f, .pulse = 0.12f, .grow = 0.3f}); }},
    {"Skill/UltimateShinji", [](engine::Engine& e) { return Strike<UltimateShinji>(e, "UltimateShinji", "strike_ring", {.size = 2, .spin = -45, .pulse = 0.06f, .grow = 0.5f}); }},
    {"Skill/UltimateAizen", Sphere},
    {"Skill/UltraHagoromo", FallingBlock},
    {"Skill/UltraOrochi", BladeRain},
    {"Skill/SkillLighNight", Lightning},
    {"Skill/UltraBeamVegeto", SweepingBeam},
    {"Skill/UltraGenki", GatheredLight},
    {"Skill/KameSado", [](engine::Engine& e) { return Pictured<KameSado>(e, "KameSado", "fist", true); }},
    {"Skill/KameAizen2", [](engine::Engine& e) { return Pictured<KameAizen2>(e, "KameAizen2", "beam_head_violet"); }},
    {"Skill/KameHitsugaya", [](engine::Engine&) { auto r = Root("KameHitsugaya"); r->Add<KameHitsugaya>().kiBlast = "Skill/KiBlast"; return r; }},
    {"Skill/UltimateSado", [](engine::Engine& e) { return Pictured<UltimateSado>(e, "UltimateSado", "fist"); }},
    {"Skill/UltimateItachi", [](engine::Engine& e) { return Moving<UltimateItachi>(e, "UltimateItachi", "strike_spiral", {.size = 1.6f, .spin = -360, .grow = 0.4f}); }},
    {"Skill/CounterKi", [](engine::Engine& e) { return Ball<CounterKi>(e, "CounterKi", "gold"); }},
    {"Skill/FingerBeam", [](engine::Engine& e) { return Beam<FingerBeam>(e, "FingerBeam", "violet"); }},
    {"Skill/HitsugayaUltimate", [](engine::Engine& e) { return Moving<HitsugayaUltimate>(e, "HitsugayaUltimate", "strike_frost", {.size = 1.6f, .spin = 40, .grow = 0.45f}); }},
    {"Skill/UltraKakashi", [](engine::Engine& e) { return Pictured<UltraKakashi>(e, "UltraKakashi", "bolt", true); }},
    {"Skill/UltraSanji", [](engine::Engine& e) { return Moving<UltraSanji>(e, "UltraSanji", "strike_flames", {.size = 1.5f, .pulse = 0.15f, .grow = 0.2f}); }},
    {"Skill/UltraTruks", [](engine::Engine& e) { return Moving<UltraTruks>(e, "UltraTruks", "strike_cross", {.size = 1.8f, .spin = 30, .grow = 0.15f}); }},
    {"Skill/KameHashirama", [](engine::Engine& e) { return Volley<KameHashirama>(e, "KameHashirama", "Unit/Shot"); }},
    {"Skill/UltraDS", [](engine::Engine& e) { return Volley<UltraDS>(e, "UltraDS", "Unit/Shot"); }},
    {"Skill/UltraSasuke", [](engine::Engine&) { auto r = Root("UltraSasuke"); r->Add<UltraSasuke>().unit = "Unit/Drop"; return r; }},
    {"Skill/UltraMinato", [](engine::Engine& e) { return Pair<UltraMinato>(e, "UltraMinato"); }},
    {"Skill/UltraZeno", [](engine::Engine& e) { return Pair<UltraZeno>(e, "UltraZeno"); }},
    {"Unit/Shot", [](engine::Engine& e) { return Unit<UltraSkillUnit>(e, "Shot", "ki_ball_green", 0, [](auto& u) { u.speed = 700, u.height = 14, u.timeLeft = 1.5f; }); }},
    {"Unit/Drop", [](engine::Engine& e) { return Unit<UltraSasukeUnit>(e, "Drop", "blade", -90, [](auto& u) { u.speed = 650, u.height = 16; }); }},
    {"Unit/Split", [](engine::Engine& e) { return Unit<UltraSkillUnit1>(e, "Split", "beam_head_cyan", 0, [](auto& u) { u.speed = 0, u.height = 40, u.hitCount = 3, u.timeLeft = 1; }); }},
    {"Unit/Finisher", [](engine::Engine& e) { return Unit<UltraSkillUnit1>(e, "Finisher", "beam_head_gold", 0, [](auto& u) { u.speed = 500, u.height = 30, u.hitCount = 5, u.timeLeft = 2; }); }},
};
// clang-format on

}  // namespace
}  // namespace skyrend
