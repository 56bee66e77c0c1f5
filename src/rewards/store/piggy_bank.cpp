/*
 * Raises a saved score from match results and, once it is full, sells it to the player as gems. A
 * result passes the mode and level test, a random draw and a capped add before it is saved. The
 * dialog reads the same PiggyBankData record, animates it and starts a purchase, whose answer pays
 * the gems, moves the rank on and saves again. The dialog steps rely on WalkIn having run first,
 * since it loads the record and connects the change handler.
 */
#include "rewards/store/piggy_bank.h"

#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "engine/canvas/selectable.h"
#include "engine/engine.h"
#include "engine/templates/templates.h"
#include "rewards/store/store_catalogue.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/views/layout_template.h"

namespace skyrend {

namespace piggy {

// The tables are indexed by rank, so the bounds test has to come before the lookup. A rank outside
// 0 to 2 gives the default Range of 0 to 0, which ScoreAfterResult takes as nothing to add. A win
// at rank 1 gives 600 to 1000.
Range Gain(int rank, bool win) {
  constexpr std::array<Range, 3> wins{{{400, 600}, {600, 1000}, {1500, 2500}}};
  constexpr std::array<Range, 3> losses{{{200, 300}, {300, 500}, {750, 1250}}};
  if (rank < 0 || rank > 2) return {};
  return win ? wins[rank] : losses[rank];
}

// A win needs a total level of at least 3 and a loss at least 2, so at level 2 a loss adds score
// and a win does not.
bool Gains(GameMode mode, bool win, int totalLevel, bool boughtToday) {
  return mode == GameMode::VERSUS && !boughtToday && totalLevel > (win ? 2 : 1);
}

// A score already at or past full is left as it is, not pulled back to the cap. With 900 of 1000
// and a gain of 250, the score ends at 1000 rather than 1150.
void Add(PiggyBankData& pig, int gain) {
  if (pig.isScore >= pig.isScoreFull) return;
  pig.isScore = std::min(pig.isScore + gain, pig.isScoreFull);
}

void ScoreAfterResult(bool win) {
  DataManager* data = store_kit::Data();
  if (!data) return;
  GameManager& match = GameManager::I();
  PiggyBankData& pig = data->PiggybankData();
  if (!Gains(match.gameMode, win, match.GetTotalLevel(), data->isBuyPiggy()) || Full(pig)) return;
  const Range range = Gain(pig.iRank, win);
  // An out-of-range rank arrives here as an empty range, which has no number to draw.
  if (range.high <= range.low) return;
  Add(pig, store_kit::RandomInt(range.low, range.high));
  data->SavePiggyBankData();
}

// The bar measures from isCurrenScore, not from zero: with isCurrenScore 1000, isScoreFull 3000
// and isScore 1500 it shows 500 / 2000, or 0.25. Equal ends would divide by zero, so they give 0.
// The clamp covers a score below the start or above full.
float Fill(const PiggyBankData& pig) {
  if (pig.isCurrenScore == pig.isScoreFull) return 0;
  return std::clamp(
      static_cast<float>(pig.isScore - pig.isCurrenScore) / static_cast<float>(pig.isScoreFull - pig.isCurrenScore),
      0.f, 1.f);
}

}  // namespace piggy

namespace {

// Both arrays are indexed by the clamped rank in WalkIn, so they need an entry for each of the
// three ranks.
constexpr const char* kTitles[] = {"Piggy.Rank0", "Piggy.Rank1", "Piggy.Rank2"};
constexpr const char* kPigs[] = {"store/pig_0", "store/pig_1", "store/pig_2"};

}  // namespace

void PopupPiggybank::Bind() {
  txtTitle = layout->Bind<engine::Text>("txtTitle");
  txtProcess = layout->Bind<engine::Text>("txtProcess");
  txtBuy = layout->Bind<engine::Text>("txtBuy");
  txtLable = layout->Bind<engine::Text>("txtLable");
  txtCurrenScore = layout->Bind<engine::Text>("txtCurrenScore");
  txtMaxScore = layout->Bind<engine::Text>("txtMaxScore");
  sliderPiggybank = layout->Bind<engine::Image>("sliderPiggybank");
  imgPiggybank = layout->Bind<engine::Image>("imgPiggybank");
  btnBuy = layout->BindNode("btnBuy");
  objNoteBuy = layout->BindNode("objNoteBuy");
  OnClick("btnBuy", [this] { OnBuyPiggy(); });
  OnClick("btnBack", [this] { OnBack(); });
}

void PopupPiggybank::SetBuyable(bool on) { btnBuy->Get<engine::Button>()->interactable = on; }

void PopupPiggybank::WalkIn() {
  BaseDialog::WalkIn();
  DataManager* data = store_kit::Data();
  if (!data) return;
  answer_.Reset();
  data->LoadPiggyBankData();
  // Connected only once data is known to exist, which lets CheckFull read the record without a
  // null test. WalkOut disconnects it, because the handler holds this dialog.
  itemChanged_ = data->OnItemChange.Connect([this] { CheckFull(); });
  const PiggyBankData& pig = data->PiggybankData();
  // The rank comes from saved data, so it is clamped before it indexes the catalogue and the
  // arrays above.
  const int r = std::clamp(pig.iRank, 0, 2);
  objNoteBuy->SetActive(false);
  SetBuyable(!data->isBuyPiggy());
  txtBuy->Set(data->isBuyPiggy() ? store_kit::Upper(engine(), "Piggy.Complete")
                                 : store_kit::Price(store_catalogue::kPiggy[r].sku, store_catalogue::kPiggy[r].usd));
  txtTitle->Set(store_kit::Upper(engine(), data->isBuyPiggy() ? "Piggy.Title" : kTitles[r]));
  txtCurrenScore->Set(std::to_string(pig.isCurrenScore));
  txtMaxScore->Set(std::to_string(pig.isScoreFull));
  imgPiggybank->SetSprite(kPigs[r]);
  StartFilling();
  CheckFull();
}

void PopupPiggybank::WalkOut() {
  BaseDialog::WalkOut();
  itemChanged_.Disconnect();
  store_kit::Sound(MenuSoundIndex::BACK);
}

// Needs WalkIn's null test to have passed. The bar and the counter both start from isCurrenScore:
// the bar shows that score as empty, while the counter runs from its number up to isScore.
void PopupPiggybank::StartFilling() {
  const PiggyBankData& pig = store_kit::Data()->PiggybankData();
  auto& tweens = engine::Tweens::In(engine());
  engine::Image* bar = sliderPiggybank.get();
  bar->fillAmount = 0;
  tweens.To(*this, 0.f, piggy::Fill(pig), 2, [bar](float f) { bar->fillAmount = f; }).SetEase(engine::Ease::OutQuad);
  engine::Text* counter = txtProcess.get();
  tweens.Count(*this, pig.isCurrenScore, pig.isScore, 1, [counter](int n) { counter->Set(std::to_string(n)); });
  imgPiggybank->node().scale = {0.8f, 0.8f};
  tweens.Scale(imgPiggybank->node(), {1, 1}, 0.5f).SetEase(engine::Ease::OutBack);
}

void PopupPiggybank::CheckFull() {
  const bool full = piggy::Full(store_kit::Data()->PiggybankData());
  txtLable->Set(store_kit::Text(engine(), full ? "Piggy.Ready" : "Piggy.Filling"));
  objNoteBuy->SetActive(full);
}

void PopupPiggybank::OnBuyPiggy() {
  DataManager* data = store_kit::Data();
  if (!data || answer_.waiting()) return;
  const PiggyBankData& pig = data->PiggybankData();
  if (!piggy::Full(pig)) return DialogManager::I().ShowWarning(store_kit::Text(engine(), "Piggy.NotFull"));
  // The button stays off while the purchase is pending. A failed answer turns it on again; a
  // successful one leaves it off.
  SetBuyable(false);
  answer_.Purchase(store_catalogue::kPiggy[std::clamp(pig.iRank, 0, 2)].sku, [this](bool ok) { OnBuyComplete(ok); });
}

// The pig's gems are paid by the claim dialog in this same step, as the next pig is set up and the day marked.
void PopupPiggybank::OnBuyComplete(bool success) {
  DataManager* data = store_kit::Data();
  if (!data) return;
  if (!success) return SetBuyable(true);
  PiggyBankData& pig = data->PiggybankData();
  // The pig is a reference to the live record, so the payout is copied before the reset below can
  // alter it.
  const int gems = pig.isScoreFull;
  // Ranks go 0, 1, 2 and back to 0, so the pig after the third is the first again.
  pig.iRank = (pig.iRank + 1) % 3;
  store_kit::ClaimReward({GrantKind::Gem, gems}, "PiggyBank", false, store_kit::CentreOf(&imgPiggybank->node()));
  pig.isScore = pig.isCurrenScore;
  data->isBuyPiggy(true);
  data->ResetPiggyBank();
  data->SavePiggyBankData();
}

void PopupPiggybank::OnBack() {
  store_kit::Sound(MenuSoundIndex::BACK);
  // Emitted on every back press, bought or not, so a listener can't take the signal as proof of a
  // purchase.
  if (DataManager* data = store_kit::Data()) data->OnBuyPiggy.Emit();
  DialogManager::Hide();
}

// Development builds fill the pig from the keyboard, to look at a full one.
void PopupPiggybank::Update() {
#ifdef SKYREND_DEVELOPMENT
  DataManager* data = store_kit::Data();
  if (!data || !engine().input().WasKeyPressed(engine::Key::K)) return;
  // This adds directly, without the cap in Add, so the score can pass isScoreFull; Full compares
  // with >= and Fill clamps for such a value.
  data->PiggybankData().isScore += 1000;
  data->SavePiggyBankData();
  CheckFull();
#endif
}

namespace {
const engine::TemplateRegistrar registrar("ui/Dialog/PiggyBankDialog", [](engine::Engine& engine) {
  return BuildFromLayout<PopupPiggybank>(engine, "PiggyBankDialog");
});
}  // namespace

}  // namespace skyrend
