#include <fmt/format.h>

#include "core/catalogue/config_hero_data.h"
#include "core/tables/enum_names.h"
#include "core/tables/json_fields.h"
#include "core/tables/table_readers.h"

namespace skyrend {
namespace {

using Option = HeroDataRecord::Option;

engine::Color ReadColor(const JsonFields& f, std::string_view key) {
  std::string hex = f.String(key, "#ffffff");
  bool valid = hex.size() == 7 || hex.size() == 9;
  for (size_t i = 1; valid && i < hex.size(); ++i) valid = std::isxdigit(static_cast<unsigned char>(hex[i])) != 0;
  if (!valid || hex[0] != '#') f.Fail(fmt::format("\"{}\" must be a colour written #rrggbb or #rrggbbaa", key));
  uint32_t value = std::stoul(hex.substr(1), nullptr, 16);
  return hex.size() == 7 ? engine::Color::Hex(value) : engine::Color::Hex(value >> 8, (value & 255) / 255.f);
}

engine::Vec2 ReadVec2(const JsonFields& f, std::string_view key) {
  auto xy = f.Floats(key);
  if (xy.size() != 2) f.Fail(fmt::format("\"{}\" must be two numbers, x and y", key));
  return {xy[0], xy[1]};
}

HitData ReadHit(const JsonFields& f) {
  return {.index = f.Enum<HitDataIndexName>("index", kHitIndexNames),
          .useFxWithRankUp = f.Bool("useFxWithRankUp"),
          .hitFx = f.String("hitFx", ""),
          .hitFxs = f.Has("hitFxs") ? f.Strings("hitFxs") : std::vector<std::string>{},
          .hitType = f.Enum<HitType>("hitType", kHitTypeNames),
          .hitDirection = f.Enum<HitDirection>("hitDirection", kHitDirectionNames),
          .dame = f.Int("dame"),
          .hitSound = f.Enum<SoundIndex>("hitSound", kSoundNames),
          .pushForce = f.Float("pushForce", 0),
          .friction = f.Float("friction", 0),
          .stunTime = f.Float("stunTime", 0),
          .moveTime = f.Float("moveTime", 0),
          .canCounter = f.Bool("canCounter"),
          .canBreakBlock = f.Bool("canBreakBlock")};
}

HeroDataRecord::FeatureAtLevel ReadFeature(const JsonFields& f) {
  return {.feature = f.String("feature", ""),
          .idOption = f.Enum<Option>("idOption", kOptionNames),
          .percent = f.Float("percent"),
          .isAllHeroes = f.Bool("isAllHeroes"),
          .Level_Require = f.Int("Level_Require")};
}

HeroDataRecord::ButtonSkillSprite ReadButton(const JsonFields& f) {
  return {f.String("normal", ""), f.String("locked", ""), f.String("locked_LV", "")};
}

std::vector<HeroDataRecord::ButtonSkillSprite> ReadButtons(const JsonFields& f, std::string_view key) {
  std::vector<HeroDataRecord::ButtonSkillSprite> buttons;
  if (f.Has(key))
    for (const JsonFields& button : f.Objects(key)) buttons.push_back(ReadButton(button));
  return buttons;
}

HeroDataRecord::Rankup ReadRankup(const JsonFields& f) {
  HeroDataRecord::Rankup rankup;
  auto read = [&](std::string_view key, std::vector<int>& list) {
    if (f.Has(key)) list = f.Ints(key);
  };
  read("MAX_LEVELUP", rankup.MAX_LEVELUP);
  read("MAX_KI", rankup.MAX_KI);
  read("StoneRequire", rankup.StoneRequire);
  read("VideoRequire", rankup.VideoRequire);
  return rankup;
}

HeroDataRecord ReadRecord(const JsonFields& f) {
  HeroDataRecord r;
  r.name = f.String("name");
  r.saveKey = f.String("saveKey");
  r.skin_name = f.Strings("skin_name");
  for (const JsonFields& feature : f.Objects("feature_atlevel")) r.feature_atlevel.push_back(ReadFeature(feature));
  r.spriteLocked = f.String("spriteLocked", "");
  r.spriteLocked2 = f.String("spriteLocked2", "");
  r.sprite_avatar = f.Strings("sprite_avatar");
  r.sprite_avatar2 = f.Strings("sprite_avatar2");
  if (f.Has("btnKameSprite")) r.btnKameSprite = ReadButton(f.Object("btnKameSprite"));
  if (f.Has("btnUltraSprite")) r.btnUltraSprite = ReadButton(f.Object("btnUltraSprite"));
  r.useIconSkillWithRank = f.Bool("useIconSkillWithRank");
  r.btnKameSprites = ReadButtons(f, "btnKameSprites");
  r.btnUltraSprites = ReadButtons(f, "btnUltraSprites");
  r.ranks = f.Enums<ERank>("ranks", kRankNames);
  r.MaxLevel = f.Int("MaxLevel");
  r.MaxLevel_UpRank = f.Int("MaxLevel_UpRank");
  r.MaxRank_CanUp = f.Int("MaxRank_CanUp", r.MaxRank_CanUp);
  r.isUnockDefault = f.Bool("isUnockDefault");
  if (f.Has("rankup")) r.rankup = ReadRankup(f.Object("rankup"));
  return r;
}

CharacterInfo ReadCharacter(const JsonFields& f) {
  CharacterInfo info;
  info.skeletonAsset = f.String("skeletonAsset");
  info.animatorController = f.String("animatorController", "");
  info.maxHP = f.Int("maxHP");
  info.coolDownKame = f.Float("coolDownKame", info.coolDownKame);
  info.coolDownUltra = f.Float("coolDownUltra", info.coolDownUltra);
  info.moveSpd = ReadVec2(f, "moveSpd");
  info.kiColor = ReadColor(f, "kiColor");
  info.ghostColor = ReadColor(f, "ghostColor");
  info.animIdle = f.String("animIdle", info.animIdle);
  for (const JsonFields& hit : f.Objects("hitDataList")) info.hitDataList.push_back(ReadHit(hit));
  if (f.Has("heroDataRecord")) info.heroDataRecord = ReadRecord(f.Object("heroDataRecord"));
  if (f.Has("gem_unlock")) info.gem_unlock = ReadCost(f.Object("gem_unlock"));
  if (f.Has("fragment_unlock")) info.fragment_unlock = ReadCost(f.Object("fragment_unlock"));
  return info;
}

}  // namespace

std::unique_ptr<ConfigHeroData> ConfigHeroData::Load(const TextResources& resources) {
  JsonDocument document = ReadTableFile(resources, TableFile(kResource));
  auto catalogue = std::make_unique<ConfigHeroData>();
  for (const JsonFields& hero : document.Root().Objects("characterInfos"))
    catalogue->characterInfos.push_back(ReadCharacter(hero));
  catalogue->Relink();
  return catalogue;
}

CharacterInfo ConfigHeroData::LoadOpponent(const TextResources& resources, const std::string& levelData) {
  JsonDocument document = ReadTableFile(resources, TableFile("CharacterInfo/AI_" + levelData));
  return ReadCharacter(document.Root());
}

}  // namespace skyrend
