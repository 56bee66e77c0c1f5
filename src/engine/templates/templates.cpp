/*
 * Maps names to builder functions in one shared table and turns a name into an attached tree.
 * Registration fills the table, Build looks a name up and runs its builder, and both Instantiate
 * overloads move the finished tree into a parent or a scene, passing null through when Build
 * yields none.
 */
#include "engine/templates/templates.h"

#include <map>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Filled by static registrars before main, in no set order: a function-local table is built before its first use.
std::map<std::string, TemplateBuilder, std::less<>>& Table() {
  static std::map<std::string, TemplateBuilder, std::less<>> table;
  return table;
}

// A parent that is not in a scene yet, such as one in a tree still being put together, falls back
// to the current engine.
Engine& EngineOf(Node& parent) { return parent.scene() ? parent.engine() : Engine::Current(); }

}  // namespace

void Templates::Register(std::string name, TemplateBuilder build) {
  auto [it, added] = Table().insert_or_assign(std::move(name), std::move(build));
  // The key is read from the table's entry because `name` may have been moved from above.
  if (!added) LogWarning("The template \"{}\" was registered twice; the later one stands", it->first);
}

bool Templates::Has(const std::string& name) { return Table().contains(name); }

std::vector<std::string> Templates::Names() {
  std::vector<std::string> names;
  for (auto& [name, build] : Table()) names.push_back(name);
  return names;
}

std::unique_ptr<Node> Templates::Build(Engine& engine, const std::string& name) {
  auto it = Table().find(name);
  if (it == Table().end()) {
    LogWarning("No template is named \"{}\"", name);
    return nullptr;
  }
  auto tree = it->second(engine);
  if (!tree) LogWarning("The template \"{}\" built nothing", name);
  return tree;
}

Node* Instantiate(const std::string& name, Node& parent) {
  auto tree = Templates::Build(EngineOf(parent), name);
  return tree ? &parent.AddChild(std::move(tree)) : nullptr;
}

Node* Instantiate(const std::string& name, Scene& scene) {
  auto tree = Templates::Build(scene.engine(), name);
  return tree ? &scene.AddRoot(std::move(tree)) : nullptr;
}

}  // namespace engine
