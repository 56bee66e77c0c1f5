/*
 * Covers the saved user profile and the lives it holds: the exact text written, which stored texts
 * are accepted, and how lives refill while the game runs or is closed. Install holds the disk and
 * the device clock, and a World is one run of the game on top of them, so building a second World
 * on the same Install is a restart. Boot reads or creates the profile; Play and Away then move
 * time on. Due times are absolute ticks, which is what lets a closed game catch up later.
 */
#include <gtest/gtest.h>

#include "store_world.h"

namespace skyrend::testing {

namespace {
std::string Ticks(engine::Ticks at) { return std::to_string(at); }
}  // namespace

// The whole text is compared, spacing included, because the check value is computed over exactly
// this text. Only four timers begin with a time: the online reward after 30 seconds, free coins
// and free gems after 6 hours and the one-day timer after 24. The others are written without one.
TEST(Profile, AFreshProfileIsStoredWithItsSelfStartingTimers) {
  Install install;
  World world(install.disk, install.device);
  world.Boot();
  const engine::Ticks now = StartTime();
  const std::string text = world.Stored("currentUser");
  EXPECT_EQ(text,
            "<user id=\"\" device=\"device-1\" name=\"Player\" cc=\"un\" score=\"0\" currentMaxRank=\"1\">\n"
            "  <life />\n"
            "  <onlineReward_Element time=\"" +
                Ticks(now + 30 * kSecond) +
                "\" />\n"
                "  <freeCoinScheduleElement time=\"" +
                Ticks(now + 6 * kHour) +
                "\" />\n"
                "  <freeCoinVideoScheduleElement />\n"
                "  <freeGemScheduleElement time=\"" +
                Ticks(now + 6 * kHour) +
                "\" />\n"
                "  <freeGemVideoScheduleElement />\n"
                "  <commonChestScheduleElement />\n"
                "  <epicChestScheduleElement />\n"
                "  <FreeSpinVideoScheduleElement />\n"
                "  <OnedayScheduleElement time=\"" +
                Ticks(now + 24 * kHour) +
                "\" />\n"
                "  <FreeX2SuperSaleScheduleElement />\n"
                "  <HeroSaleScheduleElement />\n"
                "</user>");
  EXPECT_EQ(world.Stored("currentUser@"), UserUtils::CheckValue(text));
  EXPECT_EQ(world.user().lifeSystem.LifeCurrent(), 150);
}

TEST(Profile, ADamagedOrIncompleteProfileGivesAFreshOneAndAGoodOneReadsInAnyOrder) {
  const engine::Ticks later = StartTime() + 5 * kHour;
  // A valid profile with its elements and attributes out of their usual order, an escaped
  // ampersand and an attribute, lastSave, that has to survive being saved again.
  const std::string good =
      "<user lastSave=\"77\" id=\"u1\" device=\"other\" name=\"Ayo &amp; Co\" cc=\"ng\" score=\"12\""
      " currentMaxRank=\"4\">\n  <HeroSaleScheduleElement />\n  <life time=\"" +
      Ticks(later) +
      "\" />\n  <onlineReward_Element />\n  <freeCoinScheduleElement />\n"
      "  <freeCoinVideoScheduleElement />\n  <freeGemScheduleElement />\n"
      "  <freeGemVideoScheduleElement />\n  <commonChestScheduleElement />\n"
      "  <epicChestScheduleElement time=\"" +
      Ticks(later) +
      "\" />\n"
      "  <FreeSpinVideoScheduleElement />\n  <OnedayScheduleElement />\n"
      "  <FreeX2SuperSaleScheduleElement />\n</user>";
  std::string missing = good;
  // 33 is the length of that element's line, with its indent and line break; it must follow if the
  // element's name changes.
  missing.erase(missing.find("  <commonChestScheduleElement />\n"), 33);
  std::string badTime = good;
  // Swaps the digits of the first time, the one in the life element, for a word. The 6 counts the
  // characters of time=" and the closing quote stays in place.
  badTime.replace(badTime.find("time=\"" + Ticks(later)), 6 + Ticks(later).size(), "time=\"soon");
  const struct {
    std::string text;
    bool tamperCheck, fresh;
  } cases[] = {{good, false, false}, {good, true, true}, {missing, false, true}, {badTime, false, true}};
  for (auto& c : cases) {
    Install install;
    install.disk.values["currentUser"] = c.text;
    // The check value is computed for each edited text, so the missing element and the bad time
    // are refused for their content. Only the second case has a wrong check value.
    install.disk.values["currentUser@"] = UserUtils::CheckValue(c.text) + (c.tamperCheck ? "1" : "");
    World world(install.disk, install.device);
    world.Boot();
    auto& user = world.user();
    EXPECT_EQ(user.name, c.fresh ? "Player" : "Ayo & Co");
    EXPECT_EQ(user.hardwareID, c.fresh ? "device-1" : "other");
    EXPECT_EQ(user.currentMaxRank, c.fresh ? 1 : 4);
    EXPECT_EQ(user._EpicChestSchedule.ExpiredTime.has_value(), !c.fresh);
    // A refused profile is set aside under its own key before the fresh one takes its place.
    EXPECT_EQ(install.disk.values.contains("currentUser.damaged"), c.fresh);
    EXPECT_EQ(world.Stored("currentUser").find("lastSave=\"77\"") != std::string::npos, !c.fresh);
  }
}

TEST(Profile, ChangingOneCharacterChangesTheCheckValue) {
  const std::string text = "<user id=\"\" name=\"Player\" />";
  EXPECT_NE(UserUtils::CheckValue(text), UserUtils::CheckValue("<user id=\"\" name=\"Plbyer\" />"));
  EXPECT_NE(UserUtils::CheckValue("ab"), UserUtils::CheckValue("ba"));
  EXPECT_NE(UserUtils::CheckValue("名前"), UserUtils::CheckValue("名後"));
  EXPECT_EQ(UserUtils::CheckValue(""), "0");
}

TEST(Lives, RegenerateWhileAwayAndStopAtAHundred) {
  Install install;
  {
    World world(install.disk, install.device);
    world.Boot();
    auto& lives = world.user().lifeSystem;
    // 150 - 52 = 98, just under the hundred at which refilling stops, so the refill timer starts
    // during the next Play.
    lives.AddLife(-52);
    EXPECT_EQ(lives.LifeCurrent(), 98);
    world.Play(1.1);
    ASSERT_TRUE(lives.nextLifeTime);
    EXPECT_GT(*lives.nextLifeTime - world.clock.Now(), 3 * kMinute - kSecond);
    // Spending more while the timer runs does not restart it. From 90 lives, the three due times
    // that pass give 93 after the restart.
    lives.AddLife(-8);
    world.EndStep();
  }
  // Ten minutes closed: due times at 3, 6 and 9 minutes have passed.
  install.device.Advance(10 * 60.0);
  World world(install.disk, install.device);
  world.Boot();
  world.Play(0.1);
  auto& lives = world.user().lifeSystem;
  EXPECT_EQ(lives.LifeCurrent(), 93);
  EXPECT_FALSE(lives.IsFull());
  int changes = 0;
  auto counted = world.data.OnItemChange.Connect([&] { ++changes; });
  world.Play(3 * 60);
  EXPECT_EQ(lives.LifeCurrent(), 94);
  EXPECT_GE(changes, 1);  // the top bar hears of a regenerated life
  lives.AddLife(10);
  // 94 + 10 = 104 is above the limit, so half an hour away adds nothing, but the surplus is not
  // cut back either.
  world.Away(30 * 60);
  world.Play(0.1);
  EXPECT_EQ(lives.LifeCurrent(), 104);
  EXPECT_TRUE(lives.IsFull());
}

TEST(Lives, CatchUpCreditsOnlyPastDueTimesUpToAHundred) {
  const struct {
    int lives;
    engine::Ticks dueAgo;
    int after;
    bool pending;
  } cases[] = {
      {90, 10 * kMinute, 94, true},  // due at -10, -7, -4 and -1 minutes
      {99, 10 * kMinute, 100, false},
      {90, 0, 90, true},  // due exactly now: not yet
  };
  for (auto& c : cases) {
    Install install;
    World world(install.disk, install.device);
    world.Boot();
    auto& lives = world.user().lifeSystem;
    lives.LifeCurrent(c.lives);
    lives.nextLifeTime = world.clock.Now() - c.dueAgo;
    // Each due time passed adds one life and moves the next one on by 3 minutes. From 99 the first
    // credit reaches 100, so the rest are dropped and the timer is cleared.
    lives.Update();
    EXPECT_EQ(lives.LifeCurrent(), c.after) << c.lives;
    EXPECT_EQ(lives.nextLifeTime.has_value(), c.pending) << c.lives;
  }
  Install install;
  World world(install.disk, install.device);
  world.Boot();
  auto& lives = world.user().lifeSystem;
  lives.LifeCurrent(90);
  lives.nextLifeTime = world.clock.Now() - 10 * kMinute;
  lives.Update();
  // Four steps of 3 minutes from -10 end at +2, so the rhythm is kept and the waiting time does
  // not start anew.
  EXPECT_EQ(*lives.nextLifeTime - world.clock.Now(), 2 * kMinute);
  EXPECT_EQ(lives.GetTimer(), "00:02:00");
  lives.LifeCurrent(120);
  // With 120 lives the display shows the whole 3-minute interval.
  EXPECT_EQ(lives.GetTimer(), "00:03:00");
}

TEST(Lives, AnUnlimitedPeriodExtendsRefuelsAndIgnoresSpending) {
  Install install;
  World world(install.disk, install.device);
  world.Boot();
  auto& lives = world.user().lifeSystem;
  lives.LifeCurrent(40);
  // The arguments are hours and minutes. Starting the period fills 40 lives up to 100, and the
  // second call adds to the time left: 20 minutes + 1 hour 30 = 1 hour 50, or 1.8333 hours.
  lives.SetUnlimitedLives(0, 20);
  EXPECT_EQ(lives.LifeCurrent(), 100);
  lives.SetUnlimitedLives(1, 30);
  EXPECT_EQ(*lives.unlimitedLivesEnd - world.clock.Now(), kHour + 50 * kMinute);
  lives.AddLife(-30);
  EXPECT_EQ(lives.LifeCurrent(), 100);
  EXPECT_NEAR(lives.GetUnlimitedHours(), 1.8333f, 1e-3);
  // Two hours outlast the 1 hour 50, so the end time is cleared.
  world.Away(2 * 3600);
  world.Play(0.1);
  EXPECT_FALSE(lives.unlimitedLivesEnd);
}

}  // namespace skyrend::testing
