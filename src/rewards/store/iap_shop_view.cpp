/*
 * Stands an empty view behind the shop dialog and switches back to the previous view when that
 * dialog closes, fails to open or the player presses back.
 */
#include "rewards/store/iap_shop_view.h"

#include "engine/canvas/rect_transform.h"
#include "engine/templates/templates.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/view_manager.h"
#include "ui/widgets/menu_widgets.h"

namespace skyrend {

bool IapShopView::PreWalkIn() {
  // The same view can be entered again, and a flag left from the last visit would block Leave.
  leaving_ = false;
  UI2DManager::I().ShowUI(UI2DManager::UI2D::SHOP);
  return View::PreWalkIn();
}

void IapShopView::WalkedIn() {
  View::WalkedIn();
  LoadUIView::I().EndLoadView();
  DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::PACKS));
  BaseDialog* shop = DialogManager::CurrentDialog();
  if (!shop || shop->dialogID != DialogIndex::PopupIAP) return Leave();  // no shop in this build: straight back
  shop->onClose.Add([this] { Leave(); }, true);
}

void IapShopView::Leave() {
  // Back and the dialog's close can both come here in one visit; the second must not switch views
  // again.
  if (leaving_) return;
  leaving_ = true;
  ViewManager::SwitchPrevious(ViewIndex::MenuView);
}

namespace {

const engine::TemplateRegistrar iapShop("ui/View/IAPShopView", [](engine::Engine&) {
  auto root = std::make_unique<engine::Node>("IAPShopView");
  root->Add<engine::RectTransform>().Stretch();
  root->Add<IapShopView>();
  return root;
});

}  // namespace

}  // namespace skyrend
