#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/overlays.h"

namespace skyrend {

/// The settings: the version, the balances, four switches (sound, music, vibration, notifications), the language
/// with its flag and the chooser, restoring purchases, the game's social page and the shop.
class SettingView final : public BaseDialog {
 public:
  engine::Ref<engine::Node> objSoundOn, objSoundOff, objMusicOn, objMusicOff, objVibrateOn, objVibrateOff,
      objNotificationOn, objNotificationOff, btnSocial, btnShop;
  engine::Ref<engine::Text> txtCoin, txtGem, txtVersion, txtLanguage, txtCountryCurrent;
  engine::Ref<engine::Image> imgCountryCurrent;
  /// The game's page on the social network; the button shows only when it is set.
  std::string socialPage;

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void WalkIn() override;
  void WalkOut() override;

  void OnChangeMoney();
  void OnResetBgSelect(int language);
  void OnSoundChange(bool isOn);
  void OnMusicChange(bool isOn);
  void OnVibrateChange(bool isON);
  void OnNotificationChange(bool isON);
  void OnShowTableLang();
  void OnSelectLang(int id);
  void OnClose();
  void OnRestoreData();
  void OnShowIAP();
  void OnFB();

 private:
  void ShowSwitches();
  engine::Connection itemChanged_;
};

/// The language chooser over the screens, outside the dialog stack: five rows, the current one lit.
class PopupLanguage final : public LanguageChooser {
 public:
  std::unique_ptr<engine::Layout> layout;
  std::vector<engine::Ref<engine::Image>> bgSelect;  // the rows' backgrounds, by row

  void Bind();
  void Show(std::function<void()> callback) override;
  void Hide() override;
  void OnResetBgSelect(int language);
  void OnSelectLang(int id);

 private:
  std::function<void()> _callback;
  std::vector<engine::Connection> clicks_;
};

/// Makes the language of a chooser's row the game's: the text table's column, and the number stored for the next
/// start. Every text bound to a key follows at once.
void ApplyLanguage(int id);

}  // namespace skyrend
