#pragma once
// The commands and state fields that the engine alone can answer. The tables start out holding these, so that a
// game file registering a field or command of the same name replaces it whatever order the files start in.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "playtest.h"

namespace playtest {

std::map<std::string, Command> BuiltInCommands();
std::vector<std::pair<std::string, StateField>> BuiltInStateFields();

/// A word as a JSON value; a bare word that is not JSON is a string, so that `until scene MenuScene` reads naturally.
Json ParseValue(const std::string& word);

}  // namespace playtest
