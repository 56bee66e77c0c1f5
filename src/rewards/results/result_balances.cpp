/*
 * Shows the player's coins and gems on a result screen and tells the dialogs where flying rewards
 * should land. Bind must come first, since it finds the texts, icons and shop buttons that the
 * rest relies on. Show then publishes the icons' positions and subscribes to item changes, each of
 * which leads to Refresh.
 */
#include "rewards/results/result_balances.h"

#include <memory>

#include "core/data/data_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/selectable.h"
#include "engine/scene/node.h"
#include "rewards/results/result_services.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/views/game_data.h"

namespace skyrend {

namespace {

void OpenShop(int panel) {
  results::Click();
  DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(panel));
}

}  // namespace

void ResultBalances::Bind(engine::Layout& layout) {
  txtCoin = layout.Bind<engine::Text>("txtCoin");
  txtDiamond = layout.Bind<engine::Text>("txtDiamond");
  // An icon that is missing leaves its target empty, and Show then leaves the dialogs' landing
  // point as it was.
  if (auto* icon = layout.FindNode("iconCoin")) coinTarget = icon->Get<engine::RectTransform>();
  if (auto* icon = layout.FindNode("iconGem")) gemTarget = icon->Get<engine::RectTransform>();
  const std::pair<const char*, int> shops[] = {{"btnCoinPacks", PopupIapParams::COINS},
                                               {"btnGemPacks", PopupIapParams::GEMS}};
  for (auto [name, panel] : shops)
    if (auto* button = layout.Bind<engine::Button>(name)) {
      button->interactable = results::HasDialog("PopupIAP");  // the packs are offered once the shop is there
      // Captures only the panel number, so the handler does not depend on this object.
      clicks_.push_back(button->onClick.Connect([panel] { OpenShop(panel); }));
    }
}

void ResultBalances::Show(engine::Engine& engine) {
  // The icons' rectangles are read just below and need a finished layout.
  engine::CanvasOf(engine).Refresh();
  DialogManager& dialogs = DialogManager::I();
  if (coinTarget) dialogs.vtTargetCoin = coinTarget->worldRect().Center();
  if (gemTarget) dialogs.vtTargetDiamond = gemTarget->worldRect().Center();
  if (DataManager* data = LoadedData()) itemChanged_ = data->OnItemChange.Connect([this] { Refresh(); });
  // The signal reports later changes only, so the present amounts are written here. Without loaded
  // data both read 0.
  Refresh();
}

void ResultBalances::Refresh() {
  DataManager* data = LoadedData();
  if (txtCoin) txtCoin->Set(std::to_string(data ? data->zeni() : 0));
  if (txtDiamond) txtDiamond->Set(std::to_string(data ? data->diamond() : 0));
}

}  // namespace skyrend
