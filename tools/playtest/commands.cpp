#include <stb/stb_image_write.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "built_in.h"
#include "engine/engine.h"
#include "engine/ports/null_ports.h"
#include "platform/store/sqlite_storage.h"

namespace playtest {
namespace {

constexpr double kDefaultUntilSeconds = 60;

int64_t StepsIn(double seconds) {
  if (!(seconds >= 0) || seconds > 1e7) throw CommandError("seconds must be a number from 0 on");
  return std::llround(seconds / engine::Time::kStep);
}

double Seconds(const Arguments& args, size_t index) {
  double seconds = args.Number(index, "S");
  StepsIn(seconds);
  return seconds;
}

engine::Vec2 PixelAt(const Arguments& args, size_t first) {
  return {static_cast<float>(args.Number(first, "X")), static_cast<float>(args.Number(first + 1, "Y"))};
}

Json FromStored(const std::optional<engine::StoredValue>& value) {
  if (!value) return nullptr;
  return std::visit([](const auto& v) { return Json(v); }, *value);
}

engine::StoredValue ToStored(const std::string& word) {
  Json value = ParseValue(word);
  if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t{INT64_MAX})
    throw CommandError("VALUE is too large for a stored number: " + word);
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return value.get<std::string>();
  throw CommandError("VALUE must be a JSON number or string, not " + word);
}

// Before start the save is prepared directly; afterwards the game's store is written as the game would, to be saved
// at the end of the next step.
void Get(Game& game, const Arguments& args, Json& answer) {
  const std::string& key = args.At(0, "KEY");
  if (game.started()) {
    answer["value"] = FromStored(game.engine().store().Get(key));
    return;
  }
  auto values = game.storage().LoadAll();
  auto it = values.find(key);
  answer["value"] = FromStored(it == values.end() ? std::nullopt : std::optional(it->second));
}

void Set(Game& game, const Arguments& args, Json&) {
  const std::string& key = args.At(0, "KEY");
  engine::StoredValue value = ToStored(args.At(1, "VALUE"));
  if (game.started())
    game.engine().store().Set(key, std::move(value));
  else if (!game.storage().Commit({{key, std::move(value)}}))
    throw CommandError("cannot write the save");
}

// A list field holds the value when one of its entries equals it; any other field must equal it.
bool Holds(const Json& field, const Json& expected) {
  if (field.is_array() && !expected.is_array()) return std::find(field.begin(), field.end(), expected) != field.end();
  return field == expected;
}

std::string Mismatch(const std::string& name, const Json& field, const Json& expected) {
  return name + " is " + field.dump() + ", not " + expected.dump();
}

void Until(Game& game, const Arguments& args, Json&) {
  const std::string& name = args.At(0, "FIELD");
  Json expected = ParseValue(args.At(1, "VALUE"));
  double seconds = args.words.size() > 2 ? args.Number(2, "S") : kDefaultUntilSeconds;
  int64_t limit = StepsIn(seconds);
  for (int64_t step = 0;; ++step) {
    Json field = StateValue(game, name);
    if (Holds(field, expected)) return;
    if (step == limit) throw CommandError(Mismatch(name, field, expected) + " after " + Json(seconds).dump() + " s");
    game.Step();
  }
}

void Expect(Game& game, const Arguments& args, Json&) {
  const std::string& name = args.At(0, "FIELD");
  Json expected = ParseValue(args.At(1, "VALUE"));
  Json field = StateValue(game, name);
  if (!Holds(field, expected)) throw CommandError(Mismatch(name, field, expected));
}

// `tap NAME if-shown` is for what the game offers only sometimes (an offer drawn by chance): a button that is not
// there at all is passed over, while one that is there but cannot be pressed still fails.
void Tap(Game& game, const Arguments& args, Json& answer) {
  const std::string& name = args.At(0, "NAME");
  const bool onlyIfShown = args.words.size() > 1 && args.words[1] == "if-shown";
  const std::string absent = "no button " + name;
  std::string whyNot = absent;
  std::optional<engine::Vec2> centre;
  if (const auto& finder = buttonFinder()) centre = finder(game, name, whyNot);
  if (onlyIfShown) answer["tapped"] = centre.has_value();
  if (!centre && onlyIfShown && whyNot == absent) return;
  if (!centre) throw CommandError(whyNot);
  game.Touch(*centre);
}

// Typed text may be given as a JSON string, for spaces at its ends or characters the script cannot hold.
void Type(Game& game, const Arguments& args, Json&) {
  Json text = ParseValue(args.text);
  game.engine().input().TextTyped(text.is_string() ? text.get<std::string>() : args.text);
  game.Step();
}

void Shot(Game& game, const Arguments& args, Json& answer) {
  const std::string& file = args.At(0, "FILE.png");
  game.Draw();
  game.render().Submit(game.frame(), game.DesignToPixel(), engine::Color{0, 0, 0, 1});
  int width = 0, height = 0;
  std::vector<uint8_t> pixels = game.render().ReadPixels(width, height);
  if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4 ||
      !stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4))
    throw CommandError("cannot write " + file);
  answer["width"] = width;
  answer["height"] = height;
}

/// `key NAME [down|up|tap]`: a key of the keyboard as the window reports it, so that whatever answers that key (the
/// fight's buttons and pad, Back on Escape, the debug console) answers it here. `tap`, the default, holds it for one
/// step and lets go.
void Key(Game& game, const Arguments& args, Json& answer) {
  const std::string& name = args.At(0, "NAME");
  engine::Key key = engine::KeyNamed(name);
  if (key == engine::Key::None) throw CommandError("no key " + name + " (A-Z, 0-9, Left, Space, Shift, Escape, F1…)");
  std::string how = args.words.size() > 1 ? args.words[1] : "tap";
  if (how != "down" && how != "up" && how != "tap") throw CommandError("say down, up or tap, not " + how);
  engine::Input& input = game.engine().input();
  if (how == "tap") {
    input.KeyEvent(key, true);
    game.Step();
    input.KeyEvent(key, false);
  } else {
    input.KeyEvent(key, how == "down");
  }
  answer["key"] = engine::KeyName(key);
  answer["how"] = how;
}

void Stats(Game& game, const Arguments&, Json& answer) {
  StepStats stats = game.TakeStats();
  answer["steps"] = stats.steps;
  answer["stepMicrosP50"] = stats.micros50;
  answer["stepMicrosP99"] = stats.micros99;
  answer["allocations"] = stats.allocations;
  answer["drawCalls"] = game.started() ? game.Draw() : 0;
}

// `kill` dies now; `kill N` answers at once and dies after N more steps, inside whichever command runs them.
void Kill(Game& game, const Arguments& args, Json&) {
  if (args.words.empty()) {
    game.end = Game::End::Kill;
    return;
  }
  const double steps = args.Number(0, "N");
  if (!(steps >= 1) || steps > 1e9 || steps != std::floor(steps))
    throw CommandError("N must be a whole number from 1 on");
  game.KillAfter(static_cast<int64_t>(steps));
}

}  // namespace

std::map<std::string, Command> BuiltInCommands() {
  return {
      {"get", Get},
      {"set", Set},
      {"start", [](Game& s, const Arguments&, Json&) { s.Start(); }},
      {"wait", [](Game& s, const Arguments& a, Json&) { s.Steps(StepsIn(Seconds(a, 0))); }},
      {"until", Until},
      {"expect", Expect},
      {"state", [](Game& s, const Arguments&, Json& answer) { FillState(s, answer); }},
      {"tap", Tap},
      {"touch", [](Game& s, const Arguments& a, Json&) { s.Touch(PixelAt(a, 0)); }},
      {"drag", [](Game& s, const Arguments& a, Json&) { s.Drag(PixelAt(a, 0), PixelAt(a, 2)); }},
      {"type", Type},
      {"key", Key},
      {"back",
       [](Game& s, const Arguments&, Json&) {
         s.engine().input().BackPressed();
         s.Step();
       }},
      {"away", [](Game& s, const Arguments& a, Json&) { s.StepAfterAbsence(Seconds(a, 0)); }},
      {"shot", Shot},
      {"stats", Stats},
      {"quit", [](Game& s, const Arguments&, Json&) { s.end = Game::End::Quit; }},
      {"kill", Kill},
  };
}

}  // namespace playtest
