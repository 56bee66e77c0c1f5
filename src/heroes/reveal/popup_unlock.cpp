#include "heroes/reveal/popup_unlock.h"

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
namespace {

// The light's two moments: when the hero steps out in the new form, and when the burst has faded.
constexpr float kEventSeconds = 0.7f;
constexpr float kEndSeconds = 1.1f;

}  // namespace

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
  tfChar = layout->BindNode("tfChar");
  tfInfo = layout->BindNode("tfInfo");
  if (auto* rect = tfInfo ? tfInfo->Get<engine::RectTransform>() : nullptr) infoHome_ = rect->anchoredPosition;
  heroUI.Bind(layout->BindNode("heroUI"), 1.5f);
  OnClick("btnRevealOk", [this] { OnBack(); });
}

void PopupUnlock::Setup(const DialogParams* params) {
  auto* record = dynamic_cast<const PopupUnlockParams*>(params);
  if (!record) {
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
  heroUI.OnShow(ID);
  if (txtName) txtName->node().SetActive(false);
  if (btnBack) btnBack->node().SetActive(false);
  CharacterInfo* hero = HeroInfo(ID);
  if (!hero) return;
  const std::string name = Upper(hero->heroDataRecord.name);
  if (txtName) txtName->Set(Tr(engine(), isRankup ? "Other.EvolveFor" : "Other.YouUnlock") + " " + name);
  if (!isRankup) {
    hero->heroDataRecord.setUnlocked();
    DataManager::I().SaveGameData();
  }
  ShowStats();
  StopAllRoutines();
  StartRoutine(PlayReveal());
}

void PopupUnlock::ShowStats() {
  CharacterInfo* hero = HeroInfo(ID);
  if (!hero) return;
  const HeroDataRecord& record = hero->heroDataRecord;
  const int level = record.getLevel();
  txtDmg->Set(std::to_string(hero->totalDamage(level)));
  txtHp->Set(std::to_string(hero->getMaxHP(level)));
  txtKI->Set(std::to_string(record.GetKI_RankCurrent()));
  txtSpeed->Set(std::to_string(hero->totalMoveSpeed(level)));
  txtLevel->Set("Level 1/50");
  const std::string rank(kRankNames[RankValue(record.getRank())]);
  txtRank->Set("<color=#00e4fe>" + Tr(engine(), "Heroes.Rank") + "</color> <color=#75FA59> " + rank + " </color>");
  if (imgRank) imgRank->SetSprite(RankIcon(record.getRank()));
}

engine::Routine PopupUnlock::PlayReveal() {
  auto& tweens = engine::Tweens::In(engine());
  if (tfInfo) tfInfo->SetActive(false);
  if (fx) {
    fx->SetActive(true);
    fx->scale = {0.2f, 0.2f};
    fx->rotation = 0;
    tweens.Scale(*fx, {1.3f, 1.3f}, kEventSeconds).SetEase(engine::Ease::OutBack);
    tweens.Rotate(*fx, 90, kEventSeconds + kEndSeconds);
  }
  if (tfChar) {
    tfChar->scale = {0.4f, 0.4f};
    tweens.Scale(*tfChar, {1, 1}, kEventSeconds).SetEase(engine::Ease::OutBack);
  }
  co_await engine::Seconds(kEventSeconds);
  OnEventFxUpgrade();
  co_await engine::Seconds(kEndSeconds);
  OnComplete();
}

void PopupUnlock::OnEventFxUpgrade() {
  heroUI.OnShow(ID);
  if (txtName) txtName->node().SetActive(true);
  if (tfInfo) {
    tfInfo->SetActive(true);
    if (auto* rect = tfInfo->Get<engine::RectTransform>()) {
      const engine::Vec2 home = infoHome_;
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
  if (isSkipDevice) return;
  Play(MenuSoundIndex::CLICK);
  DialogManager::Hide(*this);
}

void PopupUnlock::WalkOut() {
  BaseDialog::WalkOut();
  StopAllRoutines();
}

namespace {

const engine::TemplateRegistrar registration("ui/Dialog/PopupUnlock", [](engine::Engine& engine) {
  return BuildFromLayout<PopupUnlock>(engine, "PopupUnlock");
});

}  // namespace

}  // namespace skyrend
