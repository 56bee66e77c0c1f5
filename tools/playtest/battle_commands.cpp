// The battle from outside: `fight` sets up a match and loads the battle, `state` tells whether the fight is on,
// and `bench` measures a minute of the heaviest fight.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "battle_setup.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/tables/arena_tables.h"
#include "core/tables/config_data_manager.h"
#include "core/types.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "fight/ai/ai_control.h"
#include "fight/battle/in_game_manager.h"
#include "fight/fighter/base_character.h"
#include "playtest.h"
#include "ui/views/ui_root.h"
#include "ui/views/view_manager.h"

namespace playtest {
namespace {

using skyrend::GameMode;

constexpr const char* kModeNames[] = {"ARCADE", "VERSUS", "SURVIVAL", "TRANING", "TOURNAMENT", "BOSSMODE", "PVP"};

/// The campaign plays in versus mode; the story's own name for it is taken too.
GameMode ParseMode(const std::string& word) {
  if (word == "CAMPAIGN") return GameMode::VERSUS;
  for (size_t i = 0; i < std::size(kModeNames); ++i)
    if (word == kModeNames[i]) return static_cast<GameMode>(i);
  throw CommandError("no game mode " + word);
}

/// The game's data as start-up loads it; loaded here when the boot has not got that far.
skyrend::Foundation& LoadedFoundation(Game& game) {
  auto& foundation = skyrend::Foundation::I();
  if (foundation.dataLoaded()) return foundation;
  bool done = false, failed = false;
  if (!foundation.tablesLoaded())
    foundation.LoadTables([&done] { done = true; }, [&failed](const std::string&) { failed = true; });
  for (int step = 0; step < 600 && !done && !failed && !foundation.tablesLoaded(); ++step) game.Step();
  if (failed || !foundation.tablesLoaded()) throw CommandError("the game's tables did not load");
  foundation.LoadSaveGameData();
  return foundation;
}

/// The opponents a match of that mode meets, chosen as the mode's own screen would.
void ChooseOpponents(skyrend::GameManager& match) {
  switch (match.gameMode) {
    case GameMode::ARCADE:
    case GameMode::SURVIVAL:
      match.ResetNewMatch();
      break;
    default:
      match.SetCurrentLevelNPC();
      match.SetEnemyAI();
      break;
  }
}

void Fight(Game& game, const Arguments& args, Json& answer) {
  BattleSetUp setUp{.mode = ParseMode(args.At(0, "MODE")),
                    .chapter = static_cast<int>(args.Number(1, "CHAPTER")),
                    .level = static_cast<int>(args.Number(2, "LEVEL"))};
  if (args.words.size() < 4) throw CommandError("expected at least one HERO");
  for (size_t i = 3; i < args.words.size() && i < 6; ++i)
    setUp.heroes.push_back(static_cast<int>(args.Number(i, "HERO")));
  answer["npc"] = LoadBattle(game, setUp);
}

skyrend::InGameManager* Battle(Game& game) {
  if (!game.started() || !skyrend::InGameManager::Exists()) return nullptr;
  return &skyrend::InGameManager::I();
}

/// `ai ROW`: the computer fighter on the field now decides by that row of the AI table, whatever the match set-up
/// chose: the way to weigh one row against another with all else equal.
void Ai(Game& game, const Arguments& args, Json& answer) {
  int row = static_cast<int>(args.Number(0, "ROW"));
  skyrend::InGameManager* battle = Battle(game);
  skyrend::BaseCharacter* npc = battle ? battle->NPC() : nullptr;
  auto* ai = npc ? npc->node().Get<skyrend::AIControl>() : nullptr;
  if (!ai) throw CommandError("no computer fighter is on the field");
  const skyrend::ConfigAI* table = skyrend::Foundation::I().tables().configAI.get();
  const skyrend::ConfigAIRecord* record = table ? table->GetRecord(row) : nullptr;
  if (!record) throw CommandError("the AI table has no row " + std::to_string(row));
  ai->InitData(*record);
  answer["ai"] = row;
}

constexpr int kWarmUpSeconds = 10;

int64_t Percentile(std::vector<int64_t> samples, double share) {
  if (samples.empty()) return 0;
  auto at = samples.begin() + static_cast<long>(share * static_cast<double>(samples.size() - 1));
  std::nth_element(samples.begin(), at, samples.end());
  return *at;
}

/// A minute of steps with a frame drawn for every one, as the device would.
Json Measure(Game& game) {
  game.TakeStats();
  std::vector<int64_t> drawMicros;
  size_t mostDrawCalls = 0;
  for (int step = 0; step < 60 * 60; ++step) {
    game.Step();
    auto started = std::chrono::steady_clock::now();
    mostDrawCalls = std::max(mostDrawCalls, game.Draw());
    drawMicros.push_back(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count());
  }
  StepStats stats = game.TakeStats();
  return {{"steps", stats.steps},
          {"stepMicrosP50", stats.micros50},
          {"stepMicrosP99", stats.micros99},
          {"allocations", stats.allocations},
          {"drawCalls", mostDrawCalls},
          {"drawListMicrosP50", Percentile(drawMicros, 0.5)}};
}

/// The fight is measured once warm: built, through its intro, and a few seconds into the fighting, so that every
/// effect and sound it uses has been made once.
void WarmUp(Game& game) {
  for (int step = 0; step < kWarmUpSeconds * 60; ++step) game.Step();
}

/// The heaviest fight: three members a side in a late chapter, with both sides played by the game's own bots.
int Bench(const std::vector<std::string>&) {
  std::string pattern = (std::filesystem::temp_directory_path() / "playtest-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  Json result;
  {
    Options options;
    options.dataFolder = pattern;
    Game game(options);
    RunCommand(game, "set",
               {"trund.first", "1"});  // past the tutorial, with the day's gift taken: the menu as it is most days
    RunCommand(game, "set", {"isCollectDailyGift", "1"});
    game.Start();
    Json ignored;
    LoadBattle(game, {.mode = GameMode::VERSUS, .chapter = 9, .level = 14, .heroes = {0, 1, 2}});
    if (const Command* autoplay = FindCommand("autoplay")) {
      Arguments on;
      on.words = {"on"};
      (*autoplay)(game, on, ignored);
    }
    WarmUp(game);
    result["fight"] = Measure(game);
    game.engine().LoadScene(static_cast<int>(skyrend::SceneIndex::MenuScene));
    game.Step();
    RunCommand(game, "show", {"MenuView"});
    WarmUp(game);  // the team's figures, the light on FIGHT and the badges all running
    result["menu"] = Measure(game);
  }
  std::filesystem::remove_all(pattern);
  std::printf("%s\n", result.dump().c_str());
  return 0;
}

}  // namespace

int LoadBattle(Game& game, const BattleSetUp& setUp) {
  engine::Engine& engine = game.engine();
  skyrend::GameManager& match = LoadedFoundation(game).match();
  // A battle still standing puts its team back as it goes; it goes now, or it would undo the team set here.
  if (skyrend::InGameManager* battle = Battle(game)) battle->node().SetActive(false);
  match.gameMode = setUp.mode;
  match.selection.map = match.selection.pvpMap = setUp.chapter;
  match.selection.level = match.selection.pvpLevel = setUp.level;
  auto hero = [&](size_t i) { return i < setUp.heroes.size() ? setUp.heroes[i] : -1; };
  match.player(hero(0));
  match.player2(hero(1));
  match.player3(hero(2));
  ChooseOpponents(match);
  if (setUp.opponent) match.npc(*setUp.opponent);
  // As the versus screen does on its way in: the blank screen stands behind the fight, not the last menu.
  if (engine.persistentScene().FindObjectOfType<skyrend::UIRoot>())
    skyrend::ViewManager::SwitchView(skyrend::ViewIndex::EmptyView);
  engine.LoadScene(static_cast<int>(skyrend::SceneIndex::Battle));
  game.Step();
  return match.npc();
}

namespace {

const Registration battle([] {
  RegisterCommand("fight", Fight);
  RegisterCommand("ai", Ai);
  RegisterStateField("fighting", [](Game& game, Json& out) {
    skyrend::InGameManager* battle = Battle(game);
    out = battle && battle->isFighting();
  });
  RegisterMode("bench", Bench);
});

}  // namespace
}  // namespace playtest
