/*
 * Loads each rig by name once and shares the parsed data among its users.
 */
#include "engine/skeleton/rigs.h"

#include "engine/core/log.h"

namespace engine {

Rigs& Rigs::In(Engine& engine) {
  // Looked up first, so that one engine keeps a single cache.
  if (auto* rigs = engine.GetSystem<Rigs>()) return *rigs;
  return engine.AddSystem<Rigs>(engine.resources());
}

std::shared_ptr<const SkeletonData> Rigs::Get(const std::string& name) {
  // A stored null counts as found, so a failed rig returns here without logging again.
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  std::shared_ptr<const SkeletonData> data;
  if (auto text = resources_.LoadText("rigs/" + name + ".json")) {
    std::string error;
    data = SkeletonData::Parse(*text, error);
    if (!data) LogError("The rig {} is broken: {}", name, error);
  } else {
    LogError("The rig {} is missing", name);
  }
  loaded_[name] = data;  // a broken rig is not read again
  return data;
}

}  // namespace engine
