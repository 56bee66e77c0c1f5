/*
 * Fills two panels for a chosen hero: its stats, and the list of features that open at set levels.
 * Both read the hero's record again at each showing, and Bind has to come first because several
 * texts are used without a check. The stats panel has two forms, present values with the next
 * level's gain for an unlocked hero and values at the level cap for a locked one. The feature list
 * also announces newly reached features through flags in the engine's store, and remembers its
 * hero so that a tap on a row can show the matching tooltip.
 */
#include "heroes/roster/hero_panels.h"

#include <fmt/format.h>

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/tables/enum_names.h"
#include "engine/canvas/rect_transform.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "heroes/common/hero_ui.h"
#include "heroes/progression/hero_progress.h"
#include "heroes/progression/hero_rules.h"
#include "ui/dialogs/dialog_manager.h"

namespace skyrend {
namespace {

using Option = HeroDataRecord::Option;

// The gain, when there is one, follows the value after a space; at the top there is none, and no space either.
std::string Value(int value, const std::string& gain) {
  const std::string shown = fmt::format("<color=#00e4fe>{}</color>", value);
  return gain.empty() ? shown : shown + fmt::format(" <color=#75FA59>{}</color>", gain);
}

// The step from 120 to 128 reads "+8"; the caller leaves the gain empty when there is no next
// level.
std::string Plus(int next, int now) { return "+" + std::to_string(next - now); }

std::string RankText(const std::string& title, ERank rank) {
  return fmt::format("<color=#00e4fe>{}</color> <color=#{}>{}</color>", title, RankColourHex(rank),
                     kRankNames[RankValue(rank)]);
}

}  // namespace

// Each text field is paired with its layout name, so one loop binds them all; a new text needs
// only another pair.
void InforHero::Bind(engine::Layout& layout) {
  for (auto [field, name] : {std::pair{&txtHp, "txtHp"},
                             {&txtSpeed, "txtSpeed"},
                             {&txtAttack, "txtAttack"},
                             {&txtKI, "txtKI"},
                             {&txtHpTitle, "txtHpTitle"},
                             {&txtSpeedTitle, "txtSpeedTitle"},
                             {&txtAttackTitle, "txtAttackTitle"},
                             {&txtKITitle, "txtKITitle"},
                             {&txtLevel, "txtLevel"},
                             {&txtRank, "txtRank"},
                             {&txt_progress, "txt_progress"}})
    *field = layout.Bind<engine::Text>(name);
  imgRank = layout.Bind<engine::Image>("imgRank");
  img_progressFragment = layout.Bind<engine::Image>("img_progressFragment");
  objEffect = layout.BindNode("objEffect");
}

void InforHero::OnShowInfor(engine::Engine& engine, int hero) {
  CharacterInfo* info = HeroInfo(hero);
  if (!info) return;
  const HeroDataRecord& record = info->heroDataRecord;
  const bool unlocked = record.getUnlocked();
  // The effect shows only while an unlocked hero still has a level to gain.
  if (objEffect) objEffect->SetActive(unlocked && record.getLevel() < record.MaxLevel);
  if (unlocked) {
    const int level = record.getLevel();
    // At MaxLevel there is no next level, so the stats are not asked for one. With a MaxLevel of
    // 39, stored level 38 still shows gains and 39 shows none.
    const bool gains = level + 1 <= record.MaxLevel;
    ShowBar(img_progressFragment.get(), txt_progress.get(), DataManager::I().GetFragment(hero), 10);
    txtHpTitle->Set("HP");
    txtSpeedTitle->Set(Tr(engine, "Heroes.Speed"));
    txtAttackTitle->Set(Tr(engine, "Heroes.Damage"));
    txtKITitle->Set("ENERGY");
    txtHp->Set(Value(info->getMaxHP(level), gains ? Plus(info->getMaxHP(level + 1), info->getMaxHP(level)) : ""));
    txtAttack->Set(
        Value(info->totalDamage(level), gains ? Plus(info->totalDamage(level + 1), info->totalDamage(level)) : ""));
    txtSpeed->Set(Value(info->totalMoveSpeed(level),
                        gains ? Plus(info->totalMoveSpeed(level + 1), info->totalMoveSpeed(level)) : ""));
    // Energy appears without a gain, and the cast drops any fraction.
    txtKI->Set(std::to_string(static_cast<int>(info->getMaxKI())));
    imgRank->SetSprite(RankIcon(record.getRank()));
    txtRank->Set(RankText(Tr(engine, "Heroes.Rank"), record.getRank()));
    // The cap here is that of the current rank, while the progress text of UnlockStats counts
    // towards the hero's overall maximum. The two can therefore differ for the same hero.
    txtLevel->Set(fmt::format("<color=#{}>{} {}/{}</color>", RankColourHex(record.getRank()),
                              Tr(engine, "Heroes.Level"), level + 1, record.getMaxLevel_RankCurrent()));
    return;
  }
  // A locked hero is shown by its prospects: the stats are taken at this cap, under titles that
  // say maximum, and no gain is passed.
  const int cap = record.getMaxLevel_RankCurrent();
  txtHpTitle->Set(Tr(engine, "Heroes.MaxHP"));
  txtSpeedTitle->Set(Tr(engine, "Heroes.MaxSpeed"));
  txtAttackTitle->Set(Tr(engine, "Heroes.MaxDamage"));
  txtKITitle->Set(Tr(engine, "Heroes.MaxKI"));
  txtHp->Set(Value(info->getMaxHP(cap), ""));
  txtAttack->Set(Value(info->totalDamage(cap), ""));
  txtSpeed->Set(Value(info->totalMoveSpeed(cap), ""));
  // Takes the first entry of the energy table, or 0 when the table is empty, so the index is not
  // read from an empty list.
  txtKI->Set(std::to_string(record.rankup.MAX_KI.empty() ? 0 : record.rankup.MAX_KI[0]));
  imgRank->SetSprite(RankIcon(record.getMaxRank()));
  txtRank->Set(RankText(Tr(engine, "Heroes.MaxRank"), record.getMaxRank()));
  txtLevel->Set(
      fmt::format("<color=#{}>{} 1/{}</color>", RankColourHex(record.getMaxRank()), Tr(engine, "Heroes.Level"), cap));
  ShowBar(img_progressFragment.get(), txt_progress.get(), DataManager::I().GetFragment(hero), 10);
}

// One flag drives the grey icon and both marks, so a row cannot show itself locked and open at
// once. Parts the layout lacks are skipped.
void LevelStats::SetData(const std::string& text, bool locked, const std::string& background, const std::string& icon) {
  if (imgBG) imgBG->SetSprite(background);
  if (imgIcon) {
    imgIcon->SetSprite(icon);
    imgIcon->SetGrey(locked);
  }
  if (txtDesc) txtDesc->Set(text);
  if (objLock) objLock->SetActive(locked);
  if (objUnlock) objUnlock->SetActive(!locked);
}

void UnlockStats::Bind(engine::Layout& layout) {
  // The row number in the layout names is also the index into the hero's feature_atlevel list,
  // here and in OnShow and OnBtnFeature, so the rows must keep that order.
  for (size_t k = 0; k < levelStats.size(); ++k) {
    LevelStats& row = levelStats[k];
    const std::string at = std::to_string(k);
    row.root = layout.FindNode("feature" + at);
    row.txtDesc = layout.Bind<engine::Text>("featureDesc" + at);
    row.objLock = layout.BindNode("featureLock" + at);
    row.objUnlock = layout.BindNode("featureOn" + at);
    row.imgBG = layout.Bind<engine::Image>("featureBg" + at);
    row.imgIcon = layout.Bind<engine::Image>("featureIcon" + at);
  }
  objFeatureUnlock = layout.BindNode("objFeatureUnlock");
  imgIconFeatureUnlock = layout.Bind<engine::Image>("imgIconFeatureUnlock");
  imgProgress = layout.Bind<engine::Image>("imgProgress");
  txtTitleFeatureUnlock = layout.Bind<engine::Text>("txtTitleFeatureUnlock");
  txtInfoFeatureUnlock = layout.Bind<engine::Text>("txtInfoFeatureUnlock");
  txtProgress = layout.Bind<engine::Text>("txtProgress");
}

// The four stat options have fixed icons. The ultimate skill falls through to the hero's own
// button sprite, which may depend on its form.
std::string UnlockStats::GetFeatureIcon(const HeroDataRecord& hero, Option option) {
  switch (option) {
    case Option::Damge:
      return "ui/stat_damage";
    case Option::HP:
      return "ui/stat_hp";
    case Option::Speed:
      return "ui/stat_speed";
    case Option::KI:
      return "ui/stat_ki";
    default:
      break;
  }
  const auto& sprites = hero.btnUltraSprites;
  const int form = hero.getRank_Upped();
  // The form's sprite is used only if the hero asks for it and the list reaches that far: form 2
  // with two sprites falls back to the single btnUltraSprite.
  const std::string& own = hero.useIconSkillWithRank && form < static_cast<int>(sprites.size())
                               ? sprites[form].normal
                               : hero.btnUltraSprite.normal;
  // A hero whose skill icon is still being drawn shows the ultimate's burst.
  return engine::Engine::Current().resources().HasSprite(own) ? own : "ui/talent_8";
}

std::string UnlockStats::Title(Option option) {
  switch (option) {
    case Option::Ultimate_Skill:
      return "Ultimate skill";
    case Option::Damge:
      return "Increase Damage";
    case Option::HP:
      return "Increase Hp";
    case Option::Speed:
      return "Increase Speed";
    case Option::KI:
      return "Increase Energy";
  }
  // Reached only by a value outside the listed options, which gets an empty title.
  return "";
}

// The percent field holds a fraction, so 0.05 reads "+5%". A bonus that applies to all heroes says
// so after the number.
std::string UnlockStats::Bonus(const HeroDataRecord::FeatureAtLevel& feature) {
  return fmt::format("<color=#6FEE55>+{}%</color>{}", ShortNumber(feature.percent * 100),
                     feature.isAllHeroes ? " all hero" : "");
}

void UnlockStats::OnShow(engine::Engine& engine, int hero) {
  CharacterInfo* info = HeroInfo(hero);
  if (!info) return;
  // Kept for OnBtnFeature, which is given only a row. It changes only once the hero is found, so
  // it stays in step with what the rows show.
  idHero = hero;
  const HeroDataRecord& record = info->heroDataRecord;
  // Both numbers are counted from 1: stored level 9 with a MaxLevel of 39 reads 10/40 and fills a
  // quarter of the bar.
  const int shown = record.getLevel() + 1, cap = record.MaxLevel + 1;
  if (imgProgress) imgProgress->fillAmount = cap > 0 ? static_cast<float>(shown) / static_cast<float>(cap) : 0;
  if (txtProgress) txtProgress->Set(fmt::format("{}/{}", shown, cap));
  for (size_t k = 0; k < levelStats.size(); ++k) {
    LevelStats& row = levelStats[k];
    // Heroes may have fewer features than there are rows, so spare rows are hidden and left
    // unfilled.
    if (row.root) row.root->SetActive(k < record.feature_atlevel.size());
    if (k >= record.feature_atlevel.size()) continue;
    const HeroDataRecord::FeatureAtLevel& feature = record.feature_atlevel[k];
    // The required level is counted from 1 like the shown one: a feature at level 10 opens when
    // the stored level is 9.
    const bool locked = shown < feature.Level_Require;
    // A locked row names its level, such as "Lv10". An open row shows its bonus, except the first,
    // which stays without text.
    std::string text = locked ? fmt::format("Lv{}", feature.Level_Require) : k == 0 ? "" : Bonus(feature);
    const std::string key = HeroProgress::FeatureKey(hero, static_cast<int>(k));
    // A stored 1 marks a feature whose announcement is still due. It becomes 2 before the panel
    // opens, so later showings stay quiet, and a missing key counts as 0 and announces nothing.
    if (!locked && engine.store().GetInt(key, 0) == 1) {
      engine.store().SetInt(key, 2);
      OnShowUnlockFeature(engine, hero, static_cast<int>(k));
    }
    row.SetData(text, locked, locked ? "ui/feature_locked" : "ui/feature_reached",
                GetFeatureIcon(record, feature.idOption));
  }
}

void UnlockStats::OnShowUnlockFeature(engine::Engine& engine, int hero, int k) {
  CharacterInfo* info = HeroInfo(hero);
  // All three checks come before any text is set, so a bad row or a layout without the
  // announcement panel changes nothing.
  if (!info || k >= static_cast<int>(info->heroDataRecord.feature_atlevel.size()) || !objFeatureUnlock) return;
  const HeroDataRecord::FeatureAtLevel& feature = info->heroDataRecord.feature_atlevel[k];
  const bool ultimate = feature.idOption == Option::Ultimate_Skill;
  txtInfoFeatureUnlock->Set(ultimate ? "Unlocked" : Bonus(feature));
  txtTitleFeatureUnlock->Set(Title(feature.idOption));
  imgIconFeatureUnlock->SetSprite(GetFeatureIcon(info->heroDataRecord, feature.idOption));
  objFeatureUnlock->SetActive(true);
  // The panel is set to half size first, so each announcement pops up from the same start even if
  // the last one was still growing.
  objFeatureUnlock->scale = {0.5f, 0.5f};
  engine::Tweens::In(engine).Scale(*objFeatureUnlock, {1, 1}, 0.35f).SetEase(engine::Ease::OutBack);
}

// Works on the hero of the last OnShow. A row beyond that hero's features does nothing.
void UnlockStats::OnBtnFeature(engine::Engine&, int row) {
  CharacterInfo* info = HeroInfo(idHero);
  if (!info || row >= static_cast<int>(info->heroDataRecord.feature_atlevel.size())) return;
  const HeroDataRecord::FeatureAtLevel& feature = info->heroDataRecord.feature_atlevel[row];
  const bool ultimate = feature.idOption == Option::Ultimate_Skill;
  // The level is tested first, so an ultimate skill not yet reached names the level it needs
  // instead of reading "unlocked".
  std::string text = info->heroDataRecord.getLevel() + 1 < feature.Level_Require
                         ? fmt::format("upgrade to level <color=red>{}</color> to be unlocked", feature.Level_Require)
                     : ultimate ? std::string("unlocked")
                                : Bonus(feature);
  // A fixed point serves when the row has no background image; otherwise the tooltip is placed at
  // the centre of that image.
  engine::Vec2 at{640, 360};
  if (engine::Node* bg = levelStats[row].imgBG ? &levelStats[row].imgBG->node() : nullptr)
    at = bg->Get<engine::RectTransform>()->worldRect().Center();
  DialogManager::I().ShowToolTip(at, Title(feature.idOption), text, nullptr, 2);
}

}  // namespace skyrend
