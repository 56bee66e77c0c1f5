/*
 * Each object that wakes here survives scene loads and is looked up by name in one shared map,
 * where the loser of a name clash is destroyed.
 */
#include "core/scenes/global_data.h"

#include "engine/engine.h"
#include "engine/scene/node.h"

namespace skyrend {

std::map<std::string, engine::Ref<engine::Node>>& GlobalData::cache() {
  static std::map<std::string, engine::Ref<engine::Node>> objects;
  return objects;
}

void GlobalData::Awake() {
  engine::Node& self = node();
  engine().DontDestroyOnLoad(self);
  auto& held = cache()[self.name()];
  if (held && held.get() != &self) {
    if (self.name() == "!EventSystem") {
      self.Destroy();
      return;
    }
    held->Destroy();
  }
  held = &self;
}

}  // namespace skyrend
