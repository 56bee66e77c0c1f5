/*
 * Fills and wires the small stock dialogs, the warning banner and the purchase wait, and registers
 * a builder for each under its template name. For a stacked dialog, Bind attaches texts and
 * buttons from the layout, and Setup then copies the caller's parameter record into what Bind
 * stored. Handlers that carry a caller's action copy it, hide the dialog through DialogManager and
 * only then run the copy. The banner and the purchase wait are not stacked, so the banner shows
 * and hides its own node. Registration is done by static objects as the program loads.
 */
#include "ui/dialogs/generic_dialogs.h"

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/services/analytics_manager.h"
#include "core/services/remote_config.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/overlays.h"
#include "ui/views/game_data.h"
#include "ui/views/layout_template.h"

namespace skyrend {
namespace {

void Click() { AudioManager::I().PlaySound(MenuSoundIndex::CLICK); }

// The cast gives null both for a missing record and for one of another type, so one test covers
// both. Callers then return early, and the dialog keeps the text and actions of its last showing.
template <class Params>
const Params* Expect(const DialogParams* params, const char* dialog) {
  auto* typed = dynamic_cast<const Params*>(params);
  if (!typed) engine::LogError("[{}] shown without its parameters", dialog);
  return typed;
}

}  // namespace

void MessageDialog::Bind() {
  BindText("txtTitle", "Dialog.Notice", LocalizeMono::TypeText::ABC);
  BindText("txtOk", "Dialog.Ok", LocalizeMono::TypeText::ABC);
  msg = BindText("msg", "");
  OnClick("btnOk", [this] { OnBack(); });
  OnClick("btnClose", [this] { OnBack(); });
}

void MessageDialog::Setup(const DialogParams* params) {
  if (auto* record = Expect<MessageDialogParams>(params, "MessageDialog"); record && msg) msg->Set(record->msg);
}

void MessageWithOptionDialog::Bind() {
  BindText("txtTitle", "Dialog.Notice", LocalizeMono::TypeText::ABC);
  msg = BindText("msg", "");
  optionText = BindText("optionText", "");
  okText = BindText("okText", "");
  // Only looked up here: its click is connected in Setup, while the two closing buttons are wired
  // once below.
  if (layout) optionButton = layout->Bind<engine::Button>("optionButton");
  OnClick("btnBack", [this] { OnBack(); });
  OnClick("btnClose", [this] { OnBack(); });
}

void MessageWithOptionDialog::Setup(const DialogParams* params) {
  auto* record = Expect<MessageWithOptionDialogParams>(params, "MessageWithOptionDialog");
  if (!record) return;
  if (msg) msg->Set(record->msg);
  // Both actions are overwritten even when the record leaves them empty, so an earlier caller's
  // action cannot run for this message.
  OnOptionButton = record->OnOptionButton;
  OnBackButton = record->OnBackButton;
  if (optionButton)
    optionClick_ = optionButton->onClick.Connect([this] {
      Click();
      auto action = OnOptionButton;  // the dialog may be set up again from inside the action
      DialogManager::Hide();
      if (action) action();
    });
  // Kept for WalkIn, which writes the caption. The second caption is written right here instead.
  strOption = record->option;
  if (!record->defaultOption.empty() && okText) okText->Set(record->defaultOption);
}

// The option caption goes on after the base walk-in, from the string Setup kept. An empty string
// skips the write: a showing with "Retry" followed by one without a caption does not touch the
// label.
void MessageWithOptionDialog::WalkIn() {
  BaseDialog::WalkIn();
  if (!strOption.empty() && optionText) optionText->Set(strOption);
}

// Both the back and the close button end here, so closing the message counts as going back and
// runs the caller's back action.
void MessageWithOptionDialog::OnBack() {
  Click();
  auto action = OnBackButton;
  DialogManager::Hide();
  if (action) action();
}

void YesNoDialog::Bind() {
  BindText("txtTitle", "Dialog.Question", LocalizeMono::TypeText::ABC);
  BindText("txtYes", "Dialog.Yes", LocalizeMono::TypeText::ABC);
  BindText("txtNo", "Dialog.No", LocalizeMono::TypeText::ABC);
  msg = BindText("msg", "");
  OnClick("btnYes", [this] { OnYes(); });
  OnClick("btnNo", [this] { OnNo(); });
}

void YesNoDialog::Setup(const DialogParams* params) {
  auto* record = Expect<YesNoDialogParams>(params, "YesNoDialog");
  if (!record) return;
  if (msg) msg->Set(record->msg);
  OnYesButton = record->OnYesOption;
  OnNoButton = record->OnNoOption;
}

// The copy also keeps the action alive while it runs: if it shows another question, Setup replaces
// OnYesButton on this same dialog, which would otherwise destroy the function being executed.
void YesNoDialog::OnYes() {
  Click();
  auto action = OnYesButton;
  DialogManager::Hide();
  if (action) action();
}

void YesNoDialog::OnNo() {
  Click();
  auto action = OnNoButton;
  DialogManager::Hide();
  if (action) action();
}

void RatingDialog::Bind() {
  BindText("txtTitle", "Rating.Title", LocalizeMono::TypeText::ABC);
  msg = BindText("msg", "Rating.Message");
  BindText("txtYes", "Rating.Yes", LocalizeMono::TypeText::ABC);
  BindText("txtNo", "Rating.Later", LocalizeMono::TypeText::ABC);
  OnClick("btnYes", [this] { OnYes(); });
  OnClick("btnNo", [this] { OnNo(); });
}

// The answer is saved before the store opens, because the player may not come back to this
// session. Without loaded data nothing is saved, but the store still opens.
void RatingDialog::OnYes() {
  AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
  DialogManager::Hide();
  if (DataManager* data = LoadedData()) {
    data->saveData.ratingCounter = kNoMoreRequests;
    data->SaveGameData();
  }
  AnalyticsManager* analytics = AnalyticsManager::instance();
  // The package id comes from the remote config when both the analytics manager and its config
  // exist; otherwise the built-in id is used, so the link is complete either way.
  const std::string id = analytics && analytics->remote ? analytics->remote->app_id_android() : "com.skyrend.game";
  engine().device().OpenLink("market://details?id=" + id);
}

// The rating dialog is hidden first, so the thanks stand on the screen and not above it. The
// rating counter is left as it was, unlike after a yes.
void RatingDialog::OnNo() {
  Click();
  DialogManager::Hide();
  DialogManager::Show(DialogIndex::MessageDialog,
                      std::make_shared<MessageDialogParams>(engine::LocalizationOf(engine()).Get("Rating.Thanks")));
}

void ExitGameDialog::Bind() {
  BindText("txtTitle", "Exit.Title", LocalizeMono::TypeText::ABC);
  BindText("msg", "Exit.Message");
  BindText("txtOk", "Exit.Quit", LocalizeMono::TypeText::ABC);
  BindText("txtCancel", "Exit.Stay", LocalizeMono::TypeText::ABC);
  OnClick("btnOk", [this] { OnOK(); });
  OnClick("btnCancel", [this] { OnCancel(); });
}

void ExitGameDialog::OnOK() { engine().device().Quit(); }

void BuyDiamondDialog::Bind() {
  BindText("txtTitle", "Gem.ShortTitle", LocalizeMono::TypeText::ABC);
  BindText("msg", "Gem.Short");
  BindText("txtOk", "Dialog.Ok", LocalizeMono::TypeText::ABC);
  OnClick("btnOk", [this] { OnOK(); });
  OnClick("btnClose", [this] { OnOK(); });
}

// A banner without a clip animation leaves _anim null, and OnShow then uses a tween instead.
void WarningDialog::Bind() {
  if (!layout) return;
  txtTile = layout->Bind<engine::Text>("txtTile");
  if (engine::Node* banner = layout->FindNode("banner")) _anim = banner->Get<engine::ClipAnimation>();
  if (auto* close = layout->Bind<engine::Button>("btnClose"))
    close_ = close->onClick.Connect([this] { OnClickClose(); });
}

void WarningDialog::OnShow(const std::string& title) {
  if (txtTile) txtTile->Set(title);
  node().SetActive(true);
  if (_anim) {
    _anim->Stop();
    _anim->Play("Show");
  } else if (engine::Node* banner = layout ? layout->FindNode("banner") : nullptr) {
    // The last showing left the banner at full size, so it is set back to 0.6 before growing to 1
    // over 0.35 seconds. OutBack overshoots the end size a little before settling.
    banner->scale = {0.6f, 0.6f};
    engine::Tweens::In(engine()).Scale(*banner, {1, 1}, 0.35f).SetEase(engine::Ease::OutBack);
  }
}

// The node is only deactivated, so the same banner can be shown again by OnShow.
void WarningDialog::OnClickClose() {
  if (_anim) _anim->Stop();
  node().SetActive(false);
}

namespace {

// Joins the root and the name, so "YesNoDialog" is registered as "ui/Dialog/YesNoDialog". The
// builder captures the bare pointer, so the name must outlive the registration, as a string
// literal does.
template <class D>
void RegisterDialog(const char* name) {
  engine::Templates::Register(std::string(DialogManager::kTemplateRoot) + "/" + name,
                              [name](engine::Engine& engine) { return BuildFromLayout<D>(engine, name); });
}

// The overlays are registered under "ui/Popup", apart from the stacked dialogs under
// kTemplateRoot.
const engine::TemplateRegistrar loadingIAP("ui/Popup/LoadingIAP", [](engine::Engine& engine) {
  return BuildFromLayout<PlainOverlay>(engine, "LoadingIAP");
});

const engine::TemplateRegistrar warning("ui/Popup/PopupWarning", [](engine::Engine& engine) {
  return BuildFromLayout<WarningDialog>(engine, "PopupWarning");
});

// Exists for its constructor, which runs during static initialisation. A dialog class added here
// needs a line of its own before it can be built by name.
struct Registrations {
  Registrations() {
    RegisterDialog<MessageDialog>("MessageDialog");
    RegisterDialog<MessageWithOptionDialog>("MessageWithOptionDialog");
    RegisterDialog<YesNoDialog>("YesNoDialog");
    RegisterDialog<RatingDialog>("RatingDialog");
    RegisterDialog<ExitGameDialog>("ExitGameDialog");
    RegisterDialog<BuyDiamondDialog>("BuyDiamondDialog");
  }
} const registrations;

}  // namespace

}  // namespace skyrend
