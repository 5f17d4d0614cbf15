// The options pages and their handlers, shared by the pause panel and the menu's settings panel
// (frontend/options_panel.h).
#include "frontend/options_panel.h"

#include <cmath>
#include <cstring>
#include <span>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/button.h"
#include "common/engine/ui/canvas.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/slider.h"
#include "frontend/game_files.h"
#include "frontend/settings_rules.h"
#include "interface/panel_kit.h"

namespace fern {

namespace {

using namespace panel;
using panel::Button;  // the part, not the engine's widget

// Builds the tabs and three options pages from constant part tables, and turns clicks and slider
// moves into stored settings. BuildOptionsPages hands the tables to Build with a binder; Bind then
// keeps a part's object in the panel field of that name and attaches the handler its action
// selects. Handlers write through the pointers in the host's Fields(), save to the settings file,
// and then tell the host or engine where a change must take effect. The Refresh methods go the
// other way, from fields to widgets, and find those widgets by child index, so the order of
// children in the tables matters.
constexpr float kKnobOn = -30, kKnobOff = 30;
constexpr Color kSwitchOn{0.30f, 0.55f, 0.22f, 1.0f};
constexpr Color kSwitchOff{0.30f, 0.27f, 0.24f, 1.0f};
constexpr Color kTrackColor{0.12f, 0.10f, 0.08f, 1.0f};
constexpr Color kFillColor{0.55f, 0.42f, 0.22f, 1.0f};
// The switch button itself is transparent; what the player sees is its Track child, which SetKnob
// recolours.
constexpr Color kClear{0, 0, 0, 0};
// Translucent because the mark fills the whole resolution entry, label included.
constexpr Color kMarkColor{1.0f, 0.82f, 0.2f, 0.3f};

// What the binder does with a part.
enum Act : int {
  // Gets no handler: Bind keeps the part by name and its switch then falls to the default case.
  kBind,  // a part the panel keeps, by its name
  // kTab, kResolution and kLanguage serve several buttons each and are told apart by the part's
  // action argument.
  kTab, kGrids, kTutorial, kMouse, kAutoStore, kConfirm, kVSync, kFullScreen, kResolution, kLanguage,
  kGraySlider, kScaleSlider, kSoundSlider, kAmbientSlider, kMusicSlider,
};

// The pages' area in the hosting panel, and the rows of a page.
constexpr float kPagesX = 20, kPagesY = 104, kPageW = 660, kPageH = 340;
// Rows start every 44 units and are 40 high, leaving a gap of 4. The seventh row of the general
// page ends at 6 * 44 + 40 = 304, inside the page height of 340.
constexpr float kRowH = 44;
// A switch spans 470 to 570 of the 660 wide row. Its label runs from 10 to 460, so the two cannot
// overlap.
constexpr float kSwitchX = 470;

constexpr Place Row(int i) { return TopLeft(0, i * kRowH, kPageW, kRowH - 4); }

// A switch row: the option's name, then the switch (track, knob).
#define FERN_SWITCH(NAME, KEY, I, ACT)                                                                      \
  Box(NAME "Row", Row(I)).Open(),                                                  \
    Text("Label", TopLeft(10, 4, kSwitchX - 20, kRowH - 12), 18).Key(KEY).Align(TextAlign::Left).NoWrap(), \
    Button(NAME, TopLeft(kSwitchX, 4, 100, kRowH - 12)).Colour(kClear).Action(ACT).Open(),                 \
      Box("Track", Fill()).Colour(kSwitchOff).Open(),                                                    \
        Box("Knob", Centered(kKnobOff, 0, 36, kRowH - 18)).Colour(Color::White()),                       \
      End(),                                                                                             \
    End(),                                                                                               \
  End()

// A slider under a named part: the track, its fill and the knob (found by name by the slider).
#define FERN_SLIDER(NAME, PLACE, ACT)                                                \
  Box(NAME, PLACE).Colour(kTrackColor).TakesPointer().Action(ACT).Open(),            \
    Box("Fill", Fill()).Colour(kFillColor),                                          \
    Box("Handle", Centered(0, 0, 14, 30)).Colour(Color::White()),                    \
  End()

// A volume: the named part holds the slider (child 0) and its percentage (child 1).
#define FERN_VOLUME(NAME, KEY, I, ACT)                                                                      \
  Box(NAME, Row(I)).Action(kBind).Open(),                                                                   \
    FERN_SLIDER("Slider", TopLeft(260, 10, 300, 20), ACT),                                                  \
    Text("Percent", TopLeft(570, 4, 80, kRowH - 12), 18).Align(TextAlign::Left).NoWrap(),                  \
    Text("Label", TopLeft(10, 4, 240, kRowH - 12), 18).Key(KEY).Align(TextAlign::Left).NoWrap(),           \
  End()

// Tabs are 160 wide at steps of 170: tab 2 starts at 20 + 2 * 170 = 360. They end at y 96, just
// above the pages at 104.
constexpr Place TabPlace(int i) { return TopLeft(kPagesX + i * 170, 56, 160, 40); }

#define FERN_TAB(NAME, KEY, I, ICON)                                                             \
  Button(NAME, TabPlace(I)).Key(KEY).Action(kTab, I).Open(),                                   \
    Box("Icon", Anchored({0, 0.5f}, {0, 0.5f}, 6, 0, 28, 28)).Picture(ICON),                   \
    Box("Frame", Fill()).Picture("tooltipFrame", Color{1, 1, 1, 0.35f}),                        \
    Box("Mark", BottomLeft(0, 0, 160, 4)).Colour(kGold).Hidden(),                              \
  End()

// The last button starts at 180 + 3 * 118 = 534 and ends at 644, so four languages fill the 660
// wide row; a fifth would need a narrower step.
constexpr Place LanguagePlace(int i) { return TopLeft(180 + i * 118, 4, 110, kRowH - 12); }

// Resolution entry i: column i / 8, row i % 8.
constexpr Place ResolutionPlace(int i) { return TopLeft((i / 8) * 150, (i % 8) * 34, 144, 30); }

#define FERN_RESOLUTION(I, LABEL)                                                      \
  Button("Resolution" #I, ResolutionPlace(I)).Action(kResolution, I).Open(),         \
    Text("Label", Fill(), 15).Literal(LABEL).NoWrap(),                                \
    Box("Mark", Fill()).Colour(kMarkColor).Hidden(),                                  \
  End()

// The order matches the page and tab arrays in PressSettingsOptionsPanel: 0 general, 1 video, 2
// audio.
constexpr Part kTabs[] = {
    FERN_TAB("ButtonGeneral", "optionsGeneral", 0, "optionsIcon_0"),
    FERN_TAB("ButtonVideo", "optionsVideo", 1, "optionsIcon_1"),
    FERN_TAB("ButtonAudio", "optionsAudio", 2, "optionsIcon_2"),
};

// The three pages share one rectangle and start hidden; a press of a tab shows one and hides the
// other two.
constexpr Part kGeneralPage[] = {
    Box("SettingsGeneralPanel", TopLeft(kPagesX, kPagesY, kPageW, kPageH)).Action(kBind).Hidden().Open(),
      FERN_SWITCH("ButtonShowGrids", "showgrids", 0, kGrids),
      FERN_SWITCH("ButtonTutorialTooltips", "optionTutorialTooltips", 1, kTutorial),
      FERN_SWITCH("ButtonMouseMainActions", "optionMouseMainActions", 2, kMouse),
      FERN_SWITCH("ButtonAutoStore", "optionAutoStore", 3, kAutoStore),
      FERN_SWITCH("ButtonConfirmScrap", "optionConfirmScrap", 4, kConfirm),
      Box("GrayscaleRow", Row(5)).Open(),
        Text("Label", TopLeft(10, 4, 240, kRowH - 12), 18).Key("optionGrayscale").Align(TextAlign::Left).NoWrap(),
        FERN_SLIDER("GrayscaleSlider", TopLeft(260, 10, 300, 20), kGraySlider),
      End(),
      Box("LanguageRow", Row(6)).Open(),
        Text("Label", TopLeft(10, 4, 160, kRowH - 12), 18).Key("optionLanguage").Align(TextAlign::Left).NoWrap(),
        // Each language by its own name, so a player who cannot read the current one finds theirs.
        Button("English", LanguagePlace(0)).Literal("English").Action(kLanguage, 0),
        Button("Chinese", LanguagePlace(1)).Literal("中文").Action(kLanguage, 1),
        Button("Portuguese", LanguagePlace(2)).Literal("Português").Action(kLanguage, 2),
        Button("Spanish", LanguagePlace(3)).Literal("Español").Action(kLanguage, 3),
      End(),
    End(),
};

// The switches here sit in a column 340 wide, so they are written out instead of using the
// full-width row macro, but they keep the Track and Knob nesting that SetKnob follows. In
// ButtonUIScaler the slider must come before the label, because it is read as child 0. Resolution
// entries must stay in code order, since the stored code is used directly as the child index.
constexpr Part kVideoPage[] = {
    Box("SettingsVideoPanel", TopLeft(kPagesX, kPagesY, kPageW, kPageH)).Action(kBind).Hidden().Open(),
      Box("Left", TopLeft(0, 0, 340, kPageH)).Open(),
        Box("VSyncRow", TopLeft(0, 0, 340, kRowH - 4)).Open(),
          Text("Label", TopLeft(10, 4, 200, kRowH - 12), 18).Key("optionVSync").Align(TextAlign::Left).NoWrap(),
          Button("ButtonVSync", TopLeft(220, 4, 100, kRowH - 12)).Colour(kClear).Action(kVSync).Open(),
            Box("Track", Fill()).Colour(kSwitchOff).Open(),
              Box("Knob", Centered(kKnobOff, 0, 36, kRowH - 18)).Colour(Color::White()),
            End(),
          End(),
        End(),
        Box("FullScreenRow", TopLeft(0, kRowH, 340, kRowH - 4)).Open(),
          Text("Label", TopLeft(10, 4, 200, kRowH - 12), 18).Key("optionFullScreen").Align(TextAlign::Left).NoWrap(),
          Button("ButtonFullScreen", TopLeft(220, 4, 100, kRowH - 12)).Colour(kClear).Action(kFullScreen).Open(),
            Box("Track", Fill()).Colour(kSwitchOff).Open(),
              Box("Knob", Centered(kKnobOff, 0, 36, kRowH - 18)).Colour(Color::White()),
            End(),
          End(),
        End(),
        Box("ButtonUIScaler", TopLeft(0, 2 * kRowH, 340, 2 * kRowH - 4)).Action(kBind).Open(),
          FERN_SLIDER("Slider", TopLeft(20, kRowH + 10, 300, 20), kScaleSlider),
          Text("Label", TopLeft(10, 4, 320, kRowH - 12), 18).Key("optionUIScale").Align(TextAlign::Left).NoWrap(),
        End(),
      End(),
      Box("Right", TopLeft(350, 0, 310, kPageH)).Open(),
        Text("Label", TopLeft(0, 4, 300, 30), 18).Key("optionResolution").Align(TextAlign::Left).NoWrap(),
        Box("ResolutionsContent", TopLeft(0, 40, 300, 8 * 34)).Action(kBind).Open(),
          FERN_RESOLUTION(0, "1024 x 768"), FERN_RESOLUTION(1, "1280 x 800"), FERN_RESOLUTION(2, "1280 x 1042"),
          FERN_RESOLUTION(3, "1280 x 720"), FERN_RESOLUTION(4, "1360 x 768"), FERN_RESOLUTION(5, "1366 x 768"),
          FERN_RESOLUTION(6, "1440 x 900"), FERN_RESOLUTION(7, "1600 x 900"), FERN_RESOLUTION(8, "1680 x 1050"),
          FERN_RESOLUTION(9, "1920 x 1080"), FERN_RESOLUTION(10, "1920 x 1200"), FERN_RESOLUTION(11, "2560 x 1440"),
          FERN_RESOLUTION(12, "2560 x 1080"), FERN_RESOLUTION(13, "3440 x 1440"), FERN_RESOLUTION(14, "3840 x 2160"),
        End(),
      End(),
    End(),
};

// The percentage texts have no key or literal here; RefreshOptionsAudio and the volume handlers
// fill them in.
constexpr Part kAudioPage[] = {
    Box("SettingsAudioPanel", TopLeft(kPagesX, kPagesY, kPageW, kPageH)).Action(kBind).Hidden().Open(),
      FERN_VOLUME("SliderSoundFx", "optionSoundFx", 0, kSoundSlider),
      FERN_VOLUME("SliderAmbientFx", "optionAmbientFx", 1, kAmbientSlider),
      FERN_VOLUME("SliderMusic", "optionMusic", 2, kMusicSlider),
    End(),
};

#undef FERN_SWITCH
#undef FERN_SLIDER
#undef FERN_VOLUME
#undef FERN_TAB
#undef FERN_RESOLUTION

// The parts the panel keeps, by name.
struct Kept {
  // Compared as a whole, case included, with the part's name in the tables, so a part renamed
  // there must be renamed here too or its field is no longer set.
  const char* name;
  // A pointer to member lets the one loop in Keep assign whichever field the name belongs to.
  SceneObject* OptionsPanel::*field;
};
// GrayscaleSlider is the slider object itself, while ButtonUIScaler and the three volume entries
// are rows holding a slider as child 0. The refresh code reaches them differently for that reason.
constexpr Kept kKept[] = {
    {"SettingsGeneralPanel", &OptionsPanel::SettingsGeneralPanel}, {"SettingsVideoPanel", &OptionsPanel::SettingsVideoPanel},
    {"SettingsAudioPanel", &OptionsPanel::SettingsAudioPanel},     {"ButtonGeneral", &OptionsPanel::ButtonGeneral},
    {"ButtonVideo", &OptionsPanel::ButtonVideo},                   {"ButtonAudio", &OptionsPanel::ButtonAudio},
    {"ButtonShowGrids", &OptionsPanel::ButtonShowGrids},           {"ButtonTutorialTooltips", &OptionsPanel::ButtonTutorialTooltips},
    {"ButtonMouseMainActions", &OptionsPanel::ButtonMouseMainActions}, {"ButtonAutoStore", &OptionsPanel::ButtonAutoStore},
    {"ButtonConfirmScrap", &OptionsPanel::ButtonConfirmScrap},     {"ButtonVSync", &OptionsPanel::ButtonVSync},
    {"ButtonFullScreen", &OptionsPanel::ButtonFullScreen},         {"GrayscaleSlider", &OptionsPanel::GrayscaleSlider},
    {"ButtonUIScaler", &OptionsPanel::ButtonUIScaler},             {"SliderSoundFx", &OptionsPanel::SliderSoundFx},
    {"SliderAmbientFx", &OptionsPanel::SliderAmbientFx},           {"SliderMusic", &OptionsPanel::SliderMusic},
    {"ResolutionsContent", &OptionsPanel::ResolutionsContent},
};

// The name alone decides, not the action: ButtonShowGrids is kept here and still gets its click
// handler from its kGrids action.
void Keep(OptionsPanel& options, const Part& part, SceneObject& made) {
  for (const Kept& k : kKept)
    if (std::strcmp(k.name, part.name) == 0) options.*k.field = &made;
}

void Bind(OptionsPanel& options, const Part& part, SceneObject& made) {
  Keep(options, part, made);
  // The handlers copy this pointer and use it long after Bind has returned, so the OptionsPanel
  // must stay at the same address for as long as the widgets can call back.
  OptionsPanel* o = &options;
  auto click = [&](void (OptionsPanel::*handler)()) {
    if (auto* b = made.GetComponent<::fern::Button>()) b->AddOnClick([o, handler] { (o->*handler)(); });
  };
  // The argument is fixed when the part is bound: the button Resolution9 calls SetResolution(9) on
  // every click.
  auto clickWith = [&](void (OptionsPanel::*handler)(int)) {
    if (auto* b = made.GetComponent<::fern::Button>())
      b->AddOnClick([o, handler](int argument) { (o->*handler)(argument); }, part.actionArgument);
  };
  // The range is set before the listener is added, so setting it cannot run the handler and store
  // a value.
  auto slider = [&](void (OptionsPanel::*handler)(float), float low, float high) {
    Slider& s = made.AddComponent<Slider>();
    s.minValue = low;
    s.maxValue = high;
    s.AddOnValueChanged([o, handler](float v) { (o->*handler)(v); });
  };
  switch (part.action) {
    case kTab: clickWith(&OptionsPanel::PressSettingsOptionsPanel); break;
    case kGrids: click(&OptionsPanel::PressShowGrids); break;
    case kTutorial: click(&OptionsPanel::PressTutorialTooltips); break;
    case kMouse: click(&OptionsPanel::PressMouseMainActions); break;
    case kAutoStore: click(&OptionsPanel::PressAutoStoreResources); break;
    case kConfirm: click(&OptionsPanel::PressConfirmToScrap); break;
    case kVSync: click(&OptionsPanel::PressVSync); break;
    case kFullScreen: click(&OptionsPanel::PressFullScreen); break;
    case kResolution: clickWith(&OptionsPanel::SetResolution); break;
    case kLanguage: clickWith(&OptionsPanel::PressLanguage); break;
    case kGraySlider: slider(&OptionsPanel::PressGrayscaleChangeValue, 0, 1); break;
    // The one slider that does not start at 0. PressUIScaleChangeValue stores the value as given,
    // so the lower limit is set here; a scale of 0 would shrink the canvases, and this slider with
    // them, to nothing.
    case kScaleSlider: slider(&OptionsPanel::PressUIScaleChangeValue, 0.3f, 1); break;
    case kSoundSlider: slider(&OptionsPanel::PressSoundChangeValue, 0, 1); break;
    case kAmbientSlider: slider(&OptionsPanel::PressAmbientChangeValue, 0, 1); break;
    case kMusicSlider: slider(&OptionsPanel::PressMusicChangeValue, 0, 1); break;
    default: break;
  }
}

// Follows the nesting of the tables, toggle to Track to Knob, by child 0 at each level. On moves
// the knob to -30 and off to 30, in units of kUnit from the centre of the track.
void SetKnob(SceneObject* toggle, bool on) {
  SceneObject* track = ChildAt(toggle, 0);
  if (SceneObject* knob = ChildAt(track, 0))
    if (auto* rect = knob->GetComponent<RectTransform>()) rect->anchoredPosition = {(on ? kKnobOn : kKnobOff) * kUnit, 0};
  SetImageColour(track, on ? kSwitchOn : kSwitchOff);
}

// Sets the value without notifying, because the change handler would save the value just read and
// call the host again.
void SetSlider(SceneObject* object, float value) {
  if (object == nullptr) return;
  if (auto* s = object->GetComponent<Slider>()) s->SetValueWithoutNotify(value);
}

}  // namespace

// Cuts the fraction off instead of rounding, and adds no percent sign: 0.756 becomes "75".
std::string OptionsPanel::PercentText(float value) {
  return std::to_string(static_cast<int>(std::trunc(value * 100.0f)));
}

void OptionsPanel::PressSettingsOptionsPanel(int pressedOption) {
  if (host) host->PlayClick();
  currentOptionsPanelOpen = pressedOption;
  SetShown(panel, true);
  // A number with no page still opens the panel and is remembered, but pages and tabs stay as they
  // were.
  if (pressedOption < 0 || pressedOption > 2) return;
  SceneObject* const pages[] = {SettingsGeneralPanel, SettingsVideoPanel, SettingsAudioPanel};
  SceneObject* const tabs[] = {ButtonGeneral, ButtonVideo, ButtonAudio};
  // Sets each page and mark, not just the pressed one, so the page shown before is hidden in the
  // same pass.
  for (int i = 0; i < 3; ++i) {
    SetShown(pages[i], i == pressedOption);
    SetShown(ChildAt(tabs[i], 3), i == pressedOption);
  }
  // Only the page now on show is redrawn. It reads the fields afresh, so it picks up values
  // changed while it was hidden.
  if (pressedOption == 0) RefreshOptionsGeneral();
  if (pressedOption == 1) RefreshOptionsVideo();
  if (pressedOption == 2) RefreshOptionsAudio();
}

namespace {

// One switch: click, flip, store, then what the host does with it and the page redrawn.
void Flip(OptionsPanel& o, bool* field, const char* key) {
  // A null field ends here, before the click sound and the save.
  if (!o.host || field == nullptr) return;
  o.host->PlayClick();
  *field = !*field;
  // The field was flipped in place just above, so the file receives the new value.
  GameStore(o.engine()).SaveBool(o.settingsFile, key, *field);
}

}  // namespace

void OptionsPanel::PressShowGrids() {
  if (!host) return;
  Flip(*this, host->Fields().showGrids, "showGrids");
  // Called after Flip, because the hook takes no argument and the host has to find the new value
  // in its own field.
  host->ShowGridsChanged();
  RefreshOptionsGeneral();
}

void OptionsPanel::PressTutorialTooltips() {
  if (!host) return;
  // No hook follows: the change reaches the host only through its own field, which Flip writes by
  // pointer.
  Flip(*this, host->Fields().hasTutorialTooltips, "hasTutorialTooltips");
  RefreshOptionsGeneral();
}

void OptionsPanel::PressMouseMainActions() {
  if (!host) return;
  Flip(*this, host->Fields().mouseMainActions, "mouseMainActions");
  RefreshOptionsGeneral();
}

void OptionsPanel::PressAutoStoreResources() {
  if (!host) return;
  Flip(*this, host->Fields().hasAutoStoreResources, "hasAutoStoreResources");
  RefreshOptionsGeneral();
}

void OptionsPanel::PressConfirmToScrap() {
  if (!host) return;
  Flip(*this, host->Fields().confirmToScrap, "confirmToScrap");
  RefreshOptionsGeneral();
}

void OptionsPanel::PressVSync() {
  if (!host) return;
  // This copies pointers, not values, so reading *f.isVSync after Flip gives the new state.
  const OptionFields f = host->Fields();
  Flip(*this, f.isVSync, "isVSync");
  engine().screen().vSync = *f.isVSync;
  RefreshOptionsVideo();
}

void OptionsPanel::PressFullScreen() {
  if (!host) return;
  const OptionFields f = host->Fields();
  Flip(*this, f.isFullScreen, "isFullScreen");
  // Read after Flip, so the screen gets the state just stored. SetResolution passes the same field
  // on when the size changes.
  engine().screen().fullScreen = *f.isFullScreen;
  RefreshOptionsVideo();
}

void OptionsPanel::SetResolution(int resValue) {
  if (!host) return;
  host->PlayClick();
  const OptionFields f = host->Fields();
  *f.currentResolution = resValue;
  // The code is the entry's index in the list, so the "1920 x 1080" entry stores 9.
  GameStore(engine()).SaveInt(settingsFile, "currentResolution", resValue);
  // A code without a known size is still stored and marked, but leaves the screen as it is.
  if (std::optional<Resolution> r = ResolutionFor(resValue))
    engine().screen().SetResolution(r->width, r->height, *f.isFullScreen);
  RefreshOptionsVideo();
}

void OptionsPanel::PressGrayscaleChangeValue(float value) {
  if (!host) return;
  *host->Fields().grayScale = ClampUnit(value);
  // Saves the field, not the argument, so the file holds the clamped value the host sees.
  GameStore(engine()).SaveFloat(settingsFile, "grayScale", *host->Fields().grayScale);
  host->GrayscaleChanged();
}

void OptionsPanel::PressUIScaleChangeValue(float value) {
  if (!host) return;
  *host->Fields().uiScale = value;
  // The new scale takes effect while the slider moves. Only canvases on root objects are changed;
  // one deeper in a tree is not looked for.
  for (std::size_t i = 0; i < engine().rootCount(); ++i)
    if (Canvas* canvas = engine().root(i).GetComponent<Canvas>()) canvas->scaleFactor = value;
  GameStore(engine()).SaveFloat(settingsFile, "uiScale", value);
}

namespace {

// Shared by the three volume sliders. The text and the file both take the clamped value from the
// field, so the three agree: 0.5 shows "50" and is saved as 0.5. The slider is not set, since its
// own move is what led here.
void Volume(OptionsPanel& o, SceneObject* row, float* field, const char* key, float value) {
  if (field == nullptr) return;
  *field = ClampUnit(value);
  // The row is the kept part, not the slider, and its child 1 is the percentage text.
  SetText(ChildAt(row, 1), OptionsPanel::PercentText(*field));
  GameStore(o.engine()).SaveFloat(o.settingsFile, key, *field);
}

}  // namespace

void OptionsPanel::PressSoundChangeValue(float value) {
  if (!host) return;
  Volume(*this, SliderSoundFx, host->Fields().soundFxVolume, "soundFxVolume", value);
  // The hook carries no value, so the field has to be written before the host is told.
  host->SoundVolumeChanged();
}

void OptionsPanel::PressAmbientChangeValue(float value) {
  if (!host) return;
  Volume(*this, SliderAmbientFx, host->Fields().ambientFxVolume, "ambientFxVolume", value);
  host->AmbientVolumeChanged();
}

void OptionsPanel::PressMusicChangeValue(float value) {
  if (!host) return;
  Volume(*this, SliderMusic, host->Fields().musicFxVolume, "musicFxVolume", value);
  host->MusicVolumeChanged();
}

void OptionsPanel::PressLanguage(int languageValue) {
  if (!host) return;
  host->PlayClick();
  *host->Fields().language = languageValue;
  GameStore(engine()).SaveInt(settingsFile, "language", languageValue);
  // The field is set and saved first, so the host can read the new language from it. No page
  // refresh follows, as the language buttons carry no mark for the current choice.
  host->LanguageChanged();
}

// Each pointer read here is used without a null test, so a host must supply all six. The same
// holds for the fields the video and audio refreshes read.
void OptionsPanel::RefreshOptionsGeneral() {
  if (!host) return;
  const OptionFields f = host->Fields();
  SetKnob(ButtonShowGrids, *f.showGrids);
  SetKnob(ButtonTutorialTooltips, *f.hasTutorialTooltips);
  SetKnob(ButtonMouseMainActions, *f.mouseMainActions);
  SetKnob(ButtonAutoStore, *f.hasAutoStoreResources);
  SetKnob(ButtonConfirmScrap, *f.confirmToScrap);
  SetSlider(GrayscaleSlider, *f.grayScale);
}

void OptionsPanel::RefreshOptionsVideo() {
  if (!host) return;
  const OptionFields f = host->Fields();
  SetKnob(ButtonVSync, *f.isVSync);
  SetKnob(ButtonFullScreen, *f.isFullScreen);
  // Clears the old mark first; otherwise the previous entry would stay marked beside the new one.
  ResetResolutions();
  // A negative code marks no entry. The test must come before the cast, which would turn -1 into a
  // huge index.
  if (*f.currentResolution >= 0) SetShown(ChildAt(ChildAt(ResolutionsContent, static_cast<std::size_t>(*f.currentResolution)), 1), true);
  SetSlider(ChildAt(ButtonUIScaler, 0), *f.uiScale);
}

void OptionsPanel::RefreshOptionsAudio() {
  if (!host) return;
  const OptionFields f = host->Fields();
  // Pairs each row with its current value, so the loop below can treat the three volumes alike.
  const std::pair<SceneObject*, float> rows[] = {
      {SliderSoundFx, *f.soundFxVolume}, {SliderAmbientFx, *f.ambientFxVolume}, {SliderMusic, *f.musicFxVolume}};
  for (const auto& [row, volume] : rows) {
    // The text is written here because setting the slider does not notify, so the handler that
    // normally updates it does not run.
    SetText(ChildAt(row, 1), PercentText(volume));
    SetSlider(ChildAt(row, 0), volume);
  }
}

void OptionsPanel::ResetResolutions() {
  if (ResolutionsContent == nullptr) return;
  // The path {i, 1} is child 1 of entry i, its mark.
  for (std::size_t i = 0; i < ResolutionsContent->childCount(); ++i) SetShown(ChildAt(ResolutionsContent, {i, 1}), false);
}

void BuildOptionsPages(Engine& engine, SceneObject& panel, OptionsPanel& options) {
  options.panel = &panel;
  // The binder holds options by reference, while the handlers it attaches keep the pointer made in
  // Bind.
  const ActionBinder bind = [&options](const Part& part, SceneObject& made) { Bind(options, part, made); };
  // Nothing is selected by building: the pages stay hidden until PressSettingsOptionsPanel is
  // called with a page number.
  for (std::span<const Part> parts : {std::span<const Part>(kTabs), std::span<const Part>(kGeneralPage),
                                      std::span<const Part>(kVideoPage), std::span<const Part>(kAudioPage)})
    Build(engine, panel, parts, bind);
}

}  // namespace fern
