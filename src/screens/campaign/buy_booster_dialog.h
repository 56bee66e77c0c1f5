#pragma once
#include <array>
#include <string>

#include "core/match/dialog_index.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/ref.h"
#include "ui/dialogs/base_dialog.h"

namespace skyrend {

/// Which booster the purchase dialog sells: a `BoosterDialog::BoosterType` number.
struct BuyBoosterParams : DialogParams {
  int boosterType = 0;
};

/// Sells one booster for the next fight, for gems (dearer with each chapter reached) or a rewarded video. It always
/// hands back to the pre-battle dialog when it closes, whatever was bought.
class BuyBoosterDialog final : public BaseDialog {
 public:
  static constexpr const char* kSprites[] = {"ui/booster_dmg", "ui/booster_hp", "ui/booster_ki"};
  static constexpr const char* kTypeNames[] = {"DMG", "HP", "KI"};

  int boosterType = 0;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtBoosterName, txtBoosterName2, txtBoosterDesc, txtCostGem;

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void WalkIn() override;
  void WalkOut() override;

  void OnGem();
  void OnVideo();
  /// The price in gems for the player's campaign progress.
  static int Price();

 private:
  struct Texts {
    std::string name, description, bonus;
  };
  Texts TextsOf(int type);
  void Grant();
  void ShowGemShortage();
};

}  // namespace skyrend
