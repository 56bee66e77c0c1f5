// `playtest modes [--seeds N] [--seconds S]`: the bot plays a fight in each of the seven game modes, on each seed, and
// every fight must end in a result with no error logged and both fighters inside the arena the whole time, neither
// side's HP standing still for long. Training is the one mode without a result (no one takes damage there): it must
// simply run clean for its time. One JSON line per fight, then the summary; exit 1 on any fault.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/types.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "fight/arena/map_info.h"
#include "fight/battle/in_game_manager.h"
#include "fight/fighter/base_character.h"
#include "playtest.h"

namespace playtest {
namespace {

using skyrend::BaseCharacter;

constexpr const char* kModes[] = {"ARCADE", "VERSUS", "SURVIVAL", "TRANING", "TOURNAMENT", "BOSSMODE", "PVP"};
constexpr int kStepsPerSecond = 60;
// A fight where neither side's HP moves for this long has stuck.
constexpr int kStillSeconds = 45;
// The end of a fight has this long to open its result or leave the battle.
constexpr int kEndFlowSeconds = 15;
// How far past the arena's bounds a fighter's position may read, for the rounding of a step.
constexpr float kSlack = 0.5f;

struct Verdict {
  std::string result;  // "won", "lost" or "" while it runs
  int seconds = 0;
  std::vector<std::string> faults;
};

bool AllFallen(const BaseCharacter& side) {
  return !side.baseCharInfos.empty() && std::all_of(side.baseCharInfos.begin(), side.baseCharInfos.end(),
                                                    [](const auto& member) { return member.hp <= 0; });
}

int TeamHp(const BaseCharacter& side) {
  int sum = 0;
  for (const auto& member : side.baseCharInfos) sum += member.hp;
  return sum;
}

/// The fault of a fighter standing outside the arena this second, if it does.
std::string Outside(const BaseCharacter& fighter, const skyrend::MapInfo& map, const char* who) {
  engine::Vec2 at = fighter.position();
  bool in = at.x >= map.left - kSlack && at.x <= map.right + kSlack && at.y >= map.ground - kSlack &&
            at.y <= map.sky + kSlack;
  return in ? "" : std::string(who) + " outside the arena at " + std::to_string(at.x) + ", " + std::to_string(at.y);
}

/// One second of the fight: the result once a side is out, else the faults seen.
void Watch(skyrend::InGameManager& battle, Verdict& verdict, int& lastHp, int& stillSeconds) {
  BaseCharacter *human = battle.Player(), *npc = battle.NPC();
  // The battle's own end is the result: a survival run, for one, goes on past each opponent it beats.
  if (battle.ended()) verdict.result = human && AllFallen(*human) ? "lost" : "won";
  if (!verdict.result.empty()) return;
  if (!human || !npc) return verdict.faults.push_back("a side has no fighter");
  if (battle.currentMap)
    for (const std::string& fault :
         {Outside(*human, *battle.currentMap, "the human"), Outside(*npc, *battle.currentMap, "the computer")})
      if (!fault.empty() && verdict.faults.size() < 4) verdict.faults.push_back(fault);
  int hp = TeamHp(*human) + TeamHp(*npc);
  bool training = battle.context().Mode() == skyrend::GameMode::TRANING;
  stillSeconds = hp == lastHp && battle.isFighting() && !training ? stillSeconds + 1 : 0;
  lastHp = hp;
}

bool InBattle(Game& game) {
  engine::Scene* scene = game.engine().activeScene();
  return scene && scene->name() == "Battle" && skyrend::InGameManager::Exists();
}

Verdict PlayOne(const std::string& mode, uint64_t seed, int seconds) {
  Verdict verdict;
  std::string folder = (std::filesystem::temp_directory_path() / "playtest-modes-XXXXXX").string();
  if (!mkdtemp(folder.data())) return {.faults = {"no temporary folder"}};
  {
    Options options;
    options.dataFolder = folder;
    options.seed = seed;
    Game game(options);
    game.Start();
    size_t errorsBefore = engine::Log::Errors().size();
    Json ignored;
    Arguments fight, on;
    fight.words = {mode, "0", "0", "0", "1", "2"};
    on.words = {"on"};
    (*FindCommand("fight"))(game, fight, ignored);
    (*FindCommand("autoplay"))(game, on, ignored);
    int lastHp = -1, still = 0;
    for (; verdict.seconds < seconds && verdict.result.empty() && InBattle(game); ++verdict.seconds) {
      game.Steps(kStepsPerSecond);
      Watch(skyrend::InGameManager::I(), verdict, lastHp, still);
      if (still >= kStillSeconds) verdict.faults.push_back("no HP has changed for " + std::to_string(still) + " s");
      if (still >= kStillSeconds) break;
    }
    // The end of the fight plays out (banners, the camera's look at each side, the result's own screen) until the
    // battle is left; what the menu then logs is the menu's business.
    size_t errorsInBattle = engine::Log::Errors().size();
    for (int step = 0; step < kEndFlowSeconds * kStepsPerSecond && InBattle(game); ++step) {
      game.Step();
      if (InBattle(game)) errorsInBattle = engine::Log::Errors().size();
    }
    const auto& errors = engine::Log::Errors();
    for (size_t i = errorsBefore; i < errorsInBattle; ++i) verdict.faults.push_back("logged: " + errors[i]);
  }
  std::filesystem::remove_all(folder);
  return verdict;
}

/// Training has no result; every other mode must reach one.
bool Passed(const std::string& mode, const Verdict& verdict) {
  bool needsResult = mode != "TRANING";
  return verdict.faults.empty() && (!needsResult || !verdict.result.empty());
}

int Modes(const std::vector<std::string>& args) {
  int seeds = 3, seconds = 240;
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--seeds") seeds = std::atoi(args[i + 1].c_str());
    if (args[i] == "--seconds") seconds = std::atoi(args[i + 1].c_str());
  }
  int fights = 0, failed = 0;
  for (const char* mode : kModes)
    for (int seed = 1; seed <= seeds; ++seed, ++fights) {
      Verdict verdict = PlayOne(mode, static_cast<uint64_t>(seed), seconds);
      bool passed = Passed(mode, verdict);
      failed += passed ? 0 : 1;
      Json line{{"mode", mode},
                {"seed", seed},
                {"result", verdict.result},
                {"seconds", verdict.seconds},
                {"passed", passed},
                {"faults", verdict.faults}};
      std::printf("%s\n", line.dump().c_str());
      std::fflush(stdout);
    }
  std::printf("%s\n", Json{{"fights", fights}, {"failed", failed}}.dump().c_str());
  return failed == 0 ? 0 : 1;
}

const Registration modes([] { RegisterMode("modes", Modes); });

}  // namespace
}  // namespace playtest
