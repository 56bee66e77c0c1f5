// Which skills each hero casts: the templates its definition names ("kiblast_", "beam_" and "ultimate_" with the
// hero's key) are built as the skill kinds below.
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "engine/world/line_renderer.h"
#include "engine/world/sprite_renderer.h"

namespace skyrend {
namespace {

struct HeroSkills {
  const char* hero;
  const char* beam;
  const char* ultimate;
  const char* colour;               // the family of energy pictures in the hero's ki colour
  const char* kiBlast = "KiBlast";  // the scrappers throw a claw instead of a ball
};

const HeroSkills kHeroSkills[] = {
    {"ardenix", "Kameha", "UltraBeamVegeto", "cyan"},
    {"bellwyn", "KameIchigo", "UltimateAizen", "violet"},
    {"brundt", "KameRukia", "UltraHagoromo", "violet"},
    {"corbel", "KameHitsugaya", "UltraOrochi", "cyan"},
    {"bruiser", "KameByakuya", "UltraGenki", "rose"},
    {"hound", "KameCifer", "UltimateSado", "gold"},
    {"scrapper", "KameGrimmjow", "UltimateItachi", "green", "PhiTieuGrimmjow"},
    // The sentry's beam only paints its target: a warning, not a blow.
    {"sentry", "FingerBeam", "UltimateCifer", "rose"},
    {"warden", "KameRenji", "HitsugayaUltimate", "gold"},
    {"wisp", "Kameha", "UltraHashirama", "green"},
    {"fenvara", "KameAizen", "UltraDS", "rose"},
    {"gorrum", "KameAizen2", "UltraSasuke", "green"},
    {"gristan", "KameSado", "UltraMinato", "green"},
    {"haldek", "KameHashirama", "UltraZeno", "gold"},
    {"imbra", "KameIshida", "UltraKakashi", "cyan"},
    {"iskaro", "SkillLighNight", "UltraSanji", "violet"},
    {"jorvek", "Kameha", "UltraTruks", "cyan"},
    {"kazurei", "Kameha", "UltimateByakuya", "cyan"},
    {"kiln9", "KameIchigo", "UltimateIchigo", "cyan"},
    {"lumeva", "KameRukia", "UltimateIkkaku", "green"},
    {"mirren", "KameHitsugaya", "UltimateIshida", "green"},
    {"mokkar", "KameByakuya", "UltimateKenpachi", "gold"},
    {"noctel", "KameCifer", "UltimateShinji", "green"},
    {"nyreth", "KameGrimmjow", "UltraBeamVegeto", "gold"},
    {"okken", "KameIkkaku", "UltimateAizen", "cyan"},
    {"ombry", "KameRenji", "UltraHagoromo", "gold"},
    {"oskel", "KameShinji", "UltraOrochi", "green"},
    {"pyrrax", "KameAizen", "UltraGenki", "gold"},
    {"quenna", "KameAizen2", "UltimateSado", "rose"},
    {"rivan", "Kameha", "UltraBeamVegeto", "cyan"},
    {"ruskeld", "KameHashirama", "UltimateCifer", "green"},
    {"sayelle", "KameIshida", "HitsugayaUltimate", "rose"},
    {"seravelle", "SkillLighNight", "UltraHashirama", "green"},
    {"solvaar", "Kameha", "UltraDS", "gold"},
    {"tallowen", "Kameha", "UltraSasuke", "cyan"},
    {"tembra", "KameIchigo", "UltraMinato", "rose"},
    {"tiamora", "KameRukia", "UltraZeno", "gold"},
    {"torvash", "KameHitsugaya", "UltraKakashi", "gold"},
    {"ullamae", "KameByakuya", "UltraSanji", "gold"},
    {"veska", "KameCifer", "UltraTruks", "rose"},
    {"voltrane", "KameGrimmjow", "UltimateByakuya", "green"},
    {"xanthra", "KameIkkaku", "UltimateIchigo", "rose"},
    {"zephine", "KameRenji", "UltimateIkkaku", "cyan"},
};

// The energy pictures drawn in every hero colour; a skill's own ones are swapped for its hero's.
constexpr std::string_view kTinted[] = {"effects/beam_body_", "effects/beam_head_", "effects/ki_ball_",
                                        "effects/spark_"};

std::string InColour(const std::string& sprite, const std::string& colour) {
  for (std::string_view tinted : kTinted)
    if (sprite.starts_with(tinted)) return std::string(tinted) + colour;
  return sprite;
}

template <class Renderer>
void Recolour(engine::Engine& e, Renderer& renderer, const std::string& colour) {
  if (!renderer.sprite) return;
  std::string wanted = InColour(renderer.sprite->name, colour);
  if (wanted == renderer.sprite->name) return;
  if (const engine::Sprite* sprite = e.resources().GetSprite(wanted)) renderer.sprite = sprite;
}

/// A hero's template is the skill kind's own, under the hero's name, its energy in the hero's colour.
void RegisterAs(const std::string& name, const std::string& kind, const std::string& colour) {
  engine::Templates::Register(name, [kind, colour](engine::Engine& e) {
    auto tree = engine::Templates::Build(e, "Skill/" + kind);
    if (!tree) return tree;
    for (auto* picture : tree->GetAllInChildren<engine::SpriteRenderer>(true)) Recolour(e, *picture, colour);
    for (auto* strip : tree->GetAllInChildren<engine::LineRenderer>(true)) Recolour(e, *strip, colour);
    return tree;
  });
}

const bool kRegistered = [] {
  for (const HeroSkills& h : kHeroSkills) {
    RegisterAs(std::string("kiblast_") + h.hero, h.kiBlast, h.colour);
    RegisterAs(std::string("beam_") + h.hero, h.beam, h.colour);
    RegisterAs(std::string("ultimate_") + h.hero, h.ultimate, h.colour);
  }
  return true;
}();

}  // namespace
}  // namespace skyrend
