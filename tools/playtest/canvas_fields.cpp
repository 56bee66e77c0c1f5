// What the canvas shows, in `state`: the texts, the buttons `tap` would take, the layout's faults; and the finder that
// `tap` uses to reach a button through the real hit test.
#include <nlohmann/json.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/locale/layout_faults.h"
#include "engine/scene/node.h"
#include "playtest.h"

namespace playtest {
namespace {

engine::Canvas* CanvasOf(Game& game) { return game.started() ? game.engine().GetSystem<engine::Canvas>() : nullptr; }

struct NamedButton {
  std::string name;
  engine::Node* node;
};

// Every shown button and toggle in drawing order; a name that is repeated carries its index among its namesakes.
std::vector<NamedButton> ShownButtons(engine::Canvas& canvas) {
  std::vector<NamedButton> found;
  canvas.ForEachVisible([&](engine::Node& node) {
    if (auto* widget = node.Get<engine::Selectable>();
        widget && widget->enabled() && (node.Get<engine::Button>() || node.Get<engine::Toggle>()))
      found.push_back({node.name(), &node});
  });
  std::map<std::string, int> seen, total;
  for (auto& b : found) ++total[b.name];
  for (auto& b : found)
    if (total[b.name] > 1) b.name += "[" + std::to_string(seen[b.name]++) + "]";
  return found;
}

engine::ScrollView* ListAround(engine::Node& node) {
  for (engine::Node* n = node.parent(); n; n = n->parent())
    if (auto* view = n->Get<engine::ScrollView>(); view && view->content) return view;
  return nullptr;
}

// Brings a button inside a scroll list into the middle of the list's view, and lets a step place it there.
void ScrollTo(Game& game, engine::Node& node) {
  engine::ScrollView* view = ListAround(node);
  if (!view) return;
  engine::Rect box = node.Get<engine::RectTransform>()->worldRect();
  engine::Rect content = view->content->worldRect();
  view->CenterOn(box.Center() - engine::Vec2{content.x, content.y});
  game.Step();
}

// Why `tap` cannot press the button now, or nothing when it can.
std::string WhyNot(engine::Canvas& canvas, engine::Node& node, engine::Vec2& centre) {
  auto* widget = node.Get<engine::Selectable>();
  if (!widget->IsInteractable()) return node.name() + " is disabled";
  engine::Rect box = node.Get<engine::RectTransform>()->worldRect();
  centre = box.Center();
  engine::Vec2 size = canvas.size();
  if (centre.x < 0 || centre.y < 0 || centre.x > size.x || centre.y > size.y) return node.name() + " is off screen";
  if (!canvas.Reaches(node, centre)) {
    engine::Graphic* top = canvas.Raycast(centre);
    return node.name() + " is covered" + (top ? " by " + top->node().name() : std::string());
  }
  return "";
}

std::optional<engine::Vec2> FindButton(Game& game, const std::string& name, std::string& whyNot) {
  engine::Canvas* canvas = CanvasOf(game);
  if (!canvas) return std::nullopt;
  for (auto& button : ShownButtons(*canvas)) {
    if (button.name != name) continue;
    ScrollTo(game, *button.node);
    engine::Vec2 centre;
    whyNot = WhyNot(*canvas, *button.node, centre);
    if (!whyNot.empty()) return std::nullopt;
    return canvas->designToPixel().Apply(centre);
  }
  return std::nullopt;
}

bool Inside(const engine::Node* node, const engine::Node& ancestor) {
  for (; node; node = node->parent())
    if (node == &ancestor) return true;
  return false;
}

// A button inside a scroll list counts when `tap` could scroll to it: it is enabled and nothing drawn over the list
// takes the touch where the button comes to rest (where it is, when in view, else the middle of the list).
bool ListReaches(engine::Canvas& canvas, engine::Node& node) {
  if (!node.Get<engine::Selectable>()->IsInteractable()) return false;
  engine::Node& list = ListAround(node)->node();
  const engine::Rect view = list.Get<engine::RectTransform>()->worldRect();
  const engine::Vec2 centre = node.Get<engine::RectTransform>()->worldRect().Center();
  engine::Graphic* top = canvas.Raycast(view.Contains(centre) ? centre : view.Center());
  if (!top || Inside(&top->node(), list)) return true;
  int order = 0, listAt = -1, topAt = -1;
  canvas.ForEachVisible([&](engine::Node& visited) {
    if (&visited == &list) listAt = order;
    if (&visited == &top->node()) topAt = order;
    ++order;
  });
  return topAt < listAt;  // what is drawn before the list lies under it
}

void Buttons(Game& game, Json& out) {
  out = Json::array();
  engine::Canvas* canvas = CanvasOf(game);
  if (!canvas) return;
  for (auto& button : ShownButtons(*canvas)) {
    engine::Vec2 centre;
    if (ListAround(*button.node) ? ListReaches(*canvas, *button.node) : WhyNot(*canvas, *button.node, centre).empty())
      out.push_back(button.name);
  }
}

void Texts(Game& game, Json& out) {
  out = Json::array();
  engine::Canvas* canvas = CanvasOf(game);
  if (!canvas) return;
  canvas->ForEachVisible([&](engine::Node& node) {
    if (auto* text = node.Get<engine::Text>(); text && text->enabled())
      if (std::string plain = text->PlainText(); !plain.empty()) out.push_back(plain);
  });
}

void LayoutFaults(Game& game, Json& out) {
  engine::Canvas* canvas = CanvasOf(game);
  out = canvas ? Json(engine::CollectLayoutFaults(*canvas)) : Json::array();
}

const Registration canvasFields([] {
  RegisterStateField("buttons", Buttons);
  RegisterStateField("texts", Texts);
  RegisterStateField("layoutFaults", LayoutFaults);
  SetButtonFinder(FindButton);
});

}  // namespace
}  // namespace playtest
