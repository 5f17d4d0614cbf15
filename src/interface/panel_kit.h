#pragma once
// The panel kit: every panel of the play scene is one declared array of parts, read by one builder.
//
//   constexpr panel::Part kDisbandQuestion[] = {
//       panel::Box("CharacterDisbandPanelQuestion", panel::Centered(0, 0, 340, 150))
//           .Picture("panelFrame").TakesPointer().Bind(&GameManager::CharacterDisbandPanelQuestion).Open(),
//         panel::Text("Title", panel::TopLeft(10, 10, 320, 30), 22).Key("disband"),
//         panel::Button("Yes", panel::Anchored({0.25f, 0}, {0.5f, 0}, 0, 10, 110, 34))
//             .OnClick(&GameManager::AcceptDisband).Open(),
//           panel::Text("Text", panel::Fill(), 18).Key("yes"),
//         panel::End(),
//       panel::End(),
//   };
//   panel::Build(engine, canvas, manager, kDisbandQuestion);
//
// Rules:
// - Array order is child order: a part's children are the parts after it up to its End(), so the
//   child indices a panel's refresh finds (ChildAt) are the declaration's own order.
// - Only a part marked Open() takes children; every Open() needs its End().
// - Sizes and positions are in design units, kUnit canvas units each. The play canvas has two
//   canvas units a pixel on screens up to 1500 pixels wide, so a design unit is 0.9 pixel there:
//   the screen is about 1420 x 800 of them at 1280 x 720 and 1140 x 850 at 1024 x 768, the
//   smallest screen every panel must fit. TopLeft measures y downwards
//   from the parent's top edge, as the eye reads a panel; the other placements use the engine's
//   y up.
// - Bind() stores the made object in a GameManager field; OnClick() binds a handler of the hub
//   (with its int argument for the handlers that take one). Hidden() parts start inactive.
// - Pictures and texts never take the pointer unless TakesPointer() says so (buttons do).
// - Fit(padding) makes a Row() or Column() take the length of its shown children along its axis,
//   with `padding` inside every edge (a list that grows from its pinned corner).
// - OnEdit() binds an Input's begin-edit and end-edit handlers of the hub (either may be nullptr).
//
// Refresh computes a view and applies it with the null-safe setters below: every one of them
// accepts a missing object (a panel that the scene, or a headless test, does not have).
#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "common/engine/math.h"
#include "common/engine/scene_object.h"
#include "common/engine/draw_list.h"

namespace fern {

class Engine;
class GameManager;
class SceneObject;
class Sprite;

namespace panel {

// One design unit in canvas units.
inline constexpr float kUnit = 1.8f;

enum class PartKind {
  Box,       // a rectangle, optionally with a picture or a plain colour
  Text,      // a text (UiText)
  Button,    // a clickable rectangle (UiImage + Button), tinted by the button
  Input,     // a one-line text field (UiImage + InputField, its text a child "Text")
  CostRow,   // four cost entries (food, wood, stone, iron), each an icon and a number (child 0)
  End,       // closes the last Open() part
};

// Where a part sits in its parent: anchor and pivot (0..1, y up), offset and size in design units.
struct Place {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 offset{};
  Vec2 size{100, 100};
  bool fill = false;  // stretched over the parent (offset and size ignored)
};

// From the parent's top-left corner, y down.
constexpr Place TopLeft(float x, float y, float w, float h) { return {{0, 1}, {0, 1}, {x, -y}, {w, h}, false}; }
// From the parent's top-right corner, x leftwards and y down.
constexpr Place TopRight(float x, float y, float w, float h) { return {{1, 1}, {1, 1}, {-x, -y}, {w, h}, false}; }
// From the parent's bottom-left corner, y up.
constexpr Place BottomLeft(float x, float y, float w, float h) { return {{0, 0}, {0, 0}, {x, y}, {w, h}, false}; }
// From the parent's bottom-right corner, x leftwards and y up.
constexpr Place BottomRight(float x, float y, float w, float h) { return {{1, 0}, {1, 0}, {-x, y}, {w, h}, false}; }
// Centred on the parent's centre, offset y up.
constexpr Place Centered(float x, float y, float w, float h) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {w, h}, false}; }
constexpr Place Anchored(Vec2 anchor, Vec2 pivot, float x, float y, float w, float h) {
  return {anchor, pivot, {x, y}, {w, h}, false};
}
constexpr Place Fill() { return {{0, 0}, {1, 1}, {}, {}, true}; }

using Handler = void (GameManager::*)();
using HandlerWithArgument = void (GameManager::*)(int);
using TextHandler = void (GameManager::*)(const std::string&);
using Binding = SceneObject* GameManager::*;

struct Part {
  PartKind kind = PartKind::Box;
  const char* name = "";
  Place place{};
  // A picture: a sprite by name (nullptr: a plain rectangle of `color`), or no picture at all.
  bool hasPicture = false;
  const char* sprite = nullptr;
  Color color = Color::White();
  bool takesPointer = false;
  // A text: its fixed words (a key of the texts, or literal), size, alignment, colour.
  const char* textKey = nullptr;
  const char* literal = nullptr;
  float fontSize = 16;
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  Color textColor = Color::White();
  // Structure and hub links.
  bool opens = false;
  bool hidden = false;
  Binding bind = nullptr;
  Handler onClick = nullptr;
  HandlerWithArgument onClickWithArgument = nullptr;
  int argument = 0;
  int tooltipNumber = -1;  // a large tooltip of this number on hover (interface/tooltips.h)
  // A row or column of the active children instead of their own places (row_layout.h).
  bool row = false, column = false;
  float spacing = 0;
  bool fit = false;  // the row's or column's length follows its shown children
  float padding = 0;
  int characterLimit = 0;  // Input
  Handler onBeginEdit = nullptr;    // Input
  TextHandler onEndEdit = nullptr;  // Input, with the text typed
  // A panel of another host than the hub (the Build with an ActionBinder): the host's own
  // binding of this part, by a number of the host's and an argument.
  int action = -1;
  int actionArgument = 0;

  constexpr Part Picture(const char* spriteName, Color tint = Color::White()) const {
    Part p = *this; p.hasPicture = true; p.sprite = spriteName; p.color = tint; return p;
  }
  constexpr Part Colour(Color c) const { Part p = *this; p.hasPicture = true; p.sprite = nullptr; p.color = c; return p; }
  constexpr Part TakesPointer() const { Part p = *this; p.takesPointer = true; return p; }
  constexpr Part Key(const char* key) const { Part p = *this; p.textKey = key; return p; }
  constexpr Part Literal(const char* words) const { Part p = *this; p.literal = words; return p; }
  constexpr Part Align(TextAlign a) const { Part p = *this; p.align = a; return p; }
  constexpr Part NoWrap() const { Part p = *this; p.wrap = false; return p; }
  constexpr Part TextColour(Color c) const { Part p = *this; p.textColor = c; return p; }
  constexpr Part Open() const { Part p = *this; p.opens = true; return p; }
  constexpr Part Hidden() const { Part p = *this; p.hidden = true; return p; }
  constexpr Part Bind(Binding field) const { Part p = *this; p.bind = field; return p; }
  constexpr Part OnClick(Handler h) const { Part p = *this; p.onClick = h; return p; }
  constexpr Part OnClick(HandlerWithArgument h, int arg) const {
    Part p = *this; p.onClickWithArgument = h; p.argument = arg; return p;
  }
  constexpr Part Tooltip(int number) const { Part p = *this; p.tooltipNumber = number; return p; }
  constexpr Part Row(float gap) const { Part p = *this; p.row = true; p.spacing = gap; return p; }
  constexpr Part Column(float gap) const { Part p = *this; p.column = true; p.spacing = gap; return p; }
  constexpr Part Fit(float inside) const { Part p = *this; p.fit = true; p.padding = inside; return p; }
  constexpr Part Limit(int characters) const { Part p = *this; p.characterLimit = characters; return p; }
  constexpr Part OnEdit(Handler begin, TextHandler end) const {
    Part p = *this; p.onBeginEdit = begin; p.onEndEdit = end; return p;
  }
  constexpr Part Action(int id, int argument = 0) const {
    Part p = *this; p.action = id; p.actionArgument = argument; return p;
  }
};

constexpr Part Box(const char* name, Place place) { Part p; p.kind = PartKind::Box; p.name = name; p.place = place; return p; }
constexpr Part Text(const char* name, Place place, float fontSize) {
  Part p; p.kind = PartKind::Text; p.name = name; p.place = place; p.fontSize = fontSize; return p;
}
// A button is a picture that takes the pointer; by default the panels' brown button colour.
constexpr Part Button(const char* name, Place place) {
  Part p; p.kind = PartKind::Button; p.name = name; p.place = place; p.hasPicture = true;
  p.color = Color{0.36f, 0.29f, 0.2f, 1.0f}; p.takesPointer = true; return p;
}
constexpr Part Input(const char* name, Place place, float fontSize) {
  Part p; p.kind = PartKind::Input; p.name = name; p.place = place; p.fontSize = fontSize; p.hasPicture = true;
  p.color = Color{0.22f, 0.19f, 0.15f, 1.0f}; p.takesPointer = true; return p;
}
// Four cost entries side by side, filled by RequireResourcesScript (interface/tooltips.h).
constexpr Part CostRow(const char* name, Place place) {
  Part p; p.kind = PartKind::CostRow; p.name = name; p.place = place; return p;
}
constexpr Part End() { Part p; p.kind = PartKind::End; return p; }

// The panels' shared colours.
inline constexpr Color kBoxColor{0.22f, 0.19f, 0.15f, 1.0f};
inline constexpr Color kBarBackColor{0.05f, 0.05f, 0.05f, 1.0f};
inline constexpr Color kButtonColor{0.36f, 0.29f, 0.2f, 1.0f};
inline constexpr Color kGold{1.0f, 0.82f, 0.2f, 1.0f};
inline constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Makes the parts under `parent` and returns the first top-level part's object. An unbalanced
// declaration (an End() without its Open(), or an Open() left open) is a programming error: it is
// logged and the surplus is ignored.
SceneObject& Build(Engine& engine, SceneObject& parent, GameManager& manager, std::span<const Part> parts);

// The same for a panel whose host is not the hub (the menu, or a panel both share): Bind(),
// OnClick(), OnEdit() and Tooltip() need the hub and are logged and ignored here; instead every
// part with an Action() is handed to `bindAction` once it is made, and the host binds its own
// fields and handlers to it.
using ActionBinder = std::function<void(const Part& part, SceneObject& made)>;
SceneObject& Build(Engine& engine, SceneObject& parent, std::span<const Part> parts, const ActionBinder& bindAction);

// ---- Reading and writing a built panel (every call accepts nullptr) ----
// ChildAt (common/engine/scene_object.h) finds a part by its path of child indices.
using ::fern::ChildAt;
void SetShown(SceneObject* object, bool shown);  // SetActive, null-safe
bool IsShown(const SceneObject* object);         // active in itself
void SetText(SceneObject* object, const std::string& text);        // its UiText
void SetTextColour(SceneObject* object, Color colour);             // its UiText
void SetImage(SceneObject* object, const Sprite& sprite);          // its UiImage's picture
void SetImageColour(SceneObject* object, Color colour);            // its UiImage's tint
void SetFill(SceneObject* object, float amount);                   // its UiImage's fill, 0..1
void SetInteractable(SceneObject* object, bool interactable);      // its Button
void SetInputText(SceneObject* object, const std::string& text);   // its InputField, no handler run
// A cost row of four entries: the price shown against the stock (a cost below 1 hidden, white
// when the stock covers it, red when not).
void ApplyCostRow(SceneObject* row, const int price[4], const int stock[4]);

}  // namespace panel
}  // namespace fern
