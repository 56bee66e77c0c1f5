#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Node;
class Scene;

/// Builds a detached tree of nodes: a hero, an arena, a dialog, an effect. Its components wake once the whole tree
/// has been attached, so a builder only puts things together.
using TemplateBuilder = std::function<std::unique_ptr<Node>(Engine&)>;

/// Every template of the game, by name ("Characters/PLAYER", "Map/" + arena, "ui/Popup/PopupWin").
class Templates {
 public:
  /// A name registered twice keeps its later builder; the clash is logged.
  static void Register(std::string name, TemplateBuilder build);
  static bool Has(const std::string& name);
  static std::vector<std::string> Names();
  /// The tree, detached and not yet awake; null, logged, when no template has that name.
  static std::unique_ptr<Node> Build(Engine& engine, const std::string& name);
};

/// Registers a template from the file of the class it belongs to:
///   static const TemplateRegistrar registrar("Effect/HitSpark", BuildHitSpark);
struct TemplateRegistrar {
  TemplateRegistrar(std::string name, TemplateBuilder build) { Templates::Register(std::move(name), std::move(build)); }
};

/// Builds a template and attaches it under `parent`, so that Awake runs once the whole tree exists. Null, logged,
/// when no template has that name.
Node* Instantiate(const std::string& name, Node& parent);
/// The same, as a new root of the scene.
Node* Instantiate(const std::string& name, Scene& scene);

}  // namespace engine
