#pragma once
#include <vector>

#include "core/types.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/routine/routine.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/rewards/reward_params.h"

namespace skyrend {

class CardItem;

/// One cell of the grid that ends a chest reveal: a card's picture, name and amount.
struct CardItem2 {
  engine::Ref<engine::Node> node;
  engine::Ref<engine::Text> txtName, txtValue;
  engine::Ref<engine::Image> imgIcon, imgBackground, imgIconFrag, imgMoney;

  void OnShow(engine::Engine& engine, RewardItemType kind, int id, int value);
  /// A cell of a reward given as a currency (the free spin's), with no label.
  void OnShowItem(CurrencyType kind, int id, int value);
};

/// Reveals a chest's cards one at a time on the large card, paying each as it opens, then offers one more copy of a
/// random card for a video, and ends on a grid of everything won. The cards are written down as owed when the
/// reveal opens, so a reveal cut short pays what it had not yet shown.
class PopupShowReward final : public BaseDialog {
 public:
  static constexpr const char* kPlacement = "PopupShowReward";

  /// The cards of this opening, the video's extra card appended.
  std::vector<Popup::ShowReward::CardData> listCardData;
  int numberCardCurrent = 0;
  bool isShowVideoAds = false;

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void WalkIn() override;
  void WalkOut() override;
  void OnShowCard(int number);
  void OnShowTextItemRemaining();
  void OpenAllReward();
  void OnClose();
  void OnNextCard();
  void OnVideo();
  void OnNoThanks();

 private:
  engine::Routine TapHint();
  engine::Routine WatchVideo();
  engine::Routine ExtraCardOffer();
  void Owe(const std::vector<Popup::ShowReward::CardData>& cards);
  void SettleOwed();

  CardItem* cardItem = nullptr;
  engine::Ref<engine::Button> btnNextCard, btnVideoAds, btnClose, btnNoThanks;
  engine::Ref<engine::Node> objAllReward, objItemsRemaining, txtTapTap, txtNoThanks;
  engine::Ref<engine::Text> txtItemsRemaining;
  engine::Ref<engine::Image> imgButtonVideo;
  std::vector<CardItem2> cardsItem2;
  std::vector<int> owedTokens_;
  bool shown_ = false;
};

}  // namespace skyrend
