/*
 * Answers what a hero is at its present progress by combining authored lists with three stored
 * numbers: unlocked, level and rank-up count. Stored and Store reach the settings store through
 * the catalogue's context, and an unbound record reads as its defaults. The rank-up count is the
 * common index into ranks, level caps, KI, stones, skins and avatars, and Entry covers lists that
 * are too short. FeatureShare and Bonus turn the level reached into the bonuses that the stat
 * formulas add.
 */
#include "core/catalogue/hero_data_record.h"

#include <fmt/format.h>

#include "core/catalogue/config_hero_data.h"
#include "core/tables/talent_table.h"
#include "engine/core/log.h"
#include "engine/store/settings_store.h"

namespace skyrend {
namespace {

/// An authored list read at a count that the store keeps in range; a list too short for it is an authoring fault
/// (the table checker reports those), so it answers the nearest entry rather than reading past the end.
template <class T>
T Entry(const std::vector<T>& list, int index, const HeroDataRecord& hero, std::string_view what) {
  if (index >= 0 && index < static_cast<int>(list.size())) return list[index];
  engine::LogError("Hero {} has no {} {}", hero.name, what, index);
  // This has to come before the clamp, whose upper bound would be -1 for an empty list, below its
  // lower one.
  if (list.empty()) return T{};
  return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

int HeroDataRecord::Stored(std::string_view suffix, int fallback) const {
  const HeroContext* context = catalogue_ ? &catalogue_->Context() : nullptr;
  if (!context || !context->store) return fallback;
  // The fight reads these every step: the key is spelled into one buffer that keeps its room.
  static thread_local std::string key;
  // Key and suffix are joined with nothing between them: saveKey "h1" gives "h1unlock", "h1level"
  // and "h1.rankuped". Changing a suffix would cut players off from their saved progress.
  key.assign(saveKey).append(suffix);
  return context->store->GetInt(key, fallback);
}

void HeroDataRecord::Store(std::string_view suffix, int value) const {
  const HeroContext* context = catalogue_ ? &catalogue_->Context() : nullptr;
  if (!context || !context->store) {
    engine::LogError("Hero {} is not bound to a store; {} is lost", name, suffix);
    return;
  }
  context->store->SetInt(saveKey + std::string(suffix), value);
}

bool HeroDataRecord::InTutorial() const {
  // The function is tested before it is called, since calling an empty std::function throws.
  return catalogue_ && catalogue_->Context().isTutorial && catalogue_->Context().isTutorial();
}

float HeroDataRecord::Talent(ETalent talent) const {
  const HeroContext* context = catalogue_ ? &catalogue_->Context() : nullptr;
  if (!context || !context->talents) return 0;
  // Without a level source the talent counts as not learned, which is -1.
  int level = context->talentLevel ? context->talentLevel(talent) : -1;
  return context->talents->GetTalentValue(talent, level);
}

bool HeroDataRecord::getUnlocked() const { return Stored("unlock", isUnockDefault ? 1 : 0) == 1; }
void HeroDataRecord::setUnlocked() { Store("unlock", 1); }
// Stored levels count from 0; FeatureShare and isUnlockUltra add 1 before comparing with
// Level_Require. In the tutorial fight the stored level is not consulted.
int HeroDataRecord::getLevel() const { return InTutorial() ? MaxLevel_UpRank : Stored("level", 0); }
void HeroDataRecord::AddLevel() { Store("level", getLevel() + 1); }
// A stored 7 with MaxRank_CanUp 4 reads as 4. The inner max keeps the upper bound from falling
// below 0, which std::clamp does not allow.
int HeroDataRecord::getRank_Upped() const { return std::clamp(Stored(".rankuped", 0), 0, std::max(MaxRank_CanUp, 0)); }

void HeroDataRecord::OnUpRank() {
  // At the cap the count stays as it is, yet it is stored and signalled again. Storing comes
  // before the signal, so a listener that reads the record sees the new count.
  int count = std::min(getRank_Upped() + 1, MaxRank_CanUp);
  Store(".rankuped", count);
  if (catalogue_) catalogue_->OnRankUpped.Emit(count);
}

void HeroDataRecord::UpMaxLevel() {
  Store("level", MaxLevel);
  Store(".rankuped", MaxRank_CanUp);
}

ERank HeroDataRecord::getRank() const { return Entry(ranks, getRank_Upped(), *this, "rank"); }
// At the last authored rank there is no next entry, so Entry logs an error and answers the last
// rank.
ERank HeroDataRecord::getRankNext() const { return Entry(ranks, getRank_Upped() + 1, *this, "rank"); }
ERank HeroDataRecord::getMaxRank() const { return Entry(ranks, MaxRank_CanUp, *this, "rank"); }

int HeroDataRecord::getMaxLevel_RankCurrent() const {
  // A locked hero has a flat cap of 50; OwnLevelCap gives the authored cap whether or not the hero
  // is unlocked.
  return getUnlocked() ? Entry(rankup.MAX_LEVELUP, getRank_Upped(), *this, "level cap") : 50;
}
int HeroDataRecord::OwnLevelCap() const { return Entry(rankup.MAX_LEVELUP, getRank_Upped(), *this, "level cap"); }
int HeroDataRecord::getMaxLevel_RankNext() const {
  return Entry(rankup.MAX_LEVELUP, getRank_Upped() + 1, *this, "level cap");
}

int HeroDataRecord::GetKI_RankCurrent() const {
  return Entry(rankup.MAX_KI, getUnlocked() ? getRank_Upped() : 0, *this, "KI");
}
int HeroDataRecord::GetKI_RankNext() const {
  // Limiting the index to the last entry lets a hero at the top rank read its current KI without
  // an error being logged.
  int last = static_cast<int>(rankup.MAX_KI.size()) - 1;
  return Entry(rankup.MAX_KI, std::min(getRank_Upped() + 1, last), *this, "KI");
}

int HeroDataRecord::ValueStoneRequire() const { return Entry(rankup.StoneRequire, getRank_Upped(), *this, "stones"); }
int HeroDataRecord::IDStoneRequire() const {
  // The id follows from the first rank and the count: first rank 3 with two rank-ups gives 3 + 2 -
  // 1 = 4.
  return static_cast<int>(Entry(ranks, 0, *this, "rank")) + getRank_Upped() - 1;
}
int HeroDataRecord::VideoCount() const { return Entry(rankup.VideoRequire, getRank_Upped(), *this, "videos"); }
std::string HeroDataRecord::strKeyVideoCount() const {
  // The count is part of the key, so each rank-up step has a key of its own.
  return fmt::format("com.vospel.rankup.{}{}", name, getRank_Upped());
}

bool HeroDataRecord::isUnlockUltra() const {
  // The first feature sets the gate: Level_Require 10 is met at stored level 9.
  return !feature_atlevel.empty() && getLevel() + 1 >= feature_atlevel[0].Level_Require;
}

int HeroDataRecord::randomRate() const {
  // A rank-F end counts nothing rather than dividing by zero.
  auto share = [](int numerator, int rank) { return rank == 0 ? 0 : (numerator / rank) * rank; };
  int first = ranks.empty() ? 0 : static_cast<int>(ranks.front());
  int last = ranks.empty() ? 0 : static_cast<int>(ranks.back());
  return 16 - share(8, last) - share(6, first);
}

std::string HeroDataRecord::getSprite(bool isSkipLock) const {
  if (getUnlocked()) return Entry(sprite_avatar, getRank_Upped(), *this, "avatar");
  // A locked hero shows its first avatar when the lock is skipped, otherwise the locked picture.
  return isSkipLock ? Entry(sprite_avatar, 0, *this, "avatar") : spriteLocked;
}

std::string HeroDataRecord::getSprite2(bool isSkipLock) const {
  // Tested before the unlock state, so in the tutorial fight even a ranked-up hero shows its first
  // avatar.
  if (isSkipLock && InTutorial()) return Entry(sprite_avatar2, 0, *this, "avatar");
  if (getUnlocked()) return Entry(sprite_avatar2, getRank_Upped(), *this, "avatar");
  return isSkipLock ? Entry(sprite_avatar2, 0, *this, "avatar") : spriteLocked2;
}

std::string HeroDataRecord::GetSprite2WithRank(int rank) const {
  // Bounded by both lists, as they may differ in length; an unknown rank falls through to the
  // first avatar.
  for (size_t i = 0; i < ranks.size() && i < sprite_avatar2.size(); ++i)
    if (static_cast<int>(ranks[i]) == rank) return sprite_avatar2[i];
  return Entry(sprite_avatar2, 0, *this, "avatar");
}

std::optional<std::string> HeroDataRecord::OnGetAvatarRankCurrent() const {
  size_t k = getRank_Upped();
  // A missing avatar is an expected answer here, so it comes back as nullopt and nothing is
  // logged, unlike with Entry.
  return k < sprite_avatar2.size() ? std::optional(sprite_avatar2[k]) : std::nullopt;
}
std::optional<std::string> HeroDataRecord::OnGetAvatarRankNext() const {
  size_t k = getRank_Upped() + 1;
  return k < sprite_avatar2.size() ? std::optional(sprite_avatar2[k]) : std::nullopt;
}

std::string HeroDataRecord::getSkin() const { return Entry(skin_name, getRank_Upped(), *this, "skin"); }
std::string HeroDataRecord::getSkin(int rank) const { return Entry(skin_name, rank, *this, "skin"); }

float HeroDataRecord::FeatureShare(Option option, bool allHeroes) const {
  float share = 0;
  const int shownLevel = getLevel() + 1;
  for (const auto& feature : feature_atlevel) {
    // Relies on features sorted by Level_Require: with 5, 10 and 20 at stored level 9, the first
    // two count and the loop ends at the third.
    if (feature.Level_Require > shownLevel) break;
    if (feature.idOption == option && feature.isAllHeroes == allHeroes) share += feature.percent;
  }
  return share;
}

float HeroDataRecord::Bonus(float baseValue, Option option) const {
  // Without a catalogue there are no other heroes to ask, so only the features meant for this hero
  // alone are counted.
  if (!catalogue_) return FeatureShare(option, false) * baseValue;
  return GetValueBonus(*catalogue_, *this, baseValue, option);
}

}  // namespace skyrend
