#pragma once
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

/// Makes its node survive every later scene change, from before its first step.
class KeepOnSceneLoad final : public Component {
 protected:
  void Start() override { engine().DontDestroyOnLoad(node()); }
};

}  // namespace engine
