#include "ui/pool/ui_pooling.h"

#include "engine/core/log.h"
#include "engine/templates/templates.h"

namespace skyrend {

UIPoolObject* UIPooling::Entry(const std::string& name) {
  for (UIPoolObject& entry : uIPoolObjects)
    if (entry.templateName.find(name) != std::string::npos) return &entry;
  return nullptr;
}

engine::Node* UIPooling::Spawn(const std::string& name) {
  UIPoolObject* entry = Entry(name);
  if (!entry) return nullptr;
  if (!entry->tfSpawned) Create(*entry);
  engine::Node* instance = entry->tfSpawned.get();
  if (instance) instance->SetActive(true);
  return instance;
}

void UIPooling::OnSpawnUI() {
  for (UIPoolObject& entry : uIPoolObjects)
    if (entry.preInstance && !entry.tfSpawned) Create(entry);
}

// A template that does not exist is not an error: the pool lists what may be authored.
void UIPooling::Create(UIPoolObject& entry) {
  const std::string path = strRoot + "/" + entry.templateName;
  if (!engine::Templates::Has(path)) {
    engine::LogInfo("[UIPooling] no template {} in {}", entry.templateName, strRoot);
    return;
  }
  engine::Node& parent = tfParent ? *tfParent : node();
  std::unique_ptr<engine::Node> tree = engine::Templates::Build(engine(), path);
  if (!tree) return;
  tree->SetActive(false);  // made put away, so that it wakes only when first shown
  entry.tfSpawned = &parent.AddChild(std::move(tree));
}

}  // namespace skyrend
