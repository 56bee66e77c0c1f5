#include "engine/locale/layout_faults.h"

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/locale/localized_text.h"
#include "engine/scene/node.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float kFingerSize = 64;

void TextFaults(const Node& node, std::vector<std::string>& faults) {
  const Text* text = node.Get<Text>();
  if (!text || !text->enabled()) return;
  const TextLayout& layout = text->layout();
  if (layout.overflows)
    faults.push_back(fmt::format("{}: the text overflows its box even at size {}", NodePath(node), layout.size));
  for (char32_t c : layout.missing) {
    std::string glyph;
    AppendUtf8(glyph, c);
    faults.push_back(fmt::format("{}: the font {} has no glyph for \"{}\" (U+{:04X})", NodePath(node), text->font,
                                 glyph, static_cast<uint32_t>(c)));
  }
  if (auto* localized = node.Get<LocalizedText>(); localized && localized->untranslated())
    faults.push_back(fmt::format("{}: the key {} has no translation", NodePath(node), localized->key));
}

/// The scroll list a node is shown in, if any: along the list's axes a button may lie off the screen, since the
/// player scrolls it into view.
const ScrollView* ListAround(const Node& node) {
  for (const Node* n = node.parent(); n; n = n->parent())
    if (auto* view = n->Get<ScrollView>(); view && view->content) return view;
  return nullptr;
}

void ButtonFaults(const Node& node, Vec2 canvasSize, std::vector<std::string>& faults) {
  const Selectable* button = node.Get<Selectable>();
  const RectTransform* rect = node.Get<RectTransform>();
  if (!button || !button->enabled() || !rect) return;
  Rect box = rect->worldRect();
  // A button scaled down to nothing (a panel shrunk away while it animates) cannot be seen or touched at all.
  if (box.w <= 0 || box.h <= 0) return;
  const ScrollView* list = ListAround(node);
  const bool offSideways = !(list && list->horizontal) && (box.x < -0.5f || box.x + box.w > canvasSize.x + 0.5f);
  const bool offUpDown = !(list && list->vertical) && (box.y < -0.5f || box.y + box.h > canvasSize.y + 0.5f);
  if (offSideways || offUpDown)
    faults.push_back(
        fmt::format("{}: the button is off the screen at {},{} {}x{}", NodePath(node), box.x, box.y, box.w, box.h));
  // Sliders and fields may be thin: only what is tapped must be as big as a finger.
  bool tapped = dynamic_cast<const Button*>(button) || dynamic_cast<const Toggle*>(button);
  if (tapped && (box.w < kFingerSize || box.h < kFingerSize))
    faults.push_back(fmt::format("{}: the button is too small to touch, {}x{}", NodePath(node), box.w, box.h));
}

}  // namespace

std::string NodePath(const Node& node) {
  std::string path = node.name();
  for (const Node* n = node.parent(); n; n = n->parent()) path = n->name() + "/" + path;
  return path;
}

std::vector<std::string> CollectLayoutFaults(Canvas& canvas) {
  std::vector<std::string> faults;
  canvas.ForEachVisible([&](Node& node) {
    TextFaults(node, faults);
    ButtonFaults(node, canvas.size(), faults);
    if (auto* image = node.Get<Image>(); image && image->enabled() && image->missingSprite())
      faults.push_back(fmt::format("{}: the picture {} is missing", NodePath(node), image->spriteName()));
  });
  return faults;
}

}  // namespace engine
