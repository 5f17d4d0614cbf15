// Where the interface puts things, and what it draws.
#include <gtest/gtest.h>

#include "common/engine/ui/follow_mouse.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/row_layout.h"
#include "common/engine/ui/scroll_view.h"
#include "common/engine/ui/text.h"
#include "common/engine/ui/ui_test_support.h"

namespace fern {
namespace {

using testing::Join;

std::string Str(const UiRect& r) {
  auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
  return n(r.x) + "," + n(r.y) + " " + n(r.w) + "x" + n(r.h);
}

class LayoutTest : public testing::EngineFixture {
 protected:
  SceneObject& canvas = MakeCanvas();
  void SetUp() override {
    // Deterministic text sizes: 10 units a character, 20 a line, wrapping by whole characters.
    ui.SetTextMeasure([](std::string_view text, float, float wrap) {
      const float w = 10.f * static_cast<float>(text.size());
      if (wrap <= 0 || w <= wrap) return Vec2{w, 20};
      const float perLine = std::max(1.f, std::floor(wrap / 10));
      return Vec2{perLine * 10, 20 * std::ceil(static_cast<float>(text.size()) / perLine)};
    });
  }
};

struct RowCase {
  const char* what;
  LayoutAxis axis;
  ChildAlignment align;
  float spacing;
  Padding padding;
  const char* rects;  // the three children, in canvas units
};

class RowLayouts : public LayoutTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowLayouts, PlaceChildren) {
  const RowCase& c = GetParam();
  // A 300 x 200 row at (100, 100) with children of 40 x 20, 60 x 30 and 20 x 50.
  SceneObject& row = MakeElement("Row", canvas, 100, 100, 300, 200);
  auto& layout = row.AddComponent<RowLayout>();
  layout.axis = c.axis;
  layout.childAlignment = c.align;
  layout.spacing = c.spacing;
  layout.padding = c.padding;
  const Vec2 sizes[] = {{40, 20}, {60, 30}, {20, 50}};
  std::vector<RectTransform*> kids;
  for (int i = 0; i < 3; ++i) kids.push_back(MakeElement("c", row, 999, 999, sizes[i].x, sizes[i].y).GetComponent<RectTransform>());
  // An inactive child and one that ignores the layout take no place in the row.
  engine.CreateObject("off", &row).SetActive(false);
  MakeElement("free", row, 5, 5, 10, 10).AddComponent<IgnoreLayout>();
  layout.ForceLayout();
  std::vector<std::string> got;
  for (auto* k : kids) got.push_back(Str(k->rect()));
  EXPECT_EQ(Join(got), c.rects) << c.what;
  EXPECT_EQ(Str(row.child(4).GetComponent<RectTransform>()->rect()), "105,105 10x10");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowLayouts,
    ::testing::Values(
        RowCase{"horizontal upper left", LayoutAxis::Horizontal, ChildAlignment::UpperLeft, 0, {},
                "100,280 40x20 140,270 60x30 200,250 20x50"},
        RowCase{"spacing and padding", LayoutAxis::Horizontal, ChildAlignment::UpperLeft, 5, {10, 0, 20, 0},
                "110,260 40x20 155,250 60x30 220,230 20x50"},
        RowCase{"centred both ways", LayoutAxis::Horizontal, ChildAlignment::MiddleCenter, 10, {},
                "180,190 40x20 230,185 60x30 300,175 20x50"},
        RowCase{"lower right", LayoutAxis::Horizontal, ChildAlignment::LowerRight, 0, {0, 10, 0, 5},
                "270,105 40x20 310,105 60x30 370,105 20x50"},
        RowCase{"vertical top to bottom", LayoutAxis::Vertical, ChildAlignment::UpperLeft, 5, {10, 0, 10, 0},
                "110,270 40x20 110,235 60x30 110,180 20x50"},
        RowCase{"vertical centred", LayoutAxis::Vertical, ChildAlignment::MiddleCenter, 0, {},
                "230,230 40x20 220,200 60x30 240,150 20x50"},
        RowCase{"vertical lower right", LayoutAxis::Vertical, ChildAlignment::LowerRight, 0, {},
                "360,180 40x20 340,150 60x30 380,100 20x50"}));

TEST_F(LayoutTest, AFittedColumnTakesTheSizeOfItsWrappedTexts) {
  // A tooltip: 200 wide, pivot at its top-left, texts stretched across and as high as they need.
  SceneObject& panel = MakeElement("Tip", canvas, 500, 600, 200, 10);
  panel.GetComponent<RectTransform>()->pivot = {0, 1};
  auto& col = panel.AddComponent<RowLayout>();
  col.axis = LayoutAxis::Vertical;
  col.padding = {10, 10, 5, 5};
  col.spacing = 4;
  col.controlChildSize = col.expandChildCross = col.fitHeight = true;
  auto& title = MakeElement("Title", panel, 0, 0, 0, 0).AddComponent<UiText>();
  title.text = "Night";
  auto& body = MakeElement("Body", panel, 0, 0, 0, 0).AddComponent<UiText>();
  body.text = std::string(45, 'x');  // 18 characters a line in 180 units: three lines
  ForceUiLayout(engine);
  EXPECT_EQ(Str(panel.GetComponent<RectTransform>()->rect()), "500,506 200x94");
  EXPECT_EQ(Str(title.object().GetComponent<RectTransform>()->rect()), "510,575 180x20");
  EXPECT_EQ(Str(body.object().GetComponent<RectTransform>()->rect()), "510,511 180x60");
  // A longer text is fitted by the very next forced layout, before any frame is drawn.
  body.text = std::string(90, 'x');
  ForceUiLayout(engine);
  EXPECT_EQ(panel.GetComponent<RectTransform>()->rect().h, 134);  // five lines now
}

TEST_F(LayoutTest, AnchorsPivotScaleAndTheCanvasScaleFactor) {
  canvas.GetComponent<Canvas>()->scaleFactor = 2;  // canvas is 640 x 360 units
  SceneObject& bar = engine.CreateObject("Bar", &canvas);
  auto& rt = bar.AddComponent<RectTransform>();
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  rt.sizeDelta = {-40, 30};       // 20 in from each side, 30 high, along the top
  rt.anchoredPosition = {0, -10};
  SceneObject& icon = MakeElement("Icon", bar, 10, 5, 20, 20);
  icon.SetLocalScale({1.5f, 1.5f, 1});  // about its bottom-left pivot
  Frame();
  EXPECT_EQ(Str(rt.rect()), "20,320 600x30");
  EXPECT_EQ(Str(rt.screenRect()), "40,20 1200x60");  // pixels, top-left origin
  EXPECT_EQ(Str(icon.GetComponent<RectTransform>()->rect()), "30,325 30x30");

  // With a reference resolution the scale follows the screen's width as well.
  Canvas& c = *canvas.GetComponent<Canvas>();
  c.referenceResolution = {640, 360};
  EXPECT_FLOAT_EQ(c.EffectiveScale(engine.screen()), 4);
  EXPECT_EQ(c.Size(engine.screen()), (Vec2{320, 180}));
}

TEST_F(LayoutTest, AScrollViewClipsScrollsAndShowsTheBottom) {
  SceneObject& view = MakeElement("Console", canvas, 100, 100, 300, 100);
  auto& sv = view.AddComponent<ScrollView>();
  view.AddComponent<UiImage>();
  SceneObject& content = engine.CreateObject("Content", &view);
  auto& crt = content.AddComponent<RectTransform>();
  crt.anchorMin = {0, 1};
  crt.anchorMax = {1, 1};
  crt.pivot = {0.5f, 1};
  crt.sizeDelta = {0, 0};
  auto& col = content.AddComponent<RowLayout>();
  col.axis = LayoutAxis::Vertical;
  col.controlChildSize = col.expandChildCross = col.fitHeight = true;
  for (int i = 0; i < 10; ++i) {
    auto& line = engine.CreateObject("Line" + std::to_string(i), &content).AddComponent<UiText>();
    line.text = "line " + std::to_string(i);
    line.object().AddComponent<RectTransform>();
    line.raycastTarget = true;
  }
  Frame();
  // 200 units of lines in a 100 high view: the top half shows.
  EXPECT_EQ(Str(crt.rect()), "100,0 300x200");
  EXPECT_FLOAT_EQ(sv.maxScrollOffset(), 100);
  EXPECT_FLOAT_EQ(sv.verticalNormalizedPosition(), 1);
  auto lineItems = [&] {
    std::vector<std::string> out;
    for (const DrawItem& d : engine.lastDrawList().items)
      if (d.kind == DrawKind::Text) {
        EXPECT_FLOAT_EQ(d.clip.h, 100);  // clipped to the viewport, in pixels
        out.push_back(std::string(d.text));
      }
    return out;
  };
  EXPECT_EQ(lineItems().size(), 5u);
  EXPECT_EQ(lineItems().front(), "line 0");
  // A line out of the viewport takes no pointer.
  EXPECT_EQ(ui.RaycastAll(Px(150, 50)).size(), 0u);
  EXPECT_EQ(ui.RaycastAll(Px(150, 190)).front()->name(), "Line0");

  // New lines, and straight away "show the bottom": it holds for the grown content.
  for (int i = 10; i < 12; ++i) {
    auto& line = engine.CreateObject("Line" + std::to_string(i), &content).AddComponent<UiText>();
    line.text = "line " + std::to_string(i);
  }
  sv.SetVerticalNormalizedPosition(0);
  Frame();
  EXPECT_FLOAT_EQ(sv.scrollOffset(), 140);
  EXPECT_EQ(lineItems().back(), "line 11");

  // The wheel over it scrolls back up (30 units a notch), a drag moves it with the pointer.
  Frame([](HeadlessPlatform& hp) { hp.QueueMouseMove(Px(150, 150)); hp.QueueWheel(1); });
  EXPECT_FLOAT_EQ(sv.scrollOffset(), 110);
  Press(Px(150, 150));
  MoveTo(Px(150, 130));
  Release(Px(150, 130));
  EXPECT_FLOAT_EQ(sv.scrollOffset(), 90);
}

TEST_F(LayoutTest, DrawItemsInHierarchyOrderWithFillAndTexts) {
  SceneObject& panel = MakeElement("Panel", canvas, 0, 0, 200, 100);
  auto& img = panel.AddComponent<UiImage>();
  img.sprite = Sprite::Named("panel_wood");
  img.fillAmount = 0.25f;
  auto& label = MakeElement("Label", panel, 0, 0, 200, 100).AddComponent<UiText>();
  label.text = "<color=#FF0000>Hi</color>";
  label.fontSize = 20;
  label.align = TextAlign::Left;
  MakeElement("Hidden", panel, 0, 0, 10, 10).AddComponent<UiImage>();
  panel.child(1).SetActive(false);
  canvas.GetComponent<Canvas>()->scaleFactor = 1.5f;
  Frame();
  const auto& items = engine.lastDrawList().items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, DrawKind::Sprite);
  EXPECT_TRUE(items[0].screenSpace);
  EXPECT_EQ(items[0].sprite, Sprite::Named("panel_wood"));
  EXPECT_FLOAT_EQ(items[0].fillAmount, 0.25f);
  EXPECT_EQ(items[0].center, (Vec2{150, 720 - 75}));
  EXPECT_EQ(items[0].size, (Vec2{300, 150}));
  EXPECT_EQ(items[1].kind, DrawKind::Text);
  EXPECT_EQ(items[1].text, "<color=#FF0000>Hi</color>");
  EXPECT_FLOAT_EQ(items[1].fontSize, 30);  // in pixels at the canvas scale
  EXPECT_EQ(items[1].align, TextAlign::Left);
}

TEST_F(LayoutTest, FollowMouseKeepsThePanelAtThePointerAndOnScreen) {
  SceneObject& tip = MakeElement("Tip", canvas, 0, 0, 200, 100);
  auto& follow = tip.AddComponent<FollowMouse>();
  follow.SetValues(20, 30);
  auto& rt = *tip.GetComponent<RectTransform>();
  MoveTo(Px(400, 300));
  Frame();
  EXPECT_EQ(Str(rt.rect()), "420,330 200x100");
  EXPECT_EQ(follow.pos, (Vec2{400, 300}));
  MoveTo(Px(1200, 700));  // would stick out at the top right
  Frame();
  EXPECT_EQ(Str(rt.rect()), "1080,620 200x100");
  follow.SetValues(-250, -150);
  MoveTo(Px(100, 100));  // and at the bottom left
  Frame();
  EXPECT_EQ(Str(rt.rect()), "0,0 200x100");
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

// The size guess used until the platform installs its fonts' own measure: 0.55 em a Latin
// character, a full em for wide scripts, 1.2 em a line, greedy wrapping at spaces.
TEST(EstimateTextSize, CountsLinesAndWrapsAtSpaces) {
  struct Case { const char* text; float wrap; Vec2 size; };
  const Case cases[] = {
      {"abcd", 0, {22, 12}},
      {"<color=#FF0000>abcd</color>", 0, {22, 12}},  // tags take no room
      {"ab\\nabcd\nx", 0, {22, 36}},
      {"中文", 0, {20, 12}},
      {"abcd abcd", 30, {30, 24}},       // the second word goes to a new line
      {"abcdefghij", 30, {30, 24}},      // a word longer than the line is broken
  };
  for (const Case& c : cases) {
    const Vec2 s = EstimateTextSize(c.text, 10, c.wrap);
    EXPECT_NEAR(s.x, c.size.x, 1e-3) << c.text;
    EXPECT_NEAR(s.y, c.size.y, 1e-3) << c.text;
  }
}

}  // namespace
}  // namespace fern
