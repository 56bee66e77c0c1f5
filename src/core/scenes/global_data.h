#pragma once
#include <map>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace skyrend {

/// Keeps one object of each name across scene changes: the copy that a newly loaded scene brings replaces the one
/// that came along, except for the "!EventSystem", of which the first one stays.
class GlobalData final : public engine::Component {
 public:
  static std::map<std::string, engine::Ref<engine::Node>>& cache();

 protected:
  void Awake() override;
};

}  // namespace skyrend
