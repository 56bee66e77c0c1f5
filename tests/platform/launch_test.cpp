/*
 * Exercises the start-up helpers: parsing the command line, locking the data folder, choosing its
 * default path and setting the logger's verbosity. Parsing gives a decision that holds either
 * options to run with or an exit code with text to print, so it is tested without starting
 * anything. The folder tests work on real directories under the temporary path, removed before and
 * after each test. The default path test changes the environment of the whole process and puts it
 * back at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "platform/launch/data_folder.h"
#include "platform/launch/logging.h"
#include "platform/launch/options.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Puts the program name in front, as argv has it, so that callers list just the flags. The version
// is fixed at 1.2 to let the --version text be compared exactly.
LaunchDecision Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "skyrend");
  return ParseLaunchOptions(static_cast<int>(args.size()), args.data(), "1.2");
}

TEST(LaunchOptions, ReadsTheFlagsAndRefusesBadOnesInOneLine) {
  auto plain = Parse({});
  ASSERT_TRUE(plain.options);
  EXPECT_EQ(plain.options->width, 1280);
  EXPECT_FALSE(plain.options->verbose);

  auto all = Parse({"--data-dir", "/tmp/x", "--size", "1600x900", "--verbose"});
  ASSERT_TRUE(all.options);
  EXPECT_EQ(all.options->dataDir, "/tmp/x");
  EXPECT_EQ(all.options->width, 1600);
  EXPECT_EQ(all.options->height, 900);
  EXPECT_TRUE(all.options->verbose);

  // The rows cover an unknown flag, a flag without its value, sizes with a side missing, a third
  // side or a negative one, and a bare word.
  const std::vector<std::vector<const char*>> refused = {
      {"--bogus"},        {"--data-dir"},           {"--size", "12"},        {"--size", "1600x"},
      {"--size", "x900"}, {"--size", "1600x900x2"}, {"--size", "-1600x900"}, {"stray"},
  };
  for (const auto& args : refused) {
    auto decision = Parse(args);
    EXPECT_FALSE(decision.options) << args[0];
    EXPECT_EQ(decision.exitCode, 2) << args[0];
    EXPECT_EQ(decision.error.find('\n'), std::string::npos) << decision.error;
    // With position 0, rfind can match at the very start and nowhere else, so this is a prefix
    // test.
    EXPECT_EQ(decision.error.rfind("skyrend: ", 0), 0u) << decision.error;
  }
}

TEST(LaunchOptions, HelpAndVersionPrintAndEndWell) {
  auto help = Parse({"--help"});
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--data-dir"), std::string::npos);
  auto version = Parse({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, "Skyrend 1.2\n");
}

class DataFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps two test runs at the same moment out of each other's folders.
    root = fs::temp_directory_path() / ("skyrend_data_" + std::to_string(::getpid()));
    fs::remove_all(root);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(DataFolderTest, OneCopyAtATimeHoldsAFolder) {
  std::string error;
  // Held by pointer so that reset() can end this holder in mid-test while `second` lives on to try
  // again.
  auto first = std::make_unique<DataFolder>();
  ASSERT_TRUE(first->Open((root / "a/b").string(), error)) << error;
  EXPECT_TRUE(fs::is_directory(root / "a/b"));

  DataFolder second;
  // Both objects belong to one process, so a lock owned by the process as a whole would wrongly
  // let this through.
  EXPECT_FALSE(second.Open((root / "a/b").string(), error));
  EXPECT_NE(error.find("already"), std::string::npos) << error;

  DataFolder elsewhere;
  EXPECT_TRUE(elsewhere.Open((root / "c").string(), error)) << "another folder is another install";

  first.reset();
  EXPECT_TRUE(second.Open((root / "a/b").string(), error)) << "the lock ends with its holder";
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsRefusedAndNothingIsLeft) {
  fs::create_directories(root);
  // A plain file in the path makes creating a folder fail whatever rights the user has, which a
  // write-protected folder would not do for root.
  std::ofstream(root / "file") << "not a folder";
  std::string error;
  DataFolder folder;
  EXPECT_FALSE(folder.Open((root / "file/save").string(), error));
  EXPECT_EQ(error.rfind("skyrend: cannot", 0), 0u) << error;
  EXPECT_FALSE(folder.Open((root / "file").string(), error));
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
}

TEST(DataFolder, DefaultsToTheXdgDataFolder) {
  const struct {
    const char* xdg;
    const char* expected;
  } cases[] = {
      {"/data/home", "/data/home/skyrend"},
      {"relative/path", "/home/player/.local/share/skyrend"},  // the rules ignore a relative one
      {nullptr, "/home/player/.local/share/skyrend"},
  };
  std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  // getenv's pointer may go stale once the environment changes, so the text is copied before the
  // first setenv; afterwards the pointer just tells whether the variable was set.
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  std::string savedXdg = oldXdg ? oldXdg : "";
  setenv("HOME", "/home/player", 1);
  for (const auto& c : cases) {
    if (c.xdg)
      setenv("XDG_DATA_HOME", c.xdg, 1);
    else
      unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder::DefaultPath(), c.expected);
  }
  setenv("HOME", oldHome.c_str(), 1);
  if (oldXdg)
    setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

TEST(Logger, DebugLinesShowOnlyWhenVerbose) {
  // Quiet first, then verbose: the second InstallLogger has to replace the first one's setting.
  for (bool verbose : {false, true}) {
    InstallLogger(verbose);
    testing::internal::CaptureStderr();
    LogDebug("a debug line");
    LogInfo("an info line");
    std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written.find("a debug line") != std::string::npos, verbose) << written;
    EXPECT_NE(written.find("an info line"), std::string::npos) << written;
  }
  Log::SetSink(nullptr);
}

}  // namespace
}  // namespace engine
