#pragma once
#include "engine/canvas/text.h"
#include "rewards/store/store_kit.h"
#include "ui/dialogs/base_dialog.h"

namespace skyrend {

/// Refills lives: 30 for 50 gems, or 30 for a rewarded video up to three times a day. It shows when the next life
/// arrives.
class PopupLife final : public BaseDialog {
 public:
  static constexpr int kLives = 30, kGems = 50, kVideosADay = 3;
  static constexpr const char* kUsedKey = "remainning.life";

  engine::Ref<engine::Text> txtDesc, txtRemaining;
  engine::Ref<engine::Node> tfDogtag;

  void Bind() override;
  void WalkIn() override;
  void OnGem();
  void OnFree();
  void OnBack() override;

 protected:
  void Update() override;

 private:
  void ShowRemaining(int used);
  store_kit::OneAnswer video_;
};

}  // namespace skyrend
