/*
 * Runs a chapter's star track, from counting the saved stars to paying out each cell's free and
 * premium gems. Open picks the chapter and SetUp redraws the whole panel from the saved data,
 * adding cells when the track needs more. A claim sets its flag in that data, pays, saves and
 * redraws its one cell, while a finished purchase saves and goes back through SetUp. The handlers
 * read idMap when they run, so changing it must be followed by SetUp or the cells on screen belong
 * to another chapter.
 */
#include "rewards/events/reward_star.h"

#include "core/data/data_manager.h"
#include "core/tables/config_data_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/engine.h"
#include "engine/templates/templates.h"
#include "rewards/events/event_kit.h"
#include "rewards/store/store_catalogue.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"

namespace skyrend {
namespace {

// The price label, the offer in OnCollect and the purchase itself all ask here, so the price shown
// belongs to the product bought.
const store_catalogue::Product& ProductOf(int chapter) {
  return chapter == 0 ? store_catalogue::kStarTrackFirst : store_catalogue::kStarTrack;
}

// Answers null while the table is absent or the chapter lies outside it. SetUp stops on that null,
// which is why DrawCell can dereference the result directly.
const std::vector<reward>* Track(int chapter) {
  const ConfigStarReward* table = ConfigDataManager::I().configStarReward.get();
  if (!table || chapter < 0 || chapter >= static_cast<int>(table->MapId.size())) return nullptr;
  return &table->MapId[chapter].Reward;
}

}  // namespace

// 15 levels by 2 difficulties by 3 stars gives 90 lookups, the total SetUp prints after the slash,
// so the two must change together. Without data the count is 0.
int ChapterStars(int chapter) {
  DataManager* data = store_kit::Data();
  int stars = 0;
  for (int level = 0; data && level < 15; ++level)
    for (int dif = 0; dif < 2; ++dif)
      for (int star = 0; star < 3; ++star) stars += data->GetStarLevel(level, dif, chapter, star);
  return stars;
}

// Names are looked up beneath this cell rather than in the whole layout, because each copy of the
// cell repeats the same names.
void CellRewardStar::Bind(engine::Node& cell) {
  root = &cell;
  auto node = [&](const char* name) { return cell.FindDeep(name); };
  btnFree = node("btnFree");
  btnIAP = node("btnIAP");
  imgLockButtonFree = node("lockFree");
  imgLockButtonIap = node("lockIap");
  imgTick = node("tickFree");
  imgtickIap = node("tickIap");
  objTargetFree = node("targetFree");
  objTargetIap = node("targetIap");
  imgProcess = node("process")->Get<engine::Image>();
  txtProcess = node("txtProcess")->Get<engine::Text>();
  txtMocStar = node("txtMocStar")->Get<engine::Text>();
  rewardGem = node("rewardGem")->Get<engine::Text>();
  rewardGemIap = node("rewardGemIap")->Get<engine::Text>();
}

void RewardStar::Open(int chapter) {
  engine::Node* panel = event_kit::ShowPanel("RewardStar");
  if (RewardStar* track = panel ? panel->Get<RewardStar>() : nullptr) {
    // The chapter is set only after the panel is shown, so a draw made by OnEnable during showing
    // may still use the previous chapter; the SetUp that follows draws the right one.
    track->idMap = chapter;
    track->SetUp();
  }
}

void RewardStar::Bind() {
  txtBuyIap = layout->Bind<engine::Text>("txtBuyIap");
  txtTitle = layout->Bind<engine::Text>("txtTitle");
  txtStars = layout->Bind<engine::Text>("txtStars");
  btnBuyIap = layout->BindNode("btnBuyIap");
  clicks_.push_back(btnBuyIap->Get<engine::Button>()->onClick.Connect([this] { UnlockEspen(); }));
  clicks_.push_back(layout->Bind<engine::Button>("btnBack")->onClick.Connect([this] {
    store_kit::Sound(MenuSoundIndex::BACK);
    node().SetActive(false);
  }));
}

void RewardStar::MakeCells() {
  const auto* track = Track(idMap);
  engine::Node* row = layout->FindNode("cells");
  // Starts at the cells already made, so repeated calls add only the shortfall: with 10 cells and
  // a track of 12 it makes cells 10 and 11. Surplus cells are kept, and DrawCell hides them.
  for (size_t i = CellReward.size(); track && i < track->size(); ++i) {
    engine::Node* cell = layout->Instantiate("starCell", *row);
    if (!cell) break;
    CellRewardStar& c = CellReward.emplace_back();
    c.Bind(*cell);
    // The handlers keep the index rather than the cell reference, since adding to the vector can
    // move its elements.
    const int k = static_cast<int>(i);
    clicks_.push_back(c.btnFree->Get<engine::Button>()->onClick.Connect([this, k] { OnClaimFree(k); }));
    clicks_.push_back(c.btnIAP->Get<engine::Button>()->onClick.Connect([this, k] { OnCollect(k); }));
  }
}

void RewardStar::OnEnable() {
  answer_.Reset();
  SetUp();
}

// Missing data or a chapter outside the saved range reads as not bought, which also guards the
// array index.
bool RewardStar::Bought() const {
  DataManager* data = store_kit::Data();
  return data && idMap >= 0 && idMap < DataManager::kChapters && data->rewardStar[idMap].isUnlockEspen;
}

void RewardStar::SetUp() {
  DataManager* data = store_kit::Data();
  if (!data || !Track(idMap)) return;
  MakeCells();
  // DrawCell reads intStar for its bar and text, so the count must be refreshed before the cells
  // are drawn.
  intStar = ChapterStars(idMap);
  txtTitle->Set(store_kit::Fill(store_kit::Upper(engine(), "Star.Title"), std::to_string(idMap + 1)));
  txtStars->Set(std::to_string(intStar) + "/90");
  for (size_t i = 0; i < CellReward.size(); ++i) DrawCell(static_cast<int>(i));
  txtBuyIap->Set(Bought() ? store_kit::Upper(engine(), "Piggy.Complete")
                          : store_kit::Price(ProductOf(idMap).sku, ProductOf(idMap).usd));
  btnBuyIap->Get<engine::Button>()->interactable = !Bought();
}

void RewardStar::DrawCell(int i) {
  const auto& track = *Track(idMap);
  CellRewardStar& c = CellReward[i];
  c.root->SetActive(i < static_cast<int>(track.size()));
  if (i >= static_cast<int>(track.size())) return;
  const reward& step = track[i];
  auto& cells = store_kit::Data()->rewardStar[idMap].lstCell;
  // The saved list can be shorter than the track; a step without an entry is drawn from a default
  // note.
  const RewardStarNote note = i < static_cast<int>(cells.size()) ? cells[i] : RewardStarNote{};
  const bool unlocked = note.isUnlock, bought = Bought();
  c.imgProcess->SetSprite(unlocked ? "ui/bar_fill_gold" : "ui/bar_fill_cyan");
  // With 12 stars and a threshold of 30 the bar ends at 0.4; 45 stars would give 1.5 and is held
  // at 1. A threshold of zero or less counts as full and avoids the division.
  const float to = step.starUnlock > 0 ? std::min(1.f, static_cast<float>(intStar) / step.starUnlock) : 1;
  engine::Image* bar = c.imgProcess.get();
  engine::Tweens::In(engine()).To(*this, 0.f, to, 0.5f, [bar](float f) { bar->fillAmount = f; });
  c.txtProcess->Set(std::to_string(intStar) + "/" + std::to_string(step.starUnlock));
  c.txtMocStar->Set(std::to_string(step.starUnlock));
  c.imgLockButtonFree->SetActive(!unlocked);
  c.btnFree->Get<engine::Button>()->interactable = unlocked;
  // The premium button opens with the stars alone, bought or not, so that pressing it can bring up
  // the purchase offer in OnCollect.
  c.btnIAP->Get<engine::Button>()->interactable = unlocked;
  c.imgLockButtonIap->SetActive(!bought || !unlocked);
  c.imgTick->SetActive(note.isclaim);
  c.imgtickIap->SetActive(note.isCollect);
  c.objTargetFree->SetActive(unlocked && !note.isclaim);
  c.objTargetIap->SetActive(unlocked && !note.isCollect);
  c.rewardGem->Set(std::to_string(step.valueGemFree));
  c.rewardGemIap->Set(std::to_string(step.valueGemIap));
}

void RewardStar::OnClaimFree(int i) {
  DataManager* data = store_kit::Data();
  auto& cells = data->rewardStar[idMap].lstCell;
  // A cell that is locked or already claimed pays nothing, so a repeated press has no effect.
  if (i >= static_cast<int>(cells.size()) || !cells[i].isUnlock || cells[i].isclaim) return;
  cells[i].isclaim = cells[i].isLastTrans = true;
  store_kit::ClaimReward({GrantKind::Gem, (*Track(idMap))[i].valueGemFree}, "TabGems_Free", false,
                         store_kit::CentreOf(CellReward[i].btnFree.get()));
  data->SaveRewardStar();
  DrawCell(i);
}

void RewardStar::OnCollect(int i) {
  DataManager* data = store_kit::Data();
  auto& cells = data->rewardStar[idMap].lstCell;
  if (i >= static_cast<int>(cells.size())) return;
  // This comes before the claim checks, so an unbought track answers with the offer instead of
  // ignoring the press.
  if (!Bought()) {
    auto params = std::make_shared<MessageWithOptionDialogParams>();
    params->msg = store_kit::Text(engine(), "Star.BuyPremium");
    params->option = store_kit::Price(ProductOf(idMap).sku, ProductOf(idMap).usd);
    // Buying here only unlocks the track; the gems of the pressed cell still need another press.
    params->OnOptionButton = [this] { UnlockEspen(); };
    return DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
  }
  if (!cells[i].isUnlock || cells[i].isCollect) return;
  cells[i].isCollect = true;
  store_kit::ClaimReward({GrantKind::Gem, (*Track(idMap))[i].valueGemIap}, "TabGems_Free", false,
                         store_kit::CentreOf(CellReward[i].btnIAP.get()));
  data->SaveRewardStar();
  DrawCell(i);
}

// Only the chapter whose track is open is unlocked; chapters past the first share one product.
void RewardStar::UnlockEspen() {
  // The chapter is copied because idMap may change before the purchase answers. The unlock then
  // goes to the chapter it was bought for, and the panel is redrawn only if that chapter is still
  // the one selected.
  const int chapter = idMap;
  answer_.Purchase(ProductOf(chapter).sku, [this, chapter](bool ok) {
    DataManager* data = store_kit::Data();
    if (!ok || !data) return;
    data->rewardStar[chapter].isUnlockEspen = true;
    data->SaveRewardStar();
    if (chapter == idMap) SetUp();
  });
}

namespace {
const engine::TemplateRegistrar registrar("ui/Popup/RewardStar", [](engine::Engine& engine) {
  auto root = std::make_unique<engine::Node>("RewardStar");
  root->Add<engine::RectTransform>().Stretch();
  RewardStar& track = root->Add<RewardStar>();
  // Bind reads its widgets through the layout, so the layout has to be loaded first.
  track.layout = engine::Layout::Load(engine, "RewardStar", *root);
  track.Bind();
  return root;
});
}  // namespace

}  // namespace skyrend
