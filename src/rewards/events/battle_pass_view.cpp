/*
 * Draws the season pass and pays its gifts. The functions in `pass` are plain arithmetic on a
 * point total or a clock, while points, claims and the purchase live in DataManager, so the view
 * reads them afresh when it redraws. Bind has to run first, as the other methods use the nodes it
 * finds. OnShow redraws the whole screen and ShowNode one row. A claim is marked in the data, then
 * its row is redrawn, then the gift is paid; a bought skip adds points and goes back through
 * OnShow.
 */
#include "rewards/events/battle_pass_view.h"

#include <fmt/format.h>

#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "engine/canvas/selectable.h"
#include "engine/engine.h"
#include "engine/templates/templates.h"
#include "rewards/store/store_catalogue.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/pool/load_ui_view.h"
#include "ui/rewards/reward_params.h"
#include "ui/views/layout_template.h"
#include "ui/views/view_manager.h"
#include "ui/widgets/top_ui_menu.h"

namespace skyrend {

using pass::EBattlePassGift;
using G = EBattlePassGift;

namespace pass {

// The index is the tier id from 0, and the premium gift stands before the free one. Gifts()[3] is
// therefore tier 4: five stones of a random common tier for pass owners and 4000 coins for
// everyone. A new row needs kTiers raised with it, and the layout needs a matching "tier" node.
const std::array<BattlePassGiftNode, kTiers>& Gifts() {
  static const std::array<BattlePassGiftNode, kTiers> gifts{{
      {{G::GEM, 50}, {G::COIN, 2000}},      {{G::COMMON_CHEST, 1}, {G::COMMON_KEY, 1}},
      {{G::TICKET, 2}, {G::GEM, 20}},       {{G::STONE, 5, -1}, {G::COIN, 4000}},
      {{G::EPIC_KEY, 1}, {G::TICKET, 1}},   {{G::GEM, 100}, {G::STONE, 3, -1}},
      {{G::FRAGMENT, 5}, {G::COIN, 6000}},  {{G::EPIC_CHEST, 1}, {G::COMMON_CHEST, 1}},
      {{G::COIN, 20000}, {G::GEM, 30}},     {{G::TICKET, 3}, {G::FRAGMENT, 2}},
      {{G::GEM, 150}, {G::COIN, 8000}},     {{G::STONE, 5, 3}, {G::COMMON_KEY, 2}},
      {{G::EPIC_KEY, 2}, {G::TICKET, 2}},   {{G::FRAGMENT, 10}, {G::GEM, 40}},
      {{G::COIN, 40000}, {G::STONE, 5, 2}}, {{G::EPIC_CHEST, 1}, {G::COIN, 10000}},
      {{G::GEM, 200}, {G::EPIC_KEY, 1}},    {{G::TICKET, 5}, {G::GEM, 50}},
      {{G::STONE, 5, 4}, {G::FRAGMENT, 3}}, {{G::GEM, 300}, {G::EPIC_CHEST, 1}},
  }};
  return gifts;
}

// 120 points give 120 / 50 + 1 = 3. At 1000 the sum would be 21, which the minimum brings back to
// 20.
int TierShown(int points) { return std::min(points / kPointsATier + 1, kTiers); }

// 120 points leave 20. A full pass is handled apart because 1000 % 50 is 0 and would draw an empty
// bar.
int PointsIntoTier(int points) { return points >= kMostPoints ? kPointsATier : points % kPointsATier; }

// Today's remaining minutes are added to the whole days left. With 3 days left at 22:30 that is
// 4320 + 1440 - 1350 = 4410 minutes, shown as "3D 1H 30M".
std::string SeasonLeft(int daysLeft, int hour, int minute) {
  const int minutes = daysLeft * 24 * 60 + 24 * 60 - (hour * 60 + minute);
  return fmt::format("{}D {}H {}M", minutes / (24 * 60), minutes / 60 % 24, minutes % 60);
}

}  // namespace pass

namespace {

std::string GiftSprite(const pass::BattlePassGift& gift) {
  switch (gift.gift) {
    case G::COIN:
      return "ui/coin";
    case G::GEM:
      return "ui/gem";
    case G::COMMON_KEY:
      return "ui/key_common";
    case G::EPIC_KEY:
      return "ui/key_epic";
    case G::COMMON_CHEST:
      return "store/chest_common_body";
    case G::EPIC_CHEST:
      return "store/chest_epic_body";
    case G::TICKET:
      return "ui/ticket_spin";
    case G::STONE:
      // A negative step has no tier yet, since Pay draws it at the claim, so the row shows a fixed
      // stone until then. Fixed steps above 6 share the picture of 6.
      return gift.step >= 0 ? "ui/stone_" + std::to_string(std::min(gift.step, 6)) : "ui/stone_1";
    default:
      return "ui/hero_fragment";
  }
}

// The rows use the same child names, so a lookup has to start from its own row and not from the
// layout.
engine::Node* Find(engine::Node& row, const std::string& name) { return row.FindDeep(name); }

}  // namespace

void BattlePassView::Bind() {
  txtTargetCurrentNode = layout->Bind<engine::Text>("txtTargetCurrentNode");
  txtCurrentNodeProgress = layout->Bind<engine::Text>("txtCurrentNodeProgress");
  txtTimer = layout->Bind<engine::Text>("txtTimer");
  txtPremiumPassCost = layout->Bind<engine::Text>("txtPremiumPassCost");
  rtfCurrenNodeProgress = layout->Bind<engine::Image>("rtfCurrenNodeProgress");
  rtfProgress = layout->Bind<engine::Image>("rtfProgress");
  tfNextNode = layout->BindNode("tfNextNode");
  btnBuyPass = layout->BindNode("btnBuyPass");
  btnSkip = layout->BindNode("btnSkip");
  objPopupBuySkip = layout->BindNode("objPopupBuySkip");
  scrollbar = layout->Bind<engine::ScrollView>("track");
  // Rows are found by name, "tier0" to "tier19", and stored at the same index that Gifts() and the
  // claim calls use.
  for (int id = 0; id < pass::kTiers; ++id) {
    engine::Node& row = *layout->BindNode("tier" + std::to_string(id));
    BattlePassNode& n = battlePassNodes[id];
    n.root = &row;
    n.objPassLock = Find(row, "passLock");
    n.objFreeLock = Find(row, "freeLock");
    n.btnPassClaim = Find(row, "passClaim");
    n.btnFreeClaim = Find(row, "freeClaim");
    n.objPassClaimed = Find(row, "passClaimed");
    n.objFreeClaimed = Find(row, "freeClaimed");
    n.objNotiPass = Find(row, "passNote");
    n.objNotiFree = Find(row, "freeNote");
    n.imgStar = Find(row, "star")->Get<engine::Image>();
    n.imgPassItem = Find(row, "passIcon")->Get<engine::Image>();
    n.imgFreeItem = Find(row, "freeIcon")->Get<engine::Image>();
    n.txtItemPassValue = Find(row, "passValue")->Get<engine::Text>();
    n.txtItemFreeValue = Find(row, "freeValue")->Get<engine::Text>();
    n.txtTier = Find(row, "tierNumber")->Get<engine::Text>();
    // `id` is captured by value, so the handler keeps its own tier after the loop has moved on.
    clicks_.push_back(n.btnPassClaim->Get<engine::Button>()->onClick.Connect([this, id] { OnClaimGift(id, true); }));
    clicks_.push_back(n.btnFreeClaim->Get<engine::Button>()->onClick.Connect([this, id] { OnClaimGift(id, false); }));
  }
  const std::pair<const char*, void (BattlePassView::*)()> buttons[] = {
      {"btnBack", &BattlePassView::OnBack},
      {"btnBuyPass", &BattlePassView::OnBuyPass},
      {"btnSkip", &BattlePassView::ShowBuySkip},
      {"btnSkipConfirm", &BattlePassView::OnBuySkipPass}};
  for (auto [name, action] : buttons)
    clicks_.push_back(layout->Bind<engine::Button>(name)->onClick.Connect([this, action] { (this->*action)(); }));
  clicks_.push_back(layout->Bind<engine::Button>("btnSkipClose")->onClick.Connect([this] {
    store_kit::Sound(MenuSoundIndex::CLICK);
    objPopupBuySkip->SetActive(false);
  }));
}

void BattlePassView::OnEnable() {
  // Enabling can happen again and again; the test on bar_ keeps a second bar from being built. A
  // layout without a "bar" node simply gets none.
  if (!bar_)
    if (engine::Node* parent = layout->FindNode("bar")) bar_ = &TopUIMenu::Create(*parent);
}

void BattlePassView::Setup(const ViewParams* params) {
  View::Setup(params);
  txtPremiumPassCost->Set(store_kit::Price(store_catalogue::kPremiumPass.sku, store_catalogue::kPremiumPass.usd));
  // The screen object may have been left with the popup open, so it is closed before the next
  // visit.
  objPopupBuySkip->SetActive(false);
}

void BattlePassView::WalkedIn() {
  View::WalkedIn();
  OnShow();
  if (!AudioManager::I().isMusicPlaying()) AudioManager::I().PlayMusic(MusicIndex::MENU);
  LoadUIView::I().EndLoadView();
}

void BattlePassView::OnBack() {
  store_kit::Sound(MenuSoundIndex::BACK);
  // Back closes the skip popup first and leaves the screen on the next press.
  if (objPopupBuySkip->activeSelf()) return objPopupBuySkip->SetActive(false);
  LoadUIView::I().StartoadView([] { ViewManager::SwitchView(ViewIndex::MenuView); });
}

void BattlePassView::ShowNode(int id) {
  DataManager& data = *store_kit::Data();
  BattlePassNode& n = battlePassNodes[id];
  const pass::BattlePassGiftNode& gifts = pass::Gifts()[id];
  // The free gift needs just the tier; the premium one needs the bought pass as well. The premium
  // lock follows the purchase alone, so an owner sees an unreached premium gift with neither lock
  // nor claim button.
  const bool reached = data.CanClaimBattlePass(id), bought = data.IsBuyBattlePass();
  const bool pc = data.isClaimedBattlePass(id), fc = data.isClaimedBattleFree(id);
  n.objPassLock->SetActive(!bought);
  n.objFreeLock->SetActive(!reached);
  n.objPassClaimed->SetActive(pc);
  n.objFreeClaimed->SetActive(fc);
  n.imgStar->SetSprite(reached ? "ui/star_earned" : "ui/star_empty");
  // Button and note share one condition, so a note stands exactly where a gift can be collected.
  n.btnPassClaim->SetActive(reached && bought && !pc);
  n.objNotiPass->SetActive(reached && bought && !pc);
  n.btnFreeClaim->SetActive(reached && !fc);
  n.objNotiFree->SetActive(reached && !fc);
  n.imgPassItem->SetSprite(GiftSprite(gifts.passGift));
  n.imgFreeItem->SetSprite(GiftSprite(gifts.freeGift));
  n.txtItemPassValue->Set("x" + std::to_string(gifts.passGift.value));
  n.txtItemFreeValue->Set("x" + std::to_string(gifts.freeGift.value));
  n.txtTier->Set(std::to_string(id + 1));
  for (engine::Node* claim : {n.btnPassClaim.get(), n.btnFreeClaim.get()})
    claim->FindDeep("caption")->Get<engine::Text>()->Set(store_kit::Upper(engine(), "Chest.Collect"));
}

void BattlePassView::OnShow() {
  DataManager* data = store_kit::Data();
  if (!data) return;
  // `k` counts the tier being filled from 0: 120 points give row 2, the third tier. On a full pass
  // it is 20, one past the last row, so it must be checked before it indexes battlePassNodes.
  const int a = data->GetBattlePassProgress(), k = a / pass::kPointsATier;
  for (int id = 0; id < pass::kTiers; ++id) ShowNode(id);
  // The marker is hidden in the first tier and on a full pass, and otherwise moves into the row
  // being filled.
  tfNextNode->SetActive(a >= pass::kPointsATier && a < pass::kMostPoints);
  if (tfNextNode->activeSelf() && k < pass::kTiers) tfNextNode->SetParent(*battlePassNodes[k].root);
  rtfCurrenNodeProgress->fillAmount = static_cast<float>(pass::PointsIntoTier(a)) / pass::kPointsATier;
  txtCurrentNodeProgress->Set(fmt::format("{}/{}", pass::PointsIntoTier(a), pass::kPointsATier));
  txtTargetCurrentNode->Set(std::to_string(pass::TierShown(a)));
  // The track runs from the first star to the last, filling towards the tier being filled.
  const float stars = static_cast<float>(pass::kTiers - 1);
  // Twenty stars have 19 gaps between them. 50 points stand on the first star and give 0; 550
  // points give 10 / 19, about 0.53.
  rtfProgress->fillAmount = a >= pass::kMostPoints ? 1 : std::clamp((a - 50.f) / 50.f, 0.f, stars) / stars;
  scrollbar->SetNormalizedPosition({a < 100 ? 0.f : static_cast<float>(k) / pass::kTiers, 0});
  // `day` has to be set before ShowEndTime, which turns it into the timer text.
  day = 10 - data->BattlePassDay();
  btnBuyPass->SetActive(!data->IsBuyBattlePass());
  btnSkip->SetActive(pass::CanSkip(a));
  ShowEndTime();
  // The offer comes last, so it opens over a screen that is already drawn. OnShow also runs after
  // a skip, so this test is made then too.
  if (data->IsFirstViewBattlePass()) OnShowBuyPass();
}

void BattlePassView::ShowEndTime() {
  const engine::DateTime now = engine::DateTime::FromTicks(engine().clock().LocalNow());
  txtTimer->Set(pass::SeasonLeft(day, now.hour, now.minute));
  // Update compares this with the clock, so the text is rebuilt when the minute changes and not on
  // each frame.
  cacheMinute = now.minute;
}

void BattlePassView::Update() {
  if (engine::DateTime::FromTicks(engine().clock().LocalNow()).minute != cacheMinute) ShowEndTime();
}

void BattlePassView::OnBuyPass() {
  store_kit::Sound(MenuSoundIndex::CLICK);
  OnShowBuyPass();
}

// The offer's close redraws the rows, so a pass bought in it opens every reached premium gift at once.
void BattlePassView::OnShowBuyPass() {
  DataManager* data = store_kit::Data();
  if (!data || data->IsBuyBattlePass()) return;
  // The callback is added after the dialog has opened, so a refused offer leaves none behind.
  if (!store_kit::ShowDialog(DialogIndex::PopupPremiumPass)) return;
  DialogManager::AddOnCloseCallback([this] {
    // Closing the offer doesn't mean buying it, so the purchase is read again here.
    if (!store_kit::Data()->IsBuyBattlePass()) return;
    btnBuyPass->SetActive(false);
    for (int id = 0; id < pass::kTiers; ++id) ShowNode(id);
  });
}

void BattlePassView::ShowBuySkip() {
  store_kit::Sound(MenuSoundIndex::CLICK);
  objPopupBuySkip->SetActive(true);
}

// A full pass has nothing to skip to: the skip is refused and nothing is spent.
void BattlePassView::OnBuySkipPass() {
  DataManager* data = store_kit::Data();
  if (!data) return;
  // The popup closes before the checks, so a refused skip or a shortage message doesn't leave it
  // open underneath.
  objPopupBuySkip->SetActive(false);
  if (!pass::CanSkip(data->GetBattlePassProgress())) return;
  if (data->diamond() < pass::kSkipGems) {
    return store_kit::ShowShortage(engine(), "Heroes.Gem", store_kit::Text(engine(), "Heroes.Go"), [] {
      DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(1));
    });
  }
  data->SpendDiamond(pass::kSkipGems, "BattlePass");
  // A skip is worth one tier's points and keeps the progress inside the tier: 120 becomes 170,
  // still 20 of 50 but in tier 4. From 980 the sum passes 1000, which the drawing code treats as
  // full.
  data->AddBattlePassProgress(pass::kPointsATier);
  OnShow();
}

void BattlePassView::OnClaimGift(int id, bool premium) {
  DataManager* data = store_kit::Data();
  if (!data) return;
  store_kit::Sound(MenuSoundIndex::CLICK);
  if (premium ? data->isClaimedBattlePass(id) : data->isClaimedBattleFree(id)) return;  // a second tap
  // The claim is recorded before anything is paid, so a repeated tap meets the test above and
  // can't collect twice.
  if (premium)
    data->ClaimBattlePass(id);
  else
    data->ClaimBattleFree(id);
  ShowNode(id);
  const pass::BattlePassGiftNode& gifts = pass::Gifts()[id];
  BattlePassNode& n = battlePassNodes[id];
  Pay(premium ? gifts.passGift : gifts.freeGift,
      store_kit::CentreOf(premium ? &n.imgPassItem->node() : &n.imgFreeItem->node()));
}

// Paid in the step the gift is marked collected: fly-ins and reveals write down what they owe at once.
void BattlePassView::Pay(const pass::BattlePassGift& g, engine::Vec2 from) {
  // Data() is used without a test because OnClaimGift, which calls this, has already made it.
  DataManager& data = *store_kit::Data();
  GameManager& match = GameManager::I();
  const char* where = "BattlePass";
  switch (g.gift) {
    case G::COIN:
      return store_kit::PayReward({GrantKind::Coin, g.value}, where, from);
    case G::GEM:
      return store_kit::PayReward({GrantKind::Gem, g.value}, where, from);
    case G::TICKET:
      return store_kit::PayReward({GrantKind::TicketSpin, g.value}, where, from);
    case G::COMMON_KEY:
      return data.AddCommonKey(g.value, where);
    case G::EPIC_KEY:
      return data.AddEpicKey(g.value, where);
    case G::COMMON_CHEST:
    // Both chests open the same reveal dialog and differ in how their cards are drawn.
    case G::EPIC_CHEST: {
      auto cards = std::make_shared<RewardParams>();
      if (g.gift == G::COMMON_CHEST)
        cards->OnGecCommonData(match, engine().store(), engine().random());
      else
        cards->OnGetEpicData(match, engine().store(), engine().random());
      return DialogManager::Show(DialogIndex::PopupShowReward, cards);
    }
    case G::STONE:
      // The random tier is settled here, at the claim, and not when the row is drawn.
      return store_kit::ClaimReward({GrantKind::Stone, g.value, g.step < 0 ? match.RandomStoneCommon() : g.step}, where,
                                    false, from);
    case G::FRAGMENT:
      return store_kit::ClaimReward({GrantKind::Fragment, g.value, match.RandomHero(0, false)}, where, true, from);
  }
}

namespace {
// Nothing refers to this object by name; constructing it at start-up is what registers the
// screen's template.
const engine::TemplateRegistrar registrar("ui/View/BattlePassView", [](engine::Engine& engine) {
  return BuildFromLayout<BattlePassView>(engine, "BattlePassView");
});
}  // namespace

}  // namespace skyrend
