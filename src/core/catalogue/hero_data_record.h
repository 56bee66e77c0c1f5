#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace skyrend {

class ConfigHeroData;

/// One hero's progression: authored ranks, caps, features and pictures, and the three numbers the player changes
/// (unlocked, level, rank-ups), which live in the settings store under the hero's key. Every getter reads the store
/// again, so a change shows at once everywhere.
class HeroDataRecord {
 public:
  enum class Option { Ultimate_Skill, Damge, HP, Speed, KI };

  /// A passive bonus that works once the hero's shown (1-based) level reaches Level_Require.
  struct FeatureAtLevel {
    std::string feature;
    Option idOption = Option::Ultimate_Skill;
    float percent = 0;
    bool isAllHeroes = false;
    int Level_Require = 0;
  };
  struct ButtonSkillSprite {
    std::string normal, locked, locked_LV;
  };
  /// Tables indexed by rank-up count.
  struct Rankup {
    std::vector<int> MAX_LEVELUP{30, 40, 50, 50, 50};
    std::vector<int> MAX_KI{150, 200, 250, 300, 350};
    std::vector<int> StoneRequire{10, 20, 30, 40, 50};
    std::vector<int> VideoRequire{0, 0, 0, 0, 0};
  };

  std::string name;
  std::string saveKey;
  std::vector<std::string> skin_name;
  std::vector<FeatureAtLevel> feature_atlevel;  // ordered by Level_Require; the first gates the ultimate skill
  std::string spriteLocked, spriteLocked2;
  std::vector<std::string> sprite_avatar, sprite_avatar2;
  ButtonSkillSprite btnKameSprite, btnUltraSprite;
  bool useIconSkillWithRank = false;
  std::vector<ButtonSkillSprite> btnKameSprites, btnUltraSprites;
  std::vector<ERank> ranks;  // after each number of rank-ups; ranks[0] is the base rank
  int MaxLevel = 0;
  int MaxLevel_UpRank = 0;  // the level every hero fights at in the tutorial fight
  int MaxRank_CanUp = 2;
  bool isUnockDefault = false;
  Rankup rankup;

  bool getUnlocked() const;
  void setUnlocked();
  int getLevel() const;
  /// The player's own level of the hero, also during the tutorial fight, where every hero fights boosted.
  int OwnLevel() const { return Stored("level", 0); }
  /// No cap here: callers test isShowUpgrade and the price first.
  void AddLevel();
  /// Never more than MaxRank_CanUp (nor below 0), whatever is stored.
  int getRank_Upped() const;
  void OnUpRank();
  void UpMaxLevel();

  ERank getRank() const;
  ERank getRankNext() const;
  ERank getMaxRank() const;
  int getMaxRank_Upped() const { return MaxRank_CanUp; }
  int getMaxLevel_1() const { return MaxLevel + 1; }
  int getMaxLevel_RankCurrent() const;
  int getMaxLevel_RankNext() const;
  /// The level cap of the current form as the roster shows it once the hero is the player's, locked or not.
  int OwnLevelCap() const;
  int GetKI_RankCurrent() const;
  int GetKI_RankNext() const;
  int ValueStoneRequire() const;
  /// The stone kind (0-6) the next rank-up takes.
  int IDStoneRequire() const;
  int VideoCount() const;
  bool isRankUpVideo() const { return VideoCount() > 0; }
  std::string strKeyVideoCount() const;
  bool isShowUpgrade() const { return getUnlocked() && getLevel() < MaxLevel; }
  bool isShowRankup() const { return getRank_Upped() < MaxRank_CanUp; }
  bool isUnlockUltra() const;
  /// The hero's weight in unlock draws: heroes of low base and top rank come up most often.
  int randomRate() const;

  std::string getSprite(bool isSkipLock) const;
  std::string getSprite2(bool isSkipLock) const;
  std::string GetSprite2WithRank(int rank) const;
  std::optional<std::string> OnGetAvatarRankCurrent() const;
  std::optional<std::string> OnGetAvatarRankNext() const;
  std::string getSkin() const;
  std::string getSkin(int rank) const;

  /// The feature bonus on a base value, own and shared (GameManager's rule, kept beside the features it walks).
  float Bonus(float baseValue, Option option) const;
  /// The share of one option this hero's passed features give: its own ones, or those it gives every hero.
  float FeatureShare(Option option, bool allHeroes) const;
  /// The player's value of a talent at their current level of it.
  float Talent(ETalent talent) const;
  bool InTutorial() const;

 private:
  friend class ConfigHeroData;
  int Stored(std::string_view suffix, int fallback) const;
  void Store(std::string_view suffix, int value) const;

  ConfigHeroData* catalogue_ = nullptr;
};

inline constexpr std::array<std::string_view, 5> kOptionNames{"Ultimate_Skill", "Damge", "HP", "Speed", "KI"};

}  // namespace skyrend
