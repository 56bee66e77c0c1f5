#pragma once
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/routine/routine.h"
#include "heroes/common/hero_figure.h"
#include "heroes/common/progress_fx.h"
#include "ui/dialogs/base_dialog.h"

namespace skyrend {

/// The full reveal of a hero gained or evolved: a burst of light, the hero in its current form and its stats. A
/// gained hero is unlocked and saved here, as the reveal walks in, so every way of granting a whole hero passes
/// through it and leaving the game mid-reveal keeps the hero. Back waits until the light has faded.
class PopupUnlock final : public BaseDialog {
 public:
  int ID = 0;
  bool isRankup = false;
  HeroFigure heroUI;
  engine::Ref<engine::Node> fx, fxFront, tfChar, tfInfo;
  engine::Ref<engine::Text> txtName, txtDmg, txtHp, txtKI, txtSpeed, txtRank, txtLevel;
  engine::Ref<engine::Image> imgRank;
  engine::Ref<engine::Button> btnBack;

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void WalkIn() override;
  void WalkOut() override;
  void OnBack() override;

 private:
  void PlayReveal();
  void OnEventFxUpgrade();
  void OnComplete();
  void ShowStats();
  ProgressFx light_;
  bool fresh_ = false;
  engine::Vec2 infoHome_;
};

}  // namespace skyrend
