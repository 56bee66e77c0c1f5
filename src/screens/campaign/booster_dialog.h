#pragma once
#include <array>
#include <memory>
#include <optional>

#include "core/match/dialog_index.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/ref.h"
#include "engine/tween/tweens.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/booster_dialog_params.h"

namespace skyrend {

class CharacterItem;

/// The last stop before a campaign, tournament or boss fight: the level or round about to be fought and its three
/// opponents, the difficulty (hard once the level was won on normal), the first win's rewards, the team, the three
/// boosters with the buying of missing ones, and the lives it costs. Play pays the entry and starts the match.
class BoosterDialog final : public BaseDialog {
 public:
  enum class BoosterType { DMG = 0, HP = 1, KI = 2 };
  static constexpr const char* nameRound[] = {"Tournament.Round", "Tournament.Quarter", "Tournament.Semi",
                                              "Tournament.Final"};

  /// The stored key of the dialog's guide, armed by the tutorial fight.
  static constexpr const char* kGuideKey = "BoosterDialog";

  int LifeSpend = 5;
  std::array<engine::Ref<engine::Node>, 3> objButtons, objTicks;
  std::array<engine::Ref<engine::Toggle>, 2> togleMode;
  engine::Ref<engine::Node> spinHard, objInfoStar, objRewardHero, objRewardCoin, objRewardGem, objLabelReward,
      objLayoutReward, objLifeSpend, handPlay;
  engine::Ref<engine::Text> txtLevel, txtLifeSpend, txtRewardCoin, txtRewardGem, txtRewardHero, txtBoosterDMG,
      txtBoosterHp;
  std::array<engine::Ref<engine::Image>, 3> foePortraits, heroPortraits;
  std::array<engine::Ref<engine::Text>, 3> foeNames;
  std::array<engine::Ref<engine::Text>, 3> boosterPrices;
  std::array<engine::Ref<CharacterItem>, 3> teamCells;

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void WalkIn() override;

  void OnBack() override;
  void OnNext();
  void AdsBoost(BoosterType type);
  void OnToggleValueChanged(int index, bool isOn);
  void UpdateUI();
  /// The request a result screen left, kept until play uses it.
  const BoosterDialogParams* pending() const { return _params.get(); }

 private:
  /// The level being previewed: the one to replay when a replay is asked for, else the selection.
  std::pair<int, int> PreviewLevel() const;
  void BindTexts();
  void BindBoosters();
  void BindCells();
  void ShowBoosterBonuses();
  void ShowPreview();
  void ShowRewards(bool campaignFight);
  void ShowTitle(bool campaignFight);
  std::array<int, 3> PreviewOpponents() const;
  void ShowOpponents();
  void ShowTeam();
  void ShowHardLock(bool won);
  void StartGuide();
  void EndGuide();
  bool PayEntry();
  void StartFromResult();
  void PrepareNext();
  void PrepareReplay();

  std::shared_ptr<BoosterDialogParams> _params;
  std::array<int, 3> copiedOpponents_{-1, -1, -1};
  std::optional<bool> hardWon_;
  std::vector<engine::Connection> clicks_;
  engine::Tween lockTween_, handTween_;
};

}  // namespace skyrend
