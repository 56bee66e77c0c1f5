// `wallet` in `state`: everything the player holds that can be bought, won or spent, as the data store holds it, so
// that a soak or a kill test can tell a balance that went below zero, a reward lost or one paid twice.
#include <nlohmann/json.hpp>

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/profile/current_user.h"
#include "engine/engine.h"
#include "playtest.h"

namespace playtest {
namespace {

void Wallet(Game& game, Json& out) {
  out = Json::object();
  if (!game.started() || !skyrend::Foundation::Exists() || !skyrend::Foundation::I().dataLoaded()) return;
  skyrend::Foundation& foundation = skyrend::Foundation::I();
  skyrend::DataManager& data = foundation.data();
  out["coins"] = data.zeni();
  out["gems"] = data.diamond();
  out["lives"] = foundation.profiles().main().lifeSystem.LifeCurrent();
  out["spinTickets"] = data.ticket_spin();
  out["commonKeys"] = data.commonkey();
  out["epicKeys"] = data.epickey();
  out["freeRevivals"] = data.freeRevival();
  out["pvpTickets"] = data.PvPTicket();
  out["tournamentTickets"] = data.TournamentTicket();
  out["bossTickets"] = data.BossModeTicket();
  Json stones = Json::array();
  for (int tier = 1; tier <= 6; ++tier) stones.push_back(data.stone(tier));
  out["stones"] = stones;
  out["talentUpgrades"] = {data.GetTalentUpgradeCount(), data.talentData.upgradeSlot};
  // One entry a hero: unlocked, level, rank-ups, fragments.
  Json heroes = Json::array();
  const skyrend::ConfigHeroData& catalogue = foundation.heroes();
  for (int id = 0; id < catalogue.Count(); ++id) {
    const skyrend::HeroDataRecord& record = catalogue.characterInfos[static_cast<size_t>(id)].heroDataRecord;
    heroes.push_back({record.getUnlocked() ? 1 : 0, record.getLevel(), record.getRank_Upped(), data.GetFragment(id)});
  }
  out["heroes"] = heroes;
}

const Registration walletField([] { RegisterStateField("wallet", Wallet); });

}  // namespace
}  // namespace playtest
