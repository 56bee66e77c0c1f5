#pragma once
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "rewards/store/store_kit.h"

namespace skyrend {

/// The stars a chapter has earned: up to three a level, on both difficulties.
int ChapterStars(int chapter);

/// One cell of a chapter's star track: a star threshold with a free and a premium gem reward.
struct CellRewardStar {
  engine::Ref<engine::Node> btnFree, btnIAP, imgLockButtonFree, imgLockButtonIap, imgTick, imgtickIap, objTargetFree,
      objTargetIap, root;
  engine::Ref<engine::Image> imgProcess;
  engine::Ref<engine::Text> txtProcess, txtMocStar, rewardGem, rewardGemIap;
  void Bind(engine::Node& cell);
};

/// A chapter's star track, on the chapter map: the chapter's stars open its cells, each cell's free gems are collected
/// at once and its premium gems once the chapter's premium track is bought.
class RewardStar final : public engine::Component {
 public:
  std::unique_ptr<engine::Layout> layout;
  std::vector<CellRewardStar> CellReward;
  engine::Ref<engine::Text> txtBuyIap, txtTitle, txtStars;
  engine::Ref<engine::Node> btnBuyIap;
  int intStar = 0, idMap = 0;

  /// Shows the track of one chapter above the chapter map.
  static void Open(int chapter);
  void Bind();
  void SetUp();
  void OnClaimFree(int cell);
  void OnCollect(int cell);
  void UnlockEspen();

 protected:
  void OnEnable() override;

 private:
  void MakeCells();
  void DrawCell(int cell);
  bool Bought() const;
  store_kit::OneAnswer answer_;
  std::vector<engine::Connection> clicks_;
};

}  // namespace skyrend
