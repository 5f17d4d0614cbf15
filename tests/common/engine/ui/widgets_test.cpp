// Pointer events on the interface and the controls that answer them.
#include <gtest/gtest.h>

#include <functional>

#include "common/engine/ui/button.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/input_field.h"
#include "common/engine/ui/slider.h"
#include "common/engine/ui/text.h"
#include "common/engine/ui/ui_test_support.h"

namespace fern {
namespace {

using testing::Join;

class WidgetsTest : public testing::EngineFixture {
 protected:
  SceneObject& canvas = MakeCanvas();

  // A button at (x, y) 200 x 100 with a label child that covers its left half and takes the pointer.
  Button& MakeButton(const std::string& name, float x, float y) {
    SceneObject& o = MakeElement(name, canvas, x, y, 200, 100);
    o.AddComponent<UiImage>();
    auto& b = o.AddComponent<Button>();
    SceneObject& label = MakeElement(name + "Label", o, 0, 0, 100, 100);
    auto& t = label.AddComponent<UiText>();
    t.text = name;
    t.raycastTarget = true;
    return b;
  }
};

TEST_F(WidgetsTest, AButtonClickRunsItsHandlersWithTheirArguments) {
  Button& b = MakeButton("Ok", 100, 100);
  std::vector<int> got;
  b.AddOnClick([&](int v) { got.push_back(v); }, 7);
  b.AddOnClick([&](int v) { got.push_back(v); }, 3);
  b.AddOnClick([&] { got.push_back(-1); });
  Click(Px(250, 150));  // on the button itself, in the very first frame

  Click(Px(150, 150));  // on its label: still the button
  EXPECT_EQ(got, (std::vector<int>{7, 3, -1, 7, 3, -1}));

  got.clear();
  Press(Px(250, 150));
  Release(Px(600, 600));  // released elsewhere: no click
  Click(Px(250, 150), 1);  // the right button does not click a button
  b.interactable = false;
  Click(Px(250, 150));
  b.interactable = true;
  b.object().SetActive(false);
  Frame();
  Click(Px(250, 150));
  EXPECT_TRUE(got.empty());
}

TEST_F(WidgetsTest, HooksGoToThePressTargetAndEnterExitAlongTheChain) {
  Button& b = MakeButton("Ok", 100, 100);
  Listen(b.object(), "button");
  Listen(*b.object().FindChild("OkLabel"), "label");
  Listen(canvas, "canvas");
  Frame();
  MoveTo(Px(150, 150));  // onto the label
  MoveTo(Px(250, 150));  // onto the button beside it: the button stays entered
  Click(Px(250, 150));
  MoveTo(Px(900, 600));  // off everything
  EXPECT_EQ(Join(log),
            "canvas:enter button:enter label:enter label:exit button:down button:up button:click button:exit canvas:exit");
}

TEST_F(WidgetsTest, ANonInteractableButtonIsTintedAndAPressedOneDarkened) {
  Button& b = MakeButton("Ok", 100, 100);
  b.object().GetComponent<UiImage>()->color = {1, 0.5f, 1, 1};
  Frame();
  auto imageColor = [&] {
    for (const DrawItem& d : engine.lastDrawList().items)
      if (d.kind == DrawKind::Rect) return d.color;
    return Color::Clear();
  };
  EXPECT_EQ(imageColor(), (Color{1, 0.5f, 1, 1}));
  Press(Px(250, 150));
  EXPECT_TRUE(b.pressed());
  EXPECT_FLOAT_EQ(imageColor().g, 0.5f * b.pressedColor.g);
  EXPECT_TRUE(ui.IsInterfaceElementSelected());  // held down
  Release(Px(250, 150));
  EXPECT_FALSE(ui.IsInterfaceElementSelected());
  b.interactable = false;
  Frame();
  EXPECT_FLOAT_EQ(imageColor().a, b.disabledColor.a);
  EXPECT_EQ(b.object().GetComponent<UiImage>()->GetColor(), (Color{1, 0.5f, 1, 1}));  // its own colour stays
}

TEST_F(WidgetsTest, SliderSetWithAndWithoutNotifyAndDragged) {
  SceneObject& o = MakeElement("Volume", canvas, 100, 100, 400, 40);
  auto& slider = o.AddComponent<Slider>();
  o.AddComponent<UiImage>();
  SceneObject& fill = engine.CreateObject("Fill", &o);
  fill.AddComponent<UiImage>();  // made without a RectTransform: the layout gives it one
  SceneObject& handle = engine.CreateObject("Handle", &o);
  handle.AddComponent<RectTransform>().sizeDelta = {20, 40};
  slider.minValue = 0;
  slider.maxValue = 2;
  std::vector<float> heard;
  slider.AddOnValueChanged([&](float v) { heard.push_back(v); });

  slider.SetValue(1.5f);
  slider.SetValueWithoutNotify(0.5f);
  slider.SetValue(0.5f);  // unchanged: nobody is told
  slider.SetValue(9);     // clamped to the maximum
  EXPECT_EQ(heard, (std::vector<float>{1.5f, 2}));
  slider.SetValueWithoutNotify(0.5f);
  Frame();
  // The fill reaches a quarter of the track and the knob sits there.
  EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->rect().w, 100);
  EXPECT_FLOAT_EQ(handle.GetComponent<RectTransform>()->rect().center().x, 200);

  heard.clear();
  Press(Px(400, 120));  // three quarters along
  EXPECT_FLOAT_EQ(slider.value(), 1.5f);
  EXPECT_TRUE(slider.dragging());
  MoveTo(Px(50, 120));  // dragged past the left end, still held
  EXPECT_FLOAT_EQ(slider.value(), 0);
  Release(Px(50, 120));
  MoveTo(Px(300, 120));  // released: moving no longer changes it
  EXPECT_EQ(heard, (std::vector<float>{1.5f, 0}));
  EXPECT_FALSE(slider.dragging());

  slider.interactable = false;
  Click(Px(300, 120));
  EXPECT_FLOAT_EQ(slider.value(), 0);
}

TEST_F(WidgetsTest, InputFieldEditsTypesAndEnds) {
  SceneObject& o = MakeElement("Name", canvas, 100, 100, 300, 50);
  o.AddComponent<UiImage>();
  auto& field = o.AddComponent<InputField>();
  SceneObject& shown = MakeElement("Text", o, 0, 0, 300, 50);
  auto& text = shown.AddComponent<UiText>();
  field.characterLimit = 4;
  field.SetText("Og");
  std::vector<std::string> events;
  field.AddOnBeginEdit([&] { events.push_back("begin"); });
  field.AddOnEndEdit([&](const std::string& t) { events.push_back("end:" + t); });
  Frame();
  EXPECT_EQ(text.text, "Og");

  Click(Px(200, 120));
  EXPECT_TRUE(field.isFocused());
  EXPECT_TRUE(ui.IsInterfaceElementSelected());
  Frame([](HeadlessPlatform& hp) { hp.QueueText("ü"); });
  Frame([](HeadlessPlatform& hp) { hp.QueueText("kxyz\n"); });  // over the limit of 4 characters
  EXPECT_EQ(field.text(), "Ogük");
  EXPECT_EQ(text.text, "Ogük|");  // with the caret while editing
  Frame([](HeadlessPlatform& hp) { hp.QueueKeyPress(Key::Backspace); });
  Frame([](HeadlessPlatform& hp) { hp.QueueKeyRelease(Key::Backspace); hp.QueueKeyPress(Key::Backspace); });
  EXPECT_EQ(field.text(), "Og");
  Frame([](HeadlessPlatform& hp) { hp.QueueKeyRelease(Key::Backspace); hp.QueueKeyPress(Key::Return); });
  EXPECT_FALSE(field.isFocused());
  EXPECT_FALSE(ui.IsInterfaceElementSelected());
  Frame([](HeadlessPlatform& hp) { hp.QueueKeyRelease(Key::Return); hp.QueueText("zz"); });
  EXPECT_EQ(field.text(), "Og");  // not editing: typing goes nowhere
  EXPECT_EQ(text.text, "Og");

  // A press anywhere else, the world included, ends editing too.
  Click(Px(200, 120));
  Click(Px(900, 600));
  EXPECT_EQ(Join(events), "begin end:Og begin end:Og");
}

// A held Backspace deletes at each of the platform's repeats, several in one frame too; the key
// itself went down once, which is all a game key sees.
TEST_F(WidgetsTest, HeldBackspaceRepeatsInAFieldWhileItsKeyGoesDownOnce) {
  SceneObject& o = MakeElement("Name", canvas, 100, 100, 300, 50);
  o.AddComponent<UiImage>();
  auto& field = o.AddComponent<InputField>();
  MakeElement("Text", o, 0, 0, 300, 50).AddComponent<UiText>();
  field.SetText("Ashwalker");
  Click(Px(200, 120));
  ASSERT_TRUE(field.isFocused());

  struct Step {
    std::function<void(HeadlessPlatform&)> input;
    const char* text;
    bool keyDown;
  };
  const Step steps[] = {
      {[](HeadlessPlatform& hp) { hp.QueueKeyPress(Key::Backspace); }, "Ashwalke", true},
      {[](HeadlessPlatform&) {}, "Ashwalke", false},  // held, no repeat yet
      {[](HeadlessPlatform& hp) { hp.QueueKeyRepeat(Key::Backspace); }, "Ashwalk", false},
      {[](HeadlessPlatform& hp) { hp.QueueKeyRepeat(Key::Backspace); hp.QueueKeyRepeat(Key::Backspace); }, "Ashwa",
       false},
      {[](HeadlessPlatform& hp) { hp.QueueKeyRelease(Key::Backspace); }, "Ashwa", false},
  };
  for (const Step& step : steps) {
    Frame(step.input);
    EXPECT_EQ(field.text(), step.text);
    EXPECT_EQ(engine.input().GetKeyDown(Key::Backspace), step.keyDown) << step.text;
  }
}

TEST_F(WidgetsTest, PointerOverUiAndRaycastFrontFirst) {
  SceneObject& back = MakeElement("Back", canvas, 0, 0, 400, 400);
  back.AddComponent<UiImage>();
  SceneObject& front = MakeElement("Front", canvas, 100, 100, 100, 100);
  front.AddComponent<UiImage>();
  SceneObject& ghost = MakeElement("Ghost", canvas, 500, 0, 100, 100);
  ghost.AddComponent<UiImage>().raycastTarget = false;
  ghost.AddComponent<UiText>().text = "not a target";
  // A canvas of its own inside the first one, ordered in front of it.
  SceneObject& later = engine.CreateObject("Later", &canvas);
  later.AddComponent<Canvas>().sortingOrder = 1;
  MakeElement("Top", later, 150, 150, 10, 10).AddComponent<UiImage>();
  Frame();

  auto names = [&](Vec2 p) {
    std::vector<std::string> out;
    for (SceneObject* o : ui.RaycastAll(p)) out.push_back(o->name());
    return Join(out);
  };
  EXPECT_EQ(names(Px(155, 155)), "Top Front Back");
  EXPECT_EQ(names(Px(50, 50)), "Back");
  EXPECT_EQ(engine.lastDrawList().items.size(), 5u);  // Top once; the ghost's image and text
  EXPECT_EQ(names(Px(550, 50)), "");
  MoveTo(Px(120, 120));
  EXPECT_TRUE(ui.IsPointerOverUi());
  EXPECT_EQ(ui.hoveredObject()->name(), "Front");
  MoveTo(Px(550, 50));
  EXPECT_FALSE(ui.IsPointerOverUi());
  EXPECT_FALSE(IsPointerOverUi(engine));
  front.SetActive(false);
  Frame();
  EXPECT_EQ(names(Px(155, 155)), "Top Back");
}

}  // namespace
}  // namespace fern
