/*
 * Turns hero tables in JSON into CharacterInfo values through small readers that each take one
 * JSON object and return one filled struct. ReadCharacter sits at the top and hands each section
 * to its own reader, while ListOf and ReadInto deal with sections that may be absent.
 * ConfigHeroData::Load runs it over the "characterInfos" entries and then links the records to the
 * new catalogue. LoadOpponent runs it once on the root of a single opponent's document and does no
 * linking.
 */
#include <fmt/format.h>

#include "core/catalogue/config_hero_data.h"
#include "core/tables/enum_names.h"
#include "core/tables/json_fields.h"
#include "core/tables/table_readers.h"

namespace skyrend {
namespace {

using Option = HeroDataRecord::Option;

// An absent key reads as opaque white. The accepted lengths, 7 and 9, count the leading '#', which
// is why the digit loop starts at 1. The checks come before std::stoul because that function stops
// quietly at the first character that is not a digit, so "#12zz56" would otherwise pass as 0x12.
engine::Color ReadColor(const JsonFields& f, std::string_view key) {
  std::string hex = f.String(key, "#ffffff");
  bool valid = hex.size() == 7 || hex.size() == 9;
  for (size_t i = 1; valid && i < hex.size(); ++i) valid = std::isxdigit(static_cast<unsigned char>(hex[i])) != 0;
  if (!valid || hex[0] != '#') f.Fail(fmt::format("\"{}\" must be a colour written #rrggbb or #rrggbbaa", key));
  uint32_t value = std::stoul(hex.substr(1), nullptr, 16);
  // With eight digits the lowest byte is the alpha and the rest is shifted down to a plain rrggbb
  // value: "#ff000080" gives 0xff0000 with alpha 128/255, about 0.5.
  return hex.size() == 7 ? engine::Color::Hex(value) : engine::Color::Hex(value >> 8, (value & 255) / 255.f);
}

engine::Vec2 ReadVec2(const JsonFields& f, std::string_view key) {
  // The length must be checked before the two elements are indexed; a list of one or three numbers
  // is reported under its key.
  auto xy = f.Floats(key);
  if (xy.size() != 2) f.Fail(fmt::format("\"{}\" must be two numbers, x and y", key));
  return {xy[0], xy[1]};
}

ParticleEffect ReadEffect(const JsonFields& f) {
  // Designated initializers have to follow the order in which the struct declares its members,
  // here and in the other readers written this way. An absent offset stays a default Vec2, but one
  // that is present must hold exactly two numbers.
  return {.templateName = f.String("template", ""),
          .timeCreate = f.Float("timeCreate", 0),
          .offset = f.Has("offset") ? ReadVec2(f, "offset") : engine::Vec2{},
          .isAutoDestroy = f.Bool("isAutoDestroy"),
          .lifeTime = f.Float("lifeTime", 0)};
}

Projectile ReadProjectile(const JsonFields& f) {
  return {.templateName = f.String("template", ""),
          .timeCreate = f.Float("timeCreate", 0),
          .offset = f.Has("offset") ? ReadVec2(f, "offset") : engine::Vec2{},
          .isAutoDestroy = f.Bool("isAutoDestroy")};
}

/// An optional list of records of one kind.
template <class T, class Read>
std::vector<T> ListOf(const JsonFields& f, std::string_view key, Read read) {
  // Entries keep the order of the table, which matters where a position has a meaning, as in
  // atkData, indexed by combo step. An absent key gives an empty list.
  std::vector<T> list;
  if (f.Has(key))
    for (const JsonFields& entry : f.Objects(key)) list.push_back(read(entry));
  return list;
}

/// An optional record of one kind; absent, it keeps its defaults.
template <class T, class Read>
void ReadInto(const JsonFields& f, std::string_view key, T& into, Read read) {
  // The whole struct is replaced, not merged: once the key is present, a field missing inside it
  // gets the fallback of the reader, whatever "into" held before.
  if (f.Has(key)) into = read(f.Object(key));
}

// For sounds that may be left out: absence means SoundIndex::None. ReadSound and ReadHit ask for
// their sound directly, without this check.
SoundIndex Sound(const JsonFields& f, std::string_view key) {
  return f.Has(key) ? f.Enum<SoundIndex>(key, kSoundNames) : SoundIndex::None;
}

AtkStateData ReadAtk(const JsonFields& f) {
  // The animation names pass the member's own value as the fallback, so the defaults stay defined
  // in AtkStateData alone; the timings and speeds fall back to 0.
  AtkStateData d;
  d.animATK_0 = f.String("animATK_0", d.animATK_0);
  d.animATK_1 = f.String("animATK_1", d.animATK_1);
  d.animATK_2 = f.String("animATK_2", d.animATK_2);
  d.animATK_3 = f.String("animATK_3", d.animATK_3);
  ReadInto(f, "fx", d.fx, ReadEffect);
  d.atkSound = Sound(f, "atkSound");
  d.changeTime = f.Float("changeTime", 0);
  d.moveTime = f.Float("moveTime", 0);
  d.endTime = f.Float("endTime", 0);
  d.spdMax = f.Float("spdMax", 0);
  d.friction = f.Float("friction", 0);
  return d;
}

/// The fields the beam and the ultimate share.
template <class T>
T ReadSkill(const JsonFields& f, T d) {
  // The caller passes in a default-constructed T, whose own values for anim, anims and flashDelta
  // survive when the table is silent. Any type used here must have all the members named below.
  d.useDataWithRankUp = f.Bool("useDataWithRankUp");
  d.anim = f.String("anim", d.anim);
  ReadInto(f, "projectile", d.projectile, ReadProjectile);
  // Guarded so that an absent key keeps the default names; the three lists read through ListOf
  // below become empty instead.
  if (f.Has("anims")) d.anims = f.Strings("anims");
  d.projectiles = ListOf<Projectile>(f, "projectiles", ReadProjectile);
  d.prepareFx = ListOf<ParticleEffect>(f, "prepareFx", ReadEffect);
  d.auraFx = ListOf<ParticleEffect>(f, "auraFx", ReadEffect);
  d.endTime = f.Float("endTime", 0);
  d.chargeEnergyTime = f.Float("chargeEnergyTime", 0);
  d.pushSpeed = f.Float("pushSpeed", 0);
  d.kiCost = f.Float("kiCost", 0);
  d.flash = f.Bool("flash");
  d.flashDelta = f.Float("flashDelta", d.flashDelta);
  d.zoomSize = f.Float("zoomSize", 0);
  d.hasRanger = f.Bool("hasRanger");
  d.ranger = f.Float("ranger", 0);
  return d;
}

KameData ReadKame(const JsonFields& f) {
  // The shared fields come first; flashTime is added here because ReadSkill does not read it and
  // so does not demand it of UltimateData.
  KameData d = ReadSkill(f, KameData{});
  d.flashTime = f.Float("flashTime", 0);
  return d;
}

UltimateData ReadUltimate(const JsonFields& f) { return ReadSkill(f, UltimateData{}); }

PhiTieuData ReadPhiTieu(const JsonFields& f) {
  PhiTieuData d;
  d.anim0 = f.String("anim0", d.anim0);
  d.anim1 = f.String("anim1", d.anim1);
  d.endTime = f.Float("endTime", 0);
  d.kiCost = f.Float("kiCost", 0);
  ReadInto(f, "projectile", d.projectile, ReadProjectile);
  ReadInto(f, "particleFx", d.particleFx, ReadEffect);
  return d;
}

SuperMoveData ReadSuperMove(const JsonFields& f) {
  return {.pushSound = Sound(f, "pushSound"),
          .atkSound = Sound(f, "atkSound"),
          .moveTime = f.Float("moveTime", 0),
          .endMoveTime = f.Float("endMoveTime", 0),
          .endAtkTime = f.Float("endAtkTime", 0),
          .spdMax = f.Float("spdMax", 0),
          .friction = f.Float("friction", 0)};
}

ChargeEnergyData ReadCharge(const JsonFields& f) {
  return {.recoverySpd = f.Float("recoverySpd", 0),
          .waitTime = f.Float("waitTime", 0),
          .tranformTime = f.Float("tranformTime", 0)};
}

CounterStateData ReadCounter(const JsonFields& f) {
  // "projectile" and "particleFx" are lists in this section despite their singular names, whereas
  // ReadPhiTieu reads the same two keys as single records.
  return {.spd = f.Float("spd", 0),
          .moveTime = f.Float("moveTime", 0),
          .friction = f.Float("friction", 0),
          .endTime = f.Float("endTime", 0),
          .counterTime = f.Float("counterTime", 0),
          .projectile = ListOf<Projectile>(f, "projectile", ReadProjectile),
          .particleFx = ListOf<ParticleEffect>(f, "particleFx", ReadEffect)};
}

DashStateData ReadDash(const JsonFields& f) {
  return {.waitTime = f.Float("waitTime", 0),
          .changeTime = f.Float("changeTime", 0),
          .endTime = f.Float("endTime", 0),
          .kiCost = f.Float("kiCost", 0)};
}

SoundData ReadSound(const JsonFields& f) {
  return {.soundIndex = f.Enum<SoundIndex>("soundIndex", kSoundNames),
          .clip = f.String("clip", ""),
          .volume = f.Float("volume", 0.7f),
          .pitch = f.Float("pitch", 1),
          .isLoop = f.Bool("isLoop")};
}

HitData ReadHit(const JsonFields& f) {
  // The index is what CharacterInfo::FindHit searches for, and "dame" is the base value that the
  // damage formulas grow by level or by campaign step.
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
  // The percent is used as a plain fraction: it is summed and multiplied by the base value, so 0.1
  // adds a tenth. Level_Require is compared with the stored level plus one.
  return {.feature = f.String("feature", ""),
          .idOption = f.Enum<Option>("idOption", kOptionNames),
          .percent = f.Float("percent"),
          .isAllHeroes = f.Bool("isAllHeroes"),
          .Level_Require = f.Int("Level_Require")};
}

HeroDataRecord::ButtonSkillSprite ReadButton(const JsonFields& f) {
  // These values are matched by position, so their order must follow the members of
  // ButtonSkillSprite.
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
  // An absent list stays empty. These lists are indexed by the hero's rank-up count, so entry 0
  // holds the figures before the first rank-up.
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
  // The skins, both avatar lists and the ranks are looked up by the same rank-up count, so they
  // have to run in parallel in the table.
  r.skin_name = f.Strings("skin_name");
  // The table's order is kept and must rise by Level_Require: FeatureShare stops at the first
  // feature out of reach, and isUnlockUltra looks at the first entry only.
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
  // Both cooldowns fall back to the defaults in CharacterInfo, 5 and 10.
  info.coolDownKame = f.Float("coolDownKame", info.coolDownKame);
  info.coolDownUltra = f.Float("coolDownUltra", info.coolDownUltra);
  info.moveSpd = ReadVec2(f, "moveSpd");
  info.kiColor = ReadColor(f, "kiColor");
  info.ghostColor = ReadColor(f, "ghostColor");
  info.animIdle = f.String("animIdle", info.animIdle);
  info.atkData = ListOf<AtkStateData>(f, "atkData", ReadAtk);
  ReadInto(f, "phiTieuData", info.phiTieuData, ReadPhiTieu);
  ReadInto(f, "kameData", info.kameData, ReadKame);
  ReadInto(f, "ultimateData", info.ultimateData, ReadUltimate);
  ReadInto(f, "superMoveData", info.superMoveData, ReadSuperMove);
  ReadInto(f, "chargeEnergyData", info.chargeEnergyData, ReadCharge);
  ReadInto(f, "counterStateData", info.counterStateData, ReadCounter);
  ReadInto(f, "dashStateData", info.dashStateData, ReadDash);
  // Order counts if two hits share an index, since FindHit returns the first one.
  for (const JsonFields& hit : f.Objects("hitDataList")) info.hitDataList.push_back(ReadHit(hit));
  info.soundData = ListOf<SoundData>(f, "soundData", ReadSound);
  // A definition without this section keeps a default record.
  if (f.Has("heroDataRecord")) info.heroDataRecord = ReadRecord(f.Object("heroDataRecord"));
  if (f.Has("gem_unlock")) info.gem_unlock = ReadCost(f.Object("gem_unlock"));
  if (f.Has("fragment_unlock")) info.fragment_unlock = ReadCost(f.Object("fragment_unlock"));
  return info;
}

}  // namespace

std::unique_ptr<ConfigHeroData> ConfigHeroData::Load(const TextResources& resources) {
  JsonDocument document = ReadTableFile(resources, TableFile(kResource));
  auto catalogue = std::make_unique<ConfigHeroData>();
  // The position in the table becomes the hero id, so reordering or removing entries changes which
  // hero an id means.
  for (const JsonFields& hero : document.Root().Objects("characterInfos"))
    catalogue->characterInfos.push_back(ReadCharacter(hero));
  // Linking waits until every hero is in the list, since it visits just those present. The
  // pointers stay good when the unique_ptr is moved, because the catalogue itself does not move.
  catalogue->Relink();
  return catalogue;
}

CharacterInfo ConfigHeroData::LoadOpponent(const TextResources& resources, const std::string& levelData) {
  // The name is completed with levelData, so "7" reads "CharacterInfo/AI_7".
  JsonDocument document = ReadTableFile(resources, TableFile("CharacterInfo/AI_" + levelData));
  return ReadCharacter(document.Root());
}

}  // namespace skyrend
