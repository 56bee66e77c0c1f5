#include "platform/store/sqlite_storage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>

namespace engine {
namespace {

namespace fs = std::filesystem;
using engine::StoredValue;

struct SaveFolder : ::testing::Test {
  fs::path folder = fs::temp_directory_path() / ("skyrend-save-" + std::to_string(getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
  SaveFolder() { fs::remove_all(folder); }
  ~SaveFolder() override { fs::remove_all(folder); }

  // One run of the game that writes a single value.
  void RunWriting(const std::string& key, StoredValue value) {
    SqliteStorage storage(folder);
    ASSERT_TRUE(storage.Commit({{key, value}}));
  }
};

TEST_F(SaveFolder, KeepsEachKindOfValueAndDeletesAcrossRuns) {
  {
    SqliteStorage storage(folder);
    EXPECT_TRUE(storage.LoadAll().empty());
    ASSERT_TRUE(storage.Commit({{"coins", int64_t{1} << 40}, {"volume", 0.25}, {"name", "Aya's"}, {"gone", 3.0}}));
    ASSERT_TRUE(storage.Commit({{"gone", std::nullopt}, {"never", std::nullopt}}));
  }
  SqliteStorage storage(folder);
  EXPECT_EQ(storage.Recovery(), engine::SaveRecovery::None);
  EXPECT_EQ(storage.LoadAll(),
            (std::map<std::string, StoredValue>{{"coins", int64_t{1} << 40}, {"volume", 0.25}, {"name", "Aya's"}}));
}

// Overwrites part of the file as a failing disk or an interrupted copy would.
void Damage(const fs::path& file, std::streamoff at, size_t length) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  stream.seekp(at);
  std::string junk(length, '\xA5');
  stream.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

TEST_F(SaveFolder, ADamagedSaveIsMovedAsideAndPlayResumesFromTheLastGoodStart) {
  const struct {
    const char* what;
    std::streamoff at;
    bool damageBackupToo;
    engine::SaveRecovery recovery;
    std::map<std::string, StoredValue> resumed;
  } cases[] = {
      {"header", 0, false, engine::SaveRecovery::FromBackup, {{"level", int64_t{1}}}},
      {"table page", 4096, false, engine::SaveRecovery::FromBackup, {{"level", int64_t{1}}}},
      {"backup as well", 0, true, engine::SaveRecovery::Afresh, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    RunWriting("level", int64_t{1});
    RunWriting("level", int64_t{2});  // this start's copy holds level 1
    Damage(folder / "save.db", c.at, 4096);
    if (c.damageBackupToo) Damage(folder / "save.db.backup", 0, 100);
    {
      SqliteStorage storage(folder);
      EXPECT_EQ(storage.Recovery(), c.recovery);
      EXPECT_EQ(storage.LoadAll(), c.resumed);
      EXPECT_TRUE(storage.Commit({{"after", int64_t{7}}}));  // and saving goes on
    }
    EXPECT_TRUE(fs::exists(folder / "save.db.damaged"));
    EXPECT_EQ(SqliteStorage(folder).LoadAll().at("after"), StoredValue{int64_t{7}});
  }
}

TEST_F(SaveFolder, ASecondDamageNeverOverwritesTheFirstOneMovedAside) {
  for (int run = 0; run < 2; ++run) {
    RunWriting("level", int64_t{run});
    Damage(folder / "save.db", 0, 100);
  }
  SqliteStorage storage(folder);
  EXPECT_TRUE(fs::exists(folder / "save.db.damaged"));
  EXPECT_TRUE(fs::exists(folder / "save.db.damaged-2"));
}

TEST_F(SaveFolder, ASaveHeldByAnotherCopyOfTheGameIsLeftAloneAndNotSavedTo) {
  SqliteStorage first(folder);
  ASSERT_TRUE(first.Commit({{"level", int64_t{4}}}));
  SqliteStorage second(folder);
  EXPECT_FALSE(second.isOpen());
  EXPECT_EQ(second.Recovery(), engine::SaveRecovery::None);
  EXPECT_FALSE(second.Commit({{"level", int64_t{0}}}));
  EXPECT_FALSE(fs::exists(folder / "save.db.damaged"));
}

// A full disk: writes past a size fail as they would with no room left. The game goes on, is told once, keeps what
// it could not write and saves it all once there is room again.
TEST_F(SaveFolder, AFullDiskKeepsTheChangesAndRetriesUntilThereIsRoom) {
  SqliteStorage storage(folder);
  engine::SettingsStore store(storage);
  std::vector<bool> told;
  auto connection = store.OnSaveWorking.Connect([&](bool working) { told.push_back(working); });
  store.SetInt("coins", 10);
  ASSERT_TRUE(store.Commit());

  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  auto previous = signal(SIGXFSZ, SIG_IGN);
  rlimit full = saved;
  full.rlim_cur = 64 * 1024;
  setrlimit(RLIMIT_FSIZE, &full);
  store.SetInt("coins", 20);
  store.SetString("diary", std::string(1 << 20, 'x'));
  bool whileFull[] = {store.Commit(), store.Commit(), store.Commit()};
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);

  EXPECT_FALSE(whileFull[0] || whileFull[1] || whileFull[2]);
  EXPECT_EQ(store.GetInt("coins"), 20);  // the game plays on with what it has
  bool committed = false;
  for (int step = 0; step < 60 && !committed; ++step) committed = store.Commit();  // tried again about a second later
  EXPECT_TRUE(committed);
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
  EXPECT_EQ(storage.LoadAll().at("coins"), StoredValue{int64_t{20}});
  EXPECT_EQ(std::get<std::string>(storage.LoadAll().at("diary")).size(), size_t{1} << 20);
}

// Commits forever the way steps do: two keys that always change together, and some bulk that makes each commit long
// enough to be cut in the middle. Once the first commit is in, it writes a byte to `committed` when that is open.
[[noreturn]] void CommitUntilKilled(const fs::path& folder, int committed) {
  SqliteStorage storage(folder);
  auto values = storage.LoadAll();
  int64_t step = values.contains("price") ? std::get<int64_t>(values["price"]) : 0;
  for (;;) {
    ++step;
    std::vector<engine::StoreChange> changes{{"price", step}, {"goods", step}};
    for (int i = 0; i < 20; ++i)
      changes.push_back({"bulk" + std::to_string(i), std::string(500, char('a' + step % 26))});
    storage.Commit(changes);
    if (committed >= 0 && write(committed, "!", 1) == 1) committed = -1;
  }
}

TEST_F(SaveFolder, AKillAtAnyMomentLeavesTheSaveAsOfSomeWholeStep) {
  std::mt19937 random(12345);
  int64_t last = 0;
  for (int round = 0; round < 25; ++round) {
    // The first round waits for a commit before its kill, so that a slow disk cannot leave every round without one.
    int committed[2] = {-1, -1};
    if (round == 0) {
      ASSERT_EQ(pipe(committed), 0);
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) CommitUntilKilled(folder, committed[1]);
    bool heard = true;
    if (round == 0) {
      close(committed[1]);  // so that a child that dies first ends the wait
      char byte = 0;
      heard = read(committed[0], &byte, 1) == 1;
      close(committed[0]);
    }
    usleep(std::uniform_int_distribution<useconds_t>(0, 30'000)(random));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(heard) << "the first writer died before its first commit";

    SqliteStorage storage(folder);
    ASSERT_EQ(storage.Recovery(), engine::SaveRecovery::None);
    auto values = storage.LoadAll();
    ASSERT_EQ(values.contains("price"), values.contains("goods"));
    if (!values.contains("price")) continue;
    int64_t price = std::get<int64_t>(values["price"]);
    ASSERT_EQ(values["goods"], StoredValue{price}) << "round " << round;
    for (int i = 0; i < 20; ++i)
      ASSERT_EQ(values["bulk" + std::to_string(i)], StoredValue{std::string(500, char('a' + price % 26))});
    ASSERT_GE(price, last);  // nothing committed is ever lost
    last = price;
  }
  EXPECT_GT(last, 0);
}

}  // namespace
}  // namespace engine
