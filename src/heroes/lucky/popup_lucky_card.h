#pragma once
#include <array>
#include <functional>

#include "engine/canvas/clip_animation.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "heroes/lucky/lucky_cards.h"

namespace skyrend {

/// The lucky pick after a first win: one card free, the others for a video each, then the rest revealed. It belongs
/// to the battle screen, which waits until it puts itself away.
class PopupLuckyCard final : public engine::Component {
 public:
  /// One card as the player sees it.
  struct CardItem {
    engine::Ref<engine::Node> root, objLock, objTick, cardBack, face;
    engine::Ref<engine::Image> imgBackground, imgIcon;
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Button> btnFree, btnVideoAds;
    engine::Ref<engine::ClipAnimation> flip;  // turns the face over; its event shows the other side
    bool opening = false;                     // paid and on its way to the player
    bool faceDown = true;                     // as the card shows now
  };

  std::unique_ptr<engine::Layout> layout;
  std::array<CardItem, 3> cardItems;
  engine::Ref<engine::Text> txtNote;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Node> chest;
  engine::Ref<engine::Image> imgBest;
  LuckyCards lucky;
  int valueHero = 2;
  engine::Signal<> OnOpenCard;

  void Bind();
  void OnShow();
  void OnOpenCardEvent();
  void OpenChest();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClickCard(int card);
  void OpenCard(int card);
  void OnRefreshUI(int card);
  void TurnOver(int paid);
  void ShowBestPrize();
  engine::Routine IEClose();
  engine::Connection opened_;
  std::vector<engine::Connection> clicks_;
};

/// Shows a fresh lucky pick over the battle screen; the previous one, if any, goes.
void ShowLuckyCard(engine::Node& parent);
bool LuckyCardShown();

}  // namespace skyrend
