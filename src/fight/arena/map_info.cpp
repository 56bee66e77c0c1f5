/*
 * Finds the arena by its tag, in the active scene first and then in the persistent one.
 */
#include "fight/arena/map_info.h"

#include "engine/engine.h"
#include "engine/scene/node.h"

namespace skyrend {
namespace {

MapInfo* InScene(const engine::Scene* scene) {
  if (!scene) return nullptr;
  // Only root nodes are looked at; a tagged child is not found.
  for (auto& root : scene->roots())
    if (root->tag == MapInfo::kTag)
      if (auto* map = root->Get<MapInfo>()) return map;
  return nullptr;
}

}  // namespace

MapInfo* MapInfo::Find(engine::Engine& engine) {
  if (MapInfo* map = InScene(engine.activeScene())) return map;
  return InScene(&engine.persistentScene());
}

}  // namespace skyrend
