// Runs the authoring program on a copy of the real tables and checks what it leaves behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "core/tables/table_checker.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;
using testing::IsEmpty;

// The real tables serve as the reference that results are compared with; the program is pointed at
// a copy instead.
const fs::path kSource = fs::path(SKYREND_SOURCE_DIR) / "assets";

// Binary mode keeps the bytes as they are, line ends included, since tests compare whole files. A
// file that cannot be opened reads as an empty string, which Changed relies on for new files.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

// Replaces the whole file; the temporary stream closes it before the next statement can read it.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

/// Blanks the values a command may draw, so that the rest of two texts can be compared byte for byte.
std::string Mask(const std::string& text, const std::string& keys) {
  // `keys` is a regex alternation matched against whole quoted keys: with "npc2|npc3", `"npc2":
  // 17` becomes `"npc2": #` while `"npc": 17` stays. It expects exactly one space after the colon
  // and an integer value.
  return std::regex_replace(text, std::regex("(\"(?:" + keys + ")\": )-?[0-9]+"), "$1#");
}

/// A fresh copy of the tables and texts, with a short country list, removed when the test ends.
class Author : public testing::Test {
 protected:
  void SetUp() override {
    // Test name and process number together give each running test its own folder.
    root = fs::temp_directory_path() /
           ("author-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    for (const char* folder : {"tables", "text"})
      fs::copy(kSource / folder, root / folder, fs::copy_options::recursive);
    // Three entries are enough for the name tests, which expect "pe" and "td" to be used and "un"
    // to be left out.
    WriteFile(root / "countries.json", R"([{"name": "Peru", "code": "pe"}, {"name": "United Nations", "code": "un"},
                                          {"name": "Chad", "code": "td"}])");
  }
  void TearDown() override { fs::remove_all(root); }

  struct Result {
    int status;
    std::string output;
  };
  // The command goes through the shell, so `errors` is a redirection: by default messages land in
  // `output` with the normal text, and "2>/dev/null" leaves standard output alone.
  Result Run(const std::string& arguments, const char* errors = "2>&1") const {
    const std::string command =
        std::string(AUTHOR_PROGRAM) + " --assets " + root.string() + " " + arguments + " " + errors;
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    while (size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    // The pipe has been read to its end by now, and pclose waits for the program. A program that
    // did not exit normally, such as one ended by a signal, gives -1.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }

  std::string Table(const std::string& path) const { return ReadFile(root / path); }
  // Changes only the first occurrence. If `from` is not there the test fails, but the assertion
  // returns from this helper only and the test body carries on.
  void Edit(const std::string& path, const std::string& from, const std::string& to) const {
    std::string text = Table(path);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    WriteFile(root / path, text.replace(at, from.size(), to));
  }

  /// The files under tables/ and text/ that differ from the real ones, new files included.
  std::set<std::string> Changed() const {
    // Walks the copy, not the source: a new file with content differs from the empty text read for
    // its absent original, while a deleted file is not noticed.
    std::set<std::string> changed;
    for (const char* folder : {"tables", "text"})
      for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string path = fs::relative(entry.path(), root).string();
        if (entry.is_regular_file() && ReadFile(entry.path()) != ReadFile(kSource / path)) changed.insert(path);
      }
    return changed;
  }
  // Runs the tables in the copy through the table checker; an empty list means that what the
  // command wrote still passes.
  std::vector<std::string> Faults() const { return skyrend::LoadAndCheckTables(skyrend::FileResources(root)); }

  fs::path root;
};

TEST_F(Author, RandomNpcDrawsOnlyTheSecondAndThirdOpponentsAndRepeatsWithItsSeed) {
  constexpr auto map = "tables/ConfigBattleMap.json";
  // Turns on the first such switch in the map, so the command has something to draw.
  Edit(map, "\"randomNPC\": false", "\"randomNPC\": true");
  const Result first = Run("random-npc --seed 11");
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_THAT(first.output, HasSubstr("seed 11"));
  const std::string drawn = Table(map);
  // Guards the comparison below, which would also hold if nothing had been drawn.
  EXPECT_NE(drawn, ReadFile(kSource / map));
  EXPECT_EQ(Mask(drawn, "npc2|npc3"), Mask(ReadFile(kSource / map), "npc2|npc3"));  // switch cleared as well
  EXPECT_THAT(Faults(), IsEmpty());

  // This run starts from the table the first one wrote, so equal bytes show that the draw depends
  // on the seed and not on the opponents already there.
  ASSERT_EQ(Run("random-npc --seed 11").status, 0);
  EXPECT_EQ(Table(map), drawn);
  EXPECT_EQ(Changed(), std::set<std::string>{map});
}

TEST_F(Author, HeroRanksRebuildsAStaleListInTheFilesOwnLayout) {
  constexpr auto fighters = "tables/ConfigFighter.json";
  const std::string real = ReadFile(kSource / fighters);
  const size_t list = real.find("\"listHeroRank\"");
  // Cuts the file at the rank list and closes it with an empty one. This works because the list is
  // the last thing in the file, as the byte comparison below confirms.
  WriteFile(root / fighters, real.substr(0, list) + "\"listHeroRank\": []\n}\n");
  // The command must also turn this back to false, or the result would not equal the real file.
  Edit(fighters, "\"set\": false", "\"set\": true");
  ASSERT_EQ(Run("hero-ranks").status, 0);
  EXPECT_EQ(Table(fighters), real);

  // Re-ranking a fighter moves its entry and nothing else.
  const std::string entry = json::parse(real)["records"][30].dump();
  const std::string name = json::parse(real)["records"][30]["name_show"].get<std::string>();
  // Puts the new rank in front of the old value and parks that value under a spare key, so
  // `"rank": "C"` would become `"rank": "O", "was": "C"`. The record stays valid JSON without the
  // test knowing the old rank.
  Edit(fighters, "\"name_show\": \"" + name + "\", \"rank\": \"",
       "\"name_show\": \"" + name + "\", \"rank\": \"O\", \"was\": \"");
  ASSERT_EQ(Run("hero-ranks").status, 0);
  // The hero number in the list is the fighter's index in `records`, here 30.
  EXPECT_THAT(Table(fighters), HasSubstr("{\"heroId\": 30, \"heroRank\": \"O\"}"));
  EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(Author, TalentNamesNamesEveryNodeAfterItsTalent) {
  constexpr auto talents = "tables/ConfigTalentData.json";
  // The four edits cover the switch, an absent name, a wrong name and an absent name in a node
  // laid out over several lines. Each touches the first match only.
  Edit(talents, "\"autoName\": false", "\"autoName\": true");
  Edit(talents, "{\"name\": \"RECOVER\", ", "{");  // a node with no name at all
  Edit(talents, "\"name\": \"POWER\"", "\"name\": \"Might\"");
  Edit(talents, "\"name\": \"SKILL_SPECIAL\",\n      ", "");  // and one written over several lines
  ASSERT_EQ(Run("talent-names").status, 0);
  // Equal bytes mean that the names came back in their original position and spacing and that the
  // switch was cleared.
  EXPECT_EQ(Table(talents), ReadFile(kSource / talents));
  // Running again on a finished table has to recognise that and say so.
  EXPECT_THAT(Run("talent-names").output, HasSubstr("nothing to change"));
}

TEST_F(Author, HeroHitsBalancesTheHeroesOfAMatchingFirstRank) {
  constexpr auto catalogue = "tables/ConfigHeroData.json";
  // Two entries share the rank and the first must win, so 999 is expected and never 5. The hit
  // values count up from 1, so a value written to the wrong hit would show.
  WriteFile(root / "balance.json", R"([
    {"rank": "D", "hp": 999, "hits": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16]},
    {"rank": "D", "hp": 5, "hits": []}
  ])");
  ASSERT_EQ(Run("hero-hits " + (root / "balance.json").string()).status, 0);
  const json before = json::parse(ReadFile(kSource / catalogue)), after = json::parse(Table(catalogue));
  for (size_t h = 0; h < before["characterInfos"].size(); ++h) {
    const json &was = before["characterInfos"][h], &is = after["characterInfos"][h];
    // Only the first of a hero's ranks decides; a "D" further down the list does not count as a
    // match.
    const bool matched = was["heroDataRecord"]["ranks"][0] == "D";
    EXPECT_EQ(is["maxHP"], matched ? json(999) : was["maxHP"]) << h;
    // Hit i must hold i + 1 for a matched hero, so the third hit holds 3; the other heroes keep
    // their old values.
    for (size_t i = 0; i < is["hitDataList"].size(); ++i)
      EXPECT_EQ(is["hitDataList"][i]["dame"], matched ? json(i + 1) : was["hitDataList"][i]["dame"]) << h;
  }
  // With the two balanced fields masked, the rest of the file must be the same byte for byte,
  // layout included.
  EXPECT_EQ(Mask(Table(catalogue), "maxHP|dame"), Mask(ReadFile(kSource / catalogue), "maxHP|dame"));
  EXPECT_EQ(Changed(), std::set<std::string>{catalogue});
  EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(Author, HeroHitsRefusesAnEntryShorterThanAHerosHitsAndChangesNothing) {
  // Three values are too few for a hero with 15 hits. The command must refuse the whole run, not
  // fill in the first three.
  WriteFile(root / "balance.json", R"([{"rank": "C", "hp": 1000, "hits": [40, 41, 42]}])");
  const Result run = Run("hero-hits " + (root / "balance.json").string());
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.output, HasSubstr("GORRUM has 15 hits but its entry gives 3"));
  EXPECT_THAT(Changed(), IsEmpty());

  // An entry for rank "Z" with no hits must also end in status 1 and leave the files alone.
  WriteFile(root / "balance.json", R"([{"rank": "Z", "hp": 1000, "hits": []}])");
  EXPECT_EQ(Run("hero-hits " + (root / "balance.json").string()).status, 1);
  EXPECT_THAT(Changed(), IsEmpty());
}

TEST_F(Author, LevelIconsWritesANewTableAndLaterRunsKeepWhatTheyDoNotCover) {
  constexpr auto icons = "tables/LevelIcons.json";
  json pictures = json::array();
  // Pictures for characters 0 to 22; opponents numbered 23 and above have none and are expected to
  // get an empty icon.
  for (int id = 0; id < 23; ++id) pictures.push_back("face_" + std::to_string(id));
  WriteFile(root / "icons.json", pictures.dump());
  const Result first = Run("level-icons " + (root / "icons.json").string());
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_THAT(first.output, HasSubstr("no table held the chapter map's level nodes"));

  // Covers characters 0 to 3 only, so the second run must replace four pictures and keep the other
  // nineteen from the first.
  WriteFile(root / "icons.json", R"(["again_0", "again_1", "again_2", "again_3"])");
  ASSERT_EQ(Run("level-icons " + (root / "icons.json").string()).status, 0);
  const json map = json::parse(Table("tables/ConfigBattleMap.json")), table = json::parse(Table(icons));
  ASSERT_EQ(table["chapters"].size(), 10u);
  for (size_t c = 0; c < 10; ++c)
    for (size_t l = 0; l < 15; ++l) {
      const int npc = map["npcLevelGroups"][c]["npcLevelNodes"][l]["npc"];
      // Opponent 2 was covered by both runs and shows "again_2", opponent 10 only by the first and
      // shows "face_10", and opponent 23 by neither.
      const std::string expected = npc < 4    ? "again_" + std::to_string(npc)
                                   : npc < 23 ? "face_" + std::to_string(npc)
                                              : "";
      // Compares the whole object, so an extra or absent field fails as well as a wrong value.
      EXPECT_EQ(table["chapters"][c]["levels"][l], json({{"charId", npc}, {"icon", expected}})) << c << "/" << l;
    }
  EXPECT_EQ(Changed(), std::set<std::string>{icons});
  EXPECT_THAT(Faults(), IsEmpty());

  // An object in place of the list of pictures is refused with status 1.
  WriteFile(root / "icons.json", R"({"0": "not a list"})");
  EXPECT_EQ(Run("level-icons " + (root / "icons.json").string()).status, 1);
}

TEST_F(Author, NamesKeepTheHandMadeListUnlessToldToWriteIt) {
  const std::string countries = " --countries " + (root / "countries.json").string();
  // Without `--write` the existing list must survive, and the message has to name the flag that
  // would replace it.
  const Result kept = Run("names 60 --seed 4" + countries);
  EXPECT_EQ(kept.status, 1);
  EXPECT_THAT(kept.output, HasSubstr("--write"));
  EXPECT_EQ(Run("names 20 --seed 4 --write" + countries).status, 1);  // fewer than the ladder shows
  EXPECT_THAT(Changed(), IsEmpty());

  ASSERT_EQ(Run("names 60 --seed 4 --write" + countries).status, 0);
  const json players = json::parse(Table("text/newFakeUser.json"));
  std::set<std::string> names, codes;
  for (const json& player : players) names.insert(player["name"]), codes.insert(player["code"]);
  // The set drops duplicates, so 60 entries prove at least 60 different names.
  EXPECT_EQ(names.size(), 60u);
  // Exact equality checks two things: "un" is never handed out, and both real countries turn up
  // among the players.
  EXPECT_EQ(codes, (std::set<std::string>{"pe", "td"}));
  EXPECT_THAT(Faults(), IsEmpty());

  // Standard error is dropped here because the printed list is compared byte for byte with the
  // file written from the same seed.
  const Result printed = Run("names 60 --seed 4 --print" + countries, "2>/dev/null");
  EXPECT_EQ(printed.output, Table("text/newFakeUser.json"));  // the same seed makes the same list
}

TEST_F(Author, NamesRefusesWhatTheSourcesCannotMake) {
  // Leaves exactly three names to draw from, with both number settings at zero, so the limit is
  // known: 3 can be made and 4 cannot.
  WriteFile(root / "text/nameSources.json",
            R"({"namesList": "Ana/Bo/Cy", "nameRandomSourceNum": 0, "names1_2Num": 0})");
  const std::string countries = " --countries " + (root / "countries.json").string();
  EXPECT_EQ(Run("names 3 --seed 1 --print" + countries).status, 0);
  const Result run = Run("names 4 --seed 1 --print" + countries);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.output, HasSubstr("cannot make 4 different names"));
}

}  // namespace
