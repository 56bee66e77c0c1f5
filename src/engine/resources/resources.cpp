/*
 * Loads atlases by group on first use and hands out pointers to the sprites in them. Sprite
 * lookups go through LoadAtlas, which parses the group's JSON, loads its pages through the render
 * port and keeps the outcome in atlases_. The textures are freed by UnloadAtlas or the destructor,
 * so the render port must outlive this object. Sprite pointers lead into the atlas's own maps and
 * dangle once the group is unloaded.
 */
#include "engine/resources/resources.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

// One loaded group. The three vectors share the page index, though greyTextures stays empty until
// the first grey request. Both maps are keyed by the name without its group.
struct Resources::Atlas {
  std::vector<std::string> pages;
  std::vector<TextureInfo> textures;
  std::vector<TextureInfo> greyTextures;
  std::map<std::string, Sprite> sprites;
  std::map<std::string, Sprite> greySprites;
};

Resources::Resources(std::string root, RenderPort& render) : root_(std::move(root)), render_(render) {}

Resources::~Resources() {
  for (auto& [group, atlas] : atlases_) {
    if (!atlas) continue;  // a group that could not be loaded
    for (auto& t : atlas->textures) render_.FreeTexture(t.id);
    for (auto& t : atlas->greyTextures) render_.FreeTexture(t.id);
  }
}

std::optional<std::string> Resources::LoadText(const std::string& relative) const {
  std::ifstream file(PathOf(relative), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool Resources::Exists(const std::string& relative) const { return std::filesystem::exists(PathOf(relative)); }

bool Resources::LoadAtlas(const std::string& group) {
  // A null entry remembers a failure, so a missing or broken group is read and logged once.
  // UnloadAtlas leaves such entries alone, so the group is not tried again.
  if (atlases_.contains(group)) return atlases_[group] != nullptr;
  auto text = LoadText("atlases/" + group + ".json");
  if (!text) {
    LogError("The atlas {} is missing", group);
    atlases_[group] = nullptr;
    return false;
  }
  auto atlas = std::make_unique<Atlas>();
  try {
    auto json = nlohmann::json::parse(*text);
    for (auto& page : json.at("pages")) {
      auto texture = render_.LoadTexture(PathOf("atlases/" + page.get<std::string>()), false);
      if (!texture) throw std::runtime_error("page " + page.get<std::string>() + " cannot be loaded");
      atlas->pages.push_back(page.get<std::string>());
      atlas->textures.push_back(*texture);
    }
    for (auto& [name, s] : json.at("sprites").items()) {
      Sprite sprite;
      sprite.name = group + "/" + name;
      // A page index past the list throws here and ends in the catch below, which marks the whole
      // group as failed.
      const auto& page = atlas->textures.at(s.at("page").get<size_t>());
      sprite.texture = page.id;
      float w = static_cast<float>(page.width), h = static_cast<float>(page.height);
      // Page pixels become 0-1 coordinates: x 256 on a page 1024 wide gives 0.25. The drawn size
      // is read separately, since it is in design units.
      sprite.uv = {s.at("x").get<float>() / w, s.at("y").get<float>() / h, s.at("w").get<float>() / w,
                   s.at("h").get<float>() / h};
      sprite.size = {s.at("size")[0].get<float>(), s.at("size")[1].get<float>()};
      if (s.contains("pivot")) sprite.pivot = {s["pivot"][0].get<float>(), s["pivot"][1].get<float>()};
      if (s.contains("border"))
        for (int i = 0; i < 4; ++i)
          sprite.border[static_cast<size_t>(i)] = s["border"][static_cast<size_t>(i)].get<float>();
      atlas->sprites[name] = sprite;
    }
  } catch (const std::exception& e) {
    LogError("The atlas {} is broken: {}", group, e.what());
    atlases_[group] = nullptr;
    return false;
  }
  atlases_[group] = std::move(atlas);
  return true;
}

void Resources::UnloadAtlas(const std::string& group) {
  auto it = atlases_.find(group);
  if (it == atlases_.end() || !it->second) return;
  for (auto& t : it->second->textures) render_.FreeTexture(t.id);
  for (auto& t : it->second->greyTextures) render_.FreeTexture(t.id);
  atlases_.erase(it);
}

const Sprite* Resources::GetSprite(const std::string& fullName) {
  auto slash = fullName.find('/');
  // The first slash splits the name: "ui/icons/star" is sprite "icons/star" of group "ui". Without
  // a slash the whole string is the group.
  std::string group = fullName.substr(0, slash), name = slash == std::string::npos ? "" : fullName.substr(slash + 1);
  if (LoadAtlas(group)) {
    auto& sprites = atlases_[group]->sprites;
    // Map nodes do not move, so this pointer survives later insertions.
    if (auto it = sprites.find(name); it != sprites.end()) return &it->second;
  }
  if (!missingReported_[fullName]) {
    missingReported_[fullName] = true;
    LogError("The picture {} is missing", fullName);
  }
  return nullptr;
}

bool Resources::HasSprite(const std::string& fullName) {
  const auto slash = fullName.find('/');
  if (slash == std::string::npos) return false;
  const std::string group = fullName.substr(0, slash);
  // Probing for the file first keeps a mere question about an absent group from logging an error
  // or recording a failure.
  if (!atlases_.contains(group) && !LoadText("atlases/" + group + ".json")) return false;
  if (!LoadAtlas(group)) return false;
  return atlases_[group]->sprites.contains(fullName.substr(slash + 1));
}

const Sprite* Resources::GetGreySprite(const std::string& fullName) {
  const Sprite* colour = GetSprite(fullName);
  if (!colour) return nullptr;
  auto group = fullName.substr(0, fullName.find('/'));
  // A colour sprite was found, so the group's entry is not null here.
  Atlas& atlas = *atlases_[group];
  auto name = fullName.substr(group.size() + 1);
  if (auto it = atlas.greySprites.find(name); it != atlas.greySprites.end()) return &it->second;
  // Only the page that holds the sprite is greyed: a large atlas need not be copied whole for one picture.
  atlas.greyTextures.resize(atlas.pages.size());
  Sprite grey = *colour;
  for (size_t i = 0; i < atlas.textures.size(); ++i) {
    if (atlas.textures[i].id != colour->texture) continue;
    // Id 0 marks a page not greyed yet. If the load fails it stays 0, and the grey sprite is
    // cached with that 0.
    if (!atlas.greyTextures[i].id)
      atlas.greyTextures[i] = render_.LoadTexture(PathOf("atlases/" + atlas.pages[i]), true).value_or(TextureInfo{});
    grey.texture = atlas.greyTextures[i].id;
  }
  return &(atlas.greySprites[name] = grey);
}

std::vector<std::string> Resources::SpriteNames(const std::string& group) {
  std::vector<std::string> names;
  if (LoadAtlas(group))
    for (auto& [name, sprite] : atlases_[group]->sprites) names.push_back(name);
  // Names come in the map's sorted order, without the group; the list is empty when the group
  // cannot be loaded.
  return names;
}

}  // namespace engine
