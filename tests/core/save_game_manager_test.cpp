/*
 * Saves records to a real folder and reads them back, checking the files on disk as well as the
 * text returned. A Note plays the part of a game record: the manager takes its text through
 * GetData on Save and hands text back through SetData on Load. The fixture empties the folder
 * before and after each test, so no file carries over.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "core/files/save_game_manager.h"

namespace skyrend::testing {

namespace fs = std::filesystem;

namespace {

struct Note final : ISaveData {
  std::string GetData() override { return text; }
  void SetData(const std::string& data) override { text = data; }
  void RegisterSaveData() override {}
  std::string text;
};

struct SaveFiles : ::testing::Test {
  SaveFiles() { fs::remove_all(folder); }
  ~SaveFiles() override { fs::remove_all(folder); }
  std::string Raw(const std::string& name) {
    std::ifstream file(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  // Must stay above files, whose initialiser takes it. The process id keeps test processes running
  // side by side apart.
  fs::path folder = fs::temp_directory_path() / fmt::format("skyrend-save-files-{}", ::getpid());
  SaveGameManager files{folder, "device-1"};
  const std::string name = SaveGameManager::MANDATORY_SAVE_NAME;
};

}  // namespace

TEST_F(SaveFiles, NothingRegisteredReadsAndWritesNothing) {
  files.Load(true, true);
  files.Save(true, true);
  EXPECT_FALSE(fs::exists(folder / name));
}

TEST_F(SaveFiles, RecordsComeBackAndTheOlderWriteBecomesTheBackup) {
  Note coins, missing;
  coins.text = R"({"n":1})";
  files.RegisterMandatoryData("coins", coins);
  files.Save(true, false);
  const std::string first = Raw(name);
  coins.text = R"({"n":2})";
  files.Save(true, false);
  EXPECT_EQ(Raw("_" + name), first);
  EXPECT_NE(Raw(name).find('{'), 0u);  // scrambled on disk

  // Registered after the last save, so the file has no entry for it: Load must clear its stale
  // text, not leave it.
  files.RegisterMandatoryData("missing", missing);
  missing.text = "stale";
  coins.text.clear();
  files.Load(true, false);
  EXPECT_EQ(coins.text, R"({"n":2})");
  EXPECT_EQ(missing.text, "");

  // With the main file gone, loading falls back to the backup. That holds the first write, so n is
  // 1 and coins is the only key.
  fs::remove(folder / name);
  SaveGameManager::Bytes bytes;
  ASSERT_TRUE(files.LoadMandatoryFile(bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), R"({"_keys":["coins"],"_values":["{\"n\":1}"]})");
}

TEST_F(SaveFiles, AFileFromAnotherDeviceGivesEveryRecordTheEmptyText) {
  Note coins;
  coins.text = "kept";
  files.RegisterOptionalData("coins", coins);
  files.Save(false, true);
  // Same folder, other device id: the record is still set on Load, to the empty text, and so loses
  // its "before".
  SaveGameManager elsewhere(folder, "a-different-device");
  Note theirs;
  theirs.text = "before";
  elsewhere.RegisterOptionalData("coins", theirs);
  elsewhere.Load(false, true);
  EXPECT_EQ(theirs.text, "");
  EXPECT_TRUE(files.DeleteSave(SaveGameManager::OPTIONAL_SAVE_NAME));
  EXPECT_FALSE(fs::exists(folder / SaveGameManager::OPTIONAL_SAVE_NAME));
}

TEST_F(SaveFiles, ScramblingTwiceRestoresAndBase64RoundTrips) {
  SaveGameManager::Bytes bytes{0, 1, 2, 250, 255, 'a'};
  const auto original = bytes;
  files.SimpleEncrypt(bytes);
  EXPECT_NE(bytes, original);
  files.SimpleEncrypt(bytes);
  EXPECT_EQ(bytes, original);
  // Lengths 0 to 3 cover each case of base64 padding; the accented letter adds bytes above 127.
  for (std::string text : {"", "a", "ab", "abc", "héros"})
    EXPECT_EQ(files.EncryptBase64ToString(files.StringToEncryptBase64(text)), text);
  EXPECT_EQ(files.EncryptBase64ToString("not base64!"), "");
}

}  // namespace skyrend::testing
