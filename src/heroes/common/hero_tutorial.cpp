/*
 * Turns a layout's overlay nodes into a TutorialView1 whose lists are filled in step order, and
 * hands it back hidden.
 */
#include "heroes/common/hero_tutorial.h"

#include "engine/canvas/image.h"
#include "engine/scene/node.h"

namespace skyrend {

TutorialView1* MakeTutorial(engine::Layout& layout, const std::string& key, std::initializer_list<const char*> steps) {
  engine::Node* root = layout.FindNode("tutorial");
  if (!root) return nullptr;
  TutorialView1& tutorial = root->Add<TutorialView1>();
  tutorial.viewname = key;
  tutorial.tfParent = layout.FindNode("tutLift");
  tutorial.imgRoot = root->Get<engine::Image>();
  int step = 0;
  for (const char* name : steps) {
    tutorial.tfShowTuts.emplace_back(layout.FindNode(name));
    tutorial.objMessages.emplace_back(layout.FindNode("tutMsg" + std::to_string(step)));
    if (engine::Node* hand = layout.FindNode("tutHand" + std::to_string(step))) {
      tutorial.isHandChild = true;
      // Only hands that exist are added, so tfhands can be shorter than the other lists; entry i
      // belongs to step i only while no earlier step lacks a hand.
      tutorial.tfhands.emplace_back(hand);
    }
    tutorial.timeDelay.push_back(0.3f);
    ++step;
  }
  tutorial.RecordPlaces();
  root->SetActive(false);
  return &tutorial;
}

}  // namespace skyrend
