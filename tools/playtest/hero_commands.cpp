// The heroes in playtest: `give KIND N [ID]` hands the player coins, gems, tickets, fragments of a hero, stones of a
// tier or talent slots, as a cheat would (nothing reaches analytics); `hero ID` answers that hero's progress and
// `stones` the seven stone counts, `talents` and `offers` the talent record and the fragment shop's offers. The hero
// dialogs open with the records their usual callers give them.
#include <nlohmann/json.hpp>

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "heroes/blueprint/popup_blueprint.h"
#include "heroes/common/hero_ui.h"
#include "heroes/lucky/popup_lucky_card.h"
#include "heroes/progression/hero_rules.h"
#include "playtest.h"
#include "ui/dialogs/hero_dialog_params.h"
#include "ui/views/view_manager.h"

namespace playtest {
namespace {

using skyrend::DialogIndex;

skyrend::Foundation& Loaded(Game& game) {
  if (!game.started() || !skyrend::Foundation::Exists() || !skyrend::Foundation::I().dataLoaded())
    throw CommandError("the game has not loaded its data yet");
  return skyrend::Foundation::I();
}

void Give(Game& game, const Arguments& args, Json&) {
  skyrend::DataManager& data = Loaded(game).data();
  const std::string& kind = args.At(0, "KIND");
  const int amount = static_cast<int>(args.Number(1, "N"));
  const auto id = [&] { return static_cast<int>(args.Number(2, "ID")); };
  if (kind == "coins")
    data.AddZeni(amount, "cheat");
  else if (kind == "gems")
    data.AddDiamond(amount, "cheat");
  else if (kind == "tickets")
    data.AddTicketSpin(amount, "cheat");
  else if (kind == "fragments")
    data.AddFragment(id(), amount, "cheat");
  else if (kind == "stones")
    data.EarnStone(id(), amount, "cheat");
  else if (kind == "slots")
    for (int i = 0; i < amount; ++i) data.AddSlotTalentUpgrade();
  else
    throw CommandError("give knows coins, gems, tickets, fragments, stones and slots, not " + kind);
}

void Hero(Game& game, const Arguments& args, Json& answer) {
  skyrend::Foundation& foundation = Loaded(game);
  const skyrend::CharacterInfo* hero = foundation.heroes().Hero(static_cast<int>(args.Number(0, "ID")));
  if (!hero) throw CommandError("no such hero");
  const skyrend::HeroDataRecord& record = hero->heroDataRecord;
  answer["unlocked"] = record.getUnlocked();
  answer["level"] = record.getLevel();
  answer["rankUps"] = record.getRank_Upped();
  answer["fragments"] = foundation.data().GetFragment(static_cast<int>(args.Number(0, "ID")));
}

void Stones(Game& game, const Arguments&, Json& answer) {
  skyrend::DataManager& data = Loaded(game).data();
  answer["stones"] = Json::array();
  for (int tier = 0; tier <= skyrend::kTopStoneTier; ++tier) answer["stones"].push_back(data.GetStone(tier));
}

// The talent record without the draw's luck: how many upgrades were made and earned, and how many levels they gave.
void Talents(Game& game, const Arguments&, Json& answer) {
  skyrend::DataManager& data = Loaded(game).data();
  int gained = 0;
  for (const auto& node : data.talentData.talents) gained += node.level + 1;
  answer["upgradeCount"] = data.talentData.upgradeCount;
  answer["upgradeSlot"] = data.talentData.upgradeSlot;
  answer["levelsGained"] = gained;
}

// The fragment shop's offers without the draw's luck: which are taken, and the fragments held of each offer's hero.
void Offers(Game& game, const Arguments&, Json& answer) {
  skyrend::DataManager& data = Loaded(game).data();
  answer["taken"] = Json::array();
  answer["fragments"] = Json::array();
  for (const auto& offer : data.fragmentData.listFragment) {
    answer["taken"].push_back(offer.isBuy);
    answer["fragments"].push_back(data.GetFragment(offer.heroId));
  }
}

template <class Params, class... Args>
ParamsMaker Typical(Args... args) {
  return [=](Game&) { return std::make_shared<Params>(args...); };
}

const Registration heroes([] {
  RegisterCommand("give", Give);
  RegisterCommand("hero", Hero);
  RegisterCommand("stones", Stones);
  RegisterCommand("talents", Talents);
  RegisterCommand("offers", Offers);
  RegisterPopup("PopupBlueprint", [](Game&) { skyrend::ShowBlueprint(skyrend::ViewManager::I().node(), nullptr); });
  RegisterPopup("LuckyCard", [](Game&) { skyrend::ShowLuckyCard(skyrend::ViewManager::I().node()); });
  RegisterTypicalParams(DialogIndex::PopupRankup, Typical<skyrend::PopupRankupParams>(0));
  RegisterTypicalParams(DialogIndex::PopupInforRank, Typical<skyrend::InforRankParams>(0));
  RegisterTypicalParams(DialogIndex::MessageShopViewDialog, [](Game& game) {
    return std::make_shared<skyrend::MessageShopViewDialogParams>(
        3, 10, skyrend::ValueMessage(game.engine(), "Heroes.Fragment"));
  });
  RegisterTypicalParams(DialogIndex::PopupUnlock, [](Game&) {
    auto params = std::make_shared<skyrend::PopupUnlockParams>();
    params->ID = 1;
    return params;
  });
  RegisterTypicalParams(DialogIndex::PopupUnlockByAds, [](Game&) {
    auto params = std::make_shared<skyrend::PopupUnlockParams>();
    params->ID = 2;
    params->isUnlockbyAds = true;
    return params;
  });
});

}  // namespace
}  // namespace playtest
