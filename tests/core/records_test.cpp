/*
 * Pins down the stored form of the game's save records and what happens when they are read back.
 * World boots the data manager over an Install's disk, and the tests compare the raw stored text
 * with the records in memory, often across a second World that plays a restart. Where a test saves
 * something itself, it calls EndStep before reading the disk or closing the World. Member names
 * and their order are part of the format, so several texts are compared character by character,
 * odd spellings included.
 */
#include <gtest/gtest.h>

#include "core/records/record_json.h"
#include "store_world.h"

namespace skyrend::testing {

TEST(SaveRecords, AFreshInstallWritesItsRecordsInTheirStoredForms) {
  Install install;
  World world(install.disk, install.device);
  world.Boot();
  EXPECT_TRUE(world.data.firstLaunch);

  world.data.SaveGameData();
  world.EndStep();
  // The dates show three cases: lastLogin was never set and has neither fraction nor offset,
  // starterPackTime is in local time with its offset, and lastFreeCasino lies a year before it.
  EXPECT_EQ(world.Stored("SAVE_GAME_DATA"),
            R"({"playedDay_":0,"cv":0,"stone_0":0,"stone_1":0,"stone_2":0,"stone_3":0,"stone_4":0,"stone_5":0,)"
            R"("stone_6":0,"isGetFreeVideoReward":false,"isUnlockAds":false,"get_online_reward_counter":-1,)"
            R"("get_online_reward_counter_video":-1,"freeRevival":0,"commonkey":0,"epickey":0,"ticket_spin":0,)"
            R"("zeni":0,"diamond":0,"buffgold":false,"dayLogin":0,"playedDay":0,"Week":0,"DailyGiftDay":0,)"
            R"("ratingCounter":0,"rewardVideoView":0,"doubleDailyTaskReward":false,"refreshDailyTaskReward":false,)"
            R"("dailyDiamondRemain":0,"friezaAdsWatched":0,"futureAdsWatched":0,"frieza3AdsWatched":0,)"
            R"("blueVegetaAdsWatched":0,"totalAdsWatched":0,"totalIapPurchased":0,"dt":{},"lastHeroChoose":0,)"
            R"("lastLogin":"0001-01-01T00:00:00","lastFreeCasino":"2025-01-05T10:00:00+07:00",)"
            R"("starterPackTime":"2026-01-05T10:00:00+07:00"})");
  EXPECT_EQ(world.Stored("oravet.talen.data"),
            R"({"upgradeCount":0,"upgradeSlot":0,"talents":[{"talent":0,"level":-1},{"talent":1,"level":-1},)"
            R"({"talent":2,"level":-1},{"talent":3,"level":-1},{"talent":4,"level":-1},{"talent":5,"level":-1},)"
            R"({"talent":6,"level":-1},{"talent":7,"level":-1},{"talent":8,"level":-1}]})");
  // Numbers are stored as 64-bit integers, not as text; std::get throws if the kind is wrong.
  EXPECT_EQ(std::get<int64_t>(install.disk.values.at("oravet.talen.data.first")), 1);
  EXPECT_EQ(world.Stored("com.piggybank.data"),
            R"({"isLevelUnlock":false,"isOnBuy":false,"iRank":0,"isCurrenScore":500,"isScoreFull":2500,)"
            R"("Xvalue":5,"isScore":500})");
  EXPECT_EQ(world.Stored("com.shop.fragment.data"),
            R"({"listFragment":[{"heroId":10,"isBuy":false},{"heroId":41,"isBuy":false},)"
            R"({"heroId":42,"isBuy":false},{"heroId":13,"isBuy":false},{"heroId":14,"isBuy":false},)"
            R"({"heroId":15,"isBuy":false}],"isBuy":false})");
  // Both sides are cut at 73 characters, which reaches just past the first cell's IdMap. That
  // inner IdMap carries the chapter number, while the outer one is 0 in every chapter.
  for (int chapter = 0; chapter < 10; ++chapter)
    EXPECT_EQ(world.Stored(DataManager::StarTrackKey(chapter)).substr(0, 73),
              fmt::format(R"({{"IdMap":0,"isUnlockEspen":false,"lstCell":[{{"noteId":0,"IdMap":{},"isUnlock":false,)",
                          chapter)
                  .substr(0, 73));
  // The bracket is drawn but left for the tournament screen to save.
  EXPECT_EQ(world.Stored("tournament.data"), "<absent>");
  // The version mark is written although the bracket itself is not.
  EXPECT_EQ(std::get<int64_t>(install.disk.values.at("tournament.ver.3vs3")), 1);
  auto& first = world.data.tournamentData.rounds[0];
  EXPECT_TRUE(first.unlock);
  EXPECT_TRUE(std::all_of(first.nodes.begin(), first.nodes.end(), [](auto& node) { return node.CharId >= 23; }));
}

TEST(SaveRecords, PassRecordsAndCacheKeepTheirMemberOrder) {
  BattlePassData pass;
  pass.tasksInDay = {3, 1};
  // The tasks keep the order they were given, 3 before 1, and are not sorted. The first 95
  // characters end right after that list.
  EXPECT_EQ(ToJson(pass).substr(0, 95),
            R"({"isUnlock":false,"isBuyPass":false,"day":0,"progress":50,"dailyProgress":0,"tasksInDay":[3,1],)");
  // Two targets produce two claim flags, both false.
  AchievementData achievements({{"USINGMONNEY", 2}});
  EXPECT_EQ(ToJson(achievements),
            R"({"canClaim_":0,"achievementDataNotes":[{"achivementId":"USINGMONNEY","currentTarget":0,)"
            R"("isClaimeds":[false,false],"number":0}]})");
  WinCache cache{3, 2, 1, true, {true, false, true}};
  EXPECT_EQ(ToJson(cache), R"({"level":3,"map":2,"dif":1,"isWin":true,"isStars":[true,false,true]})");
}

TEST(SaveRecords, WeekAndGiftDayFollowThePlayedDaysAndAreNotReadBack) {
  // The week is the played days divided by 7 and held at 3; the gift day is that week times 7 plus
  // the remainder. For 30 days: 30 / 7 = 4, held at 3, and 3 x 7 + 2 = 23. For 100 days the
  // remainder is also 2, so it gives 23 again.
  const struct { int playedDay, week, giftDay; } cases[] = {{30, 3, 23}, {9, 1, 9}, {6, 0, 6}, {100, 3, 23}};
  for (auto& c : cases) {
    GameSaveData record(StartTime());
    record.playedDay = c.playedDay;
    EXPECT_EQ(record.Week(), c.week) << c.playedDay;
    EXPECT_EQ(record.DailyGiftDay(), c.giftDay) << c.playedDay;
  }
  GameSaveData record(StartTime());
  record.playedDay = 9;
  record.dailyTask.push_back({2, {1, false}});
  std::string text = ToJson(record, 0);
  EXPECT_NE(text.find(R"("dt":{"2":{"n":1,"ic":false}})"), std::string::npos);
  // Puts a false week into the text. Reading it back still gives 1, because the week is derived
  // from the 9 played days.
  text.replace(text.find(R"("Week":1)"), 8, R"("Week":2)");
  EXPECT_EQ(GameSaveDataFromJson(text, StartTime(), 0).Week(), 1);
}

TEST(SaveRecords, DatesKeepTheirFractionAndMoveToTheDeviceOffset) {
  // There are 10,000,000 ticks in a second, so the 1,200,000 added are 0.12 seconds. They are
  // written as .12, without trailing zeros.
  const engine::Ticks at =
      engine::DateTime{.year = 2024, .month = 5, .day = 1, .hour = 13, .minute = 45, .second = 10}.ToTicks() +
      1'200'000;
  EXPECT_EQ(FormatDate(at, 7 * kHour), "2024-05-01T13:45:10.12+07:00");
  EXPECT_EQ(ParseDate("2024-05-01T13:45:10.12+07:00", 7 * kHour), at);
  // The same moment given in UTC: 06:45 plus the 7-hour offset is 13:45 local time.
  EXPECT_EQ(ParseDate("2024-05-01T06:45:10.12Z", 7 * kHour), at);
  // Tick 0 means no date, so it gets no offset.
  EXPECT_EQ(FormatDate(0, 7 * kHour), "0001-01-01T00:00:00");
  // Text that is no date throws, so callers have to expect RecordDamaged.
  EXPECT_THROW(ParseDate("yesterday", 0), RecordDamaged);
}

TEST(SaveRecords, ABalanceBeyondThirtyTwoBitsIsHeldAtTheEnd) {
  const std::string text = R"({"zeni":99999999999,"diamond":-99999999999,"playedDay":4})";
  auto record = GameSaveDataFromJson(text, StartTime(), 0);
  EXPECT_EQ(record.zeni, 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot be
  // written directly as one.
  EXPECT_EQ(record.diamond, -2147483647 - 1);
  EXPECT_EQ(record.playedDay, 4);
  EXPECT_EQ(record.get_online_reward_counter, -1);  // absent members keep their fresh values
}

TEST(SaveRecords, AShortPassIsGrownAndSavedAndALongerStarTableResetsOnlyItsChapter) {
  Install install;
  {
    World world(install.disk, install.device);
    world.Boot();
    // The same claim is made in two chapters, so that after the restart the reset one can be told
    // from the one left alone.
    world.data.rewardStar[4].lstCell[0].isclaim = true;
    world.data.rewardStar[5].lstCell[0].isclaim = true;
    world.data.SaveRewardStar();
    world.store.SetString(
        "oravet.battlepass.data",
        R"({"isUnlock":true,"isPassClaims":[true,true,true,false,false,false,false,false,false,false]})");
    world.EndStep();
  }
  World world(install.disk, install.device);
  // Has to be set before Boot, which compares the saved chapters with this table. Chapter 4 no
  // longer matches and starts again with 6 unclaimed cells.
  world.tables.starRewards[4] = 6;
  world.Boot();
  auto& claims = world.data.battlePassData.isPassClaims;
  EXPECT_EQ(claims.size(), 20u);
  EXPECT_EQ(std::count(claims.begin(), claims.end(), true), 3);
  EXPECT_NE(world.Stored("oravet.battlepass.data").find(R"("isPassClaims":[true,true,true,false,)"), std::string::npos);
  // The search text closes its list after ten flags, so not finding it shows that the grown list
  // of twenty was saved and not just held in memory.
  EXPECT_EQ(world.Stored("oravet.battlepass.data")
                .find(R"("isPassClaims":[true,true,true,false,false,false,false,false,false,false])"),
            std::string::npos);
  EXPECT_EQ(world.data.rewardStar[4].lstCell.size(), 6u);
  EXPECT_FALSE(world.data.rewardStar[4].lstCell[0].isclaim);
  EXPECT_TRUE(world.data.rewardStar[5].lstCell[0].isclaim);
}

TEST(SaveRecords, TheTalentBackfillCountsEasyClearsPastTheFirstFourLevels) {
  Install install;
  {
    // This World is never booted: it only records clears, and the slots are counted by Boot in the
    // next one.
    World world(install.disk, install.device);
    for (int level = 0; level < 15; ++level) world.data.SetCompletedLevel(level, 0, 0);
    world.data.SetCompletedLevel(0, 0, 1);
    world.data.SetCompletedLevel(1, 0, 1);
    world.data.SetCompletedLevel(5, 1, 1);  // not on EASY
    world.EndStep();
  }
  World world(install.disk, install.device);
  world.Boot();
  // Seventeen levels were cleared on difficulty 0, fifteen on map 0 and two on map 1, and the
  // first five earn nothing: 17 - 5 = 12.
  EXPECT_EQ(world.data.talentData.upgradeSlot, 12);

  Install capped;
  World small(capped.disk, capped.device);
  for (int level = 0; level < 15; ++level) small.data.SetCompletedLevel(level, 0, 0);
  // Fifteen clears would give 10 slots, but the number of talents is the upper limit, so 4 remain.
  small.tables.maxTalents = 4;
  small.Boot();
  EXPECT_EQ(small.data.talentData.upgradeSlot, 4);
}

TEST(SaveRecords, ASecondStartLoadsTheSavedBracketUnchanged) {
  Install install;
  std::string saved;
  {
    World world(install.disk, install.device);
    world.Boot();
    // Boot alone leaves the bracket off the disk; without this call the second start would have
    // nothing to load.
    world.data.SaveTournamentData();
    world.EndStep();
    saved = world.Stored("tournament.data");
  }
  World world(install.disk, install.device);
  world.Boot();
  EXPECT_EQ(ToJson(world.data.tournamentData), saved);
}

}  // namespace skyrend::testing

namespace skyrend::testing {

TEST(SaveRecords, StoredCountsThatScreensIndexWithAreBroughtIntoRange) {
  Install install;
  // The disk holds values of several kinds, so the text is made a std::string explicitly.
  install.disk.values["SAVE_GAME_DATA"] =
      std::string(R"({"playedDay":-4,"get_online_reward_counter":99,"get_online_reward_counter_video":-7,"zeni":5})");
  install.disk.values["oravet.battlepass.data"] = std::string(R"({"isUnlock":true,"day":42})");
  install.disk.values["com.vospel.achivement"] =
      std::string(R"({"canClaim_":0,"achievementDataNotes":[{"achivementId":"USINGMONNEY","currentTarget":9,)"
                  R"("isClaimeds":[true],"number":3}]})");
  World world(install.disk, install.device);
  world.Boot();
  auto& save = world.data.saveData;
  EXPECT_EQ(save.zeni, 5);
  EXPECT_EQ(save.DailyGiftDay(), 0);
  // 99 comes down to 4 and -7 comes up to -1, the value a fresh record has. Zeni, which was in
  // range, is untouched.
  EXPECT_EQ(save.get_online_reward_counter, 4);
  EXPECT_EQ(save.get_online_reward_counter_video, -1);
  // Day 42 is read as 10, the last day of the pass.
  EXPECT_EQ(world.data.BattlePassDay(), 10);
  auto& note = world.data.achievementData.achievementDataNotes[0];
  // The saved flag is kept and the list is filled up with false to three. The current target, 9,
  // is then held at 3, the number of flags.
  EXPECT_EQ(note.isClaimeds, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(note.currentTarget, 3);
  EXPECT_EQ(note.number, 3);
}

}  // namespace skyrend::testing

namespace skyrend::testing {

TEST(SaveRecords, TheBracketDrawsOnlyHeroesTheCatalogueHoldsAndKeepsThemAcrossAStart) {
  Install install;
  std::string saved;
  {
    World world(install.disk, install.device);
    // Set before Boot because the bracket is drawn there; the second World needs the same count to
    // accept the saved heroes.
    world.tables.heroCount = 30;
    world.Boot();
    for (auto& node : world.data.tournamentData.rounds[0].nodes) EXPECT_LT(node.CharId, 30);
    world.data.SaveTournamentData();
    world.EndStep();
    saved = world.Stored("tournament.data");
  }
  World world(install.disk, install.device);
  world.tables.heroCount = 30;
  world.Boot();
  EXPECT_EQ(world.Stored("tournament.data"), saved);
  // No damaged copy exists, so the saved bracket was accepted as it stood, not set aside and drawn
  // again.
  EXPECT_FALSE(install.disk.values.contains("tournament.data.damaged"));
}

}  // namespace skyrend::testing
