#pragma once
#include <array>
#include <string>

#include "core/catalogue/hero_data_record.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"

namespace engine {
class Engine;
}

namespace skyrend {

/// The roster's stats panel: the hero's numbers now with the gain of the next level, or, for a locked hero, what it
/// reaches at its cap.
class InforHero {
 public:
  engine::Ref<engine::Text> txtHp, txtSpeed, txtAttack, txtKI, txtHpTitle, txtSpeedTitle, txtAttackTitle, txtKITitle,
      txtLevel, txtRank, txt_progress;
  engine::Ref<engine::Image> imgRank, img_progressFragment;
  engine::Ref<engine::Node> objEffect;

  void Bind(engine::Layout& layout);
  void OnShowInfor(engine::Engine& engine, int hero);
};

/// One row of the level-feature track.
struct LevelStats {
  engine::Ref<engine::Text> txtDesc;
  engine::Ref<engine::Node> root, objLock, objUnlock;
  engine::Ref<engine::Image> imgBG, imgIcon;
  void SetData(const std::string& text, bool locked, const std::string& background, const std::string& icon);
};

/// The level-feature track: the hero's level bar and its bonuses, each locked until its level, and the one-time
/// pop-up of a feature that a level-up has just reached.
class UnlockStats {
 public:
  std::array<LevelStats, 5> levelStats;
  engine::Ref<engine::Node> objFeatureUnlock;
  engine::Ref<engine::Image> imgIconFeatureUnlock, imgProgress;
  engine::Ref<engine::Text> txtTitleFeatureUnlock, txtInfoFeatureUnlock, txtProgress;
  int idHero = 0;

  void Bind(engine::Layout& layout);
  void OnShow(engine::Engine& engine, int hero);
  void OnShowUnlockFeature(engine::Engine& engine, int hero, int feature);
  /// The tooltip of a row.
  void OnBtnFeature(engine::Engine& engine, int row);
  static std::string GetFeatureIcon(const HeroDataRecord& hero, HeroDataRecord::Option option);
  static std::string Title(HeroDataRecord::Option option);
  static std::string Bonus(const HeroDataRecord::FeatureAtLevel& feature);
};

}  // namespace skyrend
