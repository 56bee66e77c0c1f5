#pragma once
#include "core/data/owed_rewards.h"
#include "engine/canvas/selectable.h"
#include "engine/routine/routine.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/rewards/reward_params.h"

namespace skyrend {

class CardItem;

/// Reveals one card of hero fragments and pays them as it opens; it cannot be closed before. With the record's
/// `isX2` a video then pays the same fragments once more. The fragments are owed from the moment it opens.
class PopupShowCardHero final : public BaseDialog {
 public:
  static constexpr const char* kPlacement = "PopupShowReward";

  PopupShowCardHeroParams _params;
  bool isReadyClose = false;

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void WalkIn() override;
  void WalkOut() override;
  void OnShowCard();
  void OnBack() override;
  void OnX2();
  void ItemComplete();

 private:
  engine::Routine WaitTaptap();
  void Credit(const Grant& grant);

  CardItem* cardItem = nullptr;
  engine::Ref<engine::Button> btnVideoX2;
  engine::Ref<engine::Node> objTaptap;
  int owedToken_ = 0;
  bool shown_ = false;
  bool doubled_ = false;
};

}  // namespace skyrend
