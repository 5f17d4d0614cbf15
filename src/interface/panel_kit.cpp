// The panel kit's builder and its null-safe setters (interface/panel_kit.h).
#include "interface/panel_kit.h"

#include <vector>

#include "common/engine/engine.h"
#include "common/engine/log.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite.h"
#include "common/engine/ui/button.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/input_field.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/row_layout.h"
#include "common/engine/ui/text.h"
#include "frontend/localization_manager.h"
#include "interface/game_manager.h"
#include "interface/tooltips.h"

namespace fern::panel {

namespace {

// Both are in panel units, which PlaceRect multiplies by kUnit; do not scale them beforehand.
constexpr float kCostEntryWidth = 54.0f;
constexpr float kCostIconSize = 20.0f;

// Gives an object its rectangle. A filling place ignores anchor, pivot, offset and size. Otherwise
// both anchors are the same point, which makes sizeDelta the actual size rather than a difference
// from the parent's.
void PlaceRect(SceneObject& o, const Place& place) {
  RectTransform& rect = o.AddComponent<RectTransform>();
  if (place.fill) {
    rect.Stretch();
    return;
  }
  rect.SetAnchors(place.anchor, place.anchor);
  rect.pivot = place.pivot;
  rect.anchoredPosition = {place.offset.x * kUnit, place.offset.y * kUnit};
  rect.sizeDelta = {place.size.x * kUnit, place.size.y * kUnit};
}

// A key wins over a literal when a part has both, as it is written second. Only keyed text gets a
// TranslateObject, which holds the key; a literal stays as declared.
UiText& AddText(SceneObject& o, const Part& part) {
  UiText& text = o.AddComponent<UiText>();
  text.fontSize = part.fontSize * kUnit;
  text.align = part.align;
  text.wrap = part.wrap;
  text.color = part.textColor;
  if (part.literal != nullptr) text.text = part.literal;
  if (part.textKey != nullptr) {
    text.text = Localized(part.textKey);
    o.AddComponent<TranslateObject>().valueTranslation = part.textKey;
  }
  return text;
}

SceneObject& Element(Engine& engine, const char* name, SceneObject& parent, const Place& place) {
  SceneObject& o = engine.CreateObject(name, &parent);
  PlaceRect(o, place);
  return o;
}

// The cost row: entries 0..3 in ResourceKind order, each its number (child 0) and icon (child 1).
void BuildCostEntries(Engine& engine, SceneObject& row, const Part& part) {
  // Entries start at x 0, 54, 108 and 162 and are 52 wide, leaving a gap of 2. Inside, the icon
  // takes 0 to 20 and the number starts at 22 with a width of 30, ending exactly at 52. The number
  // must be made before the icon, since ApplyCostRow finds it as child 0.
  for (int k = 0; k < 4; ++k) {
    SceneObject& entry = Element(engine, "Cost", row, TopLeft(k * kCostEntryWidth, 0, kCostEntryWidth - 2, part.place.size.y));
    SceneObject& number = Element(engine, "Number", entry,
                                  Anchored({0, 0.5f}, {0, 0.5f}, kCostIconSize + 2, 0, kCostEntryWidth - kCostIconSize - 4,
                                           part.place.size.y));
    UiText& text = number.AddComponent<UiText>();
    text.fontSize = part.fontSize * kUnit;
    text.align = TextAlign::Left;
    text.wrap = false;
    SceneObject& icon = Element(engine, "Icon", entry, Anchored({0, 0.5f}, {0, 0.5f}, 0, 0, kCostIconSize, kCostIconSize));
    UiImage& picture = icon.AddComponent<UiImage>();
    picture.sprite = Sprite::Named("resourceIcon_" + std::to_string(k));
    picture.raycastTarget = false;
  }
  row.AddComponent<RequireResourcesScript>();
}

// `manager` is none for a panel of another host; the hub's links are then not made.
SceneObject& Make(Engine& engine, SceneObject& parent, GameManager* manager, const Part& part) {
  // Builds one part in a fixed order: rectangle, picture, the component of its kind, layout, then
  // the links to the hub. Children declared inside the part come later, from BuildParts.
  SceneObject& o = Element(engine, part.name, parent, part.place);
  if (part.hasPicture) {
    UiImage& image = o.AddComponent<UiImage>();
    // Without a sprite name the image gets an empty sprite and only the colour is set.
    image.sprite = part.sprite != nullptr ? Sprite::Named(part.sprite) : Sprite{};
    image.color = part.color;
    image.raycastTarget = part.takesPointer;
  }
  switch (part.kind) {
    case PartKind::Text: AddText(o, part).raycastTarget = part.takesPointer; break;
    case PartKind::Button: {
      ::fern::Button& button = o.AddComponent<::fern::Button>();
      GameManager* hub = manager;
      // The hub pointer and the handler are copied into the callback. It runs long after this
      // call, when the declaration that `part` refers to need not exist any more.
      if (hub != nullptr && part.onClick != nullptr) {
        const Handler h = part.onClick;
        button.AddOnClick([hub, h] { (hub->*h)(); });
      }
      if (hub != nullptr && part.onClickWithArgument != nullptr) {
        const HandlerWithArgument h = part.onClickWithArgument;
        button.AddOnClick([hub, h](int argument) { (hub->*h)(argument); }, part.argument);
      }
      // The caption is a child of its own, made before any declared child, so it is the button's
      // child 0. To change it later, give SetText that child, not the button.
      if (part.textKey != nullptr || part.literal != nullptr) {
        Part label = part;
        label.place = Fill();
        AddText(Element(engine, "Label", o, Fill()), label);
      }
      break;
    }
    case PartKind::Input: {
      InputField& field = o.AddComponent<InputField>();
      field.characterLimit = part.characterLimit;
      GameManager* hub = manager;
      if (hub != nullptr && part.onBeginEdit != nullptr) {
        const Handler h = part.onBeginEdit;
        field.AddOnBeginEdit([hub, h] { (hub->*h)(); });
      }
      if (hub != nullptr && part.onEndEdit != nullptr) {
        const TextHandler h = part.onEndEdit;
        field.AddOnEndEdit([hub, h](const std::string& text) { (hub->*h)(text); });
      }
      // A copy of the part, so that left alignment and a single line can be forced without
      // touching the declaration.
      Part label = part;
      label.align = TextAlign::Left;
      label.wrap = false;
      // Leaves 6 units free on either side: in a field 120 wide the text is 108 wide and runs from
      // 6 to 114.
      AddText(Element(engine, "Text", o, Anchored({0, 0.5f}, {0, 0.5f}, 6, 0, part.place.size.x - 12, part.place.size.y)),
              label);
      break;
    }
    case PartKind::CostRow: BuildCostEntries(engine, o, part); break;
    case PartKind::Box:
    // A box has no component of its own. End never gets this far, as BuildParts handles it before
    // calling Make.
    case PartKind::End: break;
  }
  // If a part asks for both directions, row wins. Padding and fitting apply only with `fit`, and
  // fitting acts only along the layout's own axis.
  if (part.row || part.column) {
    RowLayout& layout = o.AddComponent<RowLayout>();
    layout.axis = part.row ? LayoutAxis::Horizontal : LayoutAxis::Vertical;
    layout.spacing = part.spacing * kUnit;
    if (part.fit) {
      const float inside = part.padding * kUnit;
      layout.padding = {inside, inside, inside, inside};
      (part.row ? layout.fitWidth : layout.fitHeight) = true;
    }
  }
  // Without a hub the part is still built and returned, but anything that needs the hub is logged
  // and skipped. The return also keeps the lines below from using a null manager.
  if (manager == nullptr) {
    if (part.bind != nullptr || part.onClick != nullptr || part.onClickWithArgument != nullptr ||
        part.onBeginEdit != nullptr || part.onEndEdit != nullptr || part.tooltipNumber >= 0)
      Log(std::string("panel kit: part \"") + part.name + "\" asks for the hub in a panel without one");
    return o;
  }
  // Zero is a valid tooltip number; a negative one means no tooltip. The hub's TooltipLarge is
  // read now, so it has to be set before the panel is built.
  if (part.tooltipNumber >= 0) {
    TooltipLarge& tip = o.AddComponent<TooltipLarge>();
    tip.tooltip = manager->TooltipLarge;
    tip.tooltipNumber = part.tooltipNumber;
    tip.distanceX = 20;
    tip.distanceY = 80;
  }
  // Stores the new object in the hub field that the declaration names. This happens before the
  // part's children are made.
  if (part.bind != nullptr) manager->*part.bind = &o;
  return o;
}

}  // namespace

namespace {

// Turns the flat list into a tree with a stack whose top is the current parent. For an opening A,
// then B, End and C: A goes under `parent`, B under A, End pops A, and C goes under `parent`
// again.
SceneObject& BuildParts(Engine& engine, SceneObject& parent, GameManager* manager, std::span<const Part> parts,
                        const ActionBinder* bindAction) {
  std::vector<SceneObject*> open{&parent};
  std::vector<SceneObject*> toHide;
  SceneObject* first = nullptr;
  for (const Part& part : parts) {
    if (part.kind == PartKind::End) {
      // The bottom entry is the caller's parent and is never popped, so a surplus End cannot leave
      // the stack empty.
      if (open.size() > 1) open.pop_back();
      else Log("panel kit: an End() without its Open() is ignored");
      continue;
    }
    SceneObject& made = Make(engine, *open.back(), manager, part);
    // Runs as soon as the part exists and before its children do, so a binder must not look for
    // declared children. Negative actions are skipped.
    if (bindAction != nullptr && part.action >= 0) (*bindAction)(part, made);
    if (first == nullptr) first = &made;
    if (part.hidden) toHide.push_back(&made);
    if (part.opens) open.push_back(&made);
  }
  if (open.size() > 1) Log("panel kit: a panel declaration leaves " + std::to_string(open.size() - 1) + " part(s) open");
  // Hidden last, so a hidden container's children are made under an object that is still active.
  for (SceneObject* o : toHide) o->SetActive(false);
  // Returns the first part made, normally the panel's root; an empty list gives back the parent.
  return first != nullptr ? *first : parent;
}

}  // namespace

SceneObject& Build(Engine& engine, SceneObject& parent, GameManager& manager, std::span<const Part> parts) {
  // No binder is passed, so the `action` of a part has no effect in a hub panel.
  return BuildParts(engine, parent, &manager, parts, nullptr);
}

SceneObject& Build(Engine& engine, SceneObject& parent, std::span<const Part> parts, const ActionBinder& bindAction) {
  return BuildParts(engine, parent, nullptr, parts, &bindAction);
}

void SetShown(SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

bool IsShown(const SceneObject* object) { return object != nullptr && object->activeSelf(); }

// Writes only to a UiText on the object itself and does not search its children. A missing object
// or component is ignored, so callers need not check optional parts.
void SetText(SceneObject* object, const std::string& text) {
  if (object == nullptr) return;
  if (auto* t = object->GetComponent<UiText>()) t->text = text;
}

void SetTextColour(SceneObject* object, Color colour) {
  if (object == nullptr) return;
  if (auto* t = object->GetComponent<UiText>()) t->color = colour;
}

void SetImage(SceneObject* object, const Sprite& sprite) {
  if (object == nullptr) return;
  if (auto* image = object->GetComponent<UiImage>()) image->sprite = sprite;
}

void SetImageColour(SceneObject* object, Color colour) {
  if (object == nullptr) return;
  if (auto* image = object->GetComponent<UiImage>()) image->color = colour;
}

// The amount is passed on as given; no range is enforced here.
void SetFill(SceneObject* object, float amount) {
  if (object == nullptr) return;
  if (auto* image = object->GetComponent<UiImage>()) image->fillAmount = amount;
}

void SetInteractable(SceneObject* object, bool interactable) {
  if (object == nullptr) return;
  if (auto* button = object->GetComponent<::fern::Button>()) button->interactable = interactable;
}

// Goes through the field's own SetText instead of writing to its text child.
void SetInputText(SceneObject* object, const std::string& text) {
  if (object == nullptr) return;
  if (auto* field = object->GetComponent<InputField>()) field->SetText(text);
}

// Both arrays need four values in the order of the row's entries. With price {5, 0, 12, 0} and
// stock {3, 9, 12, 0}, entry 0 shows a red 5, entry 2 a white 12 because an exact match is enough,
// and entries 1 and 3 are hidden.
void ApplyCostRow(SceneObject* row, const int price[4], const int stock[4]) {
  for (std::size_t k = 0; k < 4; ++k) {
    SceneObject* entry = ChildAt(row, k);
    if (entry == nullptr) continue;
    if (price[k] < 1) {
      entry->SetActive(false);
      continue;
    }
    // Shown again explicitly, since an earlier price may have hidden this entry.
    entry->SetActive(true);
    SetText(ChildAt(entry, 0), std::to_string(price[k]));
    SetTextColour(ChildAt(entry, 0), stock[k] >= price[k] ? Color::White() : kRed);
  }
}

}  // namespace fern::panel
