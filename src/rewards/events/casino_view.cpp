/*
 * Runs a prize wheel with three ways to pay for a spin (coins, once a day free, a video), a
 * ten-draw for gems, and a featured hero bought with spin tickets. The `wheel` functions hold the
 * odds, prices and angles. The three spins meet in RequestSpin, which draws the prize and records
 * it as owed under spinToken_ before the wheel moves. PayPrize later takes that debt off and pays
 * it, or OnDisable settles it if the screen goes first. isSpinning and LockButtons keep a second
 * spin from starting meanwhile.
 */
#include "rewards/events/casino_view.h"

#include <cmath>

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/match/weighted_pick.h"
#include "core/profile/current_user.h"
#include "core/services/ads_manager.h"
#include "core/tables/config_data_manager.h"
#include "core/tables/mission_tables.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/engine.h"
#include "engine/templates/templates.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/pool/load_ui_view.h"
#include "ui/rewards/reward_params.h"
#include "ui/views/layout_template.h"
#include "ui/views/view_manager.h"
#include "ui/widgets/menu_widgets.h"
#include "ui/widgets/top_ui_menu.h"

namespace skyrend {

using T = CasinoRewardType;
using Mission = ConfigDailyMissionRecord::TypeMission;

namespace wheel {

// The index is also the slot's place on the wheel, 45 degrees apart, so the order must match the
// layout's icons. A fragment slot weighs twice a ticket slot and there are four of both, so the
// weights favour fragments two to one. The count of eight is also built into Draw, RestAngle and
// the loops over the icons.
const std::array<Slot, 8>& Slots() {
  static const std::array<Slot, 8> slots{{{T::FIGHTER_RANDOM, 2, 10},
                                          {T::TICKET_SPIN, 1, 5},
                                          {T::FIGHTER_RANDOM, 2, 10},
                                          {T::TICKET_SPIN, 1, 5},
                                          {T::FIGHTER_RANDOM, 2, 10},
                                          {T::TICKET_SPIN, 1, 5},
                                          {T::FIGHTER_RANDOM, 2, 10},
                                          {T::TICKET_SPIN, 1, 5}}};
  return slots;
}

// The random number comes in from outside, so the odds can be followed without the wheel. 7 is the
// last slot's index.
int Draw(float r) {
  std::array<int, 8> weights{};
  for (size_t i = 0; i < weights.size(); ++i) weights[i] = Slots()[i].chance;
  return WeightedPick(weights, r, 7);
}

// Whole turns make the spin longer without changing where it stops. Slot 3 with jitter -4 and 12
// turns gives 135 + 4 - 4320 = -4181, which is the same place as 139. A slot reaches 22.5 degrees
// to either side of its middle, so a jitter of up to 10 stays inside it.
float RestAngle(int slot, int jitter, int turns) { return 45.f * slot - jitter - 360.f * turns; }

// The price rises by 1250 a chapter: chapter 3 costs 5000 + 3750 = 8750.
int CoinPrice(int chapter) { return 5000 + static_cast<int>(chapter * 0.25 * 5000); }

// The idle swing lasts six seconds. `w` climbs from 0 to 1 in three seconds and falls back in
// three, and the cubic slows it at both ends: -10 at 0 s, 0 at 1.5 s, 10 at 3 s.
float Sway(double seconds) {
  const double w = 1 - std::abs(std::fmod(seconds / 3, 2.0) - 1);
  return static_cast<float>(-10 + 20 * (3 * w * w - 2 * w * w * w));
}

// The caller draws a hero and a stone tier in advance for any slot; the kinds that have no use for
// them ignore them.
Grant Prize(const Slot& slot, int randomHero, int randomStone) {
  switch (slot.type) {
    case T::FIGHTER_RANDOM:
      return {GrantKind::Fragment, slot.amount, randomHero};
    case T::ZENIE:
      return {GrantKind::Coin, slot.amount};
    case T::GEM:
      return {GrantKind::Gem, slot.amount};
    case T::EPIC_KEY:
      return {GrantKind::EpicKey, slot.amount};
    case T::COMMON_KEY:
      return {GrantKind::CommonKey, slot.amount};
    case T::STONE:
      return {GrantKind::Stone, slot.amount, randomStone};
    case T::TICKET_SPIN:
      return {GrantKind::TicketSpin, slot.amount};
    default:
      // Any other type value is itself read as a hero id and pays one fragment of that hero.
      return {GrantKind::Fragment, 1, static_cast<int>(slot.type)};
  }
}

}  // namespace wheel

namespace {

// These all slow down towards the end, so the wheel settles whichever is picked. RequestSpin picks
// with the bound 7, which must change along with this list.
constexpr engine::Ease kEases[] = {engine::Ease::OutSine,  engine::Ease::OutQuad,  engine::Ease::OutCubic,
                                   engine::Ease::OutQuart, engine::Ease::OutQuint, engine::Ease::OutExpo,
                                   engine::Ease::OutCirc};

std::string SlotSprite(T type) {
  switch (type) {
    case T::FIGHTER_RANDOM:
      return "ui/hero_fragment";
    case T::ZENIE:
      return "ui/coin";
    case T::GEM:
      return "ui/gem";
    case T::EPIC_KEY:
      return "ui/key_epic";
    case T::COMMON_KEY:
      return "ui/key_common";
    case T::STONE:
      // The stone's real tier is drawn when the wheel starts, so the slot shows one fixed picture.
      return "ui/stone_2";
    default:
      return "ui/ticket_spin";
  }
}

// This dereferences without a test. Callers check store_kit::Heroes() first or hold an ID_Hero of
// 0 or more, which GetIDHero returns just when there is a roster.
ConfigHeroData& Heroes() { return *store_kit::Heroes(); }

}  // namespace

void CasinoView::Bind() {
  RotateObject = layout->BindNode("wheel");
  rtfSpin = layout->BindNode("spinBlock");
  // The layout's own position is kept as the place beside the hero panel, and must be read before
  // CheckMinato moves the block.
  spinCentre_ = rtfSpin->Get<engine::RectTransform>()->anchoredPosition;
  spinRest_ = {0, spinCentre_.y};  // with no hero to feature the wheel and its buttons stand centred
  for (int i = 0; i < 8; ++i) {
    RewardImages[i] = layout->Bind<engine::Image>("slotIcon" + std::to_string(i));
    RewardTexts[i] = layout->Bind<engine::Text>("slotText" + std::to_string(i));
  }
  // Names and fields are matched by position, so an entry added to one array needs its partner at
  // the same place in the other.
  const char* nodes[] = {"objMinato",    "objGetMinato", "objBtnGetMinato", "objFREE",
                         "objFREE_WAIT", "videoReaddy",  "videoNotReaddy"};
  engine::Ref<engine::Node>* fields[] = {&objMinato,    &objGetMinato, &objBtnGetMinato, &objFREE,
                                         &objFREE_WAIT, &videoReaddy,  &videoNotReaddy};
  for (size_t i = 0; i < std::size(nodes); ++i) *fields[i] = layout->BindNode(nodes[i]);
  const std::pair<const char*, engine::Ref<engine::Text>*> texts[] = {
      {"txtRemaining", &txtRemaining},
      {"txtCoinSpin", &txtCoinSpin},
      {"txtTimerOneday", &txtTimerOneday},
      {"txtTimeCountdown", &txtTimeCountdown},
      {"txtNameHero", &txtNameHero},
      {"txtHP", &txtHP},
      {"txtDmg", &txtDmg},
      {"txtSpeed", &txtSpeed},
      {"txtKI", &txtKI},
      {"txtValueTicketCurrent", &txtValueTicketCurrent},
      {"txtValueTicketCurrent2", &txtValueTicketCurrent2}};
  for (auto [name, field] : texts) *field = layout->Bind<engine::Text>(name);
  imgHero = layout->Bind<engine::Image>("imgHero");
  adsButtonImage = layout->Bind<engine::Image>("btnAdsSpin");
  free2Image = layout->Bind<engine::Image>("btnFreeSpin");
  const std::pair<const char*, void (CasinoView::*)()> buttons[] = {
      {"btnCoinSpin", &CasinoView::FreeSpin},      {"btnFreeSpin", &CasinoView::FreeSpin2},
      {"btnAdsSpin", &CasinoView::AdsSpin},        {"btnTenDraw", &CasinoView::SpinByGem},
      {"btnGetMinato", &CasinoView::UnlockMinato}, {"btnBack", &CasinoView::OnBack}};
  for (auto [name, action] : buttons) {
    auto* button = layout->Bind<engine::Button>(name);
    if (!button) continue;
    clicks_.push_back(button->onClick.Connect([this, action] { (this->*action)(); }));
    // Back, the hero purchase and the ten-draw stay out of the list LockButtons works on.
    // SpinByGem turns taps away through isSpinning instead.
    if (action != &CasinoView::UnlockMinato && action != &CasinoView::OnBack && action != &CasinoView::SpinByGem)
      spinButtons_.push_back(&button->node());
  }
}

// A positive id from the roster is featured; else a random locked hero whose price is in spin tickets, or none.
int CasinoView::GetIDHero() const {
  if (!store_kit::Heroes()) return -1;
  if (IdFromShop > 0) return IdFromShop;
  // Heroes that can't be featured still get a weight, 0, so that an index in `weights` is also a
  // hero id. With candidates 4 and 9 both weigh 10 and `last` is 9.
  std::vector<int> weights;
  int last = -1;
  for (const CharacterInfo& hero : Heroes().characterInfos) {
    const bool candidate =
        hero.gem_unlock.currencyType == CurrencyType::TICKET_SPIN && !hero.heroDataRecord.getUnlocked();
    weights.push_back(candidate ? 10 : 0);
    if (candidate) last = static_cast<int>(weights.size()) - 1;
  }
  return last < 0 ? -1 : WeightedPick(weights, store_kit::Random01(), last);
}

int CasinoView::HeroPrice() const {
  auto& upgrades = ConfigDataManager::I().configHeroUpgrade->records;
  // With no upgrade records, no featured hero or no cost found, the price is 0.
  if (upgrades.empty() || ID_Hero < 0) return 0;
  const Cost* cost = upgrades.front().GetGemUnlock(Heroes(), ID_Hero);
  return cost ? cost->value : 0;
}

void CasinoView::Setup(const ViewParams* params) {
  View::Setup(params);
  // The hero is chosen first, because OnChangeMoney below shows that hero's price and panel.
  ID_Hero = GetIDHero();
  ShowSlotFaces();
  UpdateUI();
  OnChangeMoney();
}

void CasinoView::ShowSlotFaces() {
  for (int i = 0; i < 8; ++i) {
    const wheel::Slot& slot = wheel::Slots()[i];
    RewardTexts[i]->Set("x" + std::to_string(slot.amount));
    RewardImages[i]->SetSprite(SlotSprite(slot.type));
  }
}

bool CasinoView::PreWalkIn() {
  UI2DManager::I().ShowUI(UI2DManager::UI2D::SHOP);
  return View::PreWalkIn();
}

void CasinoView::WalkedIn() {
  View::WalkedIn();
  LoadUIView::I().EndLoadView();
  txtRemaining->Set(std::to_string(engine().store().GetInt("remaining.spin", 0)) + "/" + std::to_string(kVideoSpins));
  // The store holds 1 once today's free spin has been used; FreeSpin2 writes it.
  const bool usedFree = engine().store().GetInt("casinoview.free.today", 0) == 1;
  objFREE->SetActive(!usedFree);
  objFREE_WAIT->SetActive(usedFree);
  if (ID_Hero >= 0) {
    const CharacterInfo& hero = Heroes().characterInfos[ID_Hero];
    const int level = hero.heroDataRecord.getMaxLevel_RankCurrent();
    txtNameHero->Set(hero.heroDataRecord.name);
    txtHP->Set(std::to_string(hero.getMaxHP(level)));
    txtDmg->Set(std::to_string(hero.totalDamage(level)));
    txtSpeed->Set(std::to_string(hero.totalMoveSpeed(level)));
    txtKI->Set(std::to_string(hero.heroDataRecord.rankup.MAX_KI.front()));
    imgHero->SetSprite(store_kit::PortraitOf(engine(), hero.heroDataRecord));
  }
  // The price is fixed here and FreeSpin charges this stored value, so the player pays what the
  // button shows.
  CoinSpin = wheel::CoinPrice(store_kit::Chapter());
  txtCoinSpin->Set(std::to_string(CoinSpin));
}

void CasinoView::WalkedOut() {
  View::WalkedOut();
  // A hero chosen for one visit is forgotten, so the next visit picks at random unless an id is
  // set again.
  IdFromShop = -1;
}

void CasinoView::OnBack() {
  store_kit::Sound(MenuSoundIndex::BACK);
  LoadUIView::I().StartoadView([] { ViewManager::SwitchPrevious(ViewIndex::SelectMapView); });
}

void CasinoView::OnEnable() {
  if (!bar_)
    if (engine::Node* parent = layout->FindNode("bar")) bar_ = &TopUIMenu::Create(*parent);
  video_.Reset();
  OnChangeMoney();
  // The ticket count can change while the screen is open; the connection redraws it and is dropped
  // in OnDisable.
  if (DataManager* data = store_kit::Data()) itemChanged_ = data->OnItemChange.Connect([this] { OnChangeMoney(); });
  isSpinning = false;
}

// A spin cut short by leaving pays its prize all the same.
void CasinoView::OnDisable() {
  itemChanged_.Disconnect();
  // The turn and the delayed call to PayPrize are stopped before the debt is settled, so the prize
  // has one way left to be paid.
  turn_.Kill();
  CancelInvoke();
  SettleSpin();
  LockButtons(false);
  isSpinning = false;
}

void CasinoView::SettleSpin() {
  DataManager* data = store_kit::Data();
  // Token 0 means no spin is owed, so leaving after a finished spin pays nothing more.
  if (data && spinToken_) data->owedRewards.Settle(spinToken_);
  spinToken_ = 0;
}

void CasinoView::CheckMinato() {
  auto* spin = rtfSpin->Get<engine::RectTransform>();
  // An id past the roster's end becomes -1, and without a roster so does every id. The index on
  // the next line depends on this.
  if (ID_Hero >= (store_kit::Heroes() ? Heroes().Count() : 0)) ID_Hero = -1;
  if (ID_Hero >= 0 && !Heroes().characterInfos[ID_Hero].heroDataRecord.getUnlocked()) {
    const int price = HeroPrice();
    const int tickets = store_kit::Data() ? store_kit::Data()->ticket_spin() : 0;
    objMinato->SetActive(true);
    // One of these two is shown at a time. At a price of 50, 49 tickets show objGetMinato and 50
    // show objBtnGetMinato.
    objGetMinato->SetActive(tickets < price);
    objBtnGetMinato->SetActive(tickets >= price);
    spin->anchoredPosition = spinCentre_;
    return;
  }
  objMinato->SetActive(false);
  spin->anchoredPosition = spinRest_;
}

void CasinoView::OnChangeMoney() {
  const int tickets = store_kit::Data() ? store_kit::Data()->ticket_spin() : 0;
  // Without a hero there is no price to write, but the wheel still has to be moved to the middle.
  if (ID_Hero < 0) return CheckMinato();
  const int price = HeroPrice();
  txtValueTicketCurrent->Set("<color=#52d83c>" + std::to_string(tickets) + "</color>/" + std::to_string(price) + " " +
                             store_kit::Upper(engine(), "Casino.ToGet"));
  txtValueTicketCurrent2->Set(store_kit::Upper(engine(), "Casino.Unlock") + " " + std::to_string(price));
  CheckMinato();
}

void CasinoView::UpdateUI() {
  AdsManager* ads = AdsManager::Instance();
  adsButtonImage->SetGrey(!ads || !ads->IsVideoReady());
  // Grey is just the look of the button; FreeSpin2 tests the same flag before it spins.
  free2Image->SetGrey(engine().store().GetInt("casinoview.free.today", 0) == 1);
}

void CasinoView::LockButtons(bool locked) {
  for (auto& node : spinButtons_)
    if (node) node->Get<engine::Button>()->interactable = !locked;
}

void CasinoView::Update() {
  CurrentUser* profile = store_kit::Profile();
  if (!profile) return;
  // A count above 4 means the five video spins are used up, the same limit AdsSpin tests.
  const bool usedUp = engine().store().GetInt("remaining.spin", 0) > 4;
  const bool waiting = profile->_FreeSpinVideoSchedule.IsCounDown() || usedUp;
  videoNotReaddy->SetActive(waiting);
  videoReaddy->SetActive(!waiting);
  if (waiting)
    txtTimeCountdown->Set(usedUp ? profile->_OnedaySchedule.GetTimer() : profile->_FreeSpinVideoSchedule.GetTimer());
  if (objFREE_WAIT->activeSelf()) txtTimerOneday->Set(profile->_OnedaySchedule.GetTimer());
  // The idle swing stops during a spin, as it would overwrite the angle the tween sets.
  if (!isSpinning) RotateObject->rotation = wheel::Sway(engine().time().time);
}

// The prize is drawn and owed as the wheel starts; the wheel then comes to rest on the slot that pays it.
void CasinoView::RequestSpin() {
  DataManager* data = store_kit::Data();
  if (!data || !store_kit::Heroes()) return;
  store_kit::Sound(MenuSoundIndex::SPIN);
  isSpinning = true;
  const int slot = wheel::Draw(store_kit::Random01());
  // The jitter must stay below half a slot, or the wheel would point at a neighbour of the slot
  // that was drawn.
  const int jitter = store_kit::RandomInt(-10, 10), turns = store_kit::RandomInt(12, 18);
  prize_ = wheel::Prize(wheel::Slots()[slot], store_kit::RandomInt(0, Heroes().Count()),
                        GameManager::I().RandomStoneCommon());
  // From here the prize belongs to the player, whatever happens to the animation. The token is
  // what PayPrize or SettleSpin uses to clear the debt.
  spinToken_ = data->owedRewards.Owe({prize_}, "CasinoView");
  data->UpdateDailyMission(static_cast<int>(Mission::CASINO), 1);
  data->AddAchievementProgress("CASINO", 1);
  // The turn starts from wherever the idle swing has left the wheel, so it doesn't jump.
  const float from = RotateObject->rotation, to = wheel::RestAngle(slot, jitter, turns);
  engine::Node* wheelNode = RotateObject.get();
  // The wheel turns for 5.5 seconds and rests for half a second, so the prize is paid about six
  // seconds after the tap.
  turn_ = engine::Tweens::In(engine())
              .To(*this, from, to, 5.5f, [wheelNode](float angle) { wheelNode->rotation = angle; })
              .SetEase(kEases[store_kit::RandomInt(0, 7)])
              .OnComplete([this] { Invoke("CRGetReward", 0.5, [this] { PayPrize(); }); });
}

void CasinoView::PayPrize() {
  DataManager* data = store_kit::Data();
  if (data && spinToken_) {
    // The debt is taken off before the prize is claimed; left in place, it could be paid a second
    // time.
    data->owedRewards.Take(spinToken_);
    store_kit::ClaimReward(prize_, "CasinoView", true, store_kit::CentreOf(RotateObject.get()));
  }
  spinToken_ = 0;
  CheckMinato();
  LockButtons(false);
  isSpinning = false;
}

// Despite its name this is the spin paid in coins. The price is taken first, and the save comes
// after RequestSpin so that it covers both the payment and the owed prize.
void CasinoView::FreeSpin() {
  DataManager* data = store_kit::Data();
  if (!data || isSpinning) return;
  if (data->zeni() < CoinSpin) return OnShowCoinPacks();
  data->SpendZeni(CoinSpin, "CasinoView");
  LockButtons(true);
  RequestSpin();
  UpdateUI();
  data->SaveGameData();
}

void CasinoView::FreeSpin2() {
  DataManager* data = store_kit::Data();
  if (!data || isSpinning || engine().store().GetInt("casinoview.free.today", 0) == 1) return;
  LockButtons(true);
  RequestSpin();
  // The day's use is recorded in the same step that starts the spin, so leaving halfway doesn't
  // give it back.
  engine().store().SetInt("casinoview.free.today", 1);
  UpdateUI();
  data->SaveGameData();
  objFREE->SetActive(false);
  objFREE_WAIT->SetActive(true);
}

void CasinoView::AdsSpin() {
  if (isSpinning || video_.waiting() || engine().store().GetInt("remaining.spin", 0) > 4) return;
  // The buttons are locked while the video runs, when isSpinning is still false. The callback
  // unlocks them if the video gave no reward or the screen is no longer active.
  LockButtons(true);
  video_.Video("Casino", [this](bool rewarded) {
    CurrentUser* profile = store_kit::Profile();
    if (!rewarded || !profile || !isActiveAndEnabled()) return LockButtons(false);
    RequestSpin();
    UpdateUI();
    // The wait and the day's count move on just for a rewarded video, so a cancelled one costs
    // nothing.
    profile->_FreeSpinVideoSchedule.OnResetTimer();
    const int used = engine().store().GetInt("remaining.spin", 0) + 1;
    engine().store().SetInt("remaining.spin", used);
    txtRemaining->Set(std::to_string(used) + "/" + std::to_string(kVideoSpins));
  });
}

// Ten draws for gems, without the wheel. The cards go to the card reveal, which owes them; the reveal has no card
// for spin tickets, so those fly to the bar in this same step and are shown beside the cards.
void CasinoView::SpinByGem() {
  DataManager* data = store_kit::Data();
  if (!data || isSpinning) return;
  if (data->diamond() < kTenDrawGems) return OnShowGemPacks();
  data->SpendDiamond(kTenDrawGems, "CasinoView");
  // The mission counts ten draws, where a wheel spin counts one.
  data->UpdateDailyMission(static_cast<int>(Mission::CASINO), 10);
  auto cards = std::make_shared<RewardParams>();
  int tickets = 0;
  for (int i = 0; i < 10; ++i) {
    const wheel::Slot& slot = wheel::Slots()[wheel::Draw(store_kit::Random01())];
    // Tickets are summed and other prizes become cards: three ticket slots in ten draws give 3
    // tickets and 7 cards.
    if (slot.type == T::TICKET_SPIN)
      tickets += slot.amount;
    else
      cards->listData.push_back(TenDrawCard(slot));
  }
  if (tickets > 0) {
    DialogManager& dialogs = DialogManager::I();
    dialogs.OnClaimTicketSpin(tickets, "CasinoView", store_kit::CentreOf(RotateObject.get()),
                              dialogs.vtTargetTicketSpin);
  }
  DialogManager::Show(DialogIndex::PopupShowReward, cards);
  // This has to follow Show, because it hangs the badge on the dialog that is then current.
  ShowTicketsBeside(tickets);
}

RewardParams::CardData CasinoView::TenDrawCard(const wheel::Slot& slot) {
  using Card = RewardParams::CardData;
  // A plain hero card is the starting point, and the setters below turn it into the kind that was
  // drawn.
  Card card = Card::Hero(0, 1);
  switch (slot.type) {
    case T::FIGHTER_RANDOM:
      return Card::Drawn(GameManager::I(), engine().store(), 2);
    case T::ZENIE:
      card.OnSetCoinValue(slot.amount);
      return card;
    case T::GEM:
      card.OnSetGemValue(slot.amount);
      return card;
    case T::EPIC_KEY:
      card.OnSetEpicKeyValue(1);
      return card;
    case T::COMMON_KEY:
      card.OnSetCommonKeyValue(1);
      return card;
    case T::STONE:
      card.OnSetStone(GameManager::I().RandomStoneCommon(), 1);
      return card;
    default:
      return Card::Hero(static_cast<int>(slot.type), 1);
  }
}

void CasinoView::ShowTicketsBeside(int tickets) {
  BaseDialog* reveal = DialogManager::CurrentDialog();
  if (tickets <= 0 || !reveal || !reveal->isShow) return;
  // A badge left in the dialog from an earlier ten-draw is used again, so copies don't pile up.
  engine::Node* badge = reveal->node().FindDeep("ticketBadge");
  if (!badge) badge = layout->Instantiate("ticketBadge", reveal->node());
  if (!badge) return;
  badge->SetActive(true);
  badge->FindDeep("ticketBadgeValue")->Get<engine::Text>()->Set("+" + std::to_string(tickets));
  engine::Ref<engine::Node> shown = badge;
  // The badge is hidden on close, so a later reveal in the same dialog doesn't show an old count.
  // The node is held by reference and tested, as it may be gone by then.
  reveal->onClose.Add(
      [shown] {
        if (shown) shown->SetActive(false);
      },
      true);
}

void CasinoView::UnlockMinato() {
  DataManager* data = store_kit::Data();
  const int price = HeroPrice();
  if (!data || ID_Hero < 0 || data->ticket_spin() < price) return;
  // The tickets are spent before the hero is revealed. CheckMinato runs at once and again from the
  // reveal's callback, so the panel goes away as soon as the hero counts as unlocked.
  data->SpendTicketSpin(price, "CasinoView");
  store_kit::RevealHeroes({ID_Hero}, [this] { CheckMinato(); });
  CheckMinato();
}

namespace {
// As with other screens, constructing this object at start-up registers the template under its
// name.
const engine::TemplateRegistrar registrar("ui/View/CasinoView", [](engine::Engine& engine) {
  return BuildFromLayout<CasinoView>(engine, "CasinoView");
});
}  // namespace

}  // namespace skyrend
