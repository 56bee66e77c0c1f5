#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/engine.h"
#include "engine/store/settings_store.h"
#include "rewards/modes/popup_win_modes.h"
#include "screens/modes/boss_picker.h"
#include "screens/modes/tournament_view.h"
#include "screens/pvp/pvp_widgets.h"
#include "screens/settings/language_table.h"
#include "ui/modes/mode_kit.h"

namespace skyrend {
namespace {

/// Ten bosses; the player stands in chapter `reached`, with the bosses in `easy` and `hard` beaten.
BossProgress Progress(int reached, bool lastLevelWon, std::set<int> easy, std::set<int> hard = {}) {
  return {.bossCount = 10,
          .mapCurrent = reached,
          .lastLevelWon = [reached, lastLevelWon](int chapter) { return chapter == reached && lastLevelWon; },
          .beaten = [easy, hard](int boss, int dif) { return (dif == 0 ? easy : hard).contains(boss); }};
}

TEST(BossPicker, EachDifficultyOpensOnTheBossStillToBeat) {
  const struct {
    BossProgress progress;
    int dif;
    int boss;
    bool unlocked;
  } cases[] = {
      {Progress(0, false, {}), 0, 0, false},        // a new player: boss 0, locked
      {Progress(0, true, {}), 0, 0, true},          // chapter 0 played through
      {Progress(3, false, {0, 1}), 0, 2, true},     // bosses 0-2 open, 0 and 1 beaten
      {Progress(3, false, {0, 1, 2}), 0, 2, true},  // all open ones beaten: the last of them
      {Progress(3, true, {0, 1, 2}), 0, 3, true},   // chapter 3 played through opens its boss too
      {Progress(3, false, {0, 1, 2}), 1, 2, true},  // hard: the last boss beaten on easy
      {Progress(3, false, {}), 1, 0, false},        // hard with nothing beaten on easy
      {Progress(3, false, {0}), 2, 0, false},       // no such difficulty
  };
  for (const auto& c : cases) {
    bool unlocked = !c.unlocked;
    EXPECT_EQ(BossSelectionFor(c.progress, c.dif, unlocked), c.boss) << c.progress.mapCurrent << " dif " << c.dif;
    EXPECT_EQ(unlocked, c.unlocked) << c.progress.mapCurrent << " dif " << c.dif;
  }
}

TEST(BossPicker, HardOpensOnlyWhatEasyHasBeaten) {
  BossProgress progress = Progress(5, false, {0, 1, 2});
  EXPECT_TRUE(IsBossUnlocked(progress, 2, 1));
  EXPECT_FALSE(IsBossUnlocked(progress, 3, 1));  // open on easy, but not beaten there
  EXPECT_TRUE(IsBossUnlocked(progress, 4, 0));
  EXPECT_FALSE(IsBossUnlocked(progress, 5, 0));  // its chapter is not played through
  EXPECT_FALSE(IsBossUnlocked(progress, 10, 0));
  EXPECT_FALSE(IsBossUnlocked(progress, -1, 0));
}

TEST(PvpLevelDraw, WeighsLevelsByTheirTriangleAndGivesTheLastTwoTheSame) {
  std::array<int, 15> weights{};
  for (int r = 0; r < 105; ++r) ++weights[PvpLevelFor(r)];
  const std::array<int, 15> expected{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13};
  EXPECT_EQ(weights, expected);
  EXPECT_EQ(PvpLevelFor(500), 14);
}

TEST(Languages, StoredNumbersAndRowsMeetInOneTable) {
  EXPECT_STREQ(LanguageOfRow(2).column, "Japan");
  EXPECT_EQ(LanguageOfRow(2).stored, 22);
  EXPECT_STREQ(LanguageOfStored(22).shown, "日本語");
  EXPECT_STREQ(LanguageOfRow(4).column, "TBN");
  EXPECT_EQ(LanguageOfStored(39).row, 1);
  for (int unknown : {10, 0, 23, -1, 99}) EXPECT_STREQ(LanguageOfStored(unknown).column, "English") << unknown;
  for (int unknown : {5, -1, 40}) EXPECT_EQ(LanguageOfRow(unknown).stored, kEnglishStored) << unknown;
}

TEST(TournamentWin, PaysByTheRoundJustWonAndClampsTheCounter) {
  const std::pair<int, int> cases[] = {{1, 0}, {4, 3}, {0, 0}, {5, 3}, {-3, 0}};
  for (auto [round, index] : cases) EXPECT_EQ(PopupWinTournament::RoundIndex(round), index) << round;
}

TEST(ModeTexts, FormatFillsEveryNumberedPlaceAndLeavesTheRest) {
  EXPECT_EQ(modes::Format("{0}/{1}, {0} again, {2}", {"3", "5"}), "3/5, 3 again, {2}");
  EXPECT_EQ(modes::Format("{0}", {"{0}"}), "{0}");  // an argument that looks like a place is not filled again
}

TEST(ModeTexts, ALongNameIsCutByLettersNotBytes) {
  EXPECT_EQ(modes::Shortened("Zed", 5), "Zed");
  EXPECT_EQ(modes::Shortened("Zephine", 7), "Zephine");
  EXPECT_EQ(modes::Shortened("Zephine!", 7), "Zephin…");
  EXPECT_EQ(modes::Shortened("空の勇者ゼフィーネ", 5), "空の勇者…");  // never half a letter
  EXPECT_EQ(modes::Shortened("<b>x</b>", 22), "<b>x</b>");            // kept as typed: the widget shows it plainly
}

struct Prize : ::testing::Test {
  engine::MemoryStorage disk;
  engine::Engine engine{engine::Platform{.storage = &disk, .assetRoot = "assets", .seed = 3}};
};

TEST_F(Prize, IsOwedOnceForEachTournamentWon) {
  TournamentData bracket = TournamentData::EmptyBracket();
  bracket.roundCurrent = static_cast<int>(ETounamentRound::Round_Final);
  EXPECT_FALSE(TournamentPrize::Owed(bracket));
  bracket.roundCurrent = static_cast<int>(ETounamentRound::Completed);
  EXPECT_TRUE(TournamentPrize::Owed(bracket));
  TournamentPrize::MarkPaid();
  EXPECT_FALSE(TournamentPrize::Owed(bracket));
  TournamentPrize::Clear();  // a fresh bracket
  EXPECT_TRUE(TournamentPrize::Owed(bracket));
  bracket.roundCurrent = static_cast<int>(ETounamentRound::Lose);
  EXPECT_FALSE(TournamentPrize::Owed(bracket));
}

}  // namespace
}  // namespace skyrend
