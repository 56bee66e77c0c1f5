/*
 * Holds the behaviour screens share: sale markers refreshed at Setup, texts that follow the
 * language while the screen is in, and shortcuts to the shop and life dialogs.
 */
#include "ui/views/view.h"

#include "core/audio/audio_manager.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/views/game_data.h"

namespace skyrend {

void View::Setup(const ViewParams*) {
  const bool sale = IsX2SaleRunning();
  for (auto& marker : objX2)
    if (marker) marker->SetActive(sale);
}

void View::WalkedIn() {
  // Done at each walk-in as well, because WalkedOut drops the connection and a language change
  // made while the screen was away goes unheard.
  Localize();
  languageChanged_ = engine::LocalizationOf(engine()).OnLanguageChanged.Connect([this] { Localize(); });
}

void View::Localize() {
  for (const LocalizeMono& text : localizeMonos) text.OnShow(engine());
}

void View::OnShowChest() { ShowShop(PopupIapParams::CHEST); }

void View::ShowShop(int panel) { DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(panel)); }

void View::OnShowTicket() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  DialogManager::Show(DialogIndex::PopupLife);
}

}  // namespace skyrend
