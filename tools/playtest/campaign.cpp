// `playtest campaign [--seed N] [--chapters N]`: a new player's whole campaign, from the first-run tutorial to the
// last level asked for, played as a patient player would: by taps through the real hit test and the fight bot alone.
// Between fights it spends what it earns in the roster (level-ups, evolutions, unlocks, a stronger team as heroes
// come), takes talents, watches every video the game offers, goes away for lives when out of them, and answers the
// popups that the screens open on their own. It never buys and never cheats: adverts play to the end, purchases are
// cancelled, and nothing is written to the save or run from the debug console after the start.
// One JSON line per campaign fight, then {"cleared":N,"fights":N,"errors":N}; exit 1 on errors or when it fell short.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/config_hero_data.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "playtest.h"
#include "ui/dialogs/dialog_manager.h"

namespace playtest {
namespace {

constexpr int kLevelsPerChapter = 15;
constexpr int kStepsPerSecond = 60;
constexpr int kLifeCost = 5;    // dog tags a campaign fight costs
constexpr int kLifeFull = 100;  // where regeneration stops
constexpr double kSecondsPerLife = 180;
constexpr int kSettleSteps = 20;       // a third of a second for a screen to answer a tap
constexpr int kFightPollSteps = 60;    // how often the fight is looked at
constexpr int kMaxFightSeconds = 600;  // a fight this long has stuck; the player leaves it to the end flow anyway
constexpr int kMaxActs = 400000;       // a campaign that has not ended by then is going round in circles
constexpr int kMaxIdleActs = 3000;     // acts in a row without a fight or a new screen
constexpr int kMaxLevelUpsAtOnce = 120;

using Buttons = std::vector<std::string>;

bool Contains(const Json& list, const std::string& name) {
  return list.is_array() && std::any_of(list.begin(), list.end(), [&](const Json& item) { return item == name; });
}

/// The whole numbers a text shows, in order: "Level 2-7" → 2, 7; "12,400" → 12400.
std::vector<long> Numbers(const std::string& text) {
  std::vector<long> found;
  std::string digits;
  auto flush = [&] {
    if (!digits.empty()) found.push_back(std::atol(digits.c_str()));
    digits.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    bool grouping = (c == ',' || c == '.') && !digits.empty() && i + 1 < text.size() &&
                    std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (std::isdigit(static_cast<unsigned char>(c)))
      digits += c;
    else if (!grouping)
      flush();
  }
  flush();
  return found;
}

/// What the screen shows in the text node of that name, or "" when no such text is in view.
std::string ShownText(Game& game, const std::string& nodeName) {
  auto* canvas = game.engine().GetSystem<engine::Canvas>();
  std::string found;
  if (!canvas) return found;
  canvas->ForEachVisible([&](engine::Node& node) {
    if (!found.empty() || node.name() != nodeName) return;
    if (auto* text = node.Get<engine::Text>(); text && text->enabled()) found = text->PlainText();
  });
  return found;
}

/// The text of that name inside the top dialog, as it shows it.
std::string DialogText(const std::string& nodeName) {
  skyrend::BaseDialog* dialog = skyrend::DialogManager::CurrentDialog();
  engine::Text* text = dialog ? dialog->node().FindDeep<engine::Text>(nodeName) : nullptr;
  return text ? text->PlainText() : "";
}

long ShownNumber(Game& game, const std::string& nodeName, size_t index = 0) {
  std::vector<long> numbers = Numbers(ShownText(game, nodeName));
  return index < numbers.size() ? numbers[index] : -1;
}

struct FightLine {
  int chapter = -1, level = -1;
  bool won = false;
  int seconds = 0;
  int heroLevel = 0;
};

/// The player. Each act looks at the screen and does one thing there; the game runs on in between.
class Player {
 public:
  Player(Game& game, int chapters) : game_(game), target_(chapters * kLevelsPerChapter) {}

  int Play() {
    auto began = std::chrono::steady_clock::now();
    game_.Start();
    RunCommand(game_, "ads", {"reward"});
    RunCommand(game_, "store", {"cancel"});
    int idle = 0;
    std::string before = Where();
    for (int act = 0; act < kMaxActs && (Cleared() < target_ || current_) && idle < kMaxIdleActs; ++act) {
      int fightsBefore = fights_;
      if (trace_) std::fprintf(stderr, "act %d %s %s\n", act, before.c_str(), Field("buttons").dump().c_str());
      fought_ = false;
      Act();
      std::string after = Where();
      idle = fights_ != fightsBefore || after != before || fought_ ? 0 : idle + 1;
      before = after;
    }
    if (idle >= kMaxIdleActs)
      std::fprintf(stderr, "campaign: stuck at %s, buttons %s\n", Where().c_str(), Field("buttons").dump().c_str());
    if (idle >= kMaxIdleActs && trace_) RunCommand(game_, "shot", {"/tmp/campaign-stuck.png"});
    int errors = static_cast<int>(engine::Log::Errors().size());
    for (const std::string& line : engine::Log::Errors()) std::fprintf(stderr, "campaign: logged %s\n", line.c_str());
    // How much faster than the clock on the wall the game ran, for the log only.
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    double simulated = static_cast<double>(game_.TakeStats().steps) / kStepsPerSecond;
    std::fprintf(stderr, "campaign: %.0f s of play in %.0f s, %.0fx\n", simulated, wall, simulated / wall);
    std::printf("%s\n", Json{{"cleared", Cleared()}, {"fights", fights_}, {"errors", errors}}.dump().c_str());
    std::fflush(stdout);
    return errors == 0 && Cleared() >= target_ ? 0 : 1;
  }

 private:
  // ------------------------------------------------------------------ looking

  Json Field(const char* name) { return StateValue(game_, name); }
  std::string Scene() { return Field("scene").get<std::string>(); }
  std::string View() {
    Json view = Field("view");
    return view.is_string() ? view.get<std::string>() : "";
  }
  std::string TopDialog() {
    Json dialogs = Field("dialogs");
    return dialogs.is_array() && !dialogs.empty() ? dialogs.back().get<std::string>() : "";
  }
  int Number(const char* name) {
    Json value = Field(name);
    return value.is_number() ? value.get<int>() : 0;
  }
  /// The next campaign level to play, as the menu counts it (it stays on the last level once that is won).
  int NextLevel() { return game_.started() ? Number("totalLevel") : 0; }
  /// The campaign levels won so far.
  int Cleared() { return std::max(static_cast<int>(won_.size()), NextLevel()); }
  std::string Where() { return Scene() + "/" + View() + "/" + Field("dialogs").dump(); }
  /// The button can be tapped now. Asking for one button is much cheaper than listing them all.
  bool Shown(const std::string& button) {
    std::string whyNot;
    const ButtonFinder& finder = buttonFinder();
    return finder && finder(game_, button, whyNot).has_value();
  }

  // ------------------------------------------------------------------ doing

  void Wait(int steps) { game_.Steps(steps); }

  /// A tap through the real hit test; false when the button cannot be pressed now.
  bool Tap(const std::string& button, int settle = kSettleSteps) {
    try {
      RunCommand(game_, "tap", {button});
    } catch (const CommandError& why) {
      if (trace_ > 1) std::fprintf(stderr, "tap %s: %s\n", button.c_str(), why.what());
      return false;
    }
    Wait(settle);
    return true;
  }

  /// The first of these that can be pressed now.
  bool TapFirst(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons)
      if (Tap(button)) return true;
    return false;
  }

  void TapOrWait(std::initializer_list<const char*> buttons) {
    if (!TapFirst(buttons)) Wait(kSettleSteps);
  }

  void TapOrBack(std::initializer_list<const char*> buttons) {
    if (!TapFirst(buttons)) Back();
  }

  void Back() {
    RunCommand(game_, "back");
    Wait(kSettleSteps);
  }

  /// A guide holds the screen until its one lifted button is pressed; the player presses it, unless it is a way
  /// to the store.
  bool FollowGuide() {
    Json shown = Field("buttons");
    if (!shown.is_array() || shown.size() != 1) return false;
    std::string only = shown[0].get<std::string>();
    for (const char* store : {"Pack", "IAP", "Iap", "Buy", "Shop", "Gem", "Coin"})
      if (only.find(store) != std::string::npos) return false;
    return Tap(only);
  }

  // ------------------------------------------------------------------ one act

  void Act() {
    std::string scene = Scene();
    if (scene == "Battle" || scene == "Tutorial") return InBattle(scene == "Tutorial");
    if (scene != "MenuScene") return Wait(kSettleSteps);
    // An advert plays to its end and closes by itself.
    if (Shown("btnCloseAd")) return Wait(kSettleSteps);
    // Two panels of the menu open above it outside the dialogs: the tasks and the gifts.
    if (Shown("tabAchievements")) return Quests(++dialogActs_["QuestsDialog"]);
    if (Shown("tabOnline")) return Gifts(++dialogActs_["OnlineAndFreeDialog"]);
    if (Shown("btnBuyIap")) return StarTrack(++dialogActs_["RewardStar"]);  // the chapter's star track
    if (!TopDialog().empty()) return Dialog(TopDialog());
    dialogActs_.clear();
    std::string view = View();
    // A screen that has just come slides its parts in before they can be pressed.
    if (view != lastView_) {
      lastView_ = view;
      return Wait(kStepsPerSecond);
    }
    if (view == "MenuView") return Menu();
    if (view == "SelectMapView") return Map();
    if (view == "ShopView") return Roster();
    if (view == "CasinoView") return Wheel();
    if (view == "PrepareFightView" || view == "EmptyView" || view.empty()) return Wait(kSettleSteps);
    // Somewhere a guide or a popup led: back to where the road goes on.
    if (!TapFirst({"btnBack", "btnReturn", "btnHome", "btnClose"})) Back();
  }

  // ------------------------------------------------------------------ the fight and its end

  void InBattle(bool tutorial) {
    std::string top = TopDialog();
    if (!top.empty()) {
      if (autoplay_) Autoplay(false);
      return BattleDialog(top);
    }
    bool fighting = Field("fighting").get<bool>();
    if (tutorial || fighting) {
      fought_ = true;
      if (!autoplay_) Autoplay(true);
      if (fighting && !tutorial && current_) current_->seconds += kFightPollSteps;
      return Wait(kFightPollSteps);
    }
    if (autoplay_) Autoplay(false);
    // The end flow the battle draws outside the dialogs: the lucky cards of a first win, the hero offers.
    if (TapFirst({"btnFree[0]", "btnClose"})) return;
    if (luckyVideos_ < 1 && TapFirst({"btnVideoAds"})) return void(++luckyVideos_);
    if (TapFirst({"btnContinue", "btnUnlock", "btnRevealOk"})) return void(luckyVideos_ = 0);
    Wait(kFightPollSteps);
  }

  void Autoplay(bool on) {
    RunCommand(game_, "autoplay", {on ? "on" : "off"});
    autoplay_ = on;
  }

  void BattleDialog(const std::string& top) {
    if (top == "PopupRevive") {
      if (TapFirst({"btnFreeRevival", "btnRevive"})) return;
      if (TapFirst({"btnNoThank"})) return;
      return Wait(kSettleSteps);
    }
    if (top == "PopupWin" || top == "PopupLose") Finish(top == "PopupWin");
    if (top == "PopupWin") return WinScreen();
    if (top == "PopupLose") return LoseScreen();
    Dialog(top);
  }

  /// The fight just fought goes on record once, when its result screen opens.
  void Finish(bool won) {
    if (!current_) return;
    current_->won = won;
    current_->seconds /= kStepsPerSecond;
    current_->heroLevel = TeamLevel();
    std::printf("%s\n", Json{{"chapter", current_->chapter},
                             {"level", current_->level},
                             {"won", current_->won},
                             {"seconds", current_->seconds},
                             {"heroLevel", current_->heroLevel}}
                            .dump()
                            .c_str());
    std::fflush(stdout);
    ++fights_;
    if (won) won_.insert(current_->chapter * kLevelsPerChapter + current_->level);
    if (won && current_->level % 5 == 4) starsDue_ = true;  // a boss down: the stars may have opened a step
    if (fights_ % 8 == 0) choresDue_ = true;
    // The roster is worth a look after a loss, and after every second win for what the wins brought.
    if (!won || ++winsSinceUpgrade_ >= 2) upgradeDue_ = true;
    current_.reset();
  }

  void WinScreen() {
    if (TapFirst({"btnX2", "btnNoThank"})) return;
    // Coins in hand go to the heroes before the next level; the win screen leads there itself.
    if (upgradeDue_ && GoToRoster("btnUpgrade")) return;
    if (TapFirst({"btnNext", "btnHome", "btnReplay"})) return;
    Wait(kSettleSteps);
  }

  void LoseScreen() {
    if (upgradeDue_ && GoToRoster("btnUpgrade")) return;
    if (TapFirst({"btnReplay", "btnHome"})) return;
    Wait(kSettleSteps);
  }

  // ------------------------------------------------------------------ dialogs

  void Dialog(const std::string& top) {
    int& seen = dialogActs_[top];
    ++seen;
    if (top == "BoosterDialog") return Booster();
    if (top == "PopupUnlockByAds") return TapOrWait({"btnUnlock", "btnExit"});
    if (top == "LuckyCard") return LuckyCard();
    if (top == "PopupRankup") return RankUpDialog(seen);
    if (top == "PopupTalent") return TalentDialog();
    if (top == "PopupFreeSpin") return TapOrBack({"btnClose"});
    if (top == "PopupWin") return WinScreen();
    if (top == "PopupLose") return LoseScreen();
    if (top == "PopupLife" && seen < 4 && TapFirst({"btnFree"})) return;
    if (top == "PopupLife") return TapOrBack({"btnBack"});
    if (top == "RatingDialog") return TapOrBack({"btnNo"});
    if (top == "QuestsDialog") return Quests(seen);
    if (top == "RewardStar") return StarTrack(seen);
    if (top == "OnlineAndFreeDialog") return Gifts(seen);
    if (top == "PopupShowCardHero" && seen < 3 && TapFirst({"btnVideoX2"})) return;
    if (top == "PopupShowReward" && TapFirst({"btnNextCard"})) return;
    if (top == "PopupShowReward" && seen < 3 && TapFirst({"btnVideoAds"})) return;
    // Whatever else opens by itself is answered as it asks: take, accept, close.
    if (TapFirst({"btnRevealOk", "btnClaim", "btnCollect", "btnOk", "btnOK", "btnContinue", "btnClose", "btnNoThank",
                  "btnBack", "btnExit", "btnCancel"}))
      return;
    if (FollowGuide()) return;
    if (seen % 4 == 0) return Back();
    Wait(kSettleSteps);
  }

  /// Every task done is claimed, the day's milestones and the achievements too.
  void Quests(int seen) {
    Json shown = Field("buttons");
    if (seen < 30)
      for (const auto& button : shown) {
        std::string name = button.get<std::string>();
        if (name.rfind("BTN_CLAIM", 0) == 0 && Tap(name)) return;
      }
    if (seen < 30 && !questTabs_.count("tabAchievements") && Contains(shown, "tabAchievements")) {
      questTabs_.insert("tabAchievements");
      Tap("tabAchievements");
      return;
    }
    questTabs_.clear();
    if (!TapFirst({"btnBack"})) Back();
  }

  /// The calendar's gift of the day, the free cards and every gift a video pays.
  void Gifts(int seen) {
    Json shown = Field("buttons");
    if (seen < 16)
      for (const char* prefix : {"dayGet", "freeCard", "video", "plain"})
        for (const auto& button : shown) {
          std::string name = button.get<std::string>();
          if (name.rfind(prefix, 0) == 0 && Tap(name, kStepsPerSecond)) return;
        }
    if (!TapFirst({"btnBack"})) Back();
  }

  /// The chapter's star track: every free step the stars have opened, never the bought track.
  void StarTrack(int seen) {
    if (seen < 12)
      for (const auto& button : Field("buttons")) {
        std::string name = button.get<std::string>();
        if (name.rfind("btnFree", 0) == 0 && Tap(name, kStepsPerSecond)) return;
      }
    TapOrBack({"btnBack[1]", "btnBack"});
  }

  /// The wheel's free turn and the turns a video pays, then back.
  void Wheel() {
    if (wheelTurns_ < 6 && TapFirst({"btnFreeSpin", "btnAdsSpin"})) {
      ++wheelTurns_;
      return Wait(kStepsPerSecond * 6);  // the wheel turns and stops on its slot
    }
    wheelTurns_ = 0;
    if (!TapFirst({"btnBack"})) Back();
  }

  void Booster() {
    if (Number("lives") < kLifeCost) {
      if (!TapFirst({"btnClose"})) Back();
      return GoAwayForLives();
    }
    std::vector<long> shown = Numbers(DialogText("txtLevel"));
    if (!TapFirst({"btnPlay"})) {
      if (!FollowGuide()) Wait(kSettleSteps);
      return;
    }
    if (shown.size() >= 2) {
      current_ = FightLine{};
      current_->chapter = static_cast<int>(shown[0]) - 1;
      current_->level = static_cast<int>(shown[1]) - 1;
    }
  }

  void LuckyCard() {
    if (TapFirst({"btnFree[0]", "btnFree"})) return;
    if (TapFirst({"btnClose"})) return;
    if (dialogActs_["LuckyCard.video"]++ < 1 && TapFirst({"btnVideoAds"})) return;
    if (TapFirst({"btnContinue"})) return;
    Wait(kSettleSteps);
  }

  /// One try at the evolution; short of stones the player takes the message and leaves it for later.
  void RankUpDialog(int seen) {
    if (seen == 1 && TapFirst({"btnRankUp", "btnRankUpVideo"})) return;
    TapOrBack({"btnBack"});
  }

  void TalentDialog() {
    if (FollowGuide()) return Wait(kStepsPerSecond * 3);
    long price = ShownNumber(game_, "txtLevelTalentUpgrade");
    if (talentTries_ < 30 && price >= 0 && Number("coins") >= price + reserve_ && TapFirst({"btnUpgrade"})) {
      ++talentTries_;
      return Wait(kStepsPerSecond * 3);  // the wheel of talents turns before it lands
    }
    talentTries_ = 0;
    talentDue_ = false;
    if (!TapFirst({"btnClose"})) Back();
  }

  // ------------------------------------------------------------------ the menu and the map

  void Menu() {
    if (FollowGuideOnMenu()) return;
    if (choresDue_) return Chores();
    if (upgradeDue_ && GoToRoster("btnHeroes")) return;
    if (talentDue_) {
      talentDue_ = false;
      if (TapFirst({"btnTalents"})) return;
    }
    if (!TapFirst({"btnFight"})) Wait(kSettleSteps);
  }

  /// Now and then, as a player looks in on what the menu has waiting: the tasks, the gifts, the wheel.
  void Chores() {
    const char* chores[] = {"btnQuests", "btnGifts", "btnWheel"};
    if (chore_ >= 3) {
      chore_ = 0;
      choresDue_ = false;
      return;
    }
    Tap(chores[chore_++], kStepsPerSecond);
  }

  bool FollowGuideOnMenu() { return FollowGuide(); }

  void Map() {
    if (FollowGuide()) return;
    if (upgradeDue_ && GoToRoster("btnHeroes")) return;
    if (starsDue_) {
      starsDue_ = false;
      if (Tap("btnStars", kStepsPerSecond)) return;
    }
    int next = NextLevel();
    int chapter = next / kLevelsPerChapter, level = next % kLevelsPerChapter;
    if (Number("lives") < kLifeCost) return GoAwayForLives();
    Tap("chapter[" + std::to_string(chapter) + "]", kStepsPerSecond);
    if (Tap("level[" + std::to_string(level) + "]")) return;
    // A hint on the map lights only the level it points at; that is the one to play.
    std::string furthest;
    for (const auto& button : Field("buttons"))
      if (button.get<std::string>().rfind("level[", 0) == 0) furthest = button.get<std::string>();
    if (furthest.empty() || !Tap(furthest)) Wait(kStepsPerSecond);
  }

  /// Out of dog tags: the phone goes in a pocket until they have grown back.
  void GoAwayForLives() {
    int lives = Number("lives");
    double seconds = std::max(1, kLifeFull - lives) * kSecondsPerLife + 5;
    RunCommand(game_, "away", {std::to_string(static_cast<int>(seconds))});
    choresDue_ = true;
    Wait(kSettleSteps * 3);
  }

  // ------------------------------------------------------------------ the roster

  /// The way to the roster from here; once taken, the roster does its work when it opens.
  bool GoToRoster(const char* button) {
    if (!TapFirst({button})) return false;
    upgradeDue_ = false;
    rosterWork_ = true;
    return true;
  }

  void Roster() {
    if (FollowGuide()) return;
    if (!rosterWork_) {
      if (!TapFirst({"btnReturn"})) Back();
      return;
    }
    // Locked heroes are looked over now and then; what unlocks them comes slowly.
    if (rosterVisits_++ % 4 == 0) UnlockWhatCanBe();
    PickTeam();
    LevelUpTeam();
    RankUpTeam();
    rosterWork_ = false;
    talentDue_ = true;
    winsSinceUpgrade_ = 0;
    if (!TapFirst({"btnReturn"})) Back();
  }

  int HeroCount() { return skyrend::Foundation::I().heroes().Count(); }

  /// Brings the hero's card to the middle of the roster; the panel then shows that hero.
  bool Look(int hero) {
    WaitOutAdvert();
    std::string cell = "shopCell[" + std::to_string(hero) + "]";
    // A reveal or a feature's card may still be going; it has a second to finish.
    if (!Tap(cell, kSettleSteps * 2) && (CloseStrayDialogs(), Wait(kStepsPerSecond), !Tap(cell, kSettleSteps * 2)))
      return false;
    CloseStrayDialogs();
    return true;
  }

  /// A popup the roster opened by itself (a level feature, a reveal) is closed before going on.
  void CloseStrayDialogs() {
    WaitOutAdvert();
    for (int i = 0; i < 6 && !TopDialog().empty(); ++i) Dialog(TopDialog());
    if (TopDialog().empty()) dialogActs_.clear();
    TapFirst({"objFeatureUnlock"});  // the card of a level feature just reached
  }

  /// An advert that the game shows between screens plays out before anything else is pressed.
  void WaitOutAdvert() {
    for (int i = 0; i < 200 && Shown("btnCloseAd"); ++i) Wait(kSettleSteps);
  }

  /// A locked hero's panel offers its ways to unlock where an unlocked one offers its level-up.
  bool Locked() { return !Shown("btnUpgrade") && !Shown("btnSelect"); }

  /// Heroes the player can have for what it holds: videos, fragments, tickets, and gems when they suffice.
  void UnlockWhatCanBe() {
    for (int hero = 0; hero < HeroCount(); ++hero) {
      if (unlocked_.count(hero) || !Look(hero)) continue;
      for (int video = 0; video < 10 && Shown("btnUnlockAds"); ++video) {
        Tap("btnUnlockAds", kStepsPerSecond);
        CloseStrayDialogs();
      }
      if (TapFirst({"btnBuyFragment", "btnUnlockTicket"})) CloseStrayDialogs();
      long gems = ShownNumber(game_, "txtGemUnlock");
      if (Shown("btnBuy") && gems > 0 && Number("gems") >= gems && Tap("btnBuy", kStepsPerSecond)) CloseStrayDialogs();
      Look(hero);
      if (!Locked()) unlocked_.insert(hero);
    }
  }

  /// How strong the panel says the centred hero is: its HP times its damage.
  double Strength() {
    long hp = ShownNumber(game_, "txtHp"), attack = ShownNumber(game_, "txtAttack");
    return hp > 0 && attack > 0 ? static_cast<double>(hp) * static_cast<double>(attack) : 0;
  }

  /// The three strongest heroes the player has, each in a slot of the team.
  void PickTeam() {
    std::vector<std::pair<double, int>> ranked;
    for (int hero : unlocked_)
      if (Look(hero)) ranked.push_back({Strength(), hero});
    std::sort(ranked.rbegin(), ranked.rend());
    team_.clear();
    for (size_t i = 0; i < ranked.size() && i < 3; ++i) team_.push_back(ranked[i].second);
    for (size_t slot = 0; slot < team_.size(); ++slot) {
      if (!Tap("slot" + std::to_string(slot + 1))) continue;
      if (Look(team_[slot]) && Shown("btnSelect")) Tap("btnSelect");
      CloseStrayDialogs();
    }
  }

  int ShownLevel() { return static_cast<int>(ShownNumber(game_, "txtLevel")); }

  /// Coins go to the weakest member of the team first, one level at a time, while they last.
  void LevelUpTeam() {
    std::map<int, int> levels;
    for (int hero : team_)
      if (Look(hero)) levels[hero] = ShownLevel();
    for (int i = 0; i < kMaxLevelUpsAtOnce && !levels.empty(); ++i) {
      auto weakest = std::min_element(levels.begin(), levels.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
      int hero = weakest->first;
      if (!Look(hero)) break;
      long price = ShownNumber(game_, "txtCostUpgrade");
      if (!Shown("btnUpgrade") || price < 0 || Number("coins") < price + reserve_) {
        levels.erase(weakest);
        continue;
      }
      int before = ShownLevel();
      Tap("btnUpgrade", kStepsPerSecond);
      CloseStrayDialogs();
      int after = ShownLevel();
      if (after <= before)
        levels.erase(weakest);
      else
        weakest->second = after;
    }
  }

  void RankUpTeam() {
    for (int hero : team_) {
      if (!Look(hero) || !Shown("btnRankup")) continue;
      Tap("btnRankup", kStepsPerSecond);
      CloseStrayDialogs();
    }
  }

  /// The team's best level as the save holds it (1-based, as shown), for the record only.
  int TeamLevel() {
    int best = 0;
    skyrend::GameManager& match = skyrend::Foundation::I().match();
    for (int hero : {match.player(), match.player2(), match.player3()})
      if (hero < 0)
        continue;
      else if (const skyrend::CharacterInfo* info = skyrend::Foundation::I().heroes().Hero(hero))
        best = std::max(best, info->heroDataRecord.getLevel() + 1);
    return best;
  }

  Game& game_;
  int target_;
  int trace_ = std::getenv("CAMPAIGN_TRACE") ? std::atoi(std::getenv("CAMPAIGN_TRACE")) : 0;
  int fights_ = 0;
  bool autoplay_ = false, fought_ = false;
  bool upgradeDue_ = false, rosterWork_ = false, starsDue_ = false, talentDue_ = false, choresDue_ = false;
  int chore_ = 0, wheelTurns_ = 0, luckyVideos_ = 0;
  std::set<std::string> questTabs_;
  int winsSinceUpgrade_ = 0, rosterVisits_ = 0, talentTries_ = 0;
  long reserve_ = 0;
  std::optional<FightLine> current_;
  std::set<int> unlocked_, won_;
  std::vector<int> team_;
  std::map<std::string, int> dialogActs_;
  std::string lastView_;
};

int Campaign(const std::vector<std::string>& args) {
  Options options;
  int chapters = 10;
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--seed") options.seed = std::strtoull(args[i + 1].c_str(), nullptr, 10);
    if (args[i] == "--chapters") chapters = std::clamp(std::atoi(args[i + 1].c_str()), 1, 10);
  }
  std::string folder = (std::filesystem::temp_directory_path() / "playtest-campaign-XXXXXX").string();
  if (!mkdtemp(folder.data())) return std::fprintf(stderr, "campaign: no temporary folder\n"), 1;
  options.dataFolder = folder;
  options.time = engine::DateTime{.year = 2026, .month = 1, .day = 5, .hour = 10}.ToTicks();
  int status = 1;
  {
    Game game(options);
    status = Player(game, chapters).Play();
  }
  std::filesystem::remove_all(folder);
  return status;
}

const Registration campaign([] { RegisterMode("campaign", Campaign); });

}  // namespace
}  // namespace playtest
