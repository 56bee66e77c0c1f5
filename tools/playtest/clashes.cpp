// `playtest clashes [--seeds N] [--fight "MODE CHAPTER LEVEL HERO..."] [--set "KEY VALUE"]... [--ai ROW] [--seconds S]
// [--trace] [--beams] [--shots DIR]`: the bot plays fights (on a save prepared by the `set`s) and this counts what
// happens between the beams: each side's beams and ultimates, and every beam clash with the side that started it and
// the side that was hit at its end. One JSON line per fight, then the sums; with
// `--trace`, every change of either fighter's state and every clash as it happens, on standard error; `--beams` adds
// where each beam stands, every step; `--shots` takes a strip of pictures of each clash into DIR.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "fight/battle/in_game_manager.h"
#include "fight/fighter/base_character.h"
#include "fight/skills/clash_beam.h"
#include "fight/skills/kameha.h"
#include "playtest.h"

namespace playtest {
namespace {

using skyrend::BaseCharacter;
using skyrend::StateID;

// The trace divides steps by a literal 60.0 to print seconds, so a change here must be made there
// too.
constexpr int kStepsPerSecond = 60;
// After a clash lets go, the side hit within this long is the one that lost it.
constexpr int kOutcomeSteps = 45;

// These are the same two states the `hit` state field counts as taking a hit; a new hit state
// belongs in both places.
bool IsHit(StateID id) { return id == StateID::HitNormalStateID || id == StateID::HitHardStateID; }

// `humanWon`, `humanLost` and `undecided` add up to `clashes` less those still open when the fight
// stopped. A new counter must also be added to Describe and to the sums in Clashes.
struct Tally {
  int humanBeams = 0, humanUltimates = 0, computerBeams = 0, computerUltimates = 0;
  int clashes = 0, humanStarted = 0, humanWon = 0, humanLost = 0, undecided = 0;
};

/// One clash while it runs and for a moment after, until a side is hit.
struct Watched {
  bool humanStarts = false;
  int stepsSinceEnd = -1;  // -1 while the beams still push
};

// Fed once after each game step, it works by comparison with what the step before left: the last
// state of each fighter and the clashes already known. It must not outlive the Game it refers to.
class Counter {
 public:
  // Asking for beams turns the trace on as well, so the beam lines always stand among the state
  // changes and clashes they belong to.
  Counter(Game& game, bool trace, bool beams, std::string shots)
      : game_(game), trace_(trace || beams), beams_(beams), shots_(std::move(shots)) {}

  void Step(int step) {
    skyrend::InGameManager& battle = skyrend::InGameManager::I();
    BaseCharacter *human = battle.Player(), *npc = battle.NPC();
    // Until both fighters exist nothing is counted, and open clashes and picture strips do not
    // advance either.
    if (!human || !npc) return;
    CountCasts(step, *human, humanState_, tally.humanBeams, tally.humanUltimates, "human");
    CountCasts(step, *npc, npcState_, tally.computerBeams, tally.computerUltimates, "computer");
    WatchClashes(step, *human, *npc);
    // Pictures come after the clashes are watched, so the first one shows the very step on which
    // the clash was found.
    TakeShots(step);
  }

  Tally tally;

 private:
  void CountCasts(int step, const BaseCharacter& fighter, StateID& last, int& beams, int& ultimates, const char* who) {
    StateID now = fighter.stateID();
    // Only entering a state counts, so a cast that lasts 50 steps is one cast. UltimateMoveStateID
    // is tallied as a beam and UlTraMoveStateID as an ultimate.
    if (now == last) return;
    if (now == StateID::UltimateMoveStateID) ++beams;
    if (now == StateID::UlTraMoveStateID) ++ultimates;
    if (trace_)
      std::fprintf(stderr, "%7.2f %-8s %d ki %.0f hp %d at %.0f,%.0f\n", step / 60.0, who, static_cast<int>(now),
                   fighter.KI(), fighter.HP(), fighter.position().x, fighter.position().y);
    last = now;
  }

  void WatchClashes(int step, const BaseCharacter& human, const BaseCharacter& npc) {
    // Built afresh every step: a beam's absence from this list is what tells that its clash has
    // let go.
    std::vector<const skyrend::ClashBeam*> clashing;
    if (engine::Scene* scene = game_.engine().activeScene())
      for (auto& root : scene->roots()) {
        for (auto* beam : root->GetAllInChildren<skyrend::ClashBeam>(false)) {
          if (beam->started() && beam->canHitOp && !beam->isEndSkill) clashing.push_back(beam);
          if (beams_ && beam->started())
            std::fprintf(stderr, "%7.2f   sweep at %.0f,%.0f turned %.0f checked %d clash %d end %d\n", step / 60.0,
                         beam->node().WorldPosition().x, beam->node().WorldPosition().y, beam->node().rotation,
                         beam->isCheckHitKiBeam, beam->canHitOp, beam->isEndSkill);
        }
        if (beams_)
          for (auto* beam : root->GetAllInChildren<skyrend::Kameha>(false))
            if (beam->started() && beam->endPoint)
              std::fprintf(stderr, "%7.2f   beam from %.0f,%.0f to %.0f,%.0f long %.0f\n", step / 60.0,
                           beam->startPoint->WorldPosition().x, beam->startPoint->WorldPosition().y,
                           beam->endPoint->WorldPosition().x, beam->endPoint->WorldPosition().y, beam->currentDistance);
      }
    for (const skyrend::ClashBeam* beam : clashing)
      if (!watched_.contains(beam)) {
        // Any owner other than the human is put down to the computer, so the clashes the computer
        // started are `clashes` less `humanStarted`.
        bool humanStarts = beam->owner() == &human;
        watched_[beam] = {.humanStarts = humanStarts};
        ++tally.clashes;
        tally.humanStarted += humanStarts ? 1 : 0;
        // A strip still running is not restarted by a second clash, which then shares its
        // pictures. The number goes up with each new strip, so the first is clash1.
        if (shotsFrom_ < 0 || step - shotsFrom_ > kShotSteps) shotsFrom_ = step, ++clashShots_;
        if (trace_)
          std::fprintf(stderr, "%7.2f clash begins, started by the %s\n", step / 60.0,
                       humanStarts ? "human" : "computer");
      }
    for (auto it = watched_.begin(); it != watched_.end();) {
      Watched& w = it->second;
      // The key is only compared as an address, never followed, so an entry can stay here after
      // its beam is gone.
      bool still = std::find(clashing.begin(), clashing.end(), it->first) != clashing.end();
      // Once the countdown has begun it is not taken back: if the same beam clashes again within
      // it, that is still the one clash.
      if (still && w.stepsSinceEnd < 0) {
        ++it;
        continue;
      }
      // The first step after the clash lets go makes this 0, so a side already hit on that step
      // decides the outcome at once.
      ++w.stepsSinceEnd;
      bool humanHit = IsHit(human.stateID()), npcHit = IsHit(npc.stateID());
      // Exactly one side hit gives a winner. Both hit on the same step, or nobody hit when the
      // count reaches 46, leaves the clash undecided.
      if (humanHit || npcHit || w.stepsSinceEnd > kOutcomeSteps) {
        (npcHit && !humanHit ? tally.humanWon : humanHit && !npcHit ? tally.humanLost : tally.undecided) += 1;
        if (trace_)
          std::fprintf(stderr, "%7.2f clash over: %s\n", step / 60.0,
                       npcHit && !humanHit   ? "the computer is hit"
                       : humanHit && !npcHit ? "the human is hit"
                                             : "no side hit");
        // erase hands back the next entry, so this branch must not advance the iterator as the
        // other one does.
        it = watched_.erase(it);
      } else {
        ++it;
      }
    }
  }

  /// From a clash's start, a picture every few steps for a second and a half: the strip of the clash and its end.
  void TakeShots(int step) {
    // With 90 steps and a picture every 3, steps 0, 3, 6 up to 90 after the start are taken: 31
    // pictures, numbered 0 to 30.
    if (shots_.empty() || shotsFrom_ < 0 || step - shotsFrom_ > kShotSteps || (step - shotsFrom_) % kShotEvery) return;
    Arguments shot;
    shot.words = {shots_ + "/clash" + std::to_string(clashShots_) + "_" +
                  std::to_string((step - shotsFrom_) / kShotEvery) + ".png"};
    Json ignored;
    (*FindCommand("shot"))(game_, shot, ignored);
  }
  static constexpr int kShotSteps = 90, kShotEvery = 3;

  Game& game_;
  bool trace_, beams_;
  std::string shots_;
  int shotsFrom_ = -1, clashShots_ = 0;
  // Starting from the null state makes the first real state seen count as a change, so a fighter
  // already casting on the first step is counted.
  StateID humanState_ = StateID::NullStateID, npcState_ = StateID::NullStateID;
  std::map<const skyrend::ClashBeam*, Watched> watched_;
};

// Asked before the manager is used, since a game step may leave the battle.
bool InBattle(Game& game) {
  engine::Scene* scene = game.engine().activeScene();
  return scene && scene->name() == "Battle" && skyrend::InGameManager::Exists();
}

// Splits at whitespace only, with no quoting: "VERSUS 0 0 0 1 2" gives six words, and an empty
// line gives none.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Plays one fight in a save folder of its own, so no fight sees what another one stored.
Tally PlayOne(uint64_t seed, const std::string& fightLine, const std::vector<std::string>& sets, int aiRow, int seconds,
              bool trace, bool beams, const std::string& shots) {
  std::string folder = (std::filesystem::temp_directory_path() / "playtest-clashes-XXXXXX").string();
  // mkdtemp writes the real name over the X's in `folder`. If it fails, the fight is reported with
  // all counts zero.
  if (!mkdtemp(folder.data())) return {};
  // Declared outside the block so that the counts survive it; the block's end destroys the Game
  // before its folder is removed.
  Tally tally;
  {
    Options options;
    options.dataFolder = folder;
    options.seed = seed;
    Game game(options);
    Json ignored;
    // The store is filled before Start, so the game starts up on the prepared save.
    for (const std::string& set : sets) {
      Arguments store;
      store.words = Words(set);
      (*FindCommand("set"))(game, store, ignored);
    }
    game.Start();
    Arguments fight, on, ai;
    fight.words = Words(fightLine);
    on.words = {"on"};
    (*FindCommand("fight"))(game, fight, ignored);
    // Waits at most 30 seconds of game time, 1800 steps. If no battle appears, the counting loop
    // below ends at once and the tally stays zero.
    for (int step = 0; step < 30 * kStepsPerSecond && !skyrend::InGameManager::Exists(); ++step) game.Step();
    if (aiRow >= 0) {
      // The fight can exist before its computer fighter does, so the `ai` row is given only after
      // waiting for that fighter. A negative row leaves the computer's AI as it is.
      for (int step = 0; step < 30 * kStepsPerSecond && InBattle(game) && !skyrend::InGameManager::I().NPC(); ++step)
        game.Step();
      ai.words = {std::to_string(aiRow)};
      (*FindCommand("ai"))(game, ai, ignored);
    }
    (*FindCommand("autoplay"))(game, on, ignored);
    Counter counter(game, trace, beams, shots);
    // Steps are numbered from here, so trace times leave out the loading and waiting above.
    for (int step = 0; step < seconds * kStepsPerSecond && InBattle(game); ++step) {
      game.Step();
      // Checked again because the step just taken may have left the battle, and the loop's own
      // test ran before it.
      if (!InBattle(game)) break;
      skyrend::InGameManager& battle = skyrend::InGameManager::I();
      if (battle.ended()) break;
      counter.Step(step);
    }
    tally = counter.tally;
  }
  std::filesystem::remove_all(folder);
  return tally;
}

Json Describe(const Tally& t) {
  return {{"humanBeams", t.humanBeams},
          {"humanUltimates", t.humanUltimates},
          {"computerBeams", t.computerBeams},
          {"computerUltimates", t.computerUltimates},
          {"clashes", t.clashes},
          {"humanStarted", t.humanStarted},
          {"humanWon", t.humanWon},
          {"humanLost", t.humanLost},
          {"undecided", t.undecided}};
}

int Clashes(const std::vector<std::string>& args) {
  int seeds = 10, seconds = 240, aiRow = -1;
  bool trace = false, beams = false;
  std::string fight = "VERSUS 0 0 0 1 2", shots;
  std::vector<std::string> sets = {"trund.first 1", "isCollectDailyGift 1"};
  for (size_t i = 0; i < args.size(); ++i) {
    // An option that needs a value is ignored when it comes last; the two plain switches are
    // tested first so that they work there.
    bool hasValue = i + 1 < args.size();
    // Taking a value moves `i` past it, so the value is not read as an option in its turn.
    if (args[i] == "--trace") trace = true;
    if (args[i] == "--beams") beams = true;
    if (!hasValue) continue;
    if (args[i] == "--seeds")
      seeds = std::atoi(args[++i].c_str());
    else if (args[i] == "--seconds")
      seconds = std::atoi(args[++i].c_str());
    else if (args[i] == "--ai")
      aiRow = std::atoi(args[++i].c_str());
    else if (args[i] == "--fight")
      fight = args[++i];
    else if (args[i] == "--set")
      sets.push_back(args[++i]);
    else if (args[i] == "--shots")
      shots = args[++i];
  }
  Tally sum;
  int bothCast = 0, bothCastWithClash = 0;
  // Seeds run from 1 to N, so N is also the number of fights. With 0, which atoi also gives for
  // text that is no number, only the sums are printed.
  for (int seed = 1; seed <= seeds; ++seed) {
    if (trace) std::fprintf(stderr, "fight %d\n", seed);
    Tally t = PlayOne(static_cast<uint64_t>(seed), fight, sets, aiRow, seconds, trace, beams,
                      shots.empty() ? "" : shots + "/fight" + std::to_string(seed));
    // A side has cast if it made either kind of move: 2 human beams against 1 computer ultimate is
    // a fight where both cast, and with no clash it raises only `bothCast`.
    bool both = t.humanBeams + t.humanUltimates > 0 && t.computerBeams + t.computerUltimates > 0;
    bothCast += both ? 1 : 0;
    bothCastWithClash += both && t.clashes > 0 ? 1 : 0;
    Json line = Describe(t);
    line["seed"] = seed;
    std::printf("%s\n", line.dump().c_str());
    // Flushed per fight so that a reader on a pipe gets each line when its fight ends.
    std::fflush(stdout);
    sum.humanBeams += t.humanBeams, sum.humanUltimates += t.humanUltimates;
    sum.computerBeams += t.computerBeams, sum.computerUltimates += t.computerUltimates;
    sum.clashes += t.clashes, sum.humanStarted += t.humanStarted, sum.humanWon += t.humanWon;
    sum.humanLost += t.humanLost, sum.undecided += t.undecided;
  }
  // The sums use the same keys as a fight's line; they carry `fights` where a fight carries
  // `seed`.
  Json total = Describe(sum);
  total["fights"] = seeds;
  total["fightsBothSidesCast"] = bothCast;
  total["ofThoseWithAClash"] = bothCastWithClash;
  std::printf("%s\n", total.dump().c_str());
  return 0;
}

const Registration clashes([] { RegisterMode("clashes", Clashes); });

}  // namespace
}  // namespace playtest
