/*
 * Keeps the program's tables and looks things up in them for whoever runs a command or reads the
 * state. Every table is a static local to an accessor function, so a registration in another file
 * that runs during static initialisation finds it already built, whatever order the files start
 * in. Commands and state fields begin with the built-in ones, which a later registration of the
 * same name replaces. The lookups hand out pointers into the tables, or null for an unknown name.
 */
#include <nlohmann/json.hpp>

#include "built_in.h"

namespace playtest {
namespace {

std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands = BuiltInCommands();
  return commands;
}

// A vector, not a map: the order of the fields is the order in which `state` lists them.
std::vector<std::pair<std::string, StateField>>& Fields() {
  static std::vector<std::pair<std::string, StateField>> fields = BuiltInStateFields();
  return fields;
}

std::map<std::string, Mode>& Modes() {
  static std::map<std::string, Mode> modes;
  return modes;
}

std::map<skyrend::DialogIndex, ParamsMaker>& Params() {
  static std::map<skyrend::DialogIndex, ParamsMaker> params;
  return params;
}

std::map<std::string, std::function<void(Game&)>>& Popups() {
  static std::map<std::string, std::function<void(Game&)>> popups;
  return popups;
}

ButtonFinder& Finder() {
  static ButtonFinder finder;
  return finder;
}

}  // namespace

void RegisterCommand(const std::string& name, Command command) { Commands()[name] = std::move(command); }

// Replacing in place lets "view" stay second in the list when the menus take over its empty
// built-in provider.
void RegisterStateField(const std::string& name, StateField field) {
  auto& fields = Fields();
  for (auto& [existing, provider] : fields)
    if (existing == name) {
      provider = std::move(field);
      return;
    }
  fields.emplace_back(name, std::move(field));
}

void RegisterMode(const std::string& name, Mode mode) { Modes()[name] = std::move(mode); }
void SetButtonFinder(ButtonFinder finder) { Finder() = std::move(finder); }

const Command* FindCommand(const std::string& name) {
  auto it = Commands().find(name);
  return it == Commands().end() ? nullptr : &it->second;
}

Json RunCommand(Game& game, const std::string& command, std::vector<std::string> words) {
  Json answer = {{"ok", true}};
  const Command* found = FindCommand(command);
  if (!found) throw CommandError("unknown command " + command);
  Arguments args;
  args.words = std::move(words);
  // The words {"VERSUS", "0", "0", "0"} give the text `VERSUS 0 0 0`.
  for (const auto& word : args.words) args.text += (args.text.empty() ? "" : " ") + word;
  (*found)(game, args, answer);
  return answer;
}

const Mode* FindMode(const std::string& name) {
  auto it = Modes().find(name);
  return it == Modes().end() ? nullptr : &it->second;
}

const ButtonFinder& buttonFinder() { return Finder(); }

void RegisterTypicalParams(skyrend::DialogIndex dialog, ParamsMaker params) { Params()[dialog] = std::move(params); }

const ParamsMaker* FindTypicalParams(skyrend::DialogIndex dialog) {
  auto it = Params().find(dialog);
  return it == Params().end() ? nullptr : &it->second;
}

void RegisterPopup(const std::string& name, std::function<void(Game&)> show) { Popups()[name] = std::move(show); }

const std::function<void(Game&)>* FindPopup(const std::string& name) {
  auto it = Popups().find(name);
  return it == Popups().end() ? nullptr : &it->second;
}

void FillState(Game& game, Json& out) {
  // A provider must not register a new field here, since growing the vector would invalidate this
  // loop.
  for (auto& [name, provider] : Fields()) provider(game, out[name]);
}

Json StateValue(Game& game, const std::string& name) {
  for (auto& [existing, provider] : Fields())
    if (existing == name) {
      Json value;
      provider(game, value);
      return value;
    }
  throw CommandError("state has no field " + name);
}

const std::string& Arguments::At(size_t index, const char* what) const {
  if (index >= words.size()) throw CommandError(std::string("missing ") + what);
  return words[index];
}

// The word `12` passes; `"12"` in quotes parses as a string and is refused, as is plain `abc`.
double Arguments::Number(size_t index, const char* what) const {
  const std::string& word = At(index, what);
  Json value = ParseValue(word);
  if (!value.is_number()) throw CommandError(std::string(what) + " must be a number, not " + word);
  return value.get<double>();
}

// Parsing without exceptions marks bad JSON as discarded, so a bare word such as `Goku` becomes a
// string while `true` becomes a boolean.
Json ParseValue(const std::string& word) {
  Json value = Json::parse(word, nullptr, false);
  return value.is_discarded() ? Json(word) : value;
}

}  // namespace playtest
