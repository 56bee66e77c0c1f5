/*
 * Runs the settings dialog and the language chooser it opens. A switch writes its new state to
 * DataManager, and the on/off pairs are then redrawn from there, so the screen shows what is
 * stored. A language choice is stored and applied in one step; when the chooser closes, its
 * callback makes the dialog redraw its flag and names. The money labels follow DataManager's
 * change signal only between WalkIn and WalkOut.
 */
#include "screens/settings/setting_view.h"

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/services/in_app_manager.h"
#include "core/services/service_settings.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/ports/ports.h"
#include "engine/scene/node.h"
#include "engine/store/settings_store.h"
#include "engine/templates/templates.h"
#include "screens/settings/language_table.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/modes/mode_kit.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/layout_template.h"
#include "ui/views/view_manager.h"

namespace skyrend {
namespace {

constexpr const char* kLanguageKey = "language";
// Must match the entries of the language table: a further row would show and select English, the
// table's fallback.
constexpr int kRows = 5;
constexpr const char* kRowLit = "ui/button_gold";
constexpr const char* kRowPlain = "ui/button_indigo";

// Until a language has been chosen, English is reported.
int StoredLanguage() { return engine::Engine::Current().store().GetInt(kLanguageKey, kEnglishStored); }

// Exactly one of the two is on at a time; either node may be absent.
void ShowPair(engine::Node* on, engine::Node* off, bool isOn) {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
}

}  // namespace

// The id is a chooser row, not the stored number: row 2 stores 22 and switches the texts to the
// column "Japan". An unknown row stores English.
void ApplyLanguage(int id) {
  const LanguageRow& language = LanguageOfRow(id);
  engine::Engine& engine = engine::Engine::Current();
  engine.store().SetInt(kLanguageKey, language.stored);
  engine::LocalizationOf(engine).SetLanguage(language.column);
}

// --- The settings dialog ---

void SettingView::Bind() {
  if (!layout) return;
  // Pairs each field with its node's name. The first pair spells out its type, which the bare
  // braces after it take on.
  for (auto [field, name] : {std::pair{&objSoundOn, "objSoundOn"},
                             {&objSoundOff, "objSoundOff"},
                             {&objMusicOn, "objMusicOn"},
                             {&objMusicOff, "objMusicOff"},
                             {&objVibrateOn, "objVibrateOn"},
                             {&objVibrateOff, "objVibrateOff"},
                             {&objNotificationOn, "objNotificationOn"},
                             {&objNotificationOff, "objNotificationOff"},
                             {&btnSocial, "btnSocial"},
                             {&btnShop, "btnShop"}})
    *field = layout->BindNode(name);
  txtCoin = layout->Bind<engine::Text>("txtCoin");
  txtGem = layout->Bind<engine::Text>("txtGem");
  txtVersion = layout->Bind<engine::Text>("txtVersion");
  txtLanguage = BindText("txtLanguage", "Setting.Language");
  txtCountryCurrent = layout->Bind<engine::Text>("txtCountryCurrent");
  imgCountryCurrent = layout->Bind<engine::Image>("imgCountryCurrent");
  // The handlers are given the state at the moment of the click, not the wanted one, and store its
  // opposite.
  OnClick("btnSound", [this] { OnSoundChange(DataManager::I().isSoundOn()); });
  OnClick("btnMusic", [this] { OnMusicChange(DataManager::I().isMusicOn()); });
  OnClick("btnVibrate", [this] { OnVibrateChange(DataManager::I().isVibrateOn()); });
  OnClick("btnNotification", [this] { OnNotificationChange(DataManager::I().isNotification()); });
  OnClick("btnLanguage", [this] { OnShowTableLang(); });
  OnClick("btnRestore", [this] { OnRestoreData(); });
  OnClick("btnSocial", [this] { OnFB(); });
  OnClick("btnShop", [this] { OnShowIAP(); });
  OnClick("btnBack", [this] { OnClose(); });
}

void SettingView::Setup(const DialogParams*) {
  txtVersion->Set(std::string("v.") + SKYREND_VERSION);
  OnResetBgSelect(StoredLanguage());
  ShowSwitches();
  socialPage = ServiceSettings::Load(engine().dataDir()).socialPageUrl;
  // Without a configured page the button is hidden, as it would have nothing to open.
  btnSocial->SetActive(!socialPage.empty());
  // The shop screen is the store's; until it is there the button opens the shop dialog, and with neither it goes.
  bool shop = engine::Templates::Has("ui/View/IAPShopView") || engine::Templates::Has("ui/Dialog/PopupIAP");
  btnShop->SetActive(shop);
}

void SettingView::ShowSwitches() {
  DataManager& data = DataManager::I();
  ShowPair(objSoundOn.get(), objSoundOff.get(), data.isSoundOn());
  ShowPair(objMusicOn.get(), objMusicOff.get(), data.isMusicOn());
  ShowPair(objVibrateOn.get(), objVibrateOff.get(), data.isVibrateOn());
  ShowPair(objNotificationOn.get(), objNotificationOff.get(), data.isNotification());
}

void SettingView::WalkIn() {
  BaseDialog::WalkIn();
  LoadUIView::I().EndLoadView();
  // The signal only reports later changes, so the labels are filled once by hand.
  OnChangeMoney();
  itemChanged_ = DataManager::I().OnItemChange.Connect([this] { OnChangeMoney(); });
}

void SettingView::WalkOut() {
  BaseDialog::WalkOut();
  // From here on money changes no longer redraw a dialog that has been left; the next WalkIn
  // connects again.
  itemChanged_.Disconnect();
}

void SettingView::OnChangeMoney() {
  txtCoin->Set(std::to_string(DataManager::I().zeni()));
  txtGem->Set(std::to_string(DataManager::I().diamond()));
}

// Expects the stored number, not the row: 39 shows Vietnamese and its flag.
void SettingView::OnResetBgSelect(int language) {
  const LanguageRow& row = LanguageOfStored(language);
  imgCountryCurrent->SetSprite(row.flag);
  txtCountryCurrent->Set(row.shown);
  // The caption is itself translated, so it is looked up again after a change of language.
  txtLanguage->Set(modes::Loc("Setting.Language"));
}

// The click comes after the switch, so turning sound off is already silent.
void SettingView::OnSoundChange(bool isOn) {
  DataManager::I().isSoundOn(!isOn);
  modes::Click();
  ShowSwitches();
}

void SettingView::OnMusicChange(bool isOn) {
  modes::Click();
  DataManager::I().isMusicOn(!isOn);
  // Here isOn is still the state before the click, so false means the music has just been turned
  // on.
  if (!isOn)
    AudioManager::I().PlayMusic(MusicIndex::MENU);
  else
    AudioManager::I().StopMusic();
  ShowSwitches();
}

void SettingView::OnVibrateChange(bool isON) {
  modes::Click();
  DataManager::I().isVibrateOn(!isON);
  ShowSwitches();
}

void SettingView::OnNotificationChange(bool isON) {
  modes::Click();
  DataManager::I().isNotification(!isON);
  engine::LogInfo("isNotification_{}", DataManager::I().isNotification());
  ShowSwitches();
}

void SettingView::OnShowTableLang() {
  modes::Click();
  // The chooser keeps this callback and may outlive the dialog, so it tests a Ref before
  // redrawing.
  engine::Ref<SettingView> self = this;
  DialogManager::I().ShowPopupLanguage([self] {
    if (self) self->OnResetBgSelect(StoredLanguage());
  });
}

void SettingView::OnSelectLang(int id) {
  ApplyLanguage(id);
  // Converts the row back to its stored number, which is what the redraw expects.
  OnResetBgSelect(LanguageOfRow(id).stored);
}

void SettingView::OnClose() {
  modes::Back();
  DialogManager::Hide();
}

void SettingView::OnRestoreData() {
  modes::Click();
  // With no store present only the click is heard.
  if (InAppManager* store = InAppManager::Instance()) store->RestorePurchases();
}

void SettingView::OnShowIAP() {
  modes::Click();
  // Prefers the full shop screen and falls back to the dialog, opened on its packs.
  if (!engine::Templates::Has("ui/View/IAPShopView")) {
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::PACKS));
    return;
  }
  // The switch of view is passed as a callback to the loading screen, not made here directly.
  LoadUIView::I().StartoadView([] { ViewManager::SwitchView(ViewIndex::IAPShopView); });
}

void SettingView::OnFB() {
  modes::Click();
  if (!socialPage.empty()) engine().device().OpenLink(socialPage);
}

// --- The language chooser ---

void PopupLanguage::Bind() {
  if (!layout) return;
  for (int row = 0; row < kRows; ++row) {
    const std::string name = "btnLang" + std::to_string(row);
    // Added even when the image is missing, so that an image's position in the list stays equal to
    // its row.
    bgSelect.emplace_back(layout->Bind<engine::Image>(name));
    modes::OnButton(
        *layout, name, [this, row] { OnSelectLang(row); }, clicks_);
    if (auto* label = modes::Find<engine::Text>(*layout, "txtLang" + std::to_string(row)))
      label->Set(LanguageOfRow(row).shown);
    if (auto* flag = modes::Find<engine::Image>(*layout, "imgLang" + std::to_string(row)))
      flag->SetSprite(LanguageOfRow(row).flag);
  }
  modes::OnButton(
      *layout, "btnLangClose", [this] { modes::Back(), Hide(); }, clicks_);
}

void PopupLanguage::Show(std::function<void()> callback) {
  isShow = true;
  _callback = std::move(callback);
  // Read again at each opening, so the lit row matches the stored language even if it was changed
  // elsewhere.
  OnResetBgSelect(StoredLanguage());
  node().SetActive(true);
  // Moves the chooser behind its siblings in the order of children, so it is drawn over them.
  node().SetAsLastSibling();
  modes::PopIn(layout ? layout->FindNode("card") : nullptr);
}

void PopupLanguage::OnResetBgSelect(int language) {
  // Stored number 28 lights row 3; a number the table lacks lights row 0.
  const int lit = LanguageOfStored(language).row;
  for (int row = 0; row < static_cast<int>(bgSelect.size()); ++row)
    if (bgSelect[row]) bgSelect[row]->SetSprite(row == lit ? kRowLit : kRowPlain);
}

void PopupLanguage::OnSelectLang(int id) {
  modes::Click();
  // Has to come before Hide, whose callback reads the stored language to redraw the dialog.
  ApplyLanguage(id);
  OnResetBgSelect(LanguageOfRow(id).stored);
  Hide();
}

void PopupLanguage::Hide() {
  isShow = false;
  node().SetActive(false);
  // Runs whether a language was picked or the chooser was just closed. The copy keeps the function
  // alive if the callback opens the chooser again and so replaces _callback.
  if (auto callback = _callback) callback();
}

namespace {

const engine::TemplateRegistrar settings("ui/Dialog/SettingView", [](engine::Engine& engine) {
  return BuildFromLayout<SettingView>(engine, "SettingView");
});
const engine::TemplateRegistrar language("ui/Popup/PopupLanguage", [](engine::Engine& engine) {
  auto root = std::make_unique<engine::Node>("PopupLanguage");
  // Stretches the root over its parent, since the chooser is built by hand here and not through
  // BuildFromLayout.
  root->Add<engine::RectTransform>().Stretch();
  PopupLanguage& chooser = root->Add<PopupLanguage>();
  // The layout is loaded before Bind, which returns without connecting anything when there is
  // none.
  chooser.layout = engine::Layout::Load(engine, "PopupLanguage", *root);
  chooser.Bind();
  return root;
});

}  // namespace

}  // namespace skyrend
