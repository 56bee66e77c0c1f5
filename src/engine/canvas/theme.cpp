/*
 * Reads named styles from XML and flattens their inheritance, so that Find is a plain lookup.
 * Parse first gathers each style's own attributes and notes its base by name, then resolves the
 * bases once all styles of the text are known; a style may therefore come before its base.
 * Problems are collected as messages and the remaining styles are still read.
 */
#include "engine/canvas/theme.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/log.h"

namespace engine {

void Theme::Parse(std::string_view xml, const std::string& file) {
  pugi::xml_document doc;
  auto result = doc.load_buffer(xml.data(), xml.size());
  if (!result) {
    errors_.push_back(file + ": " + result.description() + " at byte " + std::to_string(result.offset));
    return;
  }
  for (auto style : doc.child("theme").children("style")) {
    std::string name = style.attribute("name").as_string();
    if (name.empty()) {
      errors_.push_back(file + ": a style has no name");
      continue;
    }
    Style& attributes = styles_[name];
    for (auto a : style.attributes())
      if (std::string_view(a.name()) != "name" && std::string_view(a.name()) != "base")
        attributes[a.name()] = a.value();
    if (auto base = style.attribute("base")) bases_[name] = base.value();
  }
  std::vector<std::string> chain;
  while (!bases_.empty()) Resolve(bases_.begin()->first, chain);
  for (auto& error : errors_) LogError("{}", error);
}

// Folds a style's base into it, bases first; a base that is missing or a circle of bases is an error.
void Theme::Resolve(std::string name, std::vector<std::string>& chain) {  // by value: its key is erased below
  auto base = bases_.find(name);
  if (base == bases_.end()) return;
  std::string baseName = base->second;
  bases_.erase(base);
  // The chain holds the styles being resolved. With a based on b and b on a, resolving a reaches
  // b, finds a in the chain and reports b.
  if (std::find(chain.begin(), chain.end(), baseName) != chain.end() || baseName == name) {
    errors_.push_back("theme: the style " + name + " is its own base");
    return;
  }
  chain.push_back(name);
  Resolve(baseName, chain);
  chain.pop_back();
  auto from = styles_.find(baseName);
  if (from == styles_.end()) {
    errors_.push_back("theme: the style " + name + " is based on " + baseName + ", which is missing");
    return;
  }
  Style& own = styles_[name];
  // emplace leaves an existing key alone.
  for (auto& [key, value] : from->second) own.emplace(key, value);  // the style's own values win
}

const Theme::Style* Theme::Find(std::string_view name) const {
  auto it = styles_.find(name);
  return it == styles_.end() ? nullptr : &it->second;
}

}  // namespace engine
