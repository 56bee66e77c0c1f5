#pragma once
#include <string>

#include "engine/canvas/clip_animation.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/routine/routine.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/rewards/reward_params.h"

namespace skyrend {

/// Pays one reward of one item on a glowing card: coins, gems and spin tickets fly to the balances, keys and stones
/// go straight in, hero fragments are paid as it opens. It may offer a video that pays the amount once more, or twice
/// more on every sixth offer, up to seven videos a day.
class BuyZeniDialog final : public BaseDialog {
 public:
  enum class TypeItem { COIN = 0, GEM = 1, HERO = 2, COMMON_KEY = 3, EPIC_KEY = 4, STONE = 5, TICKET_SPIN = 6 };
  static constexpr const char* kRemainingKey = "remaining.x2";
  static constexpr int kVideosADay = 7;
  /// Video offers since the last one that tripled.
  static inline int BuyZeniDialogCounter = 0;

  int value = 0;
  int ID = 0;
  TypeItem typeItem = TypeItem::COIN;
  std::string location = "BuyZeniDialog";

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void WalkIn() override;
  void WalkOut() override;
  void OnOK();
  void OnClaim() { OnOK(); }
  void OnX2Rward();
  void OnRemaining();

  /// The video's placement: "X2_" and the kind's name.
  static std::string VideoPlacement(TypeItem kind);

 protected:
  void OnEnable() override;

 private:
  /// Reads any of the seven records into the dialog's kind, amount and id; false for anything else.
  bool Read(const DialogParams* params, bool& isX2);
  void ShowKind(bool isX2);
  void DrawHeroProgress();
  void Pay(int amount);
  engine::Routine IEStart();
  void OnVideoClosed(bool rewarded);

  engine::Ref<engine::Node> objGroupCoin, objCardHero, objProgress, objArrow, objRemaining, btnExit, btnVideo, btnClaim;
  engine::Ref<engine::Image> imgMoney, imgIconHero, imgProgress, front;
  engine::Ref<engine::Text> txtValue, txtPogress, txtX2, txtRemaining, txtHeroName;
  engine::Ref<engine::ClipAnimation> anim;
  bool isX2_ = false;
  bool paid_ = false;
  bool videoPaid_ = false;
};

}  // namespace skyrend
