#include "ui/views/ui_root.h"

#include "core/scenes/loading_screens.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/view_manager.h"

namespace skyrend {
namespace {

engine::Node& Layer(engine::Node& root, const char* name) {
  engine::Node& layer = root.CreateChild(name);
  layer.Add<engine::RectTransform>().Stretch();
  return layer;
}

}  // namespace

UIRoot& UIRoot::Of(engine::Engine& engine) {
  if (UIRoot* found = engine.persistentScene().FindObjectOfType<UIRoot>()) return *found;
  engine::CanvasOf(engine);  // the menus are drawn and touched through it
  engine::Node& canvas = engine::Canvas::CreateRoot(engine.persistentScene(), "UI", kSortingOrder);
  UIRoot& root = canvas.Add<UIRoot>();
  root.Build();
  return root;
}

void UIRoot::Build() {
  views_ = &Layer(node(), "ViewManager").Add<ViewManager>();
  dialogs_ = &Layer(node(), "DialogManager").Add<DialogManager>();
  // The fade belongs with the loading screens, above every screen and dialog, in the place kept for it there.
  GlobalGUI& global = GlobalGUI::I();
  engine::Node& overlay = Layer(global.uiOverlay ? *global.uiOverlay : node(), "Fade");
  auto& cover = overlay.Add<engine::Image>();
  cover.color = engine::Color::Hex(0x120d3a);  // the night of the menus' sky, so a change never flashes
  overlay.Add<engine::CanvasGroup>().alpha = 0;
  fade_ = &overlay.Add<LoadUIView>();
  overlay.SetActive(false);
}

}  // namespace skyrend
