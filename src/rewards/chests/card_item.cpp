/*
 * Shows one reward on a card and pays it out. Bind collects the layout's parts and listens to the
 * animation; OnShow stores the reward, hides its content and plays the opening clip. The clip's
 * reveal event reaches HandleEvent, which fills in the card through OnShowMoneyUI or
 * OnShowHeroProfile, and both of these end in Pay. The reward is therefore credited at the reveal,
 * not when OnShow is called. OnShow clears OnShowComplete, so a listener must be set after it.
 */
#include "rewards/chests/card_item.h"

#include <algorithm>

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/tables/config_data_manager.h"
#include "core/tables/enum_names.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "rewards/results/result_services.h"
#include "ui/views/game_data.h"

namespace skyrend {

namespace {

constexpr const char* kPlacement = "PopupShowReward";
// Rank indices are clamped to 0 to 8 with this, so `kLights` and `kRankNames` each need nine
// entries.
constexpr int kRanks = 9;

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Null while no data is loaded or when the id is unknown; callers must expect both.
const HeroDataRecord* HeroRecord(int id) {
  const CharacterInfo* hero = LoadedData() ? Foundation::I().heroes().Hero(id) : nullptr;
  return hero ? &hero->heroDataRecord : nullptr;
}

// The tutorial treats a hero as rank 1 whatever the data says; an unknown hero is rank 0.
int RankOfHero(int id) {
  if (GameManager::I().isTutorial) return 1;
  const HeroDataRecord* hero = HeroRecord(id);
  return hero ? static_cast<int>(hero->getRank()) : 0;
}

// The light a card opens in: its rank's colour, gold for coins and common keys, cyan for gems and epic keys.
engine::Color GlowOf(RewardItemType kind, int rank) {
  static constexpr uint32_t kLights[] = {0xb8b8cc, 0xa8c0e8, 0x6ee07a, 0x5ab4ff, 0xb06cff,
                                         0xff6ab8, 0xffb040, 0xff4a5a, 0xffffff};
  switch (kind) {
    case RewardItemType::COIN:
    case RewardItemType::COMMON_KEY:
      return engine::Color::Hex(0xffd24a);
    case RewardItemType::GEM:
    case RewardItemType::EPIC_KEY:
      return engine::Color::Hex(0x5ae0ff);
    default:
      // For a stone OnShow passes id + 2: stone 3 gives rank 5 and the light 0xff6ab8.
      return engine::Color::Hex(kLights[std::clamp(rank, 0, kRanks - 1)]);
  }
}

Grant GrantOf(RewardItemType kind, int id, int value) {
  switch (kind) {
    case RewardItemType::COIN:
      return {GrantKind::Coin, value, 0};
    case RewardItemType::GEM:
      return {GrantKind::Gem, value, 0};
    case RewardItemType::EPIC_KEY:
      return {GrantKind::EpicKey, value, 0};
    case RewardItemType::COMMON_KEY:
      return {GrantKind::CommonKey, value, 0};
    case RewardItemType::STONE:
      return {GrantKind::Stone, value, id};
    case RewardItemType::HERO:
      // A hero card pays fragments of hero `id`, not the hero itself. Only stones and heroes carry
      // an id; the other kinds set it to 0.
      return {GrantKind::Fragment, value, id};
  }
  return {};
}

}  // namespace

std::string CardItem::Label(engine::Engine& engine, ItemType kind, int id) {
  engine::Localization& texts = engine::LocalizationOf(engine);
  switch (kind) {
    case ItemType::COIN:
      return Upper(texts.Get("Heroes.Coin"));
    case ItemType::GEM:
      return Upper(texts.Get("Heroes.Gem"));
    case ItemType::EPIC_KEY:
      return Upper(texts.Get("Other.EpicKey"));
    case ItemType::COMMON_KEY:
      return Upper(texts.Get("Other.CommonKey"));
    case ItemType::STONE:
      // Stone ids 0 to 6 stand for ranks 2 to 8, so stone 0 takes kRankNames[2] and stone 6 the
      // last name. Face, Icon and OnShow rely on the same offset or range and must change with it.
      return Upper(texts.Get("Other.Soul") + " " + std::string(kRankNames[std::clamp(id + 2, 0, kRanks - 1)]));
    case ItemType::HERO: {
      const HeroDataRecord* hero = HeroRecord(id);
      return hero ? hero->name : "";
    }
  }
  return "";
}

std::string CardItem::Face(ItemType kind, int id) {
  switch (kind) {
    case ItemType::COIN:
    case ItemType::COMMON_KEY:
      return "ui/card_coin";
    case ItemType::GEM:
    case ItemType::EPIC_KEY:
      return "ui/card_gem";
    case ItemType::STONE:
      return "ui/card_" + std::string(kRankNames[std::clamp(id + 2, 0, kRanks - 1)]);
    case ItemType::HERO:
      return "ui/card_" + std::string(kRankNames[std::clamp(RankOfHero(id), 0, kRanks - 1)]);
  }
  return "ui/card_coin";
}

std::string CardItem::Icon(ItemType kind, int id) {
  switch (kind) {
    case ItemType::COIN:
      return "ui/coin";
    case ItemType::GEM:
      return "ui/gem";
    case ItemType::EPIC_KEY:
      return "ui/key_epic";
    case ItemType::COMMON_KEY:
      return "ui/key_common";
    case ItemType::STONE:
      return "ui/stone_" + std::to_string(std::clamp(id, 0, 6));
    case ItemType::HERO: {
      const HeroDataRecord* hero = HeroRecord(id);
      return hero ? hero->getSprite2(true) : "";
    }
  }
  return "";
}

void CardItem::Bind(engine::Layout& layout) {
  root = layout.BindNode("cardItem");
  anim = layout.Bind<engine::ClipAnimation>("cardItem");
  // The strings must match the names in the layout. Later code tests each part for null before
  // using it.
  for (auto [ref, name] : {std::pair{&objCoin, "objCoin"},
                           {&objHero, "objHero"},
                           {&objProgress, "objProgress"},
                           {&objArrow, "objArrow"},
                           {&chest, "chest"},
                           {&fragBadge, "fragBadge"}})
    *ref = layout.BindNode(name);
  for (auto [ref, name] : {std::pair{&front, "front"},
                           {&glow, "glow"},
                           {&imgCoin, "imgCoin"},
                           {&imgIcon, "imgIcon"},
                           {&imgProgress, "imgProgress"},
                           {&burst, "burst"}})
    *ref = layout.Bind<engine::Image>(name);
  for (auto [ref, name] : {std::pair{&txtName, "txtName"},
                           {&txtAddValue, "txtAddValue"},
                           {&txtPogress, "txtPogress"},
                           {&txtHeroName, "txtHeroName"},
                           {&txtHeroValue, "txtHeroValue"}})
    *ref = layout.Bind<engine::Text>(name);
  if (!anim) return;
  connections_.push_back(anim->onEvent.Connect([this](const std::string& name) { HandleEvent(name); }));
  // The show clip follows the opening and loops.
  connections_.push_back(anim->onFinished.Connect([this](const std::string& name) {
    if (name != showClip_ && !showClip_.empty()) anim->Play(showClip_);
  }));
}

void CardItem::SetChest(bool shown) {
  if (chest) chest->SetActive(shown);
}

void CardItem::OnShow(ItemType kind, int idHero, int value) {
  itemType = kind;
  isShow = true;
  OnShowComplete = nullptr;
  if (root) root->SetActive(true);
  OnShowContent(false);
  IDHero = idHero;
  addValue = value;
  // Stays disabled until OnShowHeroProfile enables it. On a coin reveal OnShowContent activates
  // the node again, and a reused card would otherwise show the last hero's picture.
  if (imgIcon) imgIcon->SetEnabled(false);
  if (objCoin) objCoin->SetActive(kind != ItemType::HERO);
  if (objHero) objHero->SetActive(kind == ItemType::HERO);
  if (front) front->SetSprite(Face(kind, idHero));
  const int rank = kind == ItemType::HERO ? RankOfHero(idHero) : kind == ItemType::STONE ? idHero + 2 : 0;
  for (engine::Image* light : {glow.get(), burst.get()})
    if (light) light->color = GlowOf(kind, rank);
  const bool special = kind == ItemType::HERO && RankOfHero(idHero) >= static_cast<int>(ERank::A);
  const char* opening = kind != ItemType::HERO ? "OPEN_COIN" : special ? "OPEN_SL" : "OPEN";
  // Set before Play, so that the finish handler follows the opening with the loop for this reward
  // and not the previous one.
  showClip_ = kind == ItemType::HERO ? "OPEN_SHOW" : "OPEN_SHOW_COIN";
  if (anim) anim->Play(opening);
}

void CardItem::OnShowContent(bool shown) {
  for (auto* text : {txtName.get(), txtAddValue.get(), txtHeroName.get(), txtHeroValue.get()})
    if (text) text->node().SetActive(shown);
  for (auto* image : {imgCoin.get(), imgIcon.get()})
    if (image) image->node().SetActive(shown);
  for (engine::Node* part : {objProgress.get(), fragBadge.get()})
    if (part) part->SetActive(shown);
}

// Only the opening clips carry the reveal event, once each; every event ends the part of the opening that taps wait
// for.
void CardItem::HandleEvent(const std::string& name) {
  if (name == open_card) {
    if (itemType == ItemType::HERO)
      OnShowHeroProfile(IDHero, addValue, addValue);
    else
      OnShowMoneyUI();
  }
  isShow = false;
}

void CardItem::OnShowMoneyUI() {
  OnShowContent(true);
  if (imgCoin) imgCoin->SetSprite(Icon(itemType, IDHero));
  if (txtAddValue) txtAddValue->Set("x" + std::to_string(addValue));
  if (txtName) txtName->Set(Label(engine(), itemType, IDHero));
  // Runs before Pay, so the callback comes while the reward is still uncredited.
  if (OnShowComplete) OnShowComplete();
  Pay(addValue);
}

// `value` counts for the bar and the payment, `shownValue` only for the "x" label. Pay takes the
// kind from `itemType`, which is not set here, so OnShow must have run for a HERO first.
void CardItem::OnShowHeroProfile(int idHero, int value, int shownValue) {
  OnShowContent(true);
  DataManager* data = LoadedData();
  // Read before Pay, so that adding `value` below does not count it twice.
  oldValue = data ? data->GetFragment(idHero) : 0;
  if (txtHeroValue) txtHeroValue->Set("x" + std::to_string(shownValue));
  if (txtHeroName) txtHeroName->Set(Label(engine(), ItemType::HERO, idHero));
  if (imgIcon) {
    imgIcon->SetEnabled(true);
    imgIcon->SetSprite(Icon(ItemType::HERO, idHero));
  }
  const HeroDataRecord* hero = HeroRecord(idHero);
  // Stands when the hero is unknown or has no unlock price. A locked hero counts towards that
  // price, an unlocked one towards ValueStoneRequire, or 1 in the tutorial. The max below keeps
  // the bar from dividing by zero.
  int target = 10;
  if (hero && !hero->getUnlocked()) {
    if (const Cost* unlock = ConfigDataManager::I().HeroPrices().GetFragmentUnlock(Foundation::I().heroes(), idHero))
      target = unlock->value;
  } else if (hero) {
    target = GameManager::I().isTutorial ? 1 : hero->ValueStoneRequire();
  }
  target = std::max(target, 1);
  // With 12 owned, 8 won and a target of 30, the card shows 20/30, a gold bar two thirds full and
  // no arrow. With 25 owned it shows 33/30, a full green bar and the arrow.
  const int total = oldValue + value;
  if (objArrow) objArrow->SetActive(total >= target);
  if (imgProgress) {
    imgProgress->SetSprite(total >= target ? "ui/bar_fill_green" : "ui/bar_fill_gold");
    imgProgress->fillAmount = std::min(1.f, static_cast<float>(total) / static_cast<float>(target));
  }
  if (txtPogress) txtPogress->Set(std::to_string(total) + "/" + std::to_string(target));
  if (OnShowComplete) OnShowComplete();
  // Pay reads IDHero, and a direct caller may name another hero than OnShow did.
  IDHero = idHero;
  Pay(value);
}

// For 5 fragments the label says x10 while the bar and the payment add 5. Each call pays, so after
// a reveal that has already paid 5 the two together make the 10 shown.
void CardItem::OnShowHeroProfile2(int idHero, int value) { OnShowHeroProfile(idHero, value, 2 * value); }

void CardItem::Pay(int value) {
  const Grant grant = GrantOf(itemType, IDHero, value);
  // A set `credit` takes the place of the DataManager, so the grant is not paid twice.
  if (credit)
    credit(grant);
  else if (DataManager* data = LoadedData())
    data->Credit(grant, kPlacement);
}

}  // namespace skyrend
