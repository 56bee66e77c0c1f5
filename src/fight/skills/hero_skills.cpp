// Which skills each hero casts: the templates its definition names ("kiblast_", "beam_" and "ultimate_" with the
// hero's key) are built as the skill kinds below.
#include <string>

#include "engine/scene/node.h"
#include "engine/templates/templates.h"

namespace skyrend {
namespace {

struct HeroSkills {
  const char* hero;
  const char* beam;
  const char* ultimate;
};

const HeroSkills kHeroSkills[] = {
    {"ardenix", "Kameha", "UltraBeamVegeto"},
    {"bellwyn", "KameIchigo", "UltimateAizen"},
    {"brundt", "KameRukia", "UltraHagoromo"},
    {"corbel", "KameHitsugaya", "UltraOrochi"},
    {"bruiser", "KameByakuya", "UltraGenki"},
    {"hound", "KameCifer", "UltimateSado"},
    {"scrapper", "KameGrimmjow", "UltimateItachi"},
    {"sentry", "KameIkkaku", "UltimateCifer"},
    {"warden", "KameRenji", "HitsugayaUltimate"},
    {"wisp", "KameShinji", "UltraHashirama"},
    {"fenvara", "KameAizen", "UltraDS"},
    {"gorrum", "KameAizen2", "UltraSasuke"},
    {"gristan", "KameSado", "UltraMinato"},
    {"haldek", "KameHashirama", "UltraZeno"},
    {"imbra", "KameIshida", "UltraKakashi"},
    {"iskaro", "SkillLighNight", "UltraSanji"},
    {"jorvek", "Kameha", "UltraTruks"},
    {"kazurei", "Kameha", "UltimateByakuya"},
    {"kiln9", "KameIchigo", "UltimateIchigo"},
    {"lumeva", "KameRukia", "UltimateIkkaku"},
    {"mirren", "KameHitsugaya", "UltimateIshida"},
    {"mokkar", "KameByakuya", "UltimateKenpachi"},
    {"noctel", "KameCifer", "UltimateShinji"},
    {"nyreth", "KameGrimmjow", "UltraBeamVegeto"},
    {"okken", "KameIkkaku", "UltimateAizen"},
    {"ombry", "KameRenji", "UltraHagoromo"},
    {"oskel", "KameShinji", "UltraOrochi"},
    {"pyrrax", "KameAizen", "UltraGenki"},
    {"quenna", "KameAizen2", "UltimateSado"},
    {"rivan", "KameSado", "UltimateItachi"},
    {"ruskeld", "KameHashirama", "UltimateCifer"},
    {"sayelle", "KameIshida", "HitsugayaUltimate"},
    {"seravelle", "SkillLighNight", "UltraHashirama"},
    {"solvaar", "Kameha", "UltraDS"},
    {"tallowen", "Kameha", "UltraSasuke"},
    {"tembra", "KameIchigo", "UltraMinato"},
    {"tiamora", "KameRukia", "UltraZeno"},
    {"torvash", "KameHitsugaya", "UltraKakashi"},
    {"ullamae", "KameByakuya", "UltraSanji"},
    {"veska", "KameCifer", "UltraTruks"},
    {"voltrane", "KameGrimmjow", "UltimateByakuya"},
    {"xanthra", "KameIkkaku", "UltimateIchigo"},
    {"zephine", "KameRenji", "UltimateIkkaku"},
};

/// A hero's template is the skill kind's own, under the hero's name.
void RegisterAs(const std::string& name, const std::string& kind) {
  engine::Templates::Register(name, [kind](engine::Engine& e) { return engine::Templates::Build(e, "Skill/" + kind); });
}

const bool kRegistered = [] {
  for (const HeroSkills& h : kHeroSkills) {
    RegisterAs(std::string("kiblast_") + h.hero, "KiBlast");
    RegisterAs(std::string("beam_") + h.hero, h.beam);
    RegisterAs(std::string("ultimate_") + h.hero, h.ultimate);
  }
  return true;
}();

}  // namespace
}  // namespace skyrend
