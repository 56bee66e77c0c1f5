/*
 * Opens a single hero card, pays its fragments at the reveal and can pay the same amount again
 * after a video. Setup stores the record, and the first WalkIn writes the fragments down as owed
 * and starts the card. The card's reveal then calls ItemComplete, which unlocks closing, and
 * Credit, which pays against the owed token. isReadyClose gates both the back button and the
 * video, so neither acts in the middle of a reveal. WalkOut settles the token, which covers a
 * dialog that goes before its card has paid.
 */
#include "rewards/chests/popup_show_card_hero.h"

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "rewards/chests/card_item.h"
#include "rewards/results/result_services.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/views/game_data.h"
#include "ui/views/layout_template.h"

namespace skyrend {

namespace {
constexpr double kHintSeconds = 1;
}  // namespace

void PopupShowCardHero::Bind() {
  if (engine::Node* card = layout->FindNode("cardItem")) {
    cardItem = &card->Add<CardItem>();
    cardItem->Bind(*layout);
    cardItem->credit = [this](const Grant& grant) { Credit(grant); };
  }
  btnVideoX2 = layout->Bind<engine::Button>("btnVideoX2");
  objTaptap = layout->BindNode("objTaptap");
  OnClick("btnClose", [this] { OnBack(); });
  OnClick("btnVideoX2", [this] { OnX2(); });
}

// Another kind of record, or none, keeps the last opening's.
void PopupShowCardHero::Setup(const DialogParams* params) {
  BaseDialog::Setup(params);
  if (auto* record = dynamic_cast<const PopupShowCardHeroParams*>(params)) _params = *record;
  // Lets the next WalkIn start a new opening instead of returning early.
  shown_ = false;
}

void PopupShowCardHero::WalkIn() {
  BaseDialog::WalkIn();
  if (shown_) return;  // a dialog above closed: the card is already open
  shown_ = true;
  doubled_ = false;
  if (DataManager* data = LoadedData())
    owedToken_ = data->owedRewards.Owe({{GrantKind::Fragment, _params.value, _params.ID}}, kPlacement);
  if (btnVideoX2) btnVideoX2->node().SetActive(false), btnVideoX2->interactable = true;
  OnShowCard();
  if (cardItem) cardItem->OnShowComplete = [this] { ItemComplete(); };
  isSkipDevice = true;
  isReadyClose = false;
  if (objTaptap) objTaptap->SetActive(false);
}

void PopupShowCardHero::OnShowCard() {
  AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD);
  if (!cardItem) return;
  cardItem->SetChest(false);
  cardItem->OnShow(RewardItemType::HERO, _params.ID, _params.value);
}

void PopupShowCardHero::Credit(const Grant& grant) {
  DataManager* data = LoadedData();
  // The direct credit runs only when the owed token does not take the grant, so that one reveal is
  // not paid both ways.
  if (data && !data->owedRewards.Credit(owedToken_, grant)) data->Credit(grant, kPlacement);
}

void PopupShowCardHero::ItemComplete() {
  isSkipDevice = false;
  isReadyClose = true;
  StartRoutine(WaitTaptap());
  if (btnVideoX2) btnVideoX2->node().SetActive(_params.isX2);
}

engine::Routine PopupShowCardHero::WaitTaptap() {
  co_await engine::RealSeconds(kHintSeconds);
  // The flag is read again after the wait because OnX2 may have cleared it meanwhile; the hint
  // then stays hidden while the video runs.
  if (objTaptap && isReadyClose) objTaptap->SetActive(true);
}

// The second payment is owed too while its video is being watched; one paid video and the button stays spent.
void PopupShowCardHero::OnX2() {
  if (doubled_ || !isReadyClose) return;
  results::Click();
  if (btnVideoX2) btnVideoX2->interactable = false;
  isReadyClose = false;
  if (objTaptap) objTaptap->SetActive(false);
  engine::Ref<PopupShowCardHero> self(this);
  results::ShowRewardedVideo("PopupShowCardHero", [self](bool rewarded) {
    if (!self) return;
    if (rewarded && self->cardItem) {
      self->doubled_ = true;
      // The first reveal is over by now, so its token can be replaced. The new one must be in
      // place before OnShowHeroProfile2 makes the card pay: with a value of 10, the second 10 is
      // charged to it and the player ends with 20.
      if (DataManager* data = LoadedData())
        self->owedToken_ =
            data->owedRewards.Owe({{GrantKind::Fragment, self->_params.value, self->_params.ID}}, kPlacement);
      self->cardItem->OnShowHeroProfile2(self->_params.ID, self->_params.value);
    } else if (self->btnVideoX2) {
      self->btnVideoX2->interactable = true;
    }
    self->isReadyClose = true;
    if (self->objTaptap) self->objTaptap->SetActive(true);
  });
}

void PopupShowCardHero::OnBack() {
  if (!isReadyClose) return;
  DialogManager::Hide(*this);
  AudioManager::I().PlaySound(MenuSoundIndex::BACK);
}

void PopupShowCardHero::WalkOut() {
  BaseDialog::WalkOut();
  StopAllRoutines();
  if (DataManager* data = LoadedData()) data->owedRewards.Settle(owedToken_);
  // Drops the callback into this dialog, so a late reveal event cannot reach ItemComplete.
  if (cardItem) cardItem->OnShowComplete = nullptr;
}

namespace {
const engine::TemplateRegistrar registrar("ui/Dialog/PopupShowCardHero", [](engine::Engine& engine) {
  return BuildFromLayout<PopupShowCardHero>(engine, "PopupShowCardHero");
});
}  // namespace

}  // namespace skyrend
