// `ads` and `store`: from now on the house adverts and store sheets answer by themselves, as the script says, with
// nobody tapping.
#include <nlohmann/json.hpp>

#include "core/match/dialog_index.h"
#include "core/services/ads_manager.h"
#include "core/services/in_app_manager.h"
#include "playtest.h"
#include "rewards/store/buy_pack_params.h"

namespace playtest {
namespace {

void Ads(Game& game, const Arguments& args, Json&) {
  game.engine();
  auto* ads = skyrend::AdsManager::Instance();
  auto* local = ads ? ads->localService() : nullptr;
  if (!local) throw CommandError("the game has no house adverts");
  const std::string& how = args.At(0, "reward|skip|none");
  using Behaviour = skyrend::LocalAdService::Behaviour;
  if (how == "reward")
    local->behaviour = Behaviour::WatchToEnd;
  else if (how == "skip")
    local->behaviour = Behaviour::CloseEarly;
  else if (how == "none")
    local->behaviour = Behaviour::NoFill;
  else
    throw CommandError("ads takes reward, skip or none");
  local->scripted = true;
}

void Store(Game& game, const Arguments& args, Json&) {
  game.engine();
  auto* store = skyrend::InAppManager::Instance();
  auto* local = store ? store->localService() : nullptr;
  if (!local) throw CommandError("the game has no house store");
  const std::string& how = args.At(0, "buy|cancel|none");
  using Behaviour = skyrend::LocalStoreService::Behaviour;
  if (how == "buy")
    local->behaviour = Behaviour::Buy;
  else if (how == "cancel")
    local->behaviour = Behaviour::Cancel;
  else if (how == "none")
    local->behaviour = Behaviour::Unavailable;
  else
    throw CommandError("store takes buy, cancel or none");
  local->scripted = true;
}

const Registration services([] {
  RegisterCommand("ads", Ads);
  RegisterCommand("store", Store);
  // The grant dialog hands out what a purchase bought; without a pack it has nothing to show and closes.
  RegisterTypicalParams(skyrend::DialogIndex::PopupBuyPacks, [](Game&) {
    auto pack = std::make_shared<skyrend::BuyPackDialogParams>();
    pack->OnGetStarterPack("playtest");
    return pack;
  });
});

}  // namespace
}  // namespace playtest
