#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace skyrend {

/// The currency bar on menu screens and dialogs: coins, gems, lives (dog tags) and spin tickets. Tapping a balance
/// opens the matching shop panel or dialog, and the bar tells the dialog stack where reward pieces land; the last
/// bar enabled decides.
class TopUIMenu final : public engine::Component {
 public:
  engine::Ref<engine::Text> txtCoin, txtGem, txtTicket, txtTicketSpin;
  std::vector<engine::Ref<engine::Node>> objX2;
  engine::Ref<engine::RectTransform> vtCoin, vtGem, vtTicket, vtDogtag;
  /// A bar inside the shop switches the shop's panel instead of opening the shop over itself.
  std::function<void(int panel)> openShopPanel;

  /// Builds the bar from its layout under `parent`; the bar owns the layout.
  static TopUIMenu& Create(engine::Node& parent);

  engine::Layout* layout() const { return layout_.get(); }

  void OnShowCoinPacks();
  void OnShowGemPacks();
  void OnShowTicket();
  void OnShowTicketSpin();
  void OnRefreshItem();

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Bind();
  void AimFlyIns();
  std::unique_ptr<engine::Layout> layout_;
  std::vector<engine::Connection> clicks_;
  engine::Connection itemChanged_;
  bool aimPending_ = false;
};

}  // namespace skyrend
