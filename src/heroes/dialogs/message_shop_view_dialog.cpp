/*
 * Tells the player how many fragments are held against how many are needed, and leads on to the
 * shop's chests or to the conversion dialog. Setup fills in the message, the bar and the chest
 * badge from its parameters, and both exits close this dialog before opening the next.
 */
#include "heroes/dialogs/message_shop_view_dialog.h"

#include "core/data/data_manager.h"
#include "core/profile/current_user.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "heroes/common/hero_ui.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/hero_dialog_params.h"
#include "ui/views/game_data.h"
#include "ui/views/layout_template.h"

namespace skyrend {

void MessageShopViewDialog::Bind() {
  BindText("txtTitle", "Heroes.Fragment", LocalizeMono::TypeText::ABC);
  BindText("txtChests", "Heroes.GetChests", LocalizeMono::TypeText::ABC);
  BindText("txtConvert", "Convert.Title", LocalizeMono::TypeText::ABC);
  msg = BindText("msg", "");
  txtValue = BindText("txtValue", "");
  imgProgress = layout->Bind<engine::Image>("imgProgress");
  objChestNote = layout->BindNode("objChestNote");
  OnClick("btnBack", [] {
    Play(MenuSoundIndex::BACK);
    DialogManager::Hide();
  });
  OnClick("btnOK", [this] { OnChests(); });
  OnClick("btnConvert", [this] { OnConvert(); });
}

// Null or parameters of another type make the cast yield null, and the texts and bar then stay
// unchanged.
void MessageShopViewDialog::Setup(const DialogParams* params) {
  auto* record = dynamic_cast<const MessageShopViewDialogParams*>(params);
  if (!record) return;
  if (msg) msg->Set(record->desc_warning);
  ShowBar(imgProgress.get(), txtValue.get(), record->value_fragment_current, record->value_fragment_target);
  if (objChestNote) objChestNote->SetActive(ChestReady());
}

bool MessageShopViewDialog::ChestReady() {
  DataManager* data = LoadedData();
  CurrentUser* user = LoadedProfile();
  if (!data || !user) return false;
  // The common chest counts as ready when its countdown is not running or a common key is held;
  // otherwise an epic key decides. With the countdown running, no common key and one epic key, the
  // badge shows.
  if (!user->_CommonChestSchedule.IsCounDown() || data->commonkey() > 0) return true;
  return data->epickey() > 0;
}

void MessageShopViewDialog::OnChests() {
  // Hide names no dialog, so it comes before the next one is opened.
  DialogManager::Hide();
  Play(MenuSoundIndex::CLICK);
  OpenShop(3);
}

void MessageShopViewDialog::OnConvert() {
  DialogManager::Hide();
  Play(MenuSoundIndex::CLICK);
  DialogManager::Show(DialogIndex::PopupConvert);
}

namespace {

const engine::TemplateRegistrar registration("ui/Dialog/MessageShopViewDialog", [](engine::Engine& engine) {
  return BuildFromLayout<MessageShopViewDialog>(engine, "MessageShopViewDialog");
});

}  // namespace

}  // namespace skyrend
