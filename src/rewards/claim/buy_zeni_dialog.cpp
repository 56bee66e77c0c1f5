/*
 * Shows one reward of coins, gems, keys, stones, tickets or hero fragments, pays it, and may offer
 * a video that doubles or triples it. Setup reads the record through Read, drops the offer if the
 * daily limit is reached, and draws the kind. Hero fragments are paid there, and the other kinds
 * in the first WalkIn; paid_ keeps either from happening twice. OnVideoClosed later pays the extra
 * part on top of that base payment. The count of videos lives in the settings store, so it
 * outlasts the dialog.
 */
#include "rewards/claim/buy_zeni_dialog.h"

#include "core/audio/audio_manager.h"
#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/tables/config_data_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "rewards/chests/card_item.h"
#include "rewards/results/result_services.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/views/game_data.h"
#include "ui/views/layout_template.h"

namespace skyrend {

namespace {

constexpr double kExitSeconds = 2;
constexpr int kTripleEvery = 6;

const char* KindName(BuyZeniDialog::TypeItem kind) {
  // Indexed by the kind's numeric value, so the names must stay in the order of the TypeItem enum.
  // They also become part of the video placement: COIN gives "X2_COIN".
  static const char* kNames[] = {"COIN", "GEM", "HERO", "COMMON_KEY", "EPIC_KEY", "STONE", "TICKET_SPIN"};
  return kNames[static_cast<int>(kind)];
}

const char* MoneyIcon(BuyZeniDialog::TypeItem kind) {
  switch (kind) {
    case BuyZeniDialog::TypeItem::GEM:
      return "ui/gem";
    case BuyZeniDialog::TypeItem::COMMON_KEY:
      return "ui/key_common";
    case BuyZeniDialog::TypeItem::EPIC_KEY:
      return "ui/key_epic";
    case BuyZeniDialog::TypeItem::TICKET_SPIN:
      return "ui/ticket_spin";
    // Coins end up here. Stones and heroes would too, but ShowKind picks their pictures through
    // CardItem::Icon.
    default:
      return "ui/coin";
  }
}

// Reads one record type. The outputs are written only after the cast succeeds, so Read can try one
// type after another without a miss disturbing anything. The id is copied only for records that
// have such a field; for the rest the caller's value stays.
template <class R>
bool Take(const DialogParams* params, int& amount, int* id, std::string& location, bool& isX2) {
  auto* record = dynamic_cast<const R*>(params);
  if (!record) return false;
  amount = record->value;
  if constexpr (requires { record->id; })
    if (id) *id = record->id;
  location = record->location;
  isX2 = record->isX2;
  return true;
}

// The opener's record learns that the offer was withdrawn.
template <class... R>
void Withdraw(const DialogParams* params) {
  // Tries each listed type and clears the flag on the one that matches; the null pointer argument
  // only tells the lambda which type to try. Because the write goes through const_cast, the
  // opener's record must not itself be a const object.
  auto clear = [params]<class T>(T*) {
    if (auto* record = dynamic_cast<const T*>(params)) const_cast<T*>(record)->isX2 = false;
  };
  (clear(static_cast<R*>(nullptr)), ...);
}

}  // namespace

std::string BuyZeniDialog::VideoPlacement(TypeItem kind) { return std::string("X2_") + KindName(kind); }

void BuyZeniDialog::Bind() {
  // The first std::pair fixes the element type, which lets the other entries be plain braces. Each
  // holds the address of a member and the name of its node in the layout.
  for (auto [ref, name] : {std::pair{&objGroupCoin, "objGroupCoin"},
                           {&objCardHero, "objCardHero"},
                           {&objProgress, "objProgress"},
                           {&objArrow, "objArrow"},
                           {&objRemaining, "objRemaining"},
                           {&btnExit, "btnExit"},
                           {&btnVideo, "btnVideo"},
                           {&btnClaim, "btnClaim"}})
    *ref = layout->BindNode(name);
  for (auto [ref, name] : {std::pair{&imgMoney, "imgMoney"},
                           {&imgIconHero, "imgIconHero"},
                           {&imgProgress, "imgProgress"},
                           {&front, "front"}})
    *ref = layout->Bind<engine::Image>(name);
  for (auto [ref, name] : {std::pair{&txtValue, "txtValue"},
                           {&txtPogress, "txtPogress"},
                           {&txtX2, "txtX2"},
                           {&txtRemaining, "txtRemaining"},
                           {&txtHeroName, "txtHeroName"}})
    *ref = layout->Bind<engine::Text>(name);
  anim = layout->Bind<engine::ClipAnimation>("card");
  OnClick("btnExit", [this] { OnOK(); });
  OnClick("btnClaim", [this] { OnClaim(); });
  OnClick("btnVideo", [this] { OnX2Rward(); });
}

// The exit delay starts on each enabling, not in Setup.
void BuyZeniDialog::OnEnable() {
  BaseDialog::OnEnable();
  StartRoutine(IEStart());
}

engine::Routine BuyZeniDialog::IEStart() {
  if (btnExit) btnExit->SetActive(false);
  co_await engine::RealSeconds(kExitSeconds);
  if (btnExit) btnExit->SetActive(true);
}

// The records are unrelated types: the one given decides the kind.
bool BuyZeniDialog::Read(const DialogParams* params, bool& isX2) {
  // Coins are read apart from the table below because their record calls the amount zeni, while
  // Take expects value.
  if (auto* coins = dynamic_cast<const BuyZeniDialogParams*>(params)) {
    typeItem = TypeItem::COIN;
    value = coins->zeni;
    location = coins->location;
    isX2 = coins->isX2;
    return true;
  }
  const std::pair<TypeItem, bool (*)(const DialogParams*, int&, int*, std::string&, bool&)> kinds[] = {
      {TypeItem::GEM, Take<GemDialogParams>},
      {TypeItem::HERO, Take<HeroFragmentDialogParams>},
      {TypeItem::COMMON_KEY, Take<CommonKeyDialogParams>},
      {TypeItem::EPIC_KEY, Take<EpicKeyDialogParams>},
      {TypeItem::STONE, Take<StoneDialogParams>},
      {TypeItem::TICKET_SPIN, Take<TicketSpinDialogParams>}};
  // Stops at the first type that matches. If none does, the kind and the amount are left as they
  // were, which is why Setup zeroes the amount itself.
  for (auto [kind, take] : kinds)
    if (take(params, value, &ID, location, isX2)) {
      typeItem = kind;
      return true;
    }
  return false;
}

void BuyZeniDialog::Setup(const DialogParams* params) {
  BaseDialog::Setup(params);
  paid_ = videoPaid_ = false;
  bool isX2 = false;
  if (!Read(params, isX2)) {
    engine::LogError("[BuyZeniDialog] shown without a reward record");
    // Pay ignores amounts of zero or less, so WalkIn then pays nothing.
    value = 0;
  }
  // Counts the videos already used, not those left: OnVideoClosed adds one for each video that
  // paid.
  const int videos = engine().store().GetInt(kRemainingKey, 0);
  if (objRemaining) objRemaining->SetActive(isX2 && videos < kVideosADay);
  // The day's videos are spent: the offer is withdrawn, in the opener's record too.
  if (videos >= kVideosADay && isX2) {
    isX2 = false;
    Withdraw<BuyZeniDialogParams, GemDialogParams, CommonKeyDialogParams, EpicKeyDialogParams, StoneDialogParams,
             HeroFragmentDialogParams, TicketSpinDialogParams>(params);
  }
  isX2_ = isX2;
  // Runs after the withdrawal, so the buttons follow the final state of the offer.
  ShowKind(isX2);
  if (typeItem == TypeItem::HERO) {
    // Paid before the progress is drawn, so the bar already includes the new fragments. Marking it
    // paid makes WalkIn return before its own payment.
    if (DataManager* data = LoadedData()) data->AddFragment(ID, value, location);
    paid_ = true;
    DrawHeroProgress();
  }
  // Counts only openings whose offer still stands; WalkIn compares the count with kTripleEvery.
  if (isX2) ++BuyZeniDialogCounter;
  if (anim) anim->Play("Show");
  OnRemaining();
}

void BuyZeniDialog::ShowKind(bool isX2) {
  const bool hero = typeItem == TypeItem::HERO;
  if (objGroupCoin) objGroupCoin->SetActive(!hero);
  if (objCardHero) objCardHero->SetActive(hero);
  if (imgMoney && !hero)
    imgMoney->SetSprite(typeItem == TypeItem::STONE ? CardItem::Icon(RewardItemType::STONE, ID) : MoneyIcon(typeItem));
  if (hero && imgIconHero) imgIconHero->SetSprite(CardItem::Icon(RewardItemType::HERO, ID));
  if (hero && txtHeroName) txtHeroName->Set(CardItem::Label(engine(), RewardItemType::HERO, ID));
  if (txtValue) txtValue->Set("x" + std::to_string(value));
  // Exactly one of the two buttons is active: the video while the offer stands, the plain claim
  // otherwise.
  if (btnVideo) btnVideo->SetActive(isX2);
  if (btnClaim) btnClaim->SetActive(!isX2);
  if (!front) return;
  if (hero)
    front->SetSprite(CardItem::Face(RewardItemType::HERO, ID));
  else if (typeItem == TypeItem::STONE)
    front->SetSprite(CardItem::Face(RewardItemType::STONE, ID));
  else
    front->SetSprite(typeItem == TypeItem::GEM || typeItem == TypeItem::EPIC_KEY ? "ui/card_gem" : "ui/card_coin");
}

void BuyZeniDialog::DrawHeroProgress() {
  DataManager* data = LoadedData();
  const CharacterInfo* hero = data ? Foundation::I().heroes().Hero(ID) : nullptr;
  if (!hero) return;
  ConfigUpgradeHeroRecord& prices = ConfigDataManager::I().HeroPrices();
  // The goal is the next upgrade, or for a locked hero the unlock price if there is one. It is
  // raised to at least 1 so that the division below never meets a zero.
  int target = prices.GetFragmentUpgrade(ID);
  if (!hero->heroDataRecord.getUnlocked())
    if (const Cost* unlock = prices.GetFragmentUnlock(Foundation::I().heroes(), ID)) target = unlock->value;
  target = std::max(target, 1);
  const int have = data->GetFragment(ID);
  if (objArrow) objArrow->SetActive(have >= target);
  if (imgProgress) {
    // With 30 of 40 fragments the bar is filled to 0.75 in gold. With 50 of 40 the fill stops at
    // 1, the bar turns green and the arrow shows, while the text still reads 50/40.
    imgProgress->fillAmount = std::min(1.f, static_cast<float>(have) / static_cast<float>(target));
    imgProgress->SetSprite(have >= target ? "ui/bar_fill_green" : "ui/bar_fill_gold");
  }
  if (txtPogress) txtPogress->Set(std::to_string(have) + "/" + std::to_string(target));
}

// A dialog above this one closing walks it in again: what it pays, it pays once.
void BuyZeniDialog::WalkIn() {
  BaseDialog::WalkIn();
  if (paid_) return;
  paid_ = true;
  if (txtX2) {
    // The sixth counted offer becomes X3 and starts the count over. The test is >= because a hero
    // offer raises the count but returns above, so the count can pass six before it is reset here.
    const bool triple = BuyZeniDialogCounter >= kTripleEvery;
    txtX2->Set(triple ? "X3" : "X2");
    if (triple) BuyZeniDialogCounter = 0;
  }
  Pay(value);
}

void BuyZeniDialog::Pay(int amount) {
  DataManager* data = LoadedData();
  if (!data || amount <= 0) return;
  DialogManager& dialogs = DialogManager::I();
  // Coins, gems and tickets are handed to DialogManager with a start point, the centre of the
  // reward's picture or of the canvas if there is none. The canvas is refreshed before that
  // position is read. Keys, stones and fragments go straight into the player's data.
  auto* rect = imgMoney ? imgMoney->node().Get<engine::RectTransform>() : nullptr;
  engine::CanvasOf(engine()).Refresh();
  const engine::Vec2 from = rect ? rect->worldRect().Center() : engine::CanvasOf(engine()).size() * 0.5f;
  switch (typeItem) {
    case TypeItem::COIN:
      return dialogs.OnClaimCoin(amount, location, from, dialogs.vtTargetCoin);
    case TypeItem::GEM:
      return dialogs.OnClaimDiamond(amount, location, from, dialogs.vtTargetDiamond);
    case TypeItem::TICKET_SPIN:
      return dialogs.OnClaimTicketSpin(amount, location, from, dialogs.vtTargetTicketSpin);
    case TypeItem::COMMON_KEY:
      return data->AddCommonKey(amount, location);
    case TypeItem::EPIC_KEY:
      return data->AddEpicKey(amount, location);
    case TypeItem::STONE:
      return data->EarnStone(ID, amount, location);
    case TypeItem::HERO:
      return data->AddFragment(ID, amount, location);
  }
}

void BuyZeniDialog::OnOK() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  DialogManager::Hide(*this);
}

void BuyZeniDialog::OnX2Rward() {
  // Once a video has paid, further clicks do nothing until the next Setup.
  if (videoPaid_) return;
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  // The dialog may be gone when the video ends, so the callback tests this reference before using
  // it.
  engine::Ref<BuyZeniDialog> self(this);
  results::ShowRewardedVideo(VideoPlacement(typeItem), [self](bool rewarded) {
    if (self) self->OnVideoClosed(rewarded);
  });
}

void BuyZeniDialog::OnVideoClosed(bool rewarded) {
  if (!rewarded) {
    // Cancels the exit timer, which would otherwise still be waiting to show the same button.
    StopAllRoutines();
    if (btnExit) btnExit->SetActive(true);  // never held behind the exit timer
    return;
  }
  videoPaid_ = true;
  engine::SettingsStore& store = engine().store();
  store.SetInt(kRemainingKey, store.GetInt(kRemainingKey, 0) + 1);
  OnRemaining();
  if (btnVideo) btnVideo->SetActive(false);
  if (btnClaim) btnClaim->SetActive(true);
  // The label itself holds the factor that WalkIn chose, so the "X3" written there and the one
  // compared here must stay identical.
  const bool triple = txtX2 && txtX2->text == "X3";
  // The base amount has already been paid, so only the difference is added. For a value of 100, X2
  // pays another 100 and shows x200, while X3 pays another 200 and shows x300.
  Pay(triple ? 2 * value : value);
  if (txtValue) txtValue->Set("x" + std::to_string(value * (triple ? 3 : 2)));
  // Redrawn after Pay, because the added fragments may have reached the goal.
  if (typeItem == TypeItem::HERO) DrawHeroProgress();
}

void BuyZeniDialog::OnRemaining() {
  // Written as used videos over the daily limit, so the first number rises with each paid video.
  if (txtRemaining)
    txtRemaining->Set(std::to_string(engine().store().GetInt(kRemainingKey, 0)) + "/" + std::to_string(kVideosADay));
}

void BuyZeniDialog::WalkOut() {
  BaseDialog::WalkOut();
  // Ends an exit timer still running, so it does not touch the button after the dialog has left.
  StopAllRoutines();
  engine::LogInfo("get reward");
}

namespace {
const engine::TemplateRegistrar registrar("ui/Dialog/BuyZeniDialog", [](engine::Engine& engine) {
  return BuildFromLayout<BuyZeniDialog>(engine, "BuyZeniDialog");
});
}  // namespace

}  // namespace skyrend
