// The console and the notification row, made in code on the play scene's canvas.
#include "interface/message_log_view.h"

#include <cmath>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/button.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/row_layout.h"
#include "common/engine/ui/scroll_view.h"
#include "common/engine/ui/text.h"
#include "interface/game_manager.h"
#include "interface/notification_script.h"
#include "world/map_generator.h"

namespace fern {

namespace {

// The toggle's arrow: draws the glyph of its turn about z (0 right, 90 up, 180 left, 270 down).
class ConsoleArrow : public ComponentOf<ConsoleArrow> {
 public:
  // Reads the turn that ToogleConsole or BuildConsole left on this object and sets the matching
  // glyph. Running late in the frame lets it pick up a toggle made earlier in the same frame.
  void LateUpdate() override {
    auto* text = object().GetComponent<UiText>();
    if (text == nullptr) return;
    // Rounds to the nearest quarter turn and keeps the lowest two bits, so any angle lands on an
    // index from 0 to 3: 270 gives 3, -90 gives -1 and then 3, and 450 gives 5 and then 1.
    const int quarter = static_cast<int>(std::lround(object().localEulerAngles().z / 90.0f)) & 3;
    static constexpr const char* kGlyphs[] = {"\u25B6", "\u25B2", "\u25C0", "\u25BC"};
    text->text = kGlyphs[quarter];
  }
};

// Both anchors are set to the same point, so `size` is the actual size of the rectangle and
// `position` is the offset of its pivot from that point. The object must not have a RectTransform
// yet, since one is added here.
RectTransform& Rect(SceneObject& o, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  RectTransform& rt = o.AddComponent<RectTransform>();
  rt.SetAnchors(anchor, anchor);
  rt.pivot = pivot;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return rt;
}

UiText& Text(SceneObject& o, float fontSize, Color color, TextAlign align, bool wrap) {
  UiText& text = o.AddComponent<UiText>();
  text.fontSize = fontSize;
  text.color = color;
  text.align = align;
  text.wrap = wrap;
  return text;
}

UiImage& Image(SceneObject& o, Color color, bool raycast, Sprite sprite = {}) {
  UiImage& image = o.AddComponent<UiImage>();
  image.color = color;
  image.raycastTarget = raycast;
  image.sprite = sprite;
  return image;
}

// Builds from the panel inwards, then the toggle, and hands the parts to the hub last, when they
// are all there to be used.
void BuildConsole(Engine& engine, SceneObject& canvas, GameManager& manager, const MessageLogViewValues& v) {
  SceneObject& panel = engine.CreateObject("ConsolePanel", &canvas);
  Rect(panel, {1, 0}, {1, 0}, {-v.consoleMargin.x, v.consoleMargin.y}, v.consoleSize);
  Image(panel, v.consoleColor, true);

  SceneObject& viewport = engine.CreateObject("ConsoleScroll", &panel);
  RectTransform& viewRect = viewport.AddComponent<RectTransform>();
  viewRect.Stretch();
  // With stretched anchors the size is a difference from the parent, so twice the padding is taken
  // off each way: the default panel of 760 by 270 leaves a viewport of 732 by 242.
  viewRect.sizeDelta = {-2 * v.consolePadding, -2 * v.consolePadding};
  ScrollView& scroll = viewport.AddComponent<ScrollView>();

  SceneObject& content = engine.CreateObject("Content", &viewport);
  RectTransform& contentRect = content.AddComponent<RectTransform>();
  // The content spans the full width of the viewport along its top edge. With the pivot at the top
  // as well, the height that the layout fits to the text grows downwards.
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.pivot = {0.5f, 1};
  contentRect.sizeDelta = {0, 0};
  RowLayout& column = content.AddComponent<RowLayout>();
  column.axis = LayoutAxis::Vertical;
  column.controlChildSize = true;
  column.expandChildCross = true;
  column.fitHeight = true;

  SceneObject& textObject = engine.CreateObject("ConsoleText", &content);
  textObject.AddComponent<RectTransform>();
  // Wrapping is on, so a long report takes more height instead of running out of the column.
  UiText& text = Text(textObject, v.consoleFontSize, v.consoleTextColor, TextAlign::Left, true);

  // Placed under the canvas and not under the panel, because hiding the panel would hide its own
  // way back. With the default values its lower edge is at 20 + 270 = 290, the panel's top.
  SceneObject& toggle = engine.CreateObject("ButtonToggleConsole", &canvas);
  Rect(toggle, {1, 0}, {1, 0}, {-v.consoleMargin.x, v.consoleMargin.y + v.consoleSize.y}, v.toggleSize);
  Image(toggle, v.toggleColor, true);
  // The handler holds a reference to the hub, so the hub has to outlive the button.
  toggle.AddComponent<Button>().AddOnClick([&manager] { manager.ToogleConsole(); });
  // This has to stay the toggle's first child, as ToogleConsole turns child 0.
  SceneObject& arrow = engine.CreateObject("Arrow", &toggle);
  arrow.AddComponent<RectTransform>().Stretch();
  Text(arrow, v.toggleFontSize, Color::White(), TextAlign::Center, false);
  arrow.AddComponent<ConsoleArrow>();

  // From here on the hub's reports go to the text component; consoleLines is copied into it once
  // below and is not added to while ConsoleText is set.
  manager.ConsolePanel = &panel;
  manager.ConsoleText = &text;
  manager.ConsoleTextScrollRect = &scroll;
  manager.ButtonToggleConsole = &toggle;
  // Lines sent before the console existed stay in the log.
  text.text = manager.consoleLines;
  panel.SetActive(v.consoleShownAtStart);
  // Repeats the angles of ToogleConsole, so the arrow is right before the first click too.
  arrow.SetLocalEulerAngles({0, 0, v.consoleShownAtStart ? 270.0f : 90.0f});
}

// The notification template: hidden, kept under an inactive holder outside the canvas.
SceneObject& BuildNotificationTemplate(Engine& engine, const MessageLogViewValues& v) {
  // The inactive holder is what hides the template. The template's own active flag is left alone,
  // so a copy placed under an active parent does not inherit the hiding.
  SceneObject& holder = engine.CreateObject("NotificationTemplates");
  holder.SetActive(false);
  SceneObject& icon = engine.CreateObject("Notification", &holder);
  Rect(icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {v.notificationSize, v.notificationSize});
  Image(icon, v.notificationFrameColor, true, v.notificationFrameSprite);
  NotificationScript& script = icon.AddComponent<NotificationScript>();

  SceneObject& badge = engine.CreateObject("PopLost", &icon);
  Rect(badge, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {v.badgeSize, v.badgeSize});
  // The badge and the picture take no raycasts, which leaves the frame beneath them as the one
  // target for the pointer.
  Image(badge, NotificationScript::kLostColor, false, v.badgeSprite);
  SceneObject& number = engine.CreateObject("Number", &badge);
  number.AddComponent<RectTransform>().Stretch();
  Text(number, v.badgeFontSize, Color::White(), TextAlign::Center, false);
  // Badge and picture both start hidden; the script receives pointers to them below and can show
  // the one a notification needs.
  badge.SetActive(false);

  SceneObject& picture = engine.CreateObject("Icon", &icon);
  Rect(picture, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {v.notificationIconSize, v.notificationIconSize});
  Image(picture, Color::White(), false);
  picture.SetActive(false);

  script.popLost = &badge;
  script.iconNotification = &picture;
  return icon;
}

void BuildNotifications(Engine& engine, SceneObject& canvas, GameManager& manager, const MessageLogViewValues& v) {
  SceneObject& area = engine.CreateObject("NotificationArea", &canvas);
  Rect(area, {0, 1}, {0, 1}, v.notificationAreaPosition, {v.notificationSize, v.notificationSize});
  area.GetComponent<RectTransform>()->pivot = {0, 1};
  // Icons are set side by side, and the row widens to hold them: with the default size of 84 and
  // spacing of 10, each starts 94 units after the one before.
  RowLayout& row = area.AddComponent<RowLayout>();
  row.axis = LayoutAxis::Horizontal;
  row.spacing = v.notificationSpacing;
  row.fitWidth = true;

  // With the default values the row begins at -110 and is 84 high, so it ends at -194, and the
  // tooltip at -206 leaves a gap of 12. Changing the icon size means moving the tooltip as well.
  SceneObject& tooltip = engine.CreateObject("TooltipNotification", &canvas);
  Rect(tooltip, {0, 1}, {0, 1}, v.tooltipPosition, {10, 10}).pivot = {0, 1};
  Image(tooltip, v.tooltipColor, false);
  RowLayout& fit = tooltip.AddComponent<RowLayout>();
  fit.padding = {v.tooltipPadding, v.tooltipPadding, v.tooltipPadding, v.tooltipPadding};
  // The layout takes its size from the text plus the padding, so the 10 by 10 given above is just
  // a starting size. The text does not wrap, which lets the width follow its longest line.
  fit.controlChildSize = true;
  fit.fitWidth = true;
  fit.fitHeight = true;
  SceneObject& tooltipText = engine.CreateObject("Text", &tooltip);
  tooltipText.AddComponent<RectTransform>();
  Text(tooltipText, v.tooltipFontSize, Color::White(), TextAlign::Left, false);
  tooltip.SetActive(false);

  manager.NotificationArea = &area;
  manager.notificationTemplate = &BuildNotificationTemplate(engine, v);
  manager.TooltipNotification = &tooltip;
}

}  // namespace

// Call this once the canvas exists. The hub keeps plain pointers to the objects made here, and the
// generator's callback keeps a reference to the hub, so the hub must still be alive whenever a
// site is found.
void BuildMessageLogAndNotifications(Engine& engine, SceneObject& canvas, GameManager& manager,
                                     MapGenerator& generator, const MessageLogViewValues& values) {
  BuildConsole(engine, canvas, manager, values);
  BuildNotifications(engine, canvas, manager, values);
  generator.onFoundAbandonedSite = [&manager](AbandonedLocation& site) { manager.OnFoundAbandonedSite(site); };
}

}  // namespace fern
