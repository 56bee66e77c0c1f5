#pragma once
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace skyrend {

/// Calls its listeners, in order, each time it is enabled: a scene's way to react to an object appearing.
class OnEnableEvent final : public engine::Component {
 public:
  std::vector<std::function<void()>> _event;

 protected:
  void OnEnable() override {
    for (auto& listener : _event)
      if (listener) listener();
  }
};

}  // namespace skyrend
