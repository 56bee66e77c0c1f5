/*
 * Calls the program's entry function inside the test process with arguments that must make it fail
 * early, then inspects its status, its standard error and the file system. Each test gets an empty
 * temporary root, and the data folder it names lies below that root. Environment variables are
 * shared by the whole process, so they are set up again before each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/program.h"
#include "platform/launch/data_folder.h"

namespace skyrend {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string err;
};

Outcome RunWith(std::vector<const char*> args) {
  // The program name takes the place of argv[0], so tests list only the real arguments.
  args.insert(args.begin(), "skyrend");
  testing::internal::CaptureStderr();
  int status = RunProgram(static_cast<int>(args.size()), args.data());
  return {status, testing::internal::GetCapturedStderr()};
}

// The first newline must also be the last character: "a\n" passes, while "a" and "a\nb\n" fail.
// The empty check matters because size() - 1 would wrap round to npos and match the failed search.
bool OneLine(const std::string& text) { return !text.empty() && text.find('\n') == text.size() - 1; }

// Faults before the game starts: one line on standard error, a failing status, and the data folder as it was.
class ProgramFaults : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);  // a display of sorts, so that each fault is reached
    // The process number keeps test processes that run at the same time out of each other's
    // folders.
    root = fs::temp_directory_path() / ("skyrend_program_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(ProgramFaults, ABadFlagChangesNothing) {
  std::string data = (root / "data").string();
  Outcome run = RunWith({"--data-dir", data.c_str(), "--frobnicate"});
  EXPECT_NE(run.status, 0);
  EXPECT_TRUE(OneLine(run.err)) << run.err;
  EXPECT_FALSE(fs::exists(data));
}

TEST_F(ProgramFaults, ASecondCopyOnTheSameFolderStopsAtOnce) {
  std::string data = (root / "data").string(), error;
  // Holds the folder open until the test ends, so the program meets a folder already in use.
  engine::DataFolder running;
  ASSERT_TRUE(running.Open(data, error)) << error;
  Outcome run = RunWith({"--data-dir", data.c_str()});
  EXPECT_NE(run.status, 0);
  EXPECT_TRUE(OneLine(run.err)) << run.err;
  EXPECT_NE(run.err.find("already"), std::string::npos) << run.err;
  EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 1) << "only the lock";
}

TEST_F(ProgramFaults, AnUnusableDataFolderStopsAtOnce) {
  // The temporary stream closes at the end of this statement, so the file exists before the
  // program runs. The data path then lies beneath a regular file, where no folder can be made.
  std::ofstream(root / "taken") << "a file where the folder should be";
  std::string data = (root / "taken/skyrend").string();
  Outcome run = RunWith({"--data-dir", data.c_str()});
  EXPECT_NE(run.status, 0);
  EXPECT_TRUE(OneLine(run.err)) << run.err;
}

TEST_F(ProgramFaults, NoDisplayIsToldRatherThanDrawnOffscreen) {
  // Removes the driver that SetUp chose; with it in place the program would have a display.
  unsetenv("SDL_VIDEODRIVER");
  const char* display = std::getenv("DISPLAY");
  // The text is copied because the pointer from getenv may not outlive the unsetenv below.
  std::string saved = display ? display : "";
  unsetenv("DISPLAY");
  std::string data = (root / "data").string();
  Outcome run = RunWith({"--data-dir", data.c_str()});
  // Put back right after the run, and only if it was set before, so later tests see the
  // environment unchanged.
  if (display) setenv("DISPLAY", saved.c_str(), 1);
  EXPECT_NE(run.status, 0);
  EXPECT_TRUE(OneLine(run.err)) << run.err;
  EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(data));
}

}  // namespace
}  // namespace skyrend
