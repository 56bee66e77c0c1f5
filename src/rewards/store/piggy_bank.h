#pragma once
#include <array>

#include "core/records/save_records.h"
#include "core/types.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "rewards/store/store_kit.h"
#include "ui/dialogs/base_dialog.h"

namespace skyrend {

/// The piggy bank's rules: the score a campaign result adds, and what the bar shows.
namespace piggy {
/// The range [low, high) a win or a loss adds at the pig's rank; none past the third pig.
struct Range {
  int low = 0, high = 0;
};
Range Gain(int rank, bool win);
/// Whether a result of that mode and campaign progress adds score: the campaign only, past its first levels, and
/// not on a day a pig was already bought.
bool Gains(GameMode mode, bool win, int totalLevel, bool boughtToday);
/// Adds a gain and stops at full.
void Add(PiggyBankData& pig, int gain);
/// What a campaign result adds to the pig, applied and saved; the result screens call it as they open.
void ScoreAfterResult(bool win);
/// The bar's fill, 0-1.
float Fill(const PiggyBankData& pig);
inline bool Full(const PiggyBankData& pig) { return pig.isScore >= pig.isScoreFull; }
}  // namespace piggy

/// The piggy bank: it fills as the player fights in the campaign and, once full, is smashed for real money, paying
/// its full score in gems and moving on to the next, bigger pig. One pig a day.
class PopupPiggybank final : public BaseDialog {
 public:
  engine::Ref<engine::Text> txtTitle, txtProcess, txtBuy, txtLable, txtCurrenScore, txtMaxScore;
  engine::Ref<engine::Image> sliderPiggybank, imgPiggybank;
  engine::Ref<engine::Node> btnBuy, objNoteBuy;

  void Bind() override;
  void WalkIn() override;
  void WalkOut() override;
  void OnBuyPiggy();
  void OnBack() override;
  void OnBuyComplete(bool success);
  void StartFilling();
  void CheckFull();

 protected:
  void Update() override;

 private:
  void SetBuyable(bool on);
  engine::Connection itemChanged_;
  store_kit::OneAnswer answer_;
};

}  // namespace skyrend
