#pragma once
#include <array>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "heroes/common/progress_fx.h"
#include "heroes/convert/merge_split_stone.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/tutorial/tutorial_view1.h"

namespace skyrend {

/// A slot of the conversion: the hero that gives (A) or receives (B) a fragment.
struct CardConvert {
  int idHero = -1;
  int rank = 0;
  bool isSelected = false;
  engine::Ref<engine::Node> root, objActive, objFilled;
  engine::Ref<engine::Image> imgBG, imgAvatar, imgRank;
  engine::Ref<engine::Text> txtName, txt_progress;

  void Bind(engine::Layout& layout, const std::string& name);
  void OnShowData(int hero);
  void OnReset();
  void OnSelect(bool active);
  int ID() const { return isSelected ? idHero : -1; }
};

/// One hero of the conversion's list: its card and its fragments towards the next evolve.
struct ConvertHeroCell {
  int hero = 0;
  engine::Ref<engine::Node> root, objSelect;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> imgBackground, imgAvatar, imgRank, img_progressFragment;
  engine::Ref<engine::Text> txtName, txt_progress;

  void Bind(engine::Node& cell);
  void OnShow(int id);
  void OnSelectedCard(bool selected);
};

/// Fragments and stones traded in one dialog: one fragment of hero A becomes one of hero B, for gems or one of the
/// day's free video conversions; the two other tabs merge and split stones.
class PopupConvert final : public BaseDialog {
 public:
  static inline int idTab = 0;
  static constexpr const char* kTutorialKey = "PopupConvert";
  int targetPanel = 0;
  int idFrom = -1, idTo = -1, idSelected = -1;
  bool isCardConvertTarget = false;
  CardConvert cardConvert1, cardConvert2;
  std::vector<ConvertHeroCell> cardHero;
  MergeSplitStone mergeSplit;
  engine::Ref<engine::Node> objFragment, heroGrid;
  engine::Ref<engine::Text> txtNote, txtCoinConvert, txtVideoConvert, txtTitle;
  engine::Ref<engine::Button> btnConvertVideo;
  std::array<engine::Ref<engine::Button>, 3> toggles;
  engine::Ref<TutorialView1> tutorialView;

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void WalkIn() override;
  void WalkOut() override;
  bool IsTutorial() const override { return tutorialView && tutorialView->isTutorialRunning; }

  void GoToPanel(int panel);
  void OnSelectCardConvert(bool isTarget);
  void OnSelectCard(int hero);
  void OnConvertGold();
  void OnConvertVideo();

 protected:
  void Update() override;

 private:
  void MakeCells();
  void ShowTab(int panel);
  void OnRefreshItem();
  void Advance();
  void SwitchTarget(bool isTarget);
  bool SlotsFilled();
  void OnConvertSuccess();
  int Price() const;
  engine::Connection itemChanged_;
  std::vector<engine::Connection> clicks_;
  ProgressFx receivedLight_;  // over the card that received, once its reward has been seen
};

}  // namespace skyrend
