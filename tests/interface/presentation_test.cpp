// The small presentation components: press and hover feedback through the real pointer events,
// the endless scale pulse, the alpha pulse of interface images and map sprites frame by frame,
// and the fixed sorting layer of a renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "common/engine/color_target.h"
#include "common/engine/scene_object.h"
#include "common/engine/sorting_layer.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/text_mesh.h"
#include "common/engine/tween.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/ui_test_support.h"
#include "interface/presentation/alpha_fader.h"
#include "interface/presentation/alpha_fader_sprite.h"
#include "interface/presentation/mouse_over.h"
#include "interface/presentation/only_button.h"
#include "interface/presentation/scale_object.h"
#include "interface/presentation/sorting_layer_exposed.h"

namespace fern {
namespace {

constexpr float kFrame = 1.0f / 45;

class PresentationTest : public testing::EngineFixture {
 protected:
  // A 200 x 80 button at (100, 100) on a canvas, with the given scale before any component.
  SceneObject& MakeButton(Vec3 scale) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& button = MakeElement("button", canvas, 100, 100, 200, 80);
    button.AddComponent<UiImage>();
    button.SetLocalScale(scale);
    return button;
  }
  const Vec2 inside = Px(150, 130);
  const Vec2 outside = Px(600, 500);
  static Vec3 Pressed(Vec3 rest) { return rest + Vec3{0.03f, 0.03f, 0.03f}; }
};

TEST_F(PresentationTest, MouseOverShowsItsHighlightAndGrowsOnlyAsAButton) {
  for (const bool isButton : {true, false}) {
    SCOPED_TRACE(isButton);
    const Vec3 rest{1.5f, 1.5f, 1.0f};
    SceneObject& button = MakeButton(rest);
    SceneObject& highlight = engine.CreateObject("highlight", &button);
    highlight.SetActive(false);
    MouseOver& over = button.AddComponent<MouseOver>();
    over.mouseOverObject = &highlight;
    over.isButton = isButton;
    EXPECT_EQ(over.originalSize, rest) << "taken when created";

    MoveTo(inside);
    EXPECT_TRUE(highlight.activeSelf());
    Press(inside);
    EXPECT_EQ(button.localScale(), isButton ? Pressed(rest) : rest);
    Release(inside);
    EXPECT_EQ(button.localScale(), rest);
    MoveTo(outside);
    EXPECT_FALSE(highlight.activeSelf());

    // Switched off while hovered and held: no highlight, rest size; switching on changes nothing.
    Press(inside);
    over.SetEnabled(false);
    EXPECT_FALSE(highlight.activeSelf());
    EXPECT_EQ(button.localScale(), rest);
    over.SetEnabled(true);
    EXPECT_FALSE(highlight.activeSelf());
    Release(inside);
    engine.Destroy(*button.parent());
    Frame();
  }
}

TEST_F(PresentationTest, OnlyButtonReturnsToItsRestSizeOnReleaseAndWhenSwitchedOff) {
  const Vec3 rest{0.8f, 0.8f, 1.0f};
  SceneObject& button = MakeButton(rest);
  OnlyButton& feedback = button.AddComponent<OnlyButton>();
  Press(inside);
  EXPECT_EQ(button.localScale(), Pressed(rest));
  Release(outside);  // released away from it: still its release
  EXPECT_EQ(button.localScale(), rest);

  Press(inside);
  feedback.SetEnabled(false);  // disabled while pressed
  EXPECT_EQ(button.localScale(), rest);
  feedback.SetEnabled(true);
  Release(inside);

  Press(inside);
  button.SetActive(false);  // the panel holding it closes
  EXPECT_EQ(button.localScale(), rest);
}

TEST_F(PresentationTest, ScaleObjectPingPongsWhileEnabledAndStopsWhereItIs) {
  SceneObject& badge = engine.CreateObject("badge");
  ScaleObject& pulse = badge.AddComponent<ScaleObject>();  // enabled at once, with its defaults
  pulse.SetEnabled(false);
  pulse.scaleTo = 1.5f;
  pulse.scaleTime = 0.4f;  // 18 frames one way
  pulse.SetEnabled(true);
  for (int i = 0; i < 18; ++i) Frame();
  EXPECT_NEAR(badge.localScale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(badge.localScale().z, 1.5f, 1e-4f);
  for (int i = 0; i < 18; ++i) Frame();
  EXPECT_NEAR(badge.localScale().x, 1.0f, 1e-4f) << "and back";
  for (int i = 0; i < 9; ++i) Frame();
  const float between = badge.localScale().x;
  EXPECT_GT(between, 1.0f);
  EXPECT_LT(between, 1.5f);

  pulse.SetEnabled(false);
  EXPECT_FALSE(engine.tweens().IsTweening(badge));
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(badge.localScale().x, between) << "left where it stopped";
  pulse.SetEnabled(true);
  Frame();
  EXPECT_NE(badge.localScale().x, between) << "pulsing again from there";
}

// The two faders: the same pulse on an interface image and on a map sprite.
struct FaderKind {
  const char* name;
  std::function<AlphaPulse&(SceneObject&)> add;
  std::function<ColorTarget&(SceneObject&)> target;
};

const FaderKind kFaders[] = {
    {"AlphaFader", [](SceneObject& o) -> AlphaPulse& { return o.AddComponent<AlphaFader>(); },
     [](SceneObject& o) -> ColorTarget& { return o.AddComponent<UiImage>(); }},
    {"AlphaFaderSprite", [](SceneObject& o) -> AlphaPulse& { return o.AddComponent<AlphaFaderSprite>(); },
     [](SceneObject& o) -> ColorTarget& { return o.AddComponent<SpriteRenderer>(); }},
};

class FaderTest : public PresentationTest {
 protected:
  // An object whose colour starts at `alpha`, its fader switched off until `Start` is called.
  struct Faded {
    SceneObject* object;
    ColorTarget* color;
    AlphaPulse* fader;
  };
  Faded Make(const FaderKind& kind, float alpha) {
    Frame();  // a frame has run: the frame time is the game's
    SceneObject& o = engine.CreateObject(kind.name);
    ColorTarget& color = kind.target(o);
    color.SetColor({1, 1, 1, alpha});
    o.SetActive(false);
    AlphaPulse& fader = kind.add(o);
    return {&o, &color, &fader};
  }
  std::vector<float> Run(const Faded& f, int frames) {
    std::vector<float> alphas;
    for (int i = 0; i < frames; ++i) {
      Frame();
      alphas.push_back(f.color->GetColor().a);
    }
    return alphas;
  }
};

TEST_F(FaderTest, DefaultsPulseFromClearToOpaqueInASecondAndBack) {
  for (const FaderKind& kind : kFaders) {
    SCOPED_TRACE(kind.name);
    const Faded f = Make(kind, 0.0f);
    f.object->SetActive(true);  // enabled: canLoop on, the first step at once
    EXPECT_TRUE(f.fader->canLoop);
    EXPECT_NEAR(f.color->GetColor().a, kFrame, 1e-6f);
    const std::vector<float> alphas = Run(f, 200);
    // Up a frame's worth a frame until 1 is reached (45 steps), one frame held, then down.
    const auto top = std::max_element(alphas.begin(), alphas.end());
    EXPECT_NEAR(*top, 1.0f, kFrame);
    const int topFrame = static_cast<int>(top - alphas.begin());
    EXPECT_NEAR(topFrame, 44, 1);
    EXPECT_EQ(alphas[topFrame + 1], alphas[topFrame]) << "held a frame at the top";
    EXPECT_LT(alphas[topFrame + 2], alphas[topFrame + 1]);
    const auto bottom = std::min_element(alphas.begin() + topFrame, alphas.end());
    EXPECT_NEAR(*bottom, 0.0f, kFrame);
    EXPECT_GT(alphas.back(), *bottom) << "and up again: it loops";
  }
}

TEST_F(FaderTest, AnOpaqueStartWaitsAFrameThenFalls) {
  for (const FaderKind& kind : kFaders) {
    SCOPED_TRACE(kind.name);
    const Faded f = Make(kind, 1.0f);
    f.object->SetActive(true);
    EXPECT_EQ(f.color->GetColor().a, 1.0f) << "no step when enabled: it waits for the next frame";
    const std::vector<float> alphas = Run(f, 2);
    EXPECT_NEAR(alphas[0], 1.0f - kFrame, 1e-6f);
    EXPECT_NEAR(alphas[1], 1.0f - 2 * kFrame, 1e-6f);
  }
}

TEST_F(FaderTest, LimitsArePassedByAtMostOneStep) {
  for (const FaderKind& kind : kFaders) {
    SCOPED_TRACE(kind.name);
    const Faded f = Make(kind, 0.5f);
    f.fader->alphaMinLimit = 0.3f;
    f.fader->alphaMaxLimit = 0.8f;
    f.fader->fadeTime = 0.5f;  // two frames' worth a frame
    f.object->SetActive(true);
    const std::vector<float> alphas = Run(f, 300);
    const float step = kFrame / 0.5f;
    const auto [low, high] = std::minmax_element(alphas.begin(), alphas.end());
    EXPECT_LE(*low, 0.3f);
    EXPECT_GE(*low, 0.3f - step - 1e-5f);
    EXPECT_GE(*high, 0.8f);
    EXPECT_LE(*high, 0.8f + step + 1e-5f);
  }
}

TEST_F(FaderTest, SwitchedOffItStopsWhereItIsAndResumesRisingFromThere) {
  for (const FaderKind& kind : kFaders) {
    SCOPED_TRACE(kind.name);
    const Faded f = Make(kind, 0.0f);
    f.object->SetActive(true);
    Run(f, 60);  // on the way down
    f.fader->SetEnabled(false);
    EXPECT_FALSE(f.fader->canLoop);
    const float stopped = f.color->GetColor().a;
    EXPECT_EQ(Run(f, 20).back(), stopped);
    f.fader->SetEnabled(true);
    EXPECT_NEAR(f.color->GetColor().a, stopped + kFrame, 1e-6f) << "rising again";
    EXPECT_GT(Run(f, 5).back(), stopped);
  }
}

TEST_F(PresentationTest, SortingLayerExposedSetsItsRendererWhenItStarts) {
  SetSortingLayers({"Back", "Default", "Front"});
  // Without a renderer named: the object's own.
  SceneObject& marker = engine.CreateObject("marker");
  SpriteRenderer& own = marker.AddComponent<SpriteRenderer>();
  SortingLayerExposed& exposed = marker.AddComponent<SortingLayerExposed>();
  exposed.MySortingLayer = "Front";
  exposed.MySortingOrderInLayer = 42;
  EXPECT_EQ(own.sortingOrder, 0) << "not before it starts";
  Frame();
  EXPECT_EQ(own.sortingLayerName(), "Front");
  EXPECT_EQ(own.sortingLayerRank(), SortingLayerRank("Front"));
  EXPECT_EQ(own.sortingOrder, 42);
  EXPECT_EQ(exposed.MyRenderer, &own);

  // A text elsewhere, named; in a copy of a template the copy's own text is the one set.
  SceneObject& holder = engine.CreateObject("templates");
  holder.SetActive(false);
  SceneObject& label = engine.CreateObject("label", &holder);
  SceneObject& text = engine.CreateObject("text", &label);
  TextMesh& mesh = text.AddComponent<TextMesh>();
  SortingLayerExposed& named = label.AddComponent<SortingLayerExposed>();
  named.MyRenderer = &mesh;
  named.MySortingLayer = "Back";
  named.MySortingOrderInLayer = 7;
  SceneObject& copy = engine.Instantiate(label);
  Frame();
  const TextMesh& copied = *copy.child(0).GetComponent<TextMesh>();
  EXPECT_EQ(copied.sortingLayerName(), "Back");
  EXPECT_EQ(copied.sortingOrder, 7);
  EXPECT_EQ(mesh.sortingOrder, 0) << "the template is left alone";
  SetSortingLayers({});
}

}  // namespace
}  // namespace fern
