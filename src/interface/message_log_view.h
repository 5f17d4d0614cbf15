#pragma once
// The looks of the message console and the notification row, and the builder that makes them on
// the play scene's canvas and hands them to the hub.
//
// Console: a dark panel in the lower right corner holding a scroll view whose content is the one
// text of all lines; the toggle button sits on the panel's top edge and stays when the panel is
// hidden; its child 0 is the arrow, whose turn about z (90 hidden, 270 shown) picks the glyph it
// draws (the interface does not rotate pictures).
//
// Notifications: a row in the upper left; the template (kept hidden outside the canvas) is a
// framed icon with the NotificationScript, a badge (the frame tinted by the kind's colour, the
// number as child 0) and an icon. The shared tooltip is a fitted dark panel whose child 0 is its text.
//
// Made in code; every value has its default here, in canvas units (a canvas of scale 1 is laid
// out for a screen 1920 wide).
#include <string>

#include "common/engine/math.h"
#include "common/engine/sprite.h"

namespace fern {

class Engine;
class GameManager;
class MapGenerator;
class SceneObject;

struct MessageLogViewValues {
  // Console.
  Vec2 consoleSize{760.0f, 270.0f};
  Vec2 consoleMargin{168.0f, 20.0f};       // from the lower right corner, left of the next-turn button
  Color consoleColor{0.05f, 0.07f, 0.06f, 0.72f};
  float consolePadding = 14.0f;
  float consoleFontSize = 26.0f;
  Color consoleTextColor{0.92f, 0.92f, 0.88f, 1.0f};
  bool consoleShownAtStart = true;
  Vec2 toggleSize{56.0f, 40.0f};
  Color toggleColor{0.05f, 0.07f, 0.06f, 0.85f};
  float toggleFontSize = 28.0f;

  // Notifications.
  Vec2 notificationAreaPosition{20.0f, -110.0f};  // top left of the row, from the upper left corner
  float notificationSize = 84.0f;
  float notificationSpacing = 10.0f;
  Sprite notificationFrameSprite = Sprite::Named("notificationFrame");  // none: a plain square
  Color notificationFrameColor = Color::White();
  float notificationIconSize = 68.0f;
  float badgeSize = 76.0f;
  Sprite badgeSprite = Sprite::Named("notificationFrame");  // tinted by the kind's colour
  float badgeFontSize = 36.0f;

  // The shared tooltip, under the row.
  Vec2 tooltipPosition{20.0f, -206.0f};
  Color tooltipColor{0.04f, 0.05f, 0.05f, 0.9f};
  float tooltipPadding = 14.0f;
  float tooltipFontSize = 28.0f;
};

// Builds the console, its toggle, the notification row, its template and the tooltip under
// `canvas`, sets them on the hub, and hooks the hub's notice of a found abandoned site to the
// world object.
void BuildMessageLogAndNotifications(Engine& engine, SceneObject& canvas, GameManager& manager,
                                     MapGenerator& generator, const MessageLogViewValues& values = {});

}  // namespace fern
