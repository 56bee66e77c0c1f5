#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/store/sqlite_storage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A save file written by an older build, a tool or a bad sector may hold rows our setters never write.
TEST(SqliteStorageOutsideRows, ARowWithNoKeyOrAnEmbeddedNulIsReadSafely) {
  fs::path folder = fs::temp_directory_path() / ("skyrend-review-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "save.db").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
                         "INSERT INTO settings VALUES(NULL, 1);"
                         "INSERT INTO settings VALUES('name', CAST(X'41004243' AS TEXT));",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  {
    SqliteStorage storage(folder);
    auto values = storage.LoadAll();  // crashes on the NULL key today
    EXPECT_EQ(values.at("name"), StoredValue(std::string("A\0BC", 4)));
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace engine
