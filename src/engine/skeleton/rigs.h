#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

/// The rigs loaded so far, by name, shared by every figure that shows one. A rig is read once from rigs/NAME.json.
class Rigs final : public System {
 public:
  explicit Rigs(Resources& resources) : resources_(resources) {}
  /// The engine's rigs, added on first use.
  static Rigs& In(Engine& engine);
  /// Null, and logged once, when the rig is missing or broken.
  std::shared_ptr<const SkeletonData> Get(const std::string& name);

 private:
  Resources& resources_;
  std::map<std::string, std::shared_ptr<const SkeletonData>> loaded_;
};

}  // namespace engine
