/*
 * Damages one stored record at a time and checks that a restarted game loses that record alone. A
 * first world fills the save and is destroyed, the test overwrites one key on the same disk, and a
 * second world boots from what is left. The checks pick their expected value by the damaged key,
 * so a single list covers both the lost record and those that must survive.
 */
#include <gtest/gtest.h>

#include "store_world.h"

namespace skyrend::testing {

namespace {

// A save with something in every record, for the damage to be measured against.
void PlayAWhile(World& world) {
  world.Boot();
  world.data.AddZeni(1234, "test");
  world.data.UpgradeTalent(ETalent::POWER);
  world.data.UnlockBattlePass();
  world.data.AddBattlePassProgress(70);
  world.data.SpendDiamond(0, "test");
  world.data.piggyBankData.isScore = 777;
  world.data.SavePiggyBankData();
  world.data.rewardStar[3].isUnlockEspen = true;
  world.data.rewardStar[6].isUnlockEspen = true;
  world.data.SaveRewardStar();
  world.data.SaveTournamentData();
  world.data.CacheLevelWin({4, 1, 0, true, {true, true, false}});
  // Leaves 90 of the 150 lives that a fresh profile starts with.
  world.user().lifeSystem.AddLife(-60);
  world.EndStep();
}

}  // namespace

TEST(DamagedSave, EachRecordSetToRubbishIsKeptAsideAndTheOthersStillLoad) {
  const struct {
    const char* key;
    engine::StoredValue rubbish;
  } cases[] = {
      {"SAVE_GAME_DATA", std::string("{\"zeni\":12, this is not JSON")},
      {"SAVE_GAME_DATA", std::string(R"({"zeni":"a great many","diamond":5})")},
      {"SAVE_GAME_DATA", int64_t{42}},
      {"tournament.data", std::string("[1,2,3]")},
      {"tournament.data", std::string(R"({"roundCurrent":9,"rounds":[]})")},
      {"oravet.talen.data", std::string(R"({"talents":{"level":3}})")},
      {"oravet.battlepass.data", std::string("\x01\x02garbage")},
      {"com.vospel.achivement", std::string(R"({"achievementDataNotes":[7]})")},
      {"com.shop.fragment.data", std::string("null")},
      {"com.shop.fragment.data", std::string(R"({"listFragment":[{"heroId":-3,"isBuy":false}]})")},
      {"com.piggybank.data", std::string(R"({"iRank":true})")},
      {"com.rewardstar.data_3", std::string("{{{{")},
      {"cache.win.level", std::string("not a win")},
      {"cache.win.level", std::string(R"({"level":3,"map":12,"dif":0,"isWin":true})")},
      {"owed.rewards", std::string(R"({"next":2,"debts":[{"token":1}]})")},
      {"currentUser", std::string("<user><oops")},
      {"life", std::string("many")},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.key);
    // A new install for each case keeps the damage of one case out of the next.
    Install install;
    {
      World world(install.disk, install.device);
      PlayAWhile(world);
    }
    // Written straight to the disk after the first world's scope has closed, so no later step of
    // that world can put the good record back.
    install.disk.values[c.key] = c.rubbish;
    World world(install.disk, install.device);
    world.Boot();
    world.data.CheckResetNewDay();
    world.Play(2);

    const std::string key = c.key;
    // Rubbish under "life" is the one case that leaves no .damaged copy; the lives just start full
    // again at 150.
    EXPECT_EQ(install.disk.values.contains(key + ".damaged"), key != "life");
    auto& data = world.data;
    EXPECT_EQ(data.zeni(), key == "SAVE_GAME_DATA" ? 0 : 1234);
    EXPECT_EQ(data.firstLaunch, key == "SAVE_GAME_DATA");
    EXPECT_EQ(data.GetTalentLevel(ETalent::POWER), key == "oravet.talen.data" ? -1 : 0);
    // A new battle pass record reads 50, and the 70 added in PlayAWhile makes it 120.
    EXPECT_EQ(data.GetBattlePassProgress(), key == "oravet.battlepass.data" ? 50 : 120);
    EXPECT_EQ(data.PiggybankData().isScore, key == "com.piggybank.data" ? 500 : 777);
    // Each star reward has its own key, so rubbish in com.rewardstar.data_3 locks entry 3 while
    // entry 6 stays unlocked.
    EXPECT_EQ(data.rewardStar[3].isUnlockEspen, key != "com.rewardstar.data_3");
    EXPECT_TRUE(data.rewardStar[6].isUnlockEspen);
    // Holds in the tournament cases too: even well-formed JSON with an empty rounds list ends up
    // as a record with four rounds.
    EXPECT_EQ(data.tournamentData.rounds.size(), 4u);
    EXPECT_EQ(data.fragmentData.CoutLst(), 6);
    EXPECT_EQ(data.GetCacheLevelWin().level, key == "cache.win.level" ? 0 : 4);
    // Lives are stored apart from the profile, so they are still 90 when currentUser is the
    // damaged record.
    EXPECT_EQ(world.user().lifeSystem.LifeCurrent(), key == "life" ? 150 : 90);
    // A fresh profile restarts the day timer, so no reset runs at once; a kept one is still counting too.
    EXPECT_TRUE(world.user()._OnedaySchedule.IsCountDown());
    EXPECT_EQ(data.saveData.playedDay, 0);
  }
}

}  // namespace skyrend::testing
