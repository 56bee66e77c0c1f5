/*
 * Stages the reveal of a gained or evolved hero. Setup only stores the request and marks it fresh;
 * WalkIn uses it up, prepares name, figure and stats, and starts the light. The light then calls
 * back twice: OnEventFxUpgrade brings in the current form and the stats panel, and OnComplete
 * hands control to the player. From WalkIn until that last call isSkipDevice makes OnBack do
 * nothing.
 */
#include "heroes/reveal/popup_unlock.h"

#include <algorithm>

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/tables/enum_names.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "heroes/common/hero_ui.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/hero_dialog_params.h"
#include "ui/views/layout_template.h"

namespace skyrend {

void PopupUnlock::Bind() {
  txtName = BindText("txtName", "");
  txtDmg = BindText("txtDmg", "");
  txtHp = BindText("txtHp", "");
  txtKI = BindText("txtKI", "");
  txtSpeed = BindText("txtSpeed", "");
  txtRank = BindText("txtRank", "");
  txtLevel = BindText("txtLevel", "");
  BindText("txtOk", "Dialog.Ok", LocalizeMono::TypeText::ABC);
  imgRank = layout->Bind<engine::Image>("imgRank");
  btnBack = layout->Bind<engine::Button>("btnRevealOk");
  fx = layout->BindNode("fx");
  fxFront = layout->BindNode("fxFront");
  if (fx && fxFront) light_.Build(*fx, *fxFront);
  tfChar = layout->BindNode("tfChar");
  tfInfo = layout->BindNode("tfInfo");
  // The panel's home is read once, before any slide has moved it. Read at reveal time, it could
  // pick up the position of a slide that was cut short.
  if (auto* rect = tfInfo ? tfInfo->Get<engine::RectTransform>() : nullptr) infoHome_ = rect->anchoredPosition;
  heroUI.Bind(layout->BindNode("heroUI"), 1.5f);
  OnClick("btnRevealOk", [this] { OnBack(); });
}

void PopupUnlock::Setup(const DialogParams* params) {
  auto* record = dynamic_cast<const PopupUnlockParams*>(params);
  if (!record) {
    // Clearing the mark keeps WalkIn from playing the previous hero's reveal after a request that
    // could not be read.
    fresh_ = false;
    DialogManager::Hide(*this);
    return;
  }
  ID = record->ID;
  isRankup = record->isRankup;
  fresh_ = true;
}

void PopupUnlock::WalkIn() {
  BaseDialog::WalkIn();
  if (!fresh_) return;  // walking in again under a closed dialog replays nothing
  fresh_ = false;
  isSkipDevice = true;
  Play(MenuSoundIndex::UNLOCK);
  if (txtName) txtName->node().SetActive(false);
  if (btnBack) btnBack->node().SetActive(false);
  CharacterInfo* hero = HeroInfo(ID);
  if (!hero) return;
  const std::string name = Upper(hero->heroDataRecord.name);
  if (txtName) txtName->Set(Tr(engine(), isRankup ? "Other.EvolveFor" : "Other.YouUnlock") + " " + name);
  // An evolved hero made its step before the reveal opened, so only a gained one is changed and
  // saved here.
  if (!isRankup) {
    hero->heroDataRecord.setUnlocked();
    DataManager::I().SaveGameData();
  }
  // An evolving hero stands in its old form until the light changes it; a gained one steps out of the light.
  if (isRankup)
    heroUI.OnShowRank(ID, std::max(hero->heroDataRecord.getRank_Upped() - 1, 0));
  else
    heroUI.OnShow(ID);
  // The texts are filled first and PlayReveal then hides their panel, so they are ready when the
  // light brings it back.
  ShowStats();
  PlayReveal();
}

void PopupUnlock::ShowStats() {
  CharacterInfo* hero = HeroInfo(ID);
  if (!hero) return;
  const HeroDataRecord& record = hero->heroDataRecord;
  const int level = record.OwnLevel();  // what the player gets, not the tutorial's boost
  txtDmg->Set(std::to_string(hero->totalDamage(level)));
  txtHp->Set(std::to_string(hero->getMaxHP(level)));
  txtKI->Set(std::to_string(record.GetKI_RankCurrent()));
  txtSpeed->Set(std::to_string(hero->totalMoveSpeed(level)));
  txtLevel->Set(OwnLevelText(engine(), record));
  const std::string rank(kRankNames[RankValue(record.getRank())]);
  txtRank->Set("<color=#00e4fe>" + Tr(engine(), "Heroes.Rank") + "</color> <color=#75FA59>" + rank + "</color>");
  if (imgRank) imgRank->SetSprite(RankIcon(record.getRank()));
}

void PopupUnlock::PlayReveal() {
  if (tfInfo) tfInfo->SetActive(false);
  // A gained hero is shrunk to nothing so that it stays unseen until the light's first callback.
  // An evolving one keeps its size, as its old form has to be visible.
  if (engine::Node* figure = heroUI.node(); figure && !isRankup) figure->scale = {0, 0};
  light_.Play(
      "uprank", [this] { OnEventFxUpgrade(); }, [this] { OnComplete(); });
}

// Shows the current form, which replaces the old one of an evolving hero. Both kinds then start at
// 0.6 and grow to full size, with the slight overshoot of OutBack.
void PopupUnlock::OnEventFxUpgrade() {
  heroUI.OnShow(ID);
  if (engine::Node* figure = heroUI.node()) {
    figure->scale = {0.6f, 0.6f};
    engine::Tweens::In(engine()).Scale(*figure, {1, 1}, 0.35f).SetEase(engine::Ease::OutBack);
  }
  if (txtName) txtName->node().SetActive(true);
  if (tfInfo) {
    tfInfo->SetActive(true);
    if (auto* rect = tfInfo->Get<engine::RectTransform>()) {
      const engine::Vec2 home = infoHome_;
      // The panel is placed 500 units to the right and slides back to the stored home, so repeated
      // reveals do not drift.
      rect->anchoredPosition = {home.x + 500, home.y};
      engine::Tweens::In(engine())
          .To(*this, rect->anchoredPosition, home, 0.35f, [rect](engine::Vec2 at) { rect->anchoredPosition = at; })
          .SetEase(engine::Ease::OutBack);
    }
  }
}

void PopupUnlock::OnComplete() {
  if (btnBack) btnBack->node().SetActive(true);
  isSkipDevice = false;
}

void PopupUnlock::OnBack() {
  // The OK button also comes through here, so one check covers both ways of closing.
  if (isSkipDevice) return;
  Play(MenuSoundIndex::CLICK);
  DialogManager::Hide(*this);
}

// Restores the figure's size as well as stopping the light, because closing before the first
// callback would leave a gained hero at scale 0 for the next showing.
void PopupUnlock::WalkOut() {
  BaseDialog::WalkOut();
  light_.Stop();
  if (engine::Node* figure = heroUI.node()) figure->scale = {1, 1};
}

namespace {

const engine::TemplateRegistrar registration("ui/Dialog/PopupUnlock", [](engine::Engine& engine) {
  return BuildFromLayout<PopupUnlock>(engine, "PopupUnlock");
});

}  // namespace

}  // namespace skyrend
