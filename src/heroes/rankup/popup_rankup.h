#pragma once
#include <array>

#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "heroes/common/hero_figure.h"
#include "ui/dialogs/base_dialog.h"

namespace skyrend {

/// The evolve dialog: the hero now and in its next form side by side, and the two prices of the step, its own
/// fragments with gems, or a count of videos.
class PopupRankup final : public BaseDialog {
 public:
  /// One side: a form of the hero with its numbers.
  struct InforRankup {
    bool isCurrentRank = true;
    HeroFigure heroui;
    engine::Ref<engine::Image> imgRank;
    engine::Ref<engine::Text> txtLevel, txtDamage, txtKI, txtHP, txtSpeed;
    void Bind(engine::Layout& layout, const std::string& side);
    void OnShow(engine::Engine& engine, int hero);
  };

  int IDHero = 0;
  InforRankup heroCurrent, heroNext;
  engine::Ref<engine::Text> txtStoneRequire, txtGemRequire, txtVideoCount;
  engine::Ref<engine::Image> imgProgressStone, imgVideoProgress;
  engine::Ref<engine::Node> objUp;
  engine::Ref<engine::Button> btnRankUpVideo, btnRankUp;
  int gemRequire = 0, totalVideoRankUp = 0, videoCount = 0;

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void WalkIn() override;
  void WalkOut() override;
  void OnRankup();
  void OnShowTextPriceColor();

 private:
  void OnVideo();
  void Evolved();
  void ShowVideoCount();
  engine::Connection itemChanged_;
  bool done_ = false;  // evolved in this showing: a second tap pays nothing
};

/// The gallery of a hero's forms: a strip of pages, one per form, locked where the hero has not evolved yet.
class InforRankDialog final : public BaseDialog {
 public:
  struct HeroData {
    HeroFigure heroUI;
    engine::Ref<engine::Node> root, imgLock, objMe, objRank;
    engine::Ref<engine::Image> imgrank;
  };
  std::array<HeroData, 5> heroes;
  engine::Ref<engine::Node> rectTf;
  engine::Ref<engine::Button> btnNext, btnPrev;
  engine::Ref<engine::Text> txtName;
  int idHero = 0, totalRank = 0, index_start = 0;
  std::array<float, 5> pos{0, -420, -840, -1260, -1680};

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void WalkIn() override;
  void OnGoTo(int page);
};

}  // namespace skyrend
