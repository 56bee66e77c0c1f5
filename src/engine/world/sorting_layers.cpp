/*
 * Holds one process-wide list of layer names in which a name's index is its depth, with 0 at the
 * back.
 */
#include "engine/world/sorting_layers.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

// Built on first use, so it is ready whichever caller comes first.
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Background", "Default", "Fighter", "Effect", "Foreground"};
  return layers;
}

}  // namespace

void SortingLayers::Define(std::vector<std::string> backToFront) {
  // IdOf falls back to this name, so its presence ends that recursion after one step.
  if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
    backToFront.insert(backToFront.begin(), "Default");
  Layers() = std::move(backToFront);
}

int SortingLayers::IdOf(std::string_view name) {
  auto& layers = Layers();
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == name) return static_cast<int>(i);
  if (name != "Default") {
    LogWarning("No sorting layer is named \"{}\"; drawing on the default layer", name);
    return IdOf("Default");
  }
  return 0;
}

const std::string& SortingLayers::NameOf(int id) {
  auto& layers = Layers();
  // Out-of-range ids take the nearest end: with five layers, 9 names the last.
  return layers[static_cast<size_t>(std::clamp(id, 0, static_cast<int>(layers.size()) - 1))];
}

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

}  // namespace engine
