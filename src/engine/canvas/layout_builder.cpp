/*
 * Turns a tree of XML elements into scene nodes with their components. Build makes one node, adds
 * the components its kind and attributes ask for, recurses into the child elements, and only then
 * links the node to the children it refers to by name. Elements marked as templates are stored in
 * the layout's source and not built until an instance is asked for. A value that cannot be read is
 * reported to the layout under the node's name, and building carries on with what the field
 * already held or with a default.
 */
#include "engine/canvas/layout_builder.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/clip_animation.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/polyline.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_input.h"
#include "engine/locale/localized_text.h"

namespace engine::layout {
namespace {

// Anchors and pivot are fractions of a box, with y growing downward: "top" has y 0 and "bottom"
// has y 1. Where min and max are equal on an axis the node hangs from a point; where they differ
// it stretches along that axis.
struct NamedAnchor {
  std::string_view name;
  Vec2 min, max, pivot;
};

constexpr NamedAnchor kAnchors[] = {
    {"top-left", {0, 0}, {0, 0}, {0, 0}},
    {"top", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"top-right", {1, 0}, {1, 0}, {1, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 1}, {0, 1}, {0, 1}},
    {"bottom", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"bottom-right", {1, 1}, {1, 1}, {1, 1}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"stretch-top", {0, 0}, {1, 0}, {0.5f, 0}},
    {"stretch-bottom", {0, 1}, {1, 1}, {0.5f, 1}},
    {"stretch-left", {0, 0}, {0, 1}, {0, 0.5f}},
    {"stretch-right", {1, 0}, {1, 1}, {1, 0.5f}},
    {"stretch-h", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {"stretch-v", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
};

// Null for an unknown name is no error yet: Place then tries to read the text as numbers.
const NamedAnchor* FindAnchor(std::string_view name) {
  for (auto& anchor : kAnchors)
    if (anchor.name == name) return &anchor;
  return nullptr;
}

// These kinds, with the scrolling ones below, get an image from Picture even when the layout names
// none. A new widget that is to be pressed belongs here as well as in Widget and in Build's list
// of known kinds.
bool IsPressable(const std::string& kind) {
  return kind == "button" || kind == "toggle" || kind == "slider" || kind == "input";
}

bool IsScroll(const std::string& kind) { return kind == "scroll" || kind == "snaplist" || kind == "list"; }

// On no match the output is left alone, so the field keeps the value it had and the caller only
// has to report the text.
template <class E>
bool Choose(std::string_view value, std::initializer_list<std::pair<std::string_view, E>> choices, E& out) {
  for (auto& [name, e] : choices)
    if (name == value) {
      out = e;
      return true;
    }
  return false;
}

}  // namespace

// Bad("ok", "size", "12px") gives: node "ok": "12px" is no value for size.
void Builder::Bad(const std::string& node, std::string_view key, std::string_view value) {
  layout_.Fail("node \"" + node + "\": \"" + std::string(value) + "\" is no value for " + std::string(key));
}

// A style that is not found is reported once here, and the element is then read as if it had none.
// The returned object's callback holds this builder, so it must not outlive it; the name is
// copied, so that one may go.
Attributes Builder::AttributesOf(pugi::xml_node element, const std::string& name) {
  const Theme::Style* style = nullptr;
  if (auto styleName = element.attribute("style")) {
    style = theme_.Find(styleName.value());
    if (!style) layout_.Fail("node \"" + name + "\": the style " + styleName.value() + " is missing");
  }
  return Attributes(element, style,
                    [this, name](std::string_view key, std::string_view value) { Bad(name, key, value); });
}

// Only a plain "node" element can change its kind through "widget", and since Has also looks at
// the style, a style can supply it. On an "image" element the same attribute has no effect on the
// kind.
std::string Builder::KindOf(pugi::xml_node element, const Attributes& a) const {
  std::string kind = element.name();
  return kind == "node" && a.Has("widget") ? a.String("widget") : kind;
}

// Returns null when the element was only stored as a template. The order of the steps matters:
// Links looks for nodes below this one, so it has to come after the loop over the children.
Node* Builder::Build(pugi::xml_node element, Node& parent, bool index, bool instance) {
  std::string name = element.attribute("name").as_string(element.name());
  // `instance` lets the stored element through when it is built for real; without it the element
  // would be stored again and nothing made. It is not passed down, so a template nested in another
  // is stored when the outer one is built.
  if (!instance && element.attribute("template").as_bool()) {  // kept to be built later, as often as asked
    layout_.source_->templates[name] = element;
    return nullptr;
  }
  Attributes a = AttributesOf(element, name);
  std::string kind = KindOf(element, a);
  Node& node = parent.CreateChild(name);
  // Only elements with a name of their own are noted; the tag name that stands in for a missing
  // one is not. With duplicates the first built keeps the entry, and since a parent is noted
  // before its children, it wins over them.
  if (index && element.attribute("name") && !layout_.names_.contains(name)) layout_.names_[name] = node.ref();
  Place(node.Add<RectTransform>(), a, kind);
  Common(node, a);
  Picture(node, a, kind);
  if (kind == "text") Words(node, a);
  Widget(node, a, kind);
  Group(node, a, kind);
  if (kind == "line") Line(node, a);
  static const std::string_view kKnown[] = {"node",   "image",    "text", "button", "toggle", "slider", "input",
                                            "scroll", "snaplist", "list", "row",    "column", "grid",   "line"};
  // An unknown kind is reported, but its node stays, with its rectangle, any picture and its
  // children.
  if (std::find(std::begin(kKnown), std::end(kKnown), kind) == std::end(kKnown))
    layout_.Fail("node \"" + name + "\": there is no kind of node called " + kind);
  for (auto child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    if (std::string_view(child.name()) == "animation")
      Animation(node, child);
    else
      Build(child, node, index);
  }
  Links(node, a, kind);
  if (!a.Bool("active", true)) node.SetActive(false);
  return &node;
}

// Anchors come first, because the defaults for pivot and size and the meaning of inset all depend
// on them.
void Builder::Place(RectTransform& rect, const Attributes& a, const std::string& kind) {
  bool fills = kind == "text" && !a.Has("anchor") && !a.Has("size");  // a label takes its parent's box
  std::string anchor = a.String("anchor", fills ? "stretch" : "center");
  std::vector<float> numbers;
  if (const NamedAnchor* named = FindAnchor(anchor)) {
    rect.anchorMin = named->min;
    rect.anchorMax = named->max;
    rect.pivot = named->pivot;
  } else if (ParseNumbers(anchor, numbers) && (numbers.size() == 2 || numbers.size() == 4)) {
    // Two numbers give a point and four give min and max; in both cases the pivot starts at min.
    // "0,0,1,0.5" stretches over the full width and the upper half, with the pivot at the top
    // left.
    rect.anchorMin = rect.pivot = {numbers[0], numbers[1]};
    rect.anchorMax = numbers.size() == 4 ? Vec2{numbers[2], numbers[3]} : rect.anchorMin;
  } else {
    Bad(rect.node().name(), "anchor", anchor);
  }
  // Exact comparison is enough: both sides come straight from the table or from parsed text, with
  // no arithmetic between.
  bool stretched[2] = {rect.anchorMin.x != rect.anchorMax.x, rect.anchorMin.y != rect.anchorMax.y};
  rect.pivot = a.Pair("pivot", rect.pivot);
  // On a stretched axis sizeDelta is added to the span between the anchors, so 0 fills it. On a
  // fixed axis it is the size itself, and 100 keeps a node without a size visible.
  rect.sizeDelta = a.Pair("size", {stretched[0] ? 0.f : 100.f, stretched[1] ? 0.f : 100.f});
  rect.anchoredPosition = a.Pair("pos", {});
  float inset[4];
  // Replaces size and pos on each stretched axis and is ignored on the others. Take a parent 200
  // wide, left 10, right 30 and pivot 0.5: sizeDelta is -40, so the width is 160, and the position
  // is 10 - 40 * 0.5 = -10. The pivot lands at 90, which puts the edges at 10 and 170. The pivot
  // must therefore be final before this runs.
  if (a.Four("inset", inset)) {  // left, top, right, bottom, on the axes that stretch
    if (stretched[0]) {
      rect.sizeDelta.x = -(inset[0] + inset[2]);
      rect.anchoredPosition.x = inset[0] - (inset[0] + inset[2]) * rect.pivot.x;
    }
    if (stretched[1]) {
      rect.sizeDelta.y = -(inset[1] + inset[3]);
      rect.anchoredPosition.y = inset[1] - (inset[1] + inset[3]) * rect.pivot.y;
    }
  }
  rect.ignoreLayout = a.Bool("ignoreLayout", false);
  rect.sortingOrder = a.Int("sortingOrder", 0);
}

void Builder::Common(Node& node, const Attributes& a) {
  node.rotation = a.Float("rotation", 0);
  node.scale = a.Pair("scale", {1, 1});
  // The group is added only when one of its three attributes is given, by the element or its
  // style; the other two then take the values that change nothing.
  if (a.Has("alpha") || a.Has("interactable") || a.Has("blocks")) {
    auto& group = node.Add<CanvasGroup>();
    group.alpha = a.Float("alpha", 1);
    group.interactable = a.Bool("interactable", true);
    group.blocksRaycasts = a.Bool("blocks", true);
  }
  if (a.Bool("clip", false)) node.Add<RectClip>();
}

void Builder::Picture(Node& node, const Attributes& a, const std::string& kind) {
  // On text and lines "color" is the colour of the letters or the stroke, so it does not ask for
  // an image there; a sprite does on any kind.
  bool wanted = kind == "image" || a.Has("sprite") || (a.Has("color") && kind != "text" && kind != "line");
  bool hitArea = IsPressable(kind) || IsScroll(kind);
  if (!wanted && !hitArea) return;
  auto& image = node.Add<Image>();
  // A widget with no picture still needs something to be pressed on: a clear fill.
  image.color = a.Colour("color", wanted ? Color{} : Color{1, 1, 1, 0});
  if (a.Has("sprite")) image.SetSprite(a.String("sprite"));
  std::string type = a.String("type", "simple"), fill = a.String("fill", "horizontal");
  if (!Choose(type, {{"simple", Image::Type::Simple}, {"sliced", Image::Type::Sliced}, {"filled", Image::Type::Filled}},
              image.type))
    Bad(node.name(), "type", type);
  if (!Choose(fill,
              {{"horizontal", Image::Fill::Horizontal},
               {"vertical", Image::Fill::Vertical},
               {"radial", Image::Fill::Radial}},
              image.fill))
    Bad(node.name(), "fill", fill);
  image.fillAmount = a.Float("fillAmount", 1);
  image.fillReversed = a.Bool("reversed", false);
  image.preserveAspect = a.Bool("preserveAspect", false);
  image.SetGrey(a.Bool("grey", false));
  // Unlike type and fill, other words for blend are not reported and mean normal.
  image.blend = a.String("blend", "normal") == "additive" ? Blend::Additive : Blend::Normal;
  image.raycastTarget = a.Bool("raycast", true);
}

void Builder::Words(Node& node, const Attributes& a) {
  auto& text = node.Add<Text>();
  text.text = a.String("text");
  text.font = a.String("font", Text::kDefaultFont);
  TextFormat& f = text.format;
  f.size = a.Float("fontSize", 32);
  // Giving minFontSize is what turns best fit on; without it the minimum equals the font size and
  // there is no range to shrink in.
  f.bestFit = a.Has("minFontSize");
  f.minSize = a.Float("minFontSize", f.size);
  f.color = a.Colour("color", Color{});
  f.wrap = a.Bool("wrap", true);
  f.markup = a.Bool("markup", true);
  f.lineSpacing = a.Float("lineSpacing", 1);
  std::string align = a.String("align", "center"), valign = a.String("valign", "middle");
  if (!Choose(align, {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}, f.align))
    Bad(node.name(), "align", align);
  if (!Choose(valign, {{"top", TextVAlign::Top}, {"middle", TextVAlign::Middle}, {"bottom", TextVAlign::Bottom}},
              f.valign))
    Bad(node.name(), "valign", valign);
  text.outlineWidth = a.Float("outline", 0);
  text.outlineColor = a.Colour("outlineColor", text.outlineColor);
  // Off by default, the reverse of Picture, so a label has to ask to be hit.
  text.raycastTarget = a.Bool("raycast", false);
  if (a.Has("key")) {
    auto& localized = node.Add<LocalizedText>();
    localized.SetKey(a.String("key"));
    std::string textCase = a.String("case", "asWritten");
    if (!Choose(textCase,
                {{"asWritten", LocalizedText::Case::AsWritten},
                 {"upper", LocalizedText::Case::Upper},
                 {"lower", LocalizedText::Case::Lower}},
                localized.textCase))
      Bad(node.name(), "case", textCase);
  }
}

// Shared by button, toggle, input and slider. "enabled" sets the widget's own flag, while
// "interactable" on the same element goes to the CanvasGroup in Common. Colours and scale that are
// not given keep the widget's own defaults, but sprites not given become empty.
void Builder::Pressable(Selectable& widget, const Attributes& a) {
  widget.interactable = a.Bool("enabled", true);
  std::string transition = a.String("transition", "tint");
  if (!Choose(transition,
              {{"tint", Selectable::Transition::ColorTint},
               {"sprite", Selectable::Transition::SpriteSwap},
               {"scale", Selectable::Transition::Scale},
               {"none", Selectable::Transition::None}},
              widget.transition))
    Bad(widget.node().name(), "transition", transition);
  widget.pressedColor = a.Colour("pressedColor", widget.pressedColor);
  widget.disabledColor = a.Colour("disabledColor", widget.disabledColor);
  widget.pressedSprite = a.String("pressedSprite");
  widget.disabledSprite = a.String("disabledSprite");
  widget.pressedScale = a.Float("pressedScale", widget.pressedScale);
}

void Builder::Widget(Node& node, const Attributes& a, const std::string& kind) {
  if (kind == "button") Pressable(node.Add<Button>(), a);
  if (kind == "toggle") Pressable(node.Add<Toggle>(), a);
  if (kind == "input") {
    auto& input = node.Add<TextInput>();
    Pressable(input, a);
    // Clamped before the cast, since -1 as a size_t would be a huge limit.
    input.maxLength = static_cast<size_t>(std::max(0, a.Int("maxLength", 0)));
  }
  if (kind == "slider") {
    auto& slider = node.Add<Slider>();
    Pressable(slider, a);
    slider.minValue = a.Float("min", 0);
    slider.maxValue = a.Float("max", 1);
    slider.wholeNumbers = a.Bool("whole", false);
    slider.vertical = a.Bool("vertical", false);
    // Comes after the range, because the minimum just read is the default value: a slider with min
    // 5 and no value starts at 5.
    slider.SetValue(a.Float("value", slider.minValue), false);
  }
  ScrollView* view = nullptr;
  if (kind == "scroll") view = &node.Add<ScrollView>();
  if (kind == "snaplist") {
    auto& snap = node.Add<SnapList>();
    snap.cellExtent = a.Float("cellExtent", 100);
    snap.leading = a.Float("leading", 0);
    view = &snap;
  }
  if (kind == "list") {
    auto& list = node.Add<RecycledList>();
    list.cellSize = a.Pair("cellSize", list.cellSize);
    list.spacing = a.Float("spacing", 0);
    view = &list;
  }
  if (!view) return;
  // A snaplist runs horizontally unless told otherwise, the other two vertically. Vertical
  // defaults to the opposite of horizontal, so horizontal="true" alone gives one axis, and
  // scrolling both ways needs both attributes set to true.
  view->horizontal = a.Bool("horizontal", kind == "snaplist");
  view->vertical = a.Bool("vertical", !view->horizontal);
  view->inertia = a.Bool("inertia", true);
}

// Does nothing for kinds other than row, column and grid. Padding is left, top, right, bottom, or
// one number for all sides; when it is missing, the group keeps its own.
void Builder::Group(Node& node, const Attributes& a, const std::string& kind) {
  LayoutGroup* group = nullptr;
  if (kind == "row") group = &node.Add<HorizontalLayout>();
  if (kind == "column") group = &node.Add<VerticalLayout>();
  if (kind == "grid") {
    auto& grid = node.Add<GridLayout>();
    grid.cellSize = a.Pair("cellSize", grid.cellSize);
    grid.columns = a.Int("columns", 0);
    group = &grid;
  }
  if (!group) return;
  float pad[4];
  if (a.Four("padding", pad)) {
    group->padLeft = pad[0];
    group->padTop = pad[1];
    group->padRight = pad[2];
    group->padBottom = pad[3];
  }
  group->spacing = a.Pair("spacing", {});
  group->fitContent = a.Bool("fit", false);
  std::string align = a.String("align", "upper-left");
  // Each pair is the share of the spare room that goes before the content: 0 packs it to the left
  // or top, 1 to the right or bottom. Two numbers may be given for places between the named ones,
  // such as "0.25,0".
  static const std::pair<std::string_view, Vec2> kAligns[] = {
      {"upper-left", {0, 0}},     {"upper-center", {0.5f, 0}},     {"upper-right", {1, 0}},
      {"middle-left", {0, 0.5f}}, {"middle-center", {0.5f, 0.5f}}, {"middle-right", {1, 0.5f}},
      {"lower-left", {0, 1}},     {"lower-center", {0.5f, 1}},     {"lower-right", {1, 1}}};
  std::vector<float> numbers;
  auto named = std::find_if(std::begin(kAligns), std::end(kAligns), [&](auto& p) { return p.first == align; });
  if (named != std::end(kAligns))
    group->childAlignment = named->second;
  else if (ParseNumbers(align, numbers) && numbers.size() == 2)
    group->childAlignment = {numbers[0], numbers[1]};
  else
    Bad(node.name(), "align", align);
}

void Builder::Line(Node& node, const Attributes& a) {
  auto& line = node.Add<Polyline>();
  line.width = a.Float("width", line.width);
  line.closed = a.Bool("closed", false);
  line.color = a.Colour("color", Color{});
  std::vector<float> numbers;
  std::string points = a.String("points");
  // An odd count would leave an x without its y, so the whole list is refused and the line gets no
  // points. Missing points read as an empty list, which is accepted. "0,0 10,5" gives the points
  // (0,0) and (10,5).
  if (!ParseNumbers(points, numbers) || numbers.size() % 2) return Bad(node.name(), "points", points);
  for (size_t i = 0; i + 1 < numbers.size(); i += 2) line.points.push_back({numbers[i], numbers[i + 1]});
}

// An empty name means the link is not wanted and gives null without a report. With `otherwise`
// set, leaving the attribute out still searches: a scroll view without "content" looks for a node
// called "content" and reports it if there is none.
Node* Builder::Child(Node& node, const std::string& attribute, const Attributes& a, const char* otherwise) {
  std::string name = a.String(attribute, otherwise ? otherwise : "");
  if (name.empty()) return nullptr;
  Node* child = node.FindDeep(name);
  if (!child) layout_.Fail("node \"" + node.name() + "\": its " + attribute + " \"" + name + "\" is not inside it");
  return child;
}

void Builder::Links(Node& node, const Attributes& a, const std::string& kind) {
  if (auto* toggle = node.Get<Toggle>()) {
    toggle->checkmark = Child(node, "checkmark", a);
    toggle->SetIsOn(a.Bool("on", false), false);
    if (a.Has("group")) {
      // The holder is looked up through the layout, not below the toggle. It need not be declared
      // as a group: the first toggle that names it adds the ToggleGroup and later ones share it.
      Node* holder = layout_.FindNode(a.String("group"));
      if (!holder) layout_.Fail("node \"" + node.name() + "\": its group \"" + a.String("group") + "\" is missing");
      if (holder) toggle->group = holder->Get<ToggleGroup>() ? holder->Get<ToggleGroup>() : &holder->Add<ToggleGroup>();
    }
  }
  if (auto* slider = node.Get<Slider>()) {
    if (Node* fill = Child(node, "fillRect", a)) slider->fill = fill->Get<RectTransform>();
    if (Node* handle = Child(node, "handle", a)) slider->handle = handle->Get<RectTransform>();
  }
  if (auto* input = node.Get<TextInput>()) {
    if (Node* text = Child(node, "textNode", a)) input->textComponent = text->Get<Text>();
    if (Node* placeholder = Child(node, "placeholder", a)) input->placeholder = placeholder->Get<Text>();
  }
  // Relies on Widget having added the view for these kinds.
  if (IsScroll(kind)) {
    auto* view = node.Get<ScrollView>();
    if (Node* content = Child(node, "content", a, "content")) view->content = content->Get<RectTransform>();
    if (auto* list = node.Get<RecycledList>(); list && a.Has("cell")) {
      Ref<Layout> layout = &layout_;  // a list that outlives its layout makes bare cells
      std::string cell = a.String("cell");
      // This runs long after the builder is gone, so it captures the layout reference and a copy
      // of the name, and not `this`. It has to return a node, hence the empty child when no cell
      // can be instantiated.
      list->makeCell = [layout, cell](Node& content) -> Node& {
        Node* made = layout ? layout->Instantiate(cell, content) : nullptr;
        return made ? *made : content.CreateChild(cell);
      };
    }
  }
}

void Builder::Animation(Node& node, pugi::xml_node element) {
  // Several animation elements in one node add their clips to a single component; the last one's
  // "play" is the one that counts.
  auto& animation = node.Get<ClipAnimation>() ? *node.Get<ClipAnimation>() : node.Add<ClipAnimation>();
  animation.playOnEnable = element.attribute("play").as_string();
  auto bad = [&](std::string_view key, std::string_view value) { Bad(node.name(), key, value); };
  for (auto clipElement : element.children("clip")) {
    CanvasClip clip{.name = clipElement.attribute("name").as_string(),
                    .length = clipElement.attribute("length").as_float(),
                    .loop = clipElement.attribute("loop").as_bool()};
    for (auto trackElement : clipElement.children("track")) {
      ClipTrack track{.path = trackElement.attribute("path").as_string()};
      std::string property = trackElement.attribute("property").as_string();
      // A track with an unknown property is reported but still added, with the property it had by
      // default.
      if (!Choose(property,
                  {{"x", AnimatedProperty::X},
                   {"y", AnimatedProperty::Y},
                   {"scale", AnimatedProperty::Scale},
                   {"scaleX", AnimatedProperty::ScaleX},
                   {"scaleY", AnimatedProperty::ScaleY},
                   {"rotation", AnimatedProperty::Rotation},
                   {"alpha", AnimatedProperty::Alpha},
                   {"color", AnimatedProperty::Color}},
                  track.property))
        bad("property", property);
      for (auto key : trackElement.children("key")) {
        // Keys have no style, hence the null. Each key reads both a number and a colour, whatever
        // the track's property is, and keys stay in the order they are written.
        Attributes k(key, nullptr, bad);
        ClipKey frame{.time = k.Float("t", 0), .value = k.Float("v", 0), .color = k.Colour("color", Color{})};
        if (k.Has("ease")) {
          auto ease = EaseByName(k.String("ease"));
          if (ease)
            frame.ease = *ease;
          else
            bad("ease", k.String("ease"));
        }
        track.keys.push_back(frame);
      }
      clip.tracks.push_back(std::move(track));
    }
    for (auto event : clipElement.children("event"))
      clip.events.push_back({event.attribute("t").as_float(), event.attribute("name").as_string()});
    animation.clips.push_back(std::move(clip));
  }
  // Enabled before it had its clips: it starts now. One that is hidden starts when shown.
  if (!animation.playOnEnable.empty() && animation.isActiveAndEnabled() && !animation.Play(animation.playOnEnable))
    layout_.Fail("node \"" + node.name() + "\": it has no clip " + animation.playOnEnable + " to play");
}

}  // namespace engine::layout
