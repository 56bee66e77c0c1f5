// playtest [--data-dir DIR] [--seed N] [--size WxH] [--time YYYY-MM-DDTHH:MM:SS] [--language N] [SCRIPT]
// playtest MODE ARGS…
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "playtest.h"

namespace playtest {
namespace {

// Runs the game from the command line, feeding it commands from a script or standard input and
// answering each with one line of JSON. Main first looks for a mode named by the first argument,
// which then takes over the whole run; otherwise it parses the options and builds a Game. Run
// reads raw lines, Split turns each into a Line, and Answer looks up the command and runs it on
// that Game.
struct Line {
  std::string command;
  Arguments args;
};

// Cuts a comment that starts outside double quotes and splits what is left into words, a quoted one kept whole.
Line Split(const std::string& raw) {
  // Quotes and backslashes stay in the words as typed. For example, `set name "a b" # x` gives the
  // command `set`, the words `name` and `"a b"`, and the text `name "a b"`.
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, escaped = false, inWord = false;
  size_t end = raw.size(), textStart = std::string::npos;
  for (size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    if (!quoted && c == '#') {
      end = i;
      break;
    }
    bool space = !quoted && std::isspace(static_cast<unsigned char>(c));
    if (space && inWord) words.push_back(std::move(word)), word.clear(), inWord = false;
    if (space) continue;
    // One finished word means the command has been read, so this character begins the raw text,
    // whose inner spacing is kept.
    if (!inWord && words.size() == 1 && textStart == std::string::npos) textStart = i;
    inWord = true;
    word += c;
    if (quoted && !escaped && c == '"')
      quoted = false;
    else if (!quoted && c == '"')
      quoted = true;
    // Only the character right after an unescaped backslash counts as escaped, so `\"` keeps a
    // quoted word open while the quote after `\\` closes it.
    escaped = quoted && !escaped && c == '\\';
  }
  if (inWord) words.push_back(std::move(word));
  Line line;
  // A blank or comment-only line yields an empty command, which Run skips without an answer.
  if (words.empty()) return line;
  line.command = words.front();
  line.args.words.assign(words.begin() + 1, words.end());
  if (textStart != std::string::npos) {
    line.args.text = raw.substr(textStart, end - textStart);
    line.args.text.erase(line.args.text.find_last_not_of(" \t\r\n") + 1);
  }
  return line;
}

Json Answer(Game& game, const Line& line) {
  Json answer = {{"ok", true}};
  const Command* command = FindCommand(line.command);
  try {
    if (!command) throw CommandError("unknown command " + line.command);
    (*command)(game, line.args, answer);
  } catch (const std::exception& error) {
    // Replaces the whole answer, so fields written before the throw are dropped.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  return answer;
}

// Answers each command on a line of its own, flushed, so that a program at the other end can read as it goes.
// A script stops at its first failure; standard input goes on.
int Run(Game& game, std::istream& input, bool script) {
  std::string raw;
  while (game.end == Game::End::None && std::getline(input, raw)) {
    Line line = Split(raw);
    if (line.command.empty()) continue;
    Json answer = Answer(game, line);
    std::string text = answer.dump() + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    // The _exit below does not flush stdio, so the last answer must be out by now.
    std::fflush(stdout);
    if (game.end == Game::End::Kill) _exit(0);  // as under SIGKILL: nothing more is saved
    if (script && !answer["ok"].get<bool>()) return 1;
  }
  return 0;
}

engine::Ticks ParseTime(const std::string& text) {
  engine::DateTime t;
  char tail = 0;
  // Text after the seconds fills the tail and makes the count 7, and a missing field makes it less
  // than 6, so both are refused.
  if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second,
                  &tail) != 6)
    throw CLI::ValidationError("--time", "expected YYYY-MM-DDTHH:MM:SS, got " + text);
  return t.ToTicks();
}

std::filesystem::path TemporaryFolder() {
  // mkdtemp writes the chosen name over the X's in place, so the string must be modifiable.
  std::string pattern = (std::filesystem::temp_directory_path() / "playtest-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

int Main(int argc, char** argv) {
  if (argc > 1)
    if (const Mode* mode = FindMode(argv[1])) return (*mode)(std::vector<std::string>(argv + 2, argv + argc));

  CLI::App app{"The game with no window, driven by commands"};
  Options options;
  std::string dataDir, size = "1280x720", time = "2026-01-05T10:00:00", script;
  app.add_option("--data-dir", dataDir, "The save folder; a temporary one when not given");
  app.add_option("--seed", options.seed, "Seeds every random generator");
  app.add_option("--size", size, "The screen in pixels, WxH");
  app.add_option("--time", time, "The device's local time at start");
  app.add_option("--language", options.language, "The device's language number");
  app.add_option("SCRIPT", script, "Commands to run; standard input when not given");
  CLI11_PARSE(app, argc, argv);
  char x = 0;
  if (std::sscanf(size.c_str(), "%d%c%d", &options.width, &x, &options.height) != 3 || x != 'x' || options.width <= 0 ||
      options.height <= 0)
    return app.exit(CLI::ValidationError("--size", "expected WxH, got " + size));
  try {
    options.time = ParseTime(time);
  } catch (const CLI::Error& error) {
    return app.exit(error);
  }

  std::ifstream file;
  if (!script.empty() && (file.open(script), !file)) {
    std::fprintf(stderr, "Cannot read the script %s\n", script.c_str());
    return 1;
  }
  // Remembered so that only a folder made here is deleted at the end, never one the caller named.
  bool temporary = dataDir.empty();
  options.dataFolder = temporary ? TemporaryFolder() : std::filesystem::path(dataDir);
  int status = 0;
  {
    // The inner block destroys the game, and the storage it owns, before its folder is removed.
    Game game(options);
    status = script.empty() ? Run(game, std::cin, false) : Run(game, file, true);
  }
  if (temporary) std::filesystem::remove_all(options.dataFolder);
  return status;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) { return playtest::Main(argc, argv); }
