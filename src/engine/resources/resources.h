#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports/ports.h"
#include "engine/render/sprite.h"

namespace engine {

/// Finds the compiled assets: text files by path, and sprites by "group/name", loading a group's atlas pages with the
/// first sprite asked of it. A missing sprite is logged once and answers null.
class Resources {
 public:
  Resources(std::string root, RenderPort& render);
  ~Resources();

  const std::string& root() const { return root_; }
  std::string PathOf(const std::string& relative) const { return root_ + "/" + relative; }
  /// The text of a compiled asset, e.g. "tables/ConfigFighter.json"; none when it is missing.
  std::optional<std::string> LoadText(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

  const Sprite* GetSprite(const std::string& fullName);
  /// Whether a picture exists, without reporting it missing: for art that arrives over time.
  bool HasSprite(const std::string& fullName);
  /// The grey look of a sprite: the same rectangle on a desaturated copy of its page.
  const Sprite* GetGreySprite(const std::string& fullName);
  /// Loads a group's atlas now (a scene does this for the groups it needs); false when it is missing or broken.
  bool LoadAtlas(const std::string& group);
  void UnloadAtlas(const std::string& group);
  std::vector<std::string> SpriteNames(const std::string& group);

 private:
  struct Atlas;
  std::string root_;
  RenderPort& render_;
  std::map<std::string, std::unique_ptr<Atlas>> atlases_;
  std::map<std::string, bool> missingReported_;
};

}  // namespace engine
