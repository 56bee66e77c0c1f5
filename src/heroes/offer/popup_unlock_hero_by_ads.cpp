/*
 * Carries a hero offer from opening to answer. Setup stores the hero and the way of paying, WalkIn
 * fills the view from them, and the answer arrives through OnClickUnlock or ButtonClose. Accepting
 * ends in OnShowPopupUnlock, which swaps this dialog for the reveal and passes whenDone on as a
 * close callback; declining runs whenDone directly. The visibility of objExit doubles as the
 * permission to decline, so code that shows or hides it also decides whether ButtonClose works.
 */
#include "heroes/offer/popup_unlock_hero_by_ads.h"

#include "core/catalogue/config_hero_data.h"
#include "core/match/game_manager.h"
#include "core/tables/enum_names.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "fight/battle/in_game_manager.h"
#include "heroes/common/hero_ui.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/hero_dialog_params.h"
#include "ui/views/layout_template.h"

namespace skyrend {

void PopupUnlockHeroByAds::Bind() {
  BindText("txtTitle", "Offer.Title", LocalizeMono::TypeText::ABC);
  txtUnlock = BindText("txtUnlock", "Offer.Join", LocalizeMono::TypeText::ABC);
  // The layout's own x is remembered here because WalkIn overwrites it with 0 when the video icon
  // is hidden.
  if (txtUnlock) unlockLabelX_ = txtUnlock->node().Get<engine::RectTransform>()->anchoredPosition.x;
  BindText("txtExit", "Offer.Exit", LocalizeMono::TypeText::ABC);
  txtName = BindText("txtName", "");
  txtDmg = BindText("txtDmg", "");
  txtHp = BindText("txtHp", "");
  txtCritRate = BindText("txtCritRate", "");
  txtCritDMG = BindText("txtCritDMG", "");
  txtRank = BindText("txtRank", "");
  txtLevel = BindText("txtLevel", "");
  imgRank = layout->Bind<engine::Image>("imgRank");
  btnUnlock = layout->Bind<engine::Button>("btnUnlock");
  objAds = layout->BindNode("objAds");
  objExit = layout->BindNode("btnExit");
  heroUI.Bind(layout->BindNode("heroUI"), 1.3f);
  OnClick("btnUnlock", [this] { OnClickUnlock(); });
  OnClick("btnExit", [this] { ButtonClose(); });
  isSkipDevice = true;  // the battle waits for the offer's answer: only its own buttons give one
}

// Parameters of another type, or null, leave the stored hero and fresh_ as they were, so WalkIn
// then fills nothing new.
void PopupUnlockHeroByAds::Setup(const DialogParams* params) {
  if (auto* record = dynamic_cast<const PopupUnlockParams*>(params)) {
    _idHero = record->ID;
    _isUnlockAds = record->isUnlockbyAds;
    fresh_ = true;
  }
}

void PopupUnlockHeroByAds::WalkIn() {
  BaseDialog::WalkIn();
  // One Setup allows one fill: walking in again without new parameters neither gives the unlock
  // button back nor restarts the wait for the exit.
  if (!fresh_ || _idHero == -1) return;
  fresh_ = false;
  CharacterInfo* hero = HeroInfo(_idHero);
  if (!hero) return;
  heroUI.OnShow(_idHero);
  btnUnlock->node().SetActive(true);
  btnUnlock->interactable = true;
  objExit->SetActive(false);
  // A ShowExitLater still waiting from an earlier offer would otherwise show the exit too early in
  // this one.
  StopAllRoutines();
  if (engine().store().GetInt(kFirstShowKey, 0) == 0)
    engine().store().SetInt(kFirstShowKey, 1);  // the first offer ever waits for the player's answer
  else
    StartRoutine(ShowExitLater());
  const bool video = !GameManager::I().isTutorial && _isUnlockAds;
  if (objAds) objAds->SetActive(video);
  // Without the video icon beside it the label takes the middle of its button.
  if (txtUnlock) txtUnlock->node().Get<engine::RectTransform>()->anchoredPosition.x = video ? unlockLabelX_ : 0;
  const HeroDataRecord& record = hero->heroDataRecord;
  const int level = record.OwnLevel();  // what the player gets, not the tutorial's boost
  txtName->Set(Upper(record.name));
  txtDmg->Set(std::to_string(hero->totalDamage(level)));
  txtHp->Set(std::to_string(hero->getMaxHP(level)));
  txtCritRate->Set(std::to_string(record.GetKI_RankCurrent()));
  txtCritDMG->Set(std::to_string(hero->totalMoveSpeed(level)));
  txtLevel->Set(OwnLevelText(engine(), record));
  txtRank->Set("<color=#00e4fe>" + Tr(engine(), "Heroes.Rank") + "</color> <color=#75FA59>" +
               std::string(kRankNames[RankValue(record.getRank())]) + "</color>");
  if (imgRank) imgRank->SetSprite(RankIcon(record.getRank()));
}

// The unlock button works during these three seconds; only declining has to wait, since
// ButtonClose checks objExit.
engine::Routine PopupUnlockHeroByAds::ShowExitLater() {
  co_await engine::Seconds(3);
  objExit->SetActive(true);
}

// Hides the button first, so a second tap cannot start another video or open the reveal twice.
// Only the video's failure callback brings it back.
void PopupUnlockHeroByAds::OnClickUnlock() {
  btnUnlock->node().SetActive(false);
  if (!_isUnlockAds) {
    if (CharacterInfo* hero = HeroInfo(_idHero); hero && !hero->heroDataRecord.getUnlocked())
      hero->heroDataRecord.setUnlocked();
    OnShowPopupUnlock();
    return;
  }
  // The id is copied into the callback, so the battle is told of the hero offered at the tap even
  // if _idHero changes while the video runs.
  const int hero = _idHero;
  RewardedVideo(
      "Unlock_Hero",
      [this, hero] {
        objExit->SetActive(true);
        if (InGameManager::Exists()) InGameManager::I().OnUnlockHeroAds(hero);
        OnShowPopupUnlock();
      },
      [this] {
        btnUnlock->node().SetActive(true);
        objExit->SetActive(true);
      });
}

// Shows the reveal before adding whenDone, so that the callback waits for the reveal and not for
// this dialog. The exchange empties whenDone as it is handed over, which keeps it to a single run.
void PopupUnlockHeroByAds::OnShowPopupUnlock() {
  DialogManager::Hide(*this);
  auto params = std::make_shared<PopupUnlockParams>();
  params->ID = _idHero;
  DialogManager::Show(DialogIndex::PopupUnlock, params);
  if (auto done = std::exchange(whenDone, nullptr)) DialogManager::AddOnCloseCallback(done);
}

void PopupUnlockHeroByAds::ButtonClose() {
  Play(MenuSoundIndex::CLICK);
  // The click is heard even while the exit is hidden, but the offer stays open.
  if (!objExit->activeSelf()) return;
  DialogManager::Hide(*this);
  if (auto done = std::exchange(whenDone, nullptr)) done();
}

// whenDone can be set only after Show, when the dialog can be found as the current one. If another
// dialog is current or the offer is not showing, closed runs at once, so a caller waiting for it
// is not left hanging. An empty closed is accepted on both paths.
void ShowHeroOffer(int hero, bool byVideo, std::function<void()> closed) {
  auto params = std::make_shared<PopupUnlockParams>();
  params->ID = hero;
  params->isUnlockbyAds = byVideo;
  DialogManager::Show(DialogIndex::PopupUnlockByAds, params);
  auto* offer = dynamic_cast<PopupUnlockHeroByAds*>(DialogManager::CurrentDialog());
  if (offer && offer->isShow)
    offer->whenDone = std::move(closed);
  else if (closed)
    closed();  // no offer to show: the battle goes on
}

namespace {

const engine::TemplateRegistrar registration("ui/Dialog/PopupUnlockByAds", [](engine::Engine& engine) {
  return BuildFromLayout<PopupUnlockHeroByAds>(engine, "PopupUnlockByAds");
});

}  // namespace

}  // namespace skyrend
