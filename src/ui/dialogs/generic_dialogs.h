#pragma once
#include <functional>
#include <string>

#include "engine/canvas/clip_animation.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/tween/tweens.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/dialog_params.h"

namespace skyrend {

/// A plain message with an OK button; its caller writes the message.
class MessageDialog final : public BaseDialog {
 public:
  engine::Ref<engine::Text> msg;
  void Bind() override;
  void Setup(const DialogParams* params) override;
};

/// A message with one option button besides the close button. The dialog has closed before either action runs, so
/// a dialog opened from one stands on the screen, not above the message.
class MessageWithOptionDialog final : public BaseDialog {
 public:
  engine::Ref<engine::Text> msg, optionText, okText;
  engine::Ref<engine::Button> optionButton;
  std::function<void()> OnOptionButton, OnBackButton;
  std::string strOption;

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void WalkIn() override;
  void OnBack() override;

 private:
  engine::Connection optionClick_;
};

/// A question answered yes or no; each answer closes the dialog, then runs its action.
class YesNoDialog final : public BaseDialog {
 public:
  engine::Ref<engine::Text> msg;
  std::function<void()> OnYesButton, OnNoButton;
  void Bind() override;
  void Setup(const DialogParams* params) override;
  void OnYes();
  void OnNo();
};

/// Asks for a rating in the store; a yes stops every later request.
class RatingDialog final : public BaseDialog {
 public:
  static constexpr int kNoMoreRequests = 12;
  engine::Ref<engine::Text> msg;
  void Bind() override;
  void OnYes();
  void OnNo();
};

/// Confirms leaving the game.
class ExitGameDialog final : public BaseDialog {
 public:
  void Bind() override;
  void OnOK();
  void OnCancel() { BaseDialog::OnBack(); }
};

/// Says that the gems do not reach.
class BuyDiamondDialog final : public BaseDialog {
 public:
  void Bind() override;
  void OnOK() { BaseDialog::OnBack(); }
};

/// A banner that drops in with a title; it is not on the stack, so Back leaves it alone.
class WarningDialog final : public engine::Component {
 public:
  std::unique_ptr<engine::Layout> layout;
  engine::Ref<engine::Text> txtTile;
  engine::Ref<engine::ClipAnimation> _anim;

  void Bind();
  void OnShow(const std::string& title);
  void OnClickClose();

 private:
  engine::Connection close_;
};

}  // namespace skyrend
