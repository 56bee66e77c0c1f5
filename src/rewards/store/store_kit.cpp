/*
 * Shared helpers for the shop dialogs: lookups that tolerate data not yet loaded, text filling,
 * reward payment, hero reveals, and guarded requests for a video or a purchase. A reward enters
 * through ClaimReward, which tries the claim dialog first and falls back to PayReward, where
 * coins, gems, spin tickets and lives go through DialogManager and other kinds are credited
 * directly. Videos and purchases go through OneAnswer, whose waiting flag is raised before the
 * service is called and lowered before the caller's callback runs. The functions keep no state of
 * their own; the flag belongs to the OneAnswer a dialog holds.
 */
#include "rewards/store/store_kit.h"

#include <fmt/format.h>

#include "core/catalogue/config_hero_data.h"
#include "core/catalogue/hero_data_record.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/profile/current_user.h"
#include "core/services/ads_manager.h"
#include "core/services/in_app_manager.h"
#include "core/util/collection_util.h"
#include "core/util/string_extensions.h"
#include "engine/canvas/rect_transform.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/dialogs/hero_dialog_params.h"
#include "ui/rewards/reward_params.h"
#include "ui/views/game_data.h"

namespace skyrend::store_kit {

void Sound(MenuSoundIndex sound) { AudioManager::I().PlaySound(sound); }

std::string Text(engine::Engine& engine, const std::string& key) { return engine::LocalizationOf(engine).Get(key); }

std::string Upper(engine::Engine& engine, const std::string& key) {
  return StringExtensions::ToUpper(Text(engine, key));
}

// Arguments the pattern does not mention are ignored, so a text with only {0} can be filled with b
// and c left empty. A pattern asking for more than three values, such as {3}, throws and comes
// back unfilled.
std::string Fill(const std::string& pattern, const std::string& a, const std::string& b, const std::string& c) {
  try {
    return fmt::format(fmt::runtime(pattern), a, b, c);
  } catch (const fmt::format_error&) {
    return pattern;  // a translation with a stray brace still reads, unfilled
  }
}

// RandomInt excludes its upper bound. The clamp keeps the range from being reversed when a caller
// passes a high below low.
int RandomInt(int low, int high) { return CollectionUtil::RandomInt(low, std::max(low, high)); }
float Random01() {
  // The draw runs from 0 to 2^24 inclusive, because the bound is exclusive and has one added, so
  // both 0.0 and 1.0 can come out. A float holds integers up to 2^24 exactly, so the numerator is
  // not rounded.
  return static_cast<float>(CollectionUtil::RandomInt(0, (1 << 24) + 1)) / static_cast<float>(1 << 24);
}

DataManager* Data() { return LoadedData(); }
CurrentUser* Profile() { return LoadedProfile(); }
// Zero without data, which makes amounts scaled by chapter + 1 fall back to their base value.
int Chapter() { return Data() ? Data()->MapCurrent() : 0; }
// Loaded player data serves as the sign that the foundation is ready; its hero catalogue is not
// touched before that.
ConfigHeroData* Heroes() { return Data() ? &Foundation::I().heroes() : nullptr; }

// The texts write a line break as the two characters backslash and n.
std::string ShortageText(engine::Engine& engine, const std::string& itemKey) {
  std::string message = Fill(Text(engine, "Heroes.NotiValue"), Text(engine, itemKey));
  // Each pass swaps one two-character pair for a single newline, so the search finds one pair
  // fewer every time and the loop ends.
  for (size_t at; (at = message.find("\\n")) != std::string::npos;) message.replace(at, 2, "\n");
  return message;
}

void ShowShortage(engine::Engine& engine, const std::string& itemKey, const std::string& option,
                  std::function<void()> action) {
  auto params = std::make_shared<MessageWithOptionDialogParams>();
  params->msg = ShortageText(engine, itemKey);
  params->option = option;
  params->OnOptionButton = std::move(action);
  DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

engine::Vec2 CentreOf(engine::Node* node) {
  // A null node, or one without a RectTransform, gives the fixed point (640, 360), so callers may
  // pass a missing reference and the pieces still have a start.
  auto* rect = node ? node->Get<engine::RectTransform>() : nullptr;
  return rect ? rect->worldRect().Center() : engine::Vec2{640, 360};
}

// The fly-ins write their value down as owed in this same step; everything else is credited at once.
void PayReward(const Grant& grant, const std::string& location, engine::Vec2 from) {
  DataManager* data = Data();
  // Zero and negative amounts stop here, so a bad grant can neither fly in nor take anything from
  // the player.
  if (!data || grant.amount <= 0) return;
  DialogManager& dialogs = DialogManager::I();
  switch (grant.kind) {
    case GrantKind::Coin:
      return dialogs.OnClaimCoin(grant.amount, location, from, dialogs.vtTargetCoin);
    case GrantKind::Gem:
      return dialogs.OnClaimDiamond(grant.amount, location, from, dialogs.vtTargetDiamond);
    case GrantKind::TicketSpin:
      return dialogs.OnClaimTicketSpin(grant.amount, location, from, dialogs.vtTargetTicketSpin);
    case GrantKind::Life:
      return dialogs.OnClaimDogtag(grant.amount, from, dialogs.vtTargetDogtag);
    // Kinds without a flight, such as keys, stones and fragments, are passed on as the whole
    // grant, because some of them need the id as well as the amount.
    default:
      data->Credit(grant, location);
  }
}

namespace {

// Serves the parameter records that have value, location and isX2. Coins name their amount zeni,
// and stones and fragments also carry an id, so ClaimRecord fills those by hand.
template <class P>
std::shared_ptr<DialogParams> Record(int value, const std::string& location, bool isX2) {
  auto params = std::make_shared<P>();
  params->value = value;
  params->location = location;
  params->isX2 = isX2;
  return params;
}

std::shared_ptr<DialogParams> ClaimRecord(const Grant& grant, const std::string& location, bool isX2) {
  switch (grant.kind) {
    case GrantKind::Coin: {
      auto params = std::make_shared<BuyZeniDialogParams>();
      params->zeni = grant.amount;
      params->location = location;
      params->isX2 = isX2;
      return params;
    }
    case GrantKind::Gem:
      return Record<GemDialogParams>(grant.amount, location, isX2);
    case GrantKind::CommonKey:
      return Record<CommonKeyDialogParams>(grant.amount, location, isX2);
    case GrantKind::EpicKey:
      return Record<EpicKeyDialogParams>(grant.amount, location, isX2);
    case GrantKind::TicketSpin:
      return Record<TicketSpinDialogParams>(grant.amount, location, isX2);
    case GrantKind::Stone: {
      auto params = std::make_shared<StoneDialogParams>();
      params->value = grant.amount, params->id = grant.id, params->location = location, params->isX2 = isX2;
      return params;
    }
    case GrantKind::Fragment: {
      auto params = std::make_shared<HeroFragmentDialogParams>();
      params->value = grant.amount, params->id = grant.id, params->location = location, params->isX2 = isX2;
      return params;
    }
    // Null tells ClaimReward that the dialog has no form for this kind. A grant of lives ends here
    // and is then paid by PayReward.
    default:
      return nullptr;
  }
}

}  // namespace

// The claim dialog pays as it walks in, in this same step; what it cannot show is paid straight away.
void ClaimReward(const Grant& grant, const std::string& location, bool isX2, engine::Vec2 from) {
  if (!Data() || grant.amount <= 0) return;
  std::shared_ptr<DialogParams> record = ClaimRecord(grant, location, isX2);
  // Either the dialog or PayReward handles the grant, not both: the fallback runs only for a null
  // record or when ShowDialog opened nothing.
  if (!record || !ShowDialog(DialogIndex::BuyZeniDialog, std::move(record))) PayReward(grant, location, from);
}

std::string PortraitOf(engine::Engine& engine, const HeroDataRecord& hero) {
  const std::vector<std::string> portraits = engine.resources().SpriteNames("portraits");
  // Skins are tried in order, first by full name and then without the last underscore part:
  // "knight_red" looks for "knight_red", then "knight". A name without an underscore gives the
  // same key twice, which is harmless.
  for (const std::string& skin : hero.skin_name)
    for (const std::string& key : {skin, skin.substr(0, skin.rfind('_'))})
      if (std::find(portraits.begin(), portraits.end(), key) != portraits.end()) return "portraits/" + key;
  return "ui/hero_fragment";
}

namespace {

// Shows the front hero and hands the rest to the dialog's close callback, so the reveals form a
// chain. The list is shared because it has to outlive this call and survive until the last dialog
// closes.
void RevealNext(std::shared_ptr<std::vector<int>> heroes, std::function<void()> then) {
  if (heroes->empty()) {
    if (then) then();
    return;
  }
  auto params = std::make_shared<PopupUnlockParams>();
  params->ID = heroes->front();
  heroes->erase(heroes->begin());
  // When the reveal cannot open, the chain moves straight on to the next hero; otherwise no close
  // callback would come and `then` would not be reached.
  if (!ShowDialog(DialogIndex::PopupUnlock, params)) return RevealNext(heroes, then);
  DialogManager::AddOnCloseCallback([heroes, then] { RevealNext(heroes, then); });
}

}  // namespace

void RevealHeroes(std::vector<int> heroes, std::function<void()> then) {
  ConfigHeroData* catalogue = Heroes();
  if (!catalogue) return;
  // Has to come before the loop below, which uses the ids as indexes. With a catalogue of 12, the
  // list {3, -1, 12} shrinks to {3}.
  std::erase_if(heroes, [&](int hero) { return hero < 0 || hero >= catalogue->Count(); });
  for (int hero : heroes) catalogue->characterInfos[hero].heroDataRecord.setUnlocked();
  // The unlocks are saved before the first reveal opens, so ownership does not depend on the
  // player watching the dialogs to the end.
  if (DataManager* data = Data()) data->SaveGameData();
  if (!heroes.empty()) Sound(MenuSoundIndex::UNLOCK);
  RevealNext(std::make_shared<std::vector<int>>(std::move(heroes)), std::move(then));
}

bool ShowDialog(DialogIndex id, std::shared_ptr<DialogParams> params) {
  const char* name = DialogTemplateName(id);
  // Checked first because callers build on the answer: false makes ClaimReward pay directly and
  // RevealNext skip ahead.
  if (!name || !engine::Templates::Has(std::string(DialogManager::kTemplateRoot) + "/" + name)) return false;
  DialogManager::Show(id, std::move(params));
  return true;
}

// Wraps the caller's callback so that the flag falls when the answer arrives. The wrapper holds a
// pointer to this object, which therefore has to live until the answer has come.
std::function<void(bool)> OneAnswer::Guard(std::function<void(bool)> answered) {
  waiting_ = true;
  return [this, answered = std::move(answered)](bool ok) {
    // Lowered before the callback runs, so that the callback may itself start another video or
    // purchase.
    waiting_ = false;
    if (answered) answered(ok);
  };
}

void OneAnswer::Video(const std::string& placement, std::function<void(bool)> answered) {
  if (waiting_) return;
  AdsManager* ads = AdsManager::Instance();
  // Without an ads service the answer is an immediate refusal and the flag stays down, so the next
  // tap can try again. The callback is called directly here and must not be empty.
  if (!ads) return answered(false);
  // Guard runs while the arguments are evaluated, before the service is entered, so an answer
  // given inside the call still finds the flag raised and clears it.
  ads->ShowRewardBasedVideo(placement, Guard(std::move(answered)));
}

void OneAnswer::Purchase(const std::string& productId, std::function<void(bool)> answered) {
  if (waiting_) return;
  InAppManager* store = InAppManager::Instance();
  if (!store) return answered(false);
  store->PurchaseProduct(productId, Guard(std::move(answered)));
}

std::string Price(const std::string& productId, const std::string& usdDefault) {
  InAppManager* store = InAppManager::Instance();
  return store ? store->GetPrice(productId, usdDefault) : usdDefault;
}

}  // namespace skyrend::store_kit
