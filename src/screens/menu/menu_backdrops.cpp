/*
 * Creates a canvas below the scene's screens and gives it one full-size panel each for the menu,
 * arcade and shop backdrops. UI2DManager keeps the panels in UIList by enum value, and screens
 * pick one through ShowUI, as UnlockFighterView does with ARCADE.
 */
#include "screens/menu/menu_backdrops.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "ui/widgets/menu_widgets.h"

namespace skyrend {

namespace {

// Under every screen of the scene.
constexpr int kBehindScreens = -100;
// The terrace is drawn wider and taller than the design canvas, so that it covers every screen shape.
constexpr engine::Vec2 kTerraceSize{1720, 980};

// The veil is created after the terrace so that it is drawn over it. Neither image takes raycasts,
// and the panel is returned hidden.
engine::Node& Panel(engine::Node& root, const char* name, std::optional<engine::Color> veil) {
  engine::Node& panel = root.CreateChild(name);
  panel.Add<engine::RectTransform>().Stretch();
  engine::Node& terrace = panel.CreateChild("terrace");
  terrace.Add<engine::RectTransform>().Pin({0.5f, 0.5f}, kTerraceSize);
  auto& image = terrace.Add<engine::Image>();
  image.SetSprite("menu/terrace");
  image.raycastTarget = false;
  if (veil) {
    engine::Node& over = panel.CreateChild("veil");
    over.Add<engine::RectTransform>().Stretch();
    auto& tint = over.Add<engine::Image>();
    tint.color = *veil;
    tint.raycastTarget = false;
  }
  panel.SetActive(false);
  return panel;
}

}  // namespace

void BuildMenuBackdrops(engine::Scene& scene) {
  engine::Node& root = engine::Canvas::CreateRoot(scene, "UI2D", kBehindScreens);
  auto& backdrops = root.Add<UI2DManager>();
  using UI2D = UI2DManager::UI2D;
  // The size makes SELECTMODE a valid index; slots not assigned below stay empty.
  backdrops.UIList.resize(static_cast<size_t>(UI2D::SELECTMODE) + 1);
  backdrops.UIList[static_cast<size_t>(UI2D::MENU)] = &Panel(root, "MENU", std::nullopt);
  backdrops.UIList[static_cast<size_t>(UI2D::ARCADE)] = &Panel(root, "ARCADE", engine::Color::Hex(0x170f2e, 0.55f));
  backdrops.UIList[static_cast<size_t>(UI2D::SHOP)] = &Panel(root, "SHOP", engine::Color::Hex(0x231c66, 0.6f));
  // Comes last because the panels start hidden and the list must be filled before one is chosen.
  backdrops.ShowUI(UI2D::MENU);
}

}  // namespace skyrend
