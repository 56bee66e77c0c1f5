/*
 * Drives the gift dialogs: a weekly page of daily gifts, a page of gifts earned by time online,
 * and cards paid for in watched videos. The tables and pure rules at the top turn saved counters
 * into states; the panels draw those states, pay a tapped gift through the reward claim and write
 * the counters back. Each panel has the data manager check for a new day before it draws. The
 * tabbed dialog shows one page at a time: it opens and leaves the daily page through that page's
 * own calls, and simply switches the other two on and off.
 */
#include "rewards/events/gifts.h"

#include <fmt/format.h>

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/profile/current_user.h"
#include "core/tables/mission_tables.h"
#include "core/util/string_extensions.h"
#include "engine/engine.h"
#include "engine/templates/templates.h"
#include "rewards/events/event_kit.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/rewards/reward_params.h"
#include "ui/views/layout_template.h"

namespace skyrend {

using gifts::ItemState;

namespace gifts {

const std::array<DailyItem, 28>& Calendar() {
  using D = DailyItem;
  // Four weeks of seven gifts, read as week * 7 + cell. A stone's third number is its tier. Draw
  // and OnClaim clamp their index to 27, so a change of length has to reach them too.
  static const std::array<DailyItem, 28> calendar{{
      {D::COIN, 2000},  {D::GEM, 20},     {D::COMMON_KEY, 1},  {D::COIN, 5000},  {D::STONE, 5, 0},   {D::GEM, 50},
      {D::HERO_0, 1},   {D::COIN, 3000},  {D::GEM, 30},        {D::STONE, 5, 1}, {D::COIN, 8000},    {D::COMMON_KEY, 2},
      {D::GEM, 80},     {D::EPIC_KEY, 1}, {D::COIN, 5000},     {D::GEM, 40},     {D::COMMON_KEY, 2}, {D::STONE, 5, 2},
      {D::COIN, 10000}, {D::GEM, 100},    {D::RANDOM_HERO, 1}, {D::COIN, 6000},  {D::GEM, 50},       {D::COMMON_KEY, 2},
      {D::STONE, 8, 2}, {D::COIN, 12000}, {D::GEM, 120},       {D::EPIC_KEY, 2},
  }};
  return calendar;
}

// Gives 0 for a gift still to come, 1 for today's gift waiting, 2 for a taken one and 3 for
// tomorrow's gift offered for a video. With today at 2 and its gift collected, cells 0 to 2 give
// 2, cell 3 gives 3 and the rest give 0. Past cells count as taken whether they were or not.
int CellState(int cell, int today, bool collected, bool tomorrowTaken) {
  // Tomorrow has to be tested first, or the next line would report it as merely still to come.
  if (cell == today + 1) return tomorrowTaken ? 2 : (collected ? 3 : 0);
  if (cell > today) return 0;
  return cell < today || collected ? 2 : 1;
}

const std::array<OnlineGift, kOnlineGifts>& PlainRow() {
  static const std::array<OnlineGift, kOnlineGifts> row{{{CurrencyType::ZENIE, 1000},
                                                         {CurrencyType::GEM, 10},
                                                         {CurrencyType::KEY_COMMON, 1},
                                                         {CurrencyType::ZENIE, 2000},
                                                         {CurrencyType::STONE, 3}}};
  return row;
}

const std::array<OnlineGift, kOnlineGifts>& VideoRow() {
  static const std::array<OnlineGift, kOnlineGifts> row{{{CurrencyType::ZENIE, 1500},
                                                         {CurrencyType::GEM, 15},
                                                         {CurrencyType::KEY_EPIC, 1},
                                                         {CurrencyType::ZENIE, 3000},
                                                         {CurrencyType::GEM, 30}}};
  return row;
}

// Coins and gems grow with the chapter, while keys and stones stay at their base. In chapter 3 the
// first plain gift is 1000 + 1500 = 2500 coins and the second 10 + 60 = 70 gems.
int Amount(const OnlineGift& gift, int chapter) {
  if (gift.currencyType == CurrencyType::ZENIE) return gift.baseValue + 500 * chapter;
  if (gift.currencyType == CurrencyType::GEM) return gift.baseValue + 20 * chapter;
  return gift.baseValue;
}

// p is the index of the last gift taken, so p + 1 is the one in play and -1 puts the first gift
// there. With p at 1 and the time served, gifts 0 and 1 are collected, gift 2 is ready and the
// later ones wait.
std::array<ItemState, kOnlineGifts> PlainStates(int p, int played) {
  std::array<ItemState, kOnlineGifts> states{};
  for (int i = 0; i < kOnlineGifts; ++i) {
    if (i <= p)
      states[i] = ItemState::COLLECTED;
    else if (i == p + 1)
      states[i] = played < kOnlineSeconds ? ItemState::TIMER_COUNTDOWN : ItemState::WAIT_COLLECT;
    else
      states[i] = ItemState::WAIT_COUNTDOWN;
  }
  return states;
}

// A video gift waits for the one before it; once its plain twin is taken it is ready while videos lag behind.
std::array<ItemState, kOnlineGifts> VideoStates(const std::array<ItemState, kOnlineGifts>& plain, int p, int v,
                                                const std::array<bool, kOnlineGifts>& taken) {
  std::array<ItemState, kOnlineGifts> states;
  // Gifts behind the first untaken one keep this state, because the loop breaks before it reaches
  // them.
  states.fill(ItemState::WAIT_COUNTDOWN);
  for (int j = 0; j < kOnlineGifts; ++j) {
    if (j > 0 && !taken[j - 1]) break;
    // Until its plain twin is taken, a video gift mirrors the twin, so both become ready together.
    // With p at 2, v at 1 and gifts 0 and 1 taken, gift 2 is ready since 2 >= 1, and gift 3 stays
    // waiting behind it.
    if (taken[j])
      states[j] = ItemState::COLLECTED;
    else if (p < j)
      states[j] = plain[j];
    else
      states[j] = p >= v ? ItemState::WAIT_COLLECT : plain[j];
  }
  return states;
}

const std::array<FreeCard, 4>& FreeCards() {
  // Each row gives the kind, the amount paid, the videos it costs, the videos allowed in a day,
  // and whether the card closes once its cost is reached.
  static const std::array<FreeCard, 4> cards{{{CurrencyType::ZENIE, 3000, 1, 5, false},
                                              {CurrencyType::GEM, 30, 3, 3, true},
                                              {CurrencyType::KEY_COMMON, 1, 2, 5, false},
                                              {CurrencyType::STONE, 3, 5, 5, true}}};
  return cards;
}

// The daily limit closes any card; reaching the cost closes only those with isSaveValue set. The
// coin card costs one video but stays open until five have been watched in the day, while the gem
// card closes at three by either test.
bool CardSpent(const FreeCard& card, int watched, int watchedToday) {
  return watchedToday >= card.maxDaily || (watched >= card.cost && card.isSaveValue);
}

// The tier matters for stones alone. A kind without a grant gives nullopt, and the callers then
// claim nothing.
std::optional<Grant> GrantOf(CurrencyType kind, int value, int stoneTier) {
  switch (kind) {
    case CurrencyType::ZENIE:
      return Grant{GrantKind::Coin, value};
    case CurrencyType::GEM:
      return Grant{GrantKind::Gem, value};
    case CurrencyType::KEY_EPIC:
      return Grant{GrantKind::EpicKey, value};
    case CurrencyType::KEY_COMMON:
      return Grant{GrantKind::CommonKey, value};
    case CurrencyType::STONE:
      return Grant{GrantKind::Stone, value, stoneTier};
    default:
      return std::nullopt;
  }
}

}  // namespace gifts

namespace {

std::string IconOf(CurrencyType kind) {
  switch (kind) {
    case CurrencyType::ZENIE:
      return "ui/coin";
    case CurrencyType::GEM:
      return "ui/gem";
    case CurrencyType::KEY_EPIC:
      return "ui/key_epic";
    case CurrencyType::KEY_COMMON:
      return "ui/key_common";
    // One fixed picture, because the tier of these stones is rolled only when the gift is claimed.
    case CurrencyType::STONE:
      return "ui/stone_1";
    default:
      return "ui/icon_gift";
  }
}

std::string IconOf(const gifts::DailyItem& gift) {
  using D = gifts::DailyItem;
  switch (gift.typeItem) {
    case D::COIN:
      return "ui/coin";
    case D::GEM:
      return "ui/gem";
    case D::COMMON_KEY:
      return "ui/key_common";
    case D::EPIC_KEY:
      return "ui/key_epic";
    case D::STONE:
      // A tier outside 0 to 6 takes the nearest end, which keeps the name within stone_0 to
      // stone_6.
      return "ui/stone_" + std::to_string(std::clamp(gift.itemLevel, 0, 6));
    // Both hero gifts land here. For HERO_0 the icon is hidden by Show, which puts a portrait in
    // its place.
    default:
      return "ui/hero_fragment";
  }
}

// A hero granted by a gift is the player's in the step it is collected; the unlock reveal shows it.
void UnlockHero(int hero) { store_kit::RevealHeroes({hero}); }

engine::Button* ButtonOf(engine::Node* node) { return node ? node->Get<engine::Button>() : nullptr; }

}  // namespace

// --- The daily gift ---

void DailyItemUI::Bind(engine::Layout& layout, int cell) {
  const std::string n = std::to_string(cell);
  root = layout.BindNode("dayCell" + n);
  objTarget = layout.BindNode("dayTarget" + n);
  objDone = layout.BindNode("dayDone" + n);
  objAds = layout.BindNode("dayAds" + n);
  imgIcon = layout.Bind<engine::Image>("dayIcon" + n);
  imgHero = layout.Bind<engine::Image>("dayHero" + n);
  txtValue = layout.Bind<engine::Text>("dayValue" + n);
  txtTimer = layout.Bind<engine::Text>("dayLabel" + n);
  btnGet = layout.Bind<engine::Button>("dayGet" + n);
  dayNumber = cell + 1;
}

// A tomorrow cell asks for a video first; its day label is left empty.
void DailyItemUI::Show(engine::Engine& engine, int state, const gifts::DailyItem& gift, std::function<void()> claim,
                       store_kit::OneAnswer& video) {
  // Draw shows the same cells again, and a cell that gets no claim this time must still lose its
  // old handler, or a tap would go on paying.
  click.Disconnect();
  if (state == 3 && claim)
    click = btnGet->onClick.Connect([this, claim, &video] {
      // The OneAnswer belongs to the panel and is captured by reference, so it has to outlive this
      // connection. A video without a reward leaves the cell as it was, ready for another try.
      video.Video("PopupDaily", [this, claim](bool rewarded) {
        if (!rewarded) return;
        claim();
        Claimed();
      });
    });
  else if (claim)
    click = btnGet->onClick.Connect(claim);
  const bool hero = gift.typeItem == gifts::DailyItem::HERO_0;
  imgIcon->node().SetActive(!hero);
  txtValue->node().SetActive(!hero);
  imgHero->node().parent()->SetActive(hero);  // the hero's well shows only for the day-seven hero
  if (hero) {
    ConfigHeroData* heroes = store_kit::Heroes();
    const int id = store_kit::Data() ? store_kit::Data()->idHeroDailyDay7() : 1;
    // An id past the end of the hero table leaves the portrait as it stands.
    if (heroes && id < heroes->Count())
      imgHero->SetSprite(store_kit::PortraitOf(engine, heroes->characterInfos[id].heroDataRecord));
  }
  imgIcon->SetSprite(IconOf(gift));
  txtValue->Set("x" + std::to_string(gift.value));
  objTarget->SetActive(state == 1 || state == 3);
  objDone->SetActive(state == 2);
  objAds->SetActive(state == 3);
  txtTimer->Set(state == 3 ? "" : store_kit::Text(engine, "DailyGift.Day") + " " + std::to_string(dayNumber));
}

// Marks the cell as taken at once, without a redraw, and drops the handler so that a second tap
// can't claim again.
void DailyItemUI::Claimed() {
  objDone->SetActive(true);
  objTarget->SetActive(false);
  objAds->SetActive(false);
  click.Disconnect();
}

void PopupDailyGift::Bind(engine::Layout& layout) {
  for (int i = 0; i < 7; ++i) dailyItemUIs[i].Bind(layout, i);
}

void PopupDailyGift::Show(std::function<void()> claim, std::function<void(bool)> closed) {
  // The flag is cleared in OnDisable, so a repeated call while the page is up neither redraws it
  // nor schedules a second automatic claim.
  if (isShowing) return;
  isShowing = true;
  node().SetActive(true);
  DataManager* data = store_kit::Data();
  CurrentUser* profile = store_kit::Profile();
  if (!data || !profile) return;
  // Happens at the first opening only: the stored flag keeps later ones from restarting the sale
  // hero's timer.
  if (engine().store().GetInt("first.hero3", 0) == 0) {
    engine().store().SetInt("first.hero3", 1);
    profile->_SaleHeroSchedule.OnResetTimer();
  }
  // Must come before Draw, which reads the gift day and the collected flags; otherwise the page
  // could show the day before.
  data->CheckResetNewDay();
  claimCallback = std::move(claim);
  onClose = std::move(closed);
  video_.Reset();
  Draw();
}

void PopupDailyGift::Draw() {
  DataManager* data = store_kit::Data();
  giftId = data->saveData.DailyGiftDay();
  // giftId runs through the whole calendar, while giftUIId is its cell in the week shown. Gift 16
  // sits in cell 2, and with Week() at 2 that cell shows entry 2 * 7 + 2 = 16, the same one that
  // OnClaim pays.
  giftUIId = giftId % 7;
  const bool collected = data->isCollectDailyGift();
  const bool early = data->isCollectNextDailyGiftByAds();
  const int week = data->saveData.Week();
  for (int i = 0; i < 7; ++i) {
    const int state = gifts::CellState(i, giftUIId, collected, early);
    std::function<void()> claim;
    if ((i == giftUIId && !collected) || state == 3) claim = [this] { OnClaim(); };
    // A week beyond the fourth would index past the table; the clamp fills its cells with the last
    // gift instead.
    dailyItemUIs[i].Show(engine(), state, gifts::Calendar()[std::min(week * 7 + i, 27)], claim, video_);
  }
  // Today's gift claims itself after a second. The cells are locked meanwhile, because a tap would
  // take today's gift and the delayed call would then fall through to tomorrow's without its
  // video.
  if (!collected) {
    EnableCells(false);
    Invoke("OnClaim", 1, [this] { OnClaim(); });
  }
}

void PopupDailyGift::EnableCells(bool on) {
  for (auto& cell : dailyItemUIs) cell.btnGet->interactable = on;
}

// Serves both gifts: the saved flags, not the caller, decide which one is paid. The first call
// takes today's gift and the next takes tomorrow's; when neither branch applies, a single coin is
// claimed.
void PopupDailyGift::OnClaim() {
  DataManager* data = store_kit::Data();
  if (!data || giftId < 0 || giftId >= static_cast<int>(gifts::Calendar().size())) return;
  if (!data->isCollectDailyGift()) {
    // Set before the payment, so a further call already sees the gift as taken.
    data->isCollectDailyGift(true);
    dailyItemUIs[giftUIId].Claimed();
    Pay(gifts::Calendar()[giftId]);
  } else if (!data->isCollectNextDailyGiftByAds() && giftUIId <= 5) {
    // Early claims stop at cell 5, since the seventh cell has no neighbour in the row to mark as
    // taken.
    data->isCollectNextDailyGiftByAds(true);
    dailyItemUIs[giftUIId + 1].Claimed();
    Pay(gifts::Calendar()[std::min(giftId + 1, 27)]);
  } else {
    store_kit::ClaimReward({GrantKind::Coin, 1}, "PopupDailyGift", true, store_kit::CentreOf(&node()));
  }
  // Lifts the lock that Draw put on while the automatic claim was pending.
  EnableCells(true);
  // Remembered for Back, which makes its sale offer only after a payment.
  isCollected = true;
}

void PopupDailyGift::Pay(const gifts::DailyItem& gift) {
  using D = gifts::DailyItem;
  const engine::Vec2 from = store_kit::CentreOf(&node());
  const char* where = "PopupDailyGift";
  switch (gift.typeItem) {
    case D::COIN:
      return store_kit::ClaimReward({GrantKind::Coin, gift.value}, where, true, from);
    case D::GEM:
      return store_kit::ClaimReward({GrantKind::Gem, gift.value}, where, true, from);
    case D::COMMON_KEY:
      return store_kit::ClaimReward({GrantKind::CommonKey, gift.value}, where, true, from);
    case D::EPIC_KEY:
      return store_kit::ClaimReward({GrantKind::EpicKey, gift.value}, where, true, from);
    case D::STONE:
      return store_kit::ClaimReward({GrantKind::Stone, gift.value, gift.itemLevel}, where, true, from);
    case D::RANDOM_HERO:
      return UnlockHero(GameManager::I().RandomHeroUnlock());
    case D::HERO_0: {
      const int hero = store_kit::Data()->idHeroDailyDay7();
      ConfigHeroData* heroes = store_kit::Heroes();
      if (!heroes || hero >= heroes->Count()) return;
      // A hero still locked is unlocked outright. If it is already owned, the gift becomes 20 of
      // its fragments, given through the card dialog, or claimed directly when that dialog doesn't
      // open.
      if (!heroes->characterInfos[hero].heroDataRecord.getUnlocked()) return UnlockHero(hero);
      auto card = std::make_shared<PopupShowCardHeroParams>();
      card->ID = hero, card->value = 20, card->isX2 = true;
      if (!store_kit::ShowDialog(DialogIndex::PopupShowCardHero, card))
        store_kit::ClaimReward({GrantKind::Fragment, 20, hero}, where, true, from);
      return;
    }
  }
}

// Leaving after a gift was paid offers one sale.
void PopupDailyGift::Back() {
  if (claimCallback) claimCallback();
  // Leaving within the first second drops the automatic claim. The gift is still marked
  // uncollected then, so the next showing schedules it again.
  CancelInvoke();
  node().SetActive(false);
  if (onClose) onClose(false);
  // Reading the flag also clears it, so one visit's payment brings at most one offer.
  if (!std::exchange(isCollected, false)) return;
  const int offer = GameManager::I().RandomSalePack();
  // A negative pick means there is nothing to offer.
  if (offer < 0) return;
  store_kit::ShowDialog(offer == 0   ? DialogIndex::PopupRemoveAds
                        : offer == 1 ? DialogIndex::PopupPackMoney
                                     : DialogIndex::PackCombo);
}

// Also covers the page being hidden without Back, as when it is switched off from outside. Unless
// isShowing is cleared here, the next Show would return at once and leave the page undrawn.
void PopupDailyGift::OnDisable() {
  CancelInvoke();
  isShowing = false;
}

// --- The online-time gifts ---

void NoelGiftDialog::Bind(engine::Layout& layout) {
  txtTimer = layout.Bind<engine::Text>("onlineTimer");
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < gifts::kOnlineGifts; ++i) {
      // Builds layout names such as plain0Icon and video3Done, with the gift's index as the
      // number.
      const std::string n = (row == 0 ? "plain" : "video") + std::to_string(i);
      Gift& gift = row == 0 ? itemOnlineRewards[i] : itemOnlineRewardsVideo[i];
      gift.imageBG = layout.Bind<engine::Image>(n + "Bg");
      gift.icon = layout.Bind<engine::Image>(n + "Icon");
      gift.objCollect = layout.BindNode(n + "Collect");
      gift.objTimer = layout.BindNode(n + "TimerBox");
      gift.objDone = layout.BindNode(n + "Done");
      gift.txtTimer = layout.Bind<engine::Text>(n + "Timer");
      gift.txtValue = layout.Bind<engine::Text>(n + "Value");
      if (auto* button = ButtonOf(layout.FindNode(n + "Bg")))
        clicks_.push_back(button->onClick.Connect([this, row, i] { row == 0 ? OnCollect(i) : OnCollectVideo(i); }));
    }
}

void NoelGiftDialog::OnEnable() {
  DataManager* data = store_kit::Data();
  if (!data) return;
  data->CheckResetNewDay();
  video_.Reset();
  ItemRefresh();
  // Update does nothing until this is set, so it never works on gifts whose state hasn't been
  // computed yet.
  isInit = true;
  // While the page is open, it redraws on item changes wherever they come from; OnDisable ends
  // that.
  itemChanged_ = data->OnItemChange.Connect([this] { ItemRefresh(); });
}

void NoelGiftDialog::OnDisable() { itemChanged_.Disconnect(); }

// Both rows are rebuilt from the saved counters, the online clock and the stored flags, with
// nothing carried over from the last drawing, so it can be called after any change.
void NoelGiftDialog::ItemRefresh() {
  DataManager* data = store_kit::Data();
  if (!data) return;
  const int p = data->get_online_reward_counter(), v = data->get_online_reward_counter_video();
  const auto plain = gifts::PlainStates(p, Foundation::I().clock().time_get_online_reward);
  std::array<bool, gifts::kOnlineGifts> taken{};
  // A stored 1 marks video gift j as taken; OnCollectVideo writes it.
  for (int j = 0; j < gifts::kOnlineGifts; ++j)
    taken[j] = engine().store().GetInt("onlinereward.itemonline" + std::to_string(j), 0) == 1;
  const auto video = gifts::VideoStates(plain, p, v, taken);
  for (int i = 0; i < gifts::kOnlineGifts; ++i) {
    ShowGift(itemOnlineRewards[i], gifts::PlainRow()[i], plain[i]);
    ShowGift(itemOnlineRewardsVideo[i], gifts::VideoRow()[i], video[i]);
  }
}

void NoelGiftDialog::ShowGift(Gift& gift, const gifts::OnlineGift& kind, ItemState state) {
  // Indexed by the number of the ItemState, so the order here must follow that of the enum.
  static const char* kBackgrounds[] = {"store/pack_card", "store/gem_card", "store/green_card", "ui/card_panel"};
  gift.itemState = state;
  gift.imageBG->SetSprite(kBackgrounds[static_cast<int>(state)]);
  gift.imageBG->SetGrey(state == ItemState::WAIT_COUNTDOWN);
  gift.objCollect->SetActive(state == ItemState::WAIT_COLLECT);
  // A gift waiting its turn shows the timer box too, and Update fills it with a fixed text.
  gift.objTimer->SetActive(state == ItemState::TIMER_COUNTDOWN || state == ItemState::WAIT_COUNTDOWN);
  gift.objDone->SetActive(state == ItemState::COLLECTED);
  gift.icon->SetSprite(IconOf(kind.currencyType));
  gift.txtValue->Set("x" + std::to_string(gifts::Amount(kind, store_kit::Chapter())));
}

void NoelGiftDialog::Update() {
  CurrentUser* profile = store_kit::Profile();
  if (!isInit || !profile) return;
  // The clock counts up, so this is the time still to serve. At 125 seconds left the label reads
  // 02:05; below zero it is held at 00:00.
  const int left = gifts::kOnlineSeconds - Foundation::I().clock().time_get_online_reward;
  for (Gift& gift : itemOnlineRewards) {
    // This text doesn't follow kOnlineSeconds, so a change to the waiting time needs one here and
    // in the video row.
    if (gift.itemState == ItemState::WAIT_COUNTDOWN) gift.txtTimer->Set("04:00");
    if (gift.itemState != ItemState::TIMER_COUNTDOWN) continue;
    gift.txtTimer->Set(fmt::format("{:02}:{:02}", std::max(left, 0) / 60, std::max(left, 0) % 60));
    // The refresh moves the gift from counting down to ready, which ends this branch for it. It
    // redraws the video row as well, so the loop below needs no such test.
    if (left <= 0) ItemRefresh();
  }
  for (Gift& gift : itemOnlineRewardsVideo) {
    if (gift.itemState == ItemState::WAIT_COUNTDOWN) gift.txtTimer->Set("04:00");
    if (gift.itemState == ItemState::TIMER_COUNTDOWN)
      gift.txtTimer->Set(fmt::format("{:02}:{:02}", std::max(left, 0) / 60, std::max(left, 0) % 60));
  }
  txtTimer->Set(store_kit::Fill(store_kit::Text(engine(), "Online.Warning"),
                                profile->_OnedaySchedule.GetTimerMinutesAndHourAndSecond()));
}

void NoelGiftDialog::OnCollect(int id) {
  store_kit::Sound(MenuSoundIndex::CLICK);
  DataManager* data = store_kit::Data();
  Gift& gift = itemOnlineRewards[id];
  // A tap on a gift that isn't ready pays nothing and only brings the page up to date.
  if (!data || gift.itemState != ItemState::WAIT_COLLECT) return ItemRefresh();
  const gifts::OnlineGift& kind = gifts::PlainRow()[id];
  const bool doubled = kind.currencyType != CurrencyType::KEY_EPIC && kind.currencyType != CurrencyType::KEY_COMMON;
  if (auto grant = gifts::GrantOf(kind.currencyType, gifts::Amount(kind, data->MapCurrent()),
                                  GameManager::I().RandomStoneCommon()))
    store_kit::ClaimReward(*grant, "ItemOnlineReward", doubled, store_kit::CentreOf(&gift.icon->node()));
  // Stores the index of the gift just taken, which PlainStates reads as p: collecting gift 2 puts
  // gift 3 in play.
  data->saveData.get_online_reward_counter = id;
  data->SaveGameData();
  // The next gift has to wait its full time from here. Without the restart, the time already
  // served would make it ready at once.
  Foundation::I().clock().OnResetTimeGetRewardOnline();
  data->UpdateDailyMission(static_cast<int>(ConfigDailyMissionRecord::TypeMission::ONLINE_GIFT), 1);
  ItemRefresh();
}

void NoelGiftDialog::OnCollectVideo(int id) {
  store_kit::Sound(MenuSoundIndex::CLICK);
  if (itemOnlineRewardsVideo[id].itemState != ItemState::WAIT_COLLECT) return ItemRefresh();
  video_.Video("ItemOnlineReward", [this, id](bool rewarded) {
    DataManager* data = store_kit::Data();
    if (!rewarded || !data) return;
    // Brings the states up to date before the test below, which would otherwise judge by what was
    // true before the video.
    ItemRefresh();
    Gift& gift = itemOnlineRewardsVideo[id];
    if (gift.itemState != ItemState::WAIT_COLLECT) return;  // no longer ready while the video ran
    const gifts::OnlineGift& kind = gifts::VideoRow()[id];
    if (auto grant = gifts::GrantOf(kind.currencyType, gifts::Amount(kind, data->MapCurrent()),
                                    GameManager::I().RandomStoneCommon()))
      store_kit::ClaimReward(*grant, "ItemOnlineReward", false, store_kit::CentreOf(&gift.icon->node()));
    // This counter steps up by one, where the plain row's is set to an index. The online clock is
    // left alone, so a video gift doesn't delay the plain row.
    data->saveData.get_online_reward_counter_video += 1;
    data->SaveGameData();
    // Opens the next video gift, since VideoStates stops at the first one without this flag.
    engine().store().SetInt("onlinereward.itemonline" + std::to_string(id), 1);
    data->UpdateDailyMission(static_cast<int>(ConfigDailyMissionRecord::TypeMission::ONLINE_GIFT), 1);
    ItemRefresh();
  });
}

// --- The free video gifts ---

void FreeGiftsPanel::Bind(engine::Layout& layout, const std::string& prefix) {
  txtTimer = layout.Bind<engine::Text>(prefix + "Timer");
  for (int i = 0; i < 4; ++i) {
    // With the prefix "free", the names of card 2 begin with freeCard2.
    const std::string n = prefix + "Card" + std::to_string(i);
    freeGifts[i] = {layout.Bind<engine::Image>(n + "Bg"), layout.BindNode(n + "Anim"),
                    layout.Bind<engine::Text>(n + "Cost"), layout.Bind<engine::Text>(n + "Remaining")};
    if (auto* button = layout.Bind<engine::Button>(n + "Btn"))
      clicks_.push_back(button->onClick.Connect([this, i] { OnShowReward(i); }));
  }
}

void FreeGiftsPanel::OnEnable() {
  // Comes before the counts are shown, so that they belong to the current day.
  if (DataManager* data = store_kit::Data()) data->CheckResetNewDay();
  video_.Reset();
  for (int i = 0; i < 4; ++i) ShowRemaining(i);
}

void FreeGiftsPanel::Update() {
  if (CurrentUser* profile = store_kit::Profile())
    txtTimer->Set(StringExtensions::ToUpper(
        store_kit::Fill(store_kit::Text(engine(), "Online.Warning"), profile->_OnedaySchedule.GetTimer())));
}

void FreeGiftsPanel::ShowRemaining(int i) {
  const gifts::FreeCard& card = gifts::FreeCards()[i];
  // t counts the videos towards the card's cost and d those against its daily limit.
  const int t = engine().store().GetInt(Key(i), 0), d = engine().store().GetInt(KeyDaily(i), 0);
  const bool spent = gifts::CardSpent(card, t, d);
  freeGifts[i].imgBG->SetGrey(spent);
  freeGifts[i].objAnim->SetActive(!spent);
  freeGifts[i].costProgress->Set(std::to_string(t) + "/" + std::to_string(card.cost));
  freeGifts[i].txtRemaining->Set(store_kit::Upper(engine(), "Other.Remaining") + " " + std::to_string(d) + "/" +
                                 std::to_string(card.maxDaily));
}

void FreeGiftsPanel::OnShowReward(int i) {
  store_kit::Sound(MenuSoundIndex::CLICK);
  const gifts::FreeCard& card = gifts::FreeCards()[i];
  const int t = engine().store().GetInt(Key(i), 0), d = engine().store().GetInt(KeyDaily(i), 0);
  // The same test as CardSpent, written out. The two have to agree, or a card drawn as spent would
  // still play a video.
  if (d >= card.maxDaily || (t >= card.cost && card.isSaveValue)) return;
  video_.Video("FreeGiftItem", [this, i](bool rewarded) {
    if (!rewarded) return;
    // Runs before the counters go up, so CardPays is given the count without this video. Moving
    // the increments above it would shift the video on which a card pays.
    OnCollectReward(i);
    engine().store().SetInt(Key(i), engine().store().GetInt(Key(i), 0) + 1);
    engine().store().SetInt(KeyDaily(i), engine().store().GetInt(KeyDaily(i), 0) + 1);
    ShowRemaining(i);
  });
}

void FreeGiftsPanel::OnCollectReward(int i) {
  const gifts::FreeCard& card = gifts::FreeCards()[i];
  // A video that doesn't bring the payment still counts, because the caller raises both counters
  // either way.
  if (!gifts::CardPays(card, engine().store().GetInt(Key(i), 0))) return;
  if (auto grant = gifts::GrantOf(card.currencyItem, card.value, GameManager::I().RandomStoneCommon()))
    store_kit::ClaimReward(*grant, "FreeGiftItem", false, store_kit::CentreOf(&freeGifts[i].imgBG->node()));
}

// --- The gifts dialog ---

std::array<bool, 3> OnlineAndFreeDialog::Dots(engine::Engine& engine) {
  DataManager* data = store_kit::Data();
  if (!data) return {};
  auto& store = engine.store();
  const bool online =
      Foundation::I().clock().time_get_online_reward >= gifts::kOnlineSeconds && data->get_online_reward_counter() < 10;
  // These numbers repeat the daily limits in FreeCards (5, 3, 5 and 5) and have to change with
  // them.
  const bool free = store.GetInt("daily_freegift_0", 0) <= 4 && store.GetInt("daily_freegift_1", 0) <= 2 &&
                    store.GetInt("daily_freegift_2", 0) <= 4 && store.GetInt("daily_freegift_3", 0) < 5;
  const bool daily = !data->isCollectDailyGift() || !data->isCollectNextDailyGiftByAds();
  // In the order of the tabs, since Setup and CheckNoti index the result by tab number.
  return {daily, online, free};
}

void OnlineAndFreeDialog::Bind() {
  BindText("txtTitle", "Gifts.Title", LocalizeMono::TypeText::ABC);
  const char* names[] = {"Daily", "Online", "Free"};
  for (int i = 0; i < 3; ++i) {
    toggles[i] = layout->Bind<engine::Toggle>(std::string("tab") + names[i]);
    pages[i] = layout->BindNode(std::string("page") + names[i]);
    notes[i] = layout->BindNode(std::string("note") + names[i]);
    // A toggle going off is ignored, as is the tab already open, so only a new choice changes the
    // page.
    toggled_.push_back(toggles[i]->onValueChanged.Connect([this, i](bool on) {
      if (on && i != tab) ShowTab(i);
    }));
  }
  // Kept in a member because ShowTab has to call Show and Back on it; the other pages need only
  // their node switched on or off.
  popupDaily = &pages[0]->Add<PopupDailyGift>();
  popupDaily->Bind(*layout);
  pages[1]->Add<NoelGiftDialog>().Bind(*layout);
  pages[2]->Add<FreeGiftsPanel>().Bind(*layout, "free");
  OnClick("btnBack", [this] { OnBack(); });
}

void OnlineAndFreeDialog::Setup(const DialogParams* params) {
  BaseDialog::Setup(params);
  CheckNoti();
  const auto* record = dynamic_cast<const OnlineParams*>(params);
  const std::array<bool, 3> dots = Dots(engine());
  // A tab asked for is held to 0 to 2. Otherwise the loop runs backwards so that the lowest tab
  // with a dot wins: dots on online and free open online, and no dots at all open daily.
  tab = 0;
  if (record && record->hasTab)
    tab = std::clamp(record->tab, 0, 2);
  else
    for (int i = 2; i >= 0; --i)
      if (dots[i]) tab = i;
  // Every page must be off before ShowTab, which would otherwise treat one left on from an earlier
  // showing as a page to leave, and run the daily page's Back with its sale offer.
  for (auto& page : pages) page->SetActive(false);
  ShowTab(tab);
}

void OnlineAndFreeDialog::CheckNoti() {
  const std::array<bool, 3> dots = Dots(engine());
  for (int i = 0; i < 3; ++i) notes[i]->SetActive(dots[i]);
}

// Each tab closes the others first; leaving the daily tab runs its own goodbye.
void OnlineAndFreeDialog::ShowTab(int next) {
  store_kit::Sound(MenuSoundIndex::CLICK);
  for (int i = 0; i < 3; ++i) {
    if (i == next || !pages[i]->activeSelf()) continue;
    // Something may have been claimed on the page being left, so the dots are worked out again.
    CheckNoti();
    if (i == 0)
      popupDaily->Back();
    else
      pages[i]->SetActive(false);
  }
  // Set before the toggles change, so a callback from them finds its tab already open and doesn't
  // enter ShowTab again.
  tab = next;
  for (int i = 0; i < 3; ++i) {
    toggles[i]->SetIsOn(i == next, false);
    toggles[i]->interactable = i != next;
  }
  // Show switches the node on itself, after which it checks for a new day and draws; activating
  // the page alone would leave its cells unfilled.
  if (next == 0)
    popupDaily->Show(nullptr, nullptr);
  else
    pages[next]->SetActive(true);
}

void OnlineAndFreeDialog::OnBack() {
  store_kit::Sound(MenuSoundIndex::CLICK);
  DialogManager::Hide();
}

void AchievementDialog::Bind() {
  BindText("txtTitle", "Gifts.FreeTitle", LocalizeMono::TypeText::ABC);
  // The panel does all the work here, so this dialog's layout must use the same names beginning
  // with "free" as the gifts dialog.
  layout->BindNode("pageFree")->Add<FreeGiftsPanel>().Bind(*layout, "free");
  OnClick("btnBack", [this] { OnBack(); });
}

namespace {
const engine::TemplateRegistrar gifts("ui/Dialog/OnlineAndFreeDialog", [](engine::Engine& engine) {
  return BuildFromLayout<OnlineAndFreeDialog>(engine, "OnlineAndFreeDialog");
});
const engine::TemplateRegistrar freeGifts("ui/Dialog/AchievementDialog", [](engine::Engine& engine) {
  return BuildFromLayout<AchievementDialog>(engine, "AchievementDialog");
});
}  // namespace

}  // namespace skyrend
