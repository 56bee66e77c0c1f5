/*
 * Builds the game's long-lived managers in stages and links them to each other. Awake makes the
 * clock, the profile and the still unloaded tables; LoadTables, LoadSaveGameData and
 * InitLeaderBoard must then follow in that order, because each uses objects made by the one
 * before. Update drives the clock, the table loading and the flags from frame to frame. Many links
 * are references or callbacks into other members, so replacing one manager affects those built on
 * it.
 */
#include "core/foundation/foundation.h"

#include "core/catalogue/config_hero_data.h"
#include "core/clock/true_time.h"
#include "core/data/data_manager.h"
#include "core/data/store_adapters.h"
#include "core/ladder/flag_manager.h"
#include "core/ladder/leader_board_manager.h"
#include "core/match/game_manager.h"
#include "core/profile/current_user.h"
#include "core/services/analytics_manager.h"
#include "core/services/service_settings.h"
#include "core/tables/config_data_manager.h"
#include "core/tables/json_fields.h"
#include "core/tables/resources.h"
#include "core/util/collection_util.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace skyrend {

// The managers of the foundation, reached as the rest of the game expects them.
DataManager& DataManager::I() { return Foundation::I().data(); }
// These accessors dereference their pointers unchecked: the clock and tables exist from Awake on,
// the data and match from LoadSaveGameData, the flags and ladder from InitLeaderBoard.
GameManager& GameManager::I() { return Foundation::I().match(); }
ConfigDataManager& ConfigDataManager::I() { return Foundation::I().tables(); }
FLeaderBoardManager& FLeaderBoardManager::I() { return Foundation::I().leaderBoard(); }
FlagManager& FlagManager::I() { return Foundation::I().flags(); }
TrueTime& TrueTime::I() { return Foundation::I().clock(); }

// Defined here because the header only forward-declares the managers, and unique_ptr needs the
// complete types to destroy them.
Foundation::Foundation() = default;
Foundation::~Foundation() = default;

void Foundation::Awake() {
  engine().DontDestroyOnLoad(node());
  CollectionUtil::Seed(engine().seed());
  auto& store = engine().store();
  // The clock comes first because the profile is built on it.
  clock_ = std::make_unique<TrueTime>(engine().clock(), store);
  clock_->Start();
  profiles_ = std::make_unique<ProfileAssistant>(*clock_, store, engine().device().UniqueId());
  tables_ = std::make_unique<ConfigDataManager>(FileResources(engine().assetRoot()));
}

void Foundation::Update() {
  const auto& time = engine().time();
  clock_->Step(time.unscaledDeltaTime, time.deltaTime);
  // Nothing is stepped before LoadTables has started the work, and stepping ends once the tables
  // and the heroes are both in.
  if (!tablesReady_ && tables_->phase() != ConfigDataManager::Phase::Idle) tables_->Step();
  if (flags_) flags_->Step();
}

void Foundation::OnDestroy() {
  if (clock_) clock_->Quit();
}

void Foundation::LoadTables(std::function<void()> done, std::function<void(const std::string&)> failed) {
  // The callbacks are moved into the lambda because the result arrives on a later step, when the
  // caller's arguments are gone.
  tables_->Init([this, done = std::move(done), failed = std::move(failed)](const TableLoadResult& result) {
    if (!result.ok) {
      engine::LogError("Start-up stopped: {}", result.error);
      if (failed) failed(result.error);
      return;
    }
    try {
      // The heroes load apart from the other tables, and a TableError here is reported through the
      // same failed callback.
      heroes_ = ConfigHeroData::Load(FileResources(engine().assetRoot()));
    } catch (const TableError& error) {
      engine::LogError("Start-up stopped: {}", error.what());
      if (failed) failed(error.what());
      return;
    }
    // Set before done runs, so that tablesLoaded() already answers true inside it.
    tablesReady_ = true;
    if (done) done();
  });
}

void Foundation::LoadSaveGameData() {
  auto& store = engine().store();
  // The parts form a circle: the data store needs storeTables_, the match needs the data through
  // matchPort_, and storeTables_ needs the match. It is closed by building storeTables_ without a
  // match and calling SetMatch afterwards. heroes_ must already be loaded.
  storeTables_ = std::make_unique<TablesForStore>(*tables_, *heroes_);
  data_ = std::make_unique<DataManager>(DataManager::Links{store, engine().clock(), engine().random(), *storeTables_,
                                                           *storeTables_, *profiles_, *clock_});
  // Analytics is looked up at each call, not now, so remote values take effect once they are there
  // and the fallback serves until then.
  matchPort_ = std::make_unique<StoreMatchPort>(*data_, [](std::string_view key, int fallback) {
    auto* analytics = AnalyticsManager::instance();
    return analytics && analytics->remote
               ? static_cast<int>(analytics->remote->GetLongValue(std::string(key), fallback))
               : fallback;
  });
  match_ = std::make_unique<GameManager>(store, *tables_, *heroes_, *matchPort_, engine().random(), engine().clock());
  storeTables_->SetMatch(*match_);
  heroes_->Bind(HeroContext{&store, tables_->configTalentData.get(),
                            [this](ETalent talent) { return data_->GetTalentLevel(talent); },
                            [this] { return match_->isTutorial; }});
  // The stored maximum only rises: with 4 on record, a count of 3 is ignored and 5 is saved.
  rankUp_ = heroes_->OnRankUpped.Connect([this](int count) {
    auto& profile = profiles_->main();
    if (count <= profile.currentMaxRank) return;
    profile.currentMaxRank = count;
    profile.Save();
  });
  // Connected before the load, so that anything it earns or spends is reported as well.
  ConnectAnalytics();
  data_->LoadSaveGameData();
}

void Foundation::ConnectAnalytics() {
  earn_ = data_->OnEarn.Connect([](const std::string& item, int amount, const std::string& location) {
    if (auto* analytics = AnalyticsManager::instance()) analytics->earn_virtual_currency(item, amount, "", location);
  });
  // The amount arrives as text; atoi makes "250" 250, and text that does not begin with a number
  // 0.
  spend_ = data_->OnSpend.Connect([](const std::string& item, const std::string& amount, const std::string& location) {
    if (auto* analytics = AnalyticsManager::instance())
      analytics->spend_virtual_currency(item, std::atoi(amount.c_str()), location);
  });
}

// Needs LoadSaveGameData first, since it uses data_ at once and its team callback reads match_.
// That callback asks for the three players at each call, so a changed team is seen.
void Foundation::InitLeaderBoard(const std::function<void()>& done) {
  auto resources = FileResources(engine().assetRoot());
  flags_ = std::make_unique<FlagManager>(resources, engine().web(),
                                         ServiceSettings::Load(engine().dataDir()).countryLookupUrl);
  auto* engineTime = &engine().time();
  leaderBoard_ = std::make_unique<FLeaderBoardManager>(
      FLeaderBoardManager::Links{engine().store(), engine().random(), *flags_, *tables_->configFighterNPC, *profiles_,
                                 [this] {
                                   return std::array{match_->player(), match_->player2(), match_->player3()};
                                 },
                                 [engineTime] { return engineTime->time; }});
  // Connected before Init, so a new day signalled while the ladder loads still reaches it.
  newDay_ = data_->OnLeaderboardNewDay.Connect([this] { leaderBoard_->OnNewDay(); });
  leaderBoard_->Init(done);
}

}  // namespace skyrend
