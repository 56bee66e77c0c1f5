#pragma once
#include <functional>

#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/routine/routine.h"
#include "heroes/common/hero_figure.h"
#include "ui/dialogs/base_dialog.h"

namespace skyrend {

/// The battle's hero offer after a fight: a hero joins for a video (or for nothing in the first-run fight), and the
/// unlock reveal takes over. A video that does not pay gives the button back and opens the way out.
class PopupUnlockHeroByAds final : public BaseDialog {
 public:
  static constexpr const char* kFirstShowKey = "unlock_hero_tut";
  int _idHero = -1;
  bool _isUnlockAds = false;
  HeroFigure heroUI;
  engine::Ref<engine::Text> txtName, txtDmg, txtHp, txtCritRate, txtCritDMG, txtRank, txtLevel;
  engine::Ref<engine::Image> imgRank;
  engine::Ref<engine::Button> btnUnlock;
  engine::Ref<engine::Node> objAds, objExit;
  engine::Ref<engine::Text> txtUnlock;
  /// Runs once, when the offer is over: after the reveal it led to, or when it was declined.
  std::function<void()> whenDone;

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void WalkIn() override;
  void OnClickUnlock();
  void ButtonClose();

 private:
  float unlockLabelX_ = 0;  // where the label sits beside the video icon
  void OnShowPopupUnlock();
  void Done();
  engine::Routine ShowExitLater();
  bool fresh_ = false;
};

/// Opens the battle's offer of a hero; `closed` runs once the offer is over.
void ShowHeroOffer(int hero, bool byVideo, std::function<void()> closed);

}  // namespace skyrend
