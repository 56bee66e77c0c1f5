#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace skyrend {

/// One template of a pool and its one instance, once made.
struct UIPoolObject {
  std::string templateName;
  bool preInstance = false;
  engine::Ref<engine::Node> tfSpawned;
};

/// Screens and dialogs are made once each and then only shown and put away: the pool keeps one instance per
/// template name under one template folder. Lookup is by containment, so a name that another contains ("ShopView" in
/// "IAPShopView") must be listed before it.
class UIPooling final : public engine::Component {
 public:
  std::string strRoot;
  engine::Ref<engine::Node> tfParent;  // the pool's own node when unset
  std::vector<UIPoolObject> uIPoolObjects;

  /// The instance of the first entry whose name contains `name`, made if need be and activated; null when no entry
  /// matches or its template does not exist.
  engine::Node* Spawn(const std::string& name);
  void Despawn(engine::Node& instance) { instance.SetActive(false); }
  /// Makes the instances of the entries marked for start-up, in list order.
  void OnSpawnUI();
  /// The entry that `Spawn(name)` would take.
  UIPoolObject* Entry(const std::string& name);

 private:
  void Create(UIPoolObject& entry);
};

}  // namespace skyrend
