#pragma once
#include <vector>

#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"

namespace skyrend {

/// The coin and gem balances of a result screen: where the reward pieces land, brought up to date as each one is
/// paid, and two buttons that open the shop on its coin or gem packs.
class ResultBalances {
 public:
  /// Takes "btnCoinPacks", "txtCoin", "btnGemPacks" and "txtDiamond" from the layout.
  void Bind(engine::Layout& layout);
  /// Aims the fly-ins here and follows the balances until `Hide`; showing again subscribes only once.
  void Show(engine::Engine& engine);
  void Hide() { itemChanged_.Disconnect(); }
  void Refresh();

 private:
  engine::Ref<engine::Text> txtCoin, txtDiamond;
  engine::Ref<engine::RectTransform> coinTarget, gemTarget;
  std::vector<engine::Connection> clicks_;
  engine::Connection itemChanged_;
};

}  // namespace skyrend
