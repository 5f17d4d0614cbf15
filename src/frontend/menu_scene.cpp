// The menu scene, made in code: the texts, the controller and its sounds, the canvas with the
// background, the title, the main buttons, the new-game, load, exit, overwrite and settings panels,
// and the black fader over everything.
#include "frontend/menu_scene.h"

#include <cstring>
#include <string>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/button.h"
#include "common/engine/ui/canvas.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/text.h"
#include "frontend/gameplay_scene.h"
#include "frontend/loading_scene.h"
#include "frontend/localization_manager.h"
#include "frontend/menu_script.h"
#include "frontend/options_panel.h"
#include "interface/panel_kit.h"

namespace fern {

namespace {

using namespace panel;
using panel::Button;  // the part, not the engine's widget

// What the binder does with a part: keep it under its name, or bind one of the menu's handlers.
enum MenuAct : int {
  // kKeep asks for no handler: HandlerOf has no case for it and returns null. Whether a part ends
  // up in a MenuScript field is decided by its name alone, through kKept, so a part with a real
  // action, such as ButtonLoadGame, can be kept as well.
  kKeep,
  kNewGame, kLoadGame, kSettings, kExit, kYesExit, kNoExit, kCloseNewGame, kCloseLoad, kCloseSettings,
  kStartJourney, kYesOverwrite, kNoOverwrite, kSaveSlot, kLoadSlot, kStartIntro,
  kMapSize, kSpawnRate, kSupplyCrates, kVipMode, kDayNight, kItems, kPace, kDifficulty,
};

constexpr Color kPlaque{0.36f, 0.29f, 0.2f, 1.0f};
// The mark fills its whole slot button, so its alpha stays low (0.28) to let the label show
// through.
constexpr Color kSlotMark{1.0f, 0.82f, 0.2f, 0.28f};
constexpr Color kTitleColour{0.98f, 0.86f, 0.52f, 1.0f};

// A main button: the plaque, its icon (child 0) and its label (child 1).
#define FERN_MAIN_BUTTON(NAME, KEY, ICON, ACT)                                                    \
  Button(NAME, TopLeft(0, 0, 320, 64)).Picture("menuButton").Action(ACT).Open(),                \
    Box("Icon", Anchored({0, 0.5f}, {0, 0.5f}, 14, 0, 40, 40)).Picture(ICON),                    \
    Text("Label", TopLeft(64, 6, 240, 52), 26).Key(KEY).NoWrap(),                                \
  End()

// A new-game selector: the button that cycles it (its value text as child 0), then its name.
constexpr Place SelectorPlace(int i) { return TopLeft(20 + (i / 4) * 370, 64 + (i % 4) * 58, 350, 52); }
// The nesting is a contract with the menu's controller: the button is child 0 of the box and the
// value text is child 0 of that button, which is the {0, 0} path SetSelector follows. The empty
// literal is replaced at run time. Places run down four rows, then start a second column: index 5
// gives column 5 / 4 = 1 and row 5 % 4 = 1, so x = 20 + 370 = 390 and y = 64 + 58 = 122.
#define FERN_SELECTOR(NAME, KEY, I, ACT)                                                           \
  Box(NAME, SelectorPlace(I)).Colour(kBoxColor).Action(kKeep).Open(),                          \
    Button("Value", TopRight(8, 8, 150, 36)).Literal("").Action(ACT),                            \
    Text("Label", TopLeft(12, 8, 180, 36), 18).Key(KEY).Align(TextAlign::Left).NoWrap(),         \
  End()

// A slot button: its label (child 0) and selection mark (child 1).
#define FERN_SLOT(NAME, PLACE, ACT, I)                                                   \
  Button(NAME, PLACE).Picture("tooltipFrame").Literal("").Action(ACT, I).Open(),       \
    Box("Mark", Fill()).Colour(kSlotMark).Hidden(),                                    \
  End()

// Three slots side by side with gaps of 14: x is 20, 266 and 512, and the last one ends at 512 +
// 232 = 744, inside the panel's width of 760.
constexpr Place NewGameSlotPlace(int i) { return TopLeft(20 + i * 246, 334, 232, 60); }
// Three slots stacked: y is 64, 138 and 212, so the last one ends at 276, above the panel's
// buttons at 306.
constexpr Place LoadSlotPlace(int i) { return TopLeft(40, 64 + i * 74, 480, 64); }

// A question with yes and no.
#define FERN_QUESTION(NAME, KEY, YES, NO)                                                        \
  Box(NAME, Centered(0, 0, 480, 210)).Picture("panelFrame").TakesPointer().Action(kKeep).Hidden().Open(), \
    Text("Question", TopLeft(20, 20, 440, 100), 22).Key(KEY),                                  \
    Button("Yes", TopLeft(50, 140, 170, 48)).Key("yes").Action(YES),                           \
    Button("No", TopLeft(260, 140, 170, 48)).Key("no").Action(NO),                             \
  End()

// The canvas as a flat list: Open() begins a part's children and the matching End() closes them,
// so each pair has to balance. Order carries meaning twice. The controller reaches labels, marks
// and the fader's text by child index, so a part inserted before them would shift those lookups,
// and the fader has to remain last to cover the panels. Panels start hidden and are shown by the
// controller; the fader starts visible and opaque, so the scene opens on black.
constexpr Part kMenu[] = {
    Box("Background", Fill()).Picture("menuBackground"),
    Box("GameName", Anchored({0.5f, 1}, {0.5f, 1}, 0, -24, 720, 150)).Action(kKeep).Hidden().Open(),
      Box("Glow", Fill()).Picture("titleGlow"),
      Text("Title", TopLeft(0, 10, 720, 100), 84).Literal("Fernland").TextColour(kTitleColour).NoWrap(),
      Text("Subtitle", TopLeft(0, 106, 720, 34), 20).Key("menuSubtitle").NoWrap(),
    End(),
    Box("MainButtonsHolder", Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, -70, 320, 4 * 64 + 3 * 14))
        .Column(14).Action(kKeep).Hidden().Open(),
      FERN_MAIN_BUTTON("ButtonNewGame", "newGame", "menuIcon_0", kNewGame),
      FERN_MAIN_BUTTON("ButtonLoadGame", "loadGame", "menuIcon_1", kLoadGame),
      FERN_MAIN_BUTTON("ButtonSettings", "options", "menuIcon_2", kSettings),
      FERN_MAIN_BUTTON("ButtonExit", "exitGame", "menuIcon_3", kExit),
    End(),
    Box("IntroPanel", Centered(0, -200, 400, 60)).Action(kKeep).Hidden().Open(),
      Button("Start", Fill()).Key("pressToStart").Action(kStartIntro),
    End(),

    Box("NewGameSettingsPanel", Centered(0, 0, 760, 500)).Picture("panelFrame").TakesPointer().Action(kKeep)
        .Hidden().Open(),
      Text("Title", TopLeft(20, 14, 500, 36), 26).Key("newGame").Align(TextAlign::Left).TextColour(kGold),
      FERN_SELECTOR("MapSizeSelector", "mapSize", 0, kMapSize),
      FERN_SELECTOR("DifficultySelector", "difficulty", 1, kDifficulty),
      FERN_SELECTOR("EnemySpawnRateSelector", "enemySpawnRate", 2, kSpawnRate),
      FERN_SELECTOR("GamePaceSelector", "gamePace", 3, kPace),
      FERN_SELECTOR("DayNightSelector", "dayNightCycle", 4, kDayNight),
      FERN_SELECTOR("ItemsQuantitySelector", "itemsQuantity", 5, kItems),
      FERN_SELECTOR("SupplyCrateSelector", "supplyCrates", 6, kSupplyCrates),
      FERN_SELECTOR("VipModeSelector", "vipMode", 7, kVipMode),
      Text("SlotsTitle", TopLeft(20, 298, 720, 30), 20).Key("chooseSlot").Align(TextAlign::Left).TextColour(kGold),
      FERN_SLOT("SaveSlot1", NewGameSlotPlace(0), kSaveSlot, 0),
      FERN_SLOT("SaveSlot2", NewGameSlotPlace(1), kSaveSlot, 1),
      FERN_SLOT("SaveSlot3", NewGameSlotPlace(2), kSaveSlot, 2),
      Button("Back", TopLeft(20, 424, 200, 52)).Key("back").Action(kCloseNewGame),
      Button("ButtonBegginGame", TopRight(20, 424, 260, 52)).Colour(Color{0.30f, 0.52f, 0.22f, 1}).Key("startJourney")
          .Action(kStartJourney).Hidden(),
    End(),

    Box("LoadGamePanel", Centered(0, 0, 560, 380)).Picture("panelFrame").TakesPointer().Action(kKeep).Hidden().Open(),
      Text("Title", TopLeft(20, 14, 500, 36), 26).Key("loadGame").Align(TextAlign::Left).TextColour(kGold),
      FERN_SLOT("LoadSlot1", LoadSlotPlace(0), kLoadSlot, 0),
      FERN_SLOT("LoadSlot2", LoadSlotPlace(1), kLoadSlot, 1),
      FERN_SLOT("LoadSlot3", LoadSlotPlace(2), kLoadSlot, 2),
      Button("Back", TopLeft(20, 306, 200, 52)).Key("back").Action(kCloseLoad),
      Button("ButtonBegginLoadGame", TopRight(20, 306, 200, 52)).Key("loadGame").Action(kKeep).Hidden(),
    End(),

    Box("SettingsPanel", Centered(0, 0, 700, 520)).Picture("panelFrame").TakesPointer().Action(kKeep).Hidden().Open(),
      Text("Title", TopLeft(20, 14, 400, 36), 26).Key("options").Align(TextAlign::Left).TextColour(kGold),
      Button("Close", TopRight(16, 14, 120, 36)).Key("close").Action(kCloseSettings),
    End(),

    FERN_QUESTION("ExitPanel", "exitQuestion", kYesExit, kNoExit),
    FERN_QUESTION("OverwriteSlotPanel", "overwriteQuestion", kYesOverwrite, kNoOverwrite),

    // Over everything: the fader the menu opens with and leaves by, its text as child 0.
    Box("BlackFader", Fill()).Colour(Color::Black()).TakesPointer().Action(kKeep).Open(),
      Text("Loading", Centered(0, 0, 600, 60), 30).Key("loading").TextColour(Color{0.5f, 0.5f, 0.5f, 0}).Hidden(),
    End(),
};

#undef FERN_MAIN_BUTTON
#undef FERN_SELECTOR
#undef FERN_SLOT
#undef FERN_QUESTION

// Pairs a part's name in kMenu with the MenuScript field that receives the object made for it; the
// pointer to member lets one loop fill all the fields.
struct Kept {
  const char* name;
  SceneObject* MenuScript::*field;
};
// The names are compared as text at run time, so renaming a part in kMenu without changing its row
// here compiles but leaves the field unset. A name listed here has to be unique in kMenu, since a
// second part of the same name would replace the first in the field. Names that repeat between
// panels, such as "Title", "Back" and "Yes", are therefore absent.
constexpr Kept kKept[] = {
    {"GameName", &MenuScript::GameName},
    {"MainButtonsHolder", &MenuScript::MainButtonsHolder},
    {"ButtonLoadGame", &MenuScript::ButtonLoadGame},
    {"IntroPanel", &MenuScript::IntroPanel},
    {"NewGameSettingsPanel", &MenuScript::NewGameSettingsPanel},
    {"MapSizeSelector", &MenuScript::MapSizeSelector},
    {"DifficultySelector", &MenuScript::DifficultySelector},
    {"EnemySpawnRateSelector", &MenuScript::EnemySpawnRateSelector},
    {"GamePaceSelector", &MenuScript::GamePaceSelector},
    {"DayNightSelector", &MenuScript::DayNightSelector},
    {"ItemsQuantitySelector", &MenuScript::ItemsQuantitySelector},
    {"SupplyCrateSelector", &MenuScript::SupplyCrateSelector},
    {"VipModeSelector", &MenuScript::VipModeSelector},
    {"SaveSlot1", &MenuScript::SaveSlot1},
    {"SaveSlot2", &MenuScript::SaveSlot2},
    {"SaveSlot3", &MenuScript::SaveSlot3},
    {"ButtonBegginGame", &MenuScript::ButtonBegginGame},
    {"LoadGamePanel", &MenuScript::LoadGamePanel},
    {"LoadSlot1", &MenuScript::LoadSlot1},
    {"LoadSlot2", &MenuScript::LoadSlot2},
    {"LoadSlot3", &MenuScript::LoadSlot3},
    {"ButtonBegginLoadGame", &MenuScript::ButtonBegginLoadGame},
    {"SettingsPanel", &MenuScript::SettingsPanel},
    {"ExitPanel", &MenuScript::ExitPanel},
    {"OverwriteSlotPanel", &MenuScript::OverwriteSlotPanel},
    {"BlackFader", &MenuScript::BlackFader},
};

using MenuHandler = void (MenuScript::*)();
using MenuHandlerWithArgument = void (MenuScript::*)(int);

// Covers the actions whose handlers take no argument. The slot actions need the slot number and
// are bound separately in BindMenuPart; here they fall to the default, like kKeep, and give null.
MenuHandler HandlerOf(int action) {
  switch (action) {
    case kNewGame: return &MenuScript::PressNewGame;
    case kLoadGame: return &MenuScript::PressLoadGame;
    case kSettings: return &MenuScript::PressSettingsGame;
    case kExit: return &MenuScript::PressExitGame;
    case kYesExit: return &MenuScript::PressYesExitPanel;
    case kNoExit: return &MenuScript::CloseExitPanel;
    case kCloseNewGame: return &MenuScript::CloseNewGamePanel;
    case kCloseLoad: return &MenuScript::CloseLoadamePanel;
    case kCloseSettings: return &MenuScript::CloseSettingsPanel;
    case kStartJourney: return &MenuScript::PressStartJourney;
    case kYesOverwrite: return &MenuScript::PressYesOverwriteSavedGame;
    case kNoOverwrite: return &MenuScript::PressNoOverwriteSavedGame;
    case kStartIntro: return &MenuScript::PressStartIntro;
    case kMapSize: return &MenuScript::SelectMapSize;
    case kSpawnRate: return &MenuScript::SelectEnemySpawnRate;
    case kSupplyCrates: return &MenuScript::SelectSupplyCrates;
    case kVipMode: return &MenuScript::SelectVipMode;
    case kDayNight: return &MenuScript::SelectDayNightCycle;
    case kItems: return &MenuScript::SelectItemsQuantity;
    case kPace: return &MenuScript::SelectGamePace;
    case kDifficulty: return &MenuScript::SelectDifficulty;
    default: return nullptr;
  }
}

// Runs while the canvas is being built: it first stores the object in its field if kKept names it,
// then connects the click if the object is a button. The two steps are independent, so a
// selector's box is only kept, a Back button only bound, and a save slot both.
void BindMenuPart(MenuScript& menu, const Part& part, SceneObject& made) {
  for (const Kept& k : kKept)
    if (std::strcmp(k.name, part.name) == 0) menu.*k.field = &made;
  // The qualified name is needed because Button alone means the layout part in this namespace, not
  // the engine's component.
  auto* button = made.GetComponent<::fern::Button>();
  if (button == nullptr) return;
  // The click handlers hold this plain pointer, so the menu has to live as long as its buttons can
  // be pressed.
  MenuScript* m = &menu;
  MenuHandlerWithArgument withArgument = nullptr;
  // These two actions share one handler among three buttons each; the part's argument (0 to 2)
  // tells the handler which slot was pressed.
  if (part.action == kSaveSlot) withArgument = &MenuScript::SelectSaveSlot;
  if (part.action == kLoadSlot) withArgument = &MenuScript::PressLoadGameSlot;
  if (withArgument != nullptr) {
    button->AddOnClick([m, withArgument](int argument) { (m->*withArgument)(argument); }, part.actionArgument);
  } else if (MenuHandler h = HandlerOf(part.action)) {
    // Reached with a handler only; a button whose action is kKeep, such as ButtonBegginLoadGame,
    // gets no click at all.
    button->AddOnClick([m, h] { (m->*h)(); });
  }
}

// Each sound gets an object of its own under the parent, so clip, loop and volume can be set
// separately. The returned pointer does not own the source.
AudioSource* MakeSource(Engine& engine, SceneObject& parent, const char* name, const char* clip, bool loop) {
  AudioSource& source = engine.CreateObject(name, &parent).AddComponent<AudioSource>();
  source.clip = clip;
  source.loop = loop;
  return &source;
}

}  // namespace

// The texts' component is made before the controller because MenuScript::Created loads a language,
// and LoadLanguage does nothing while LocalizationManager::instance is null. When the menu is
// entered again, the surviving first manager remains the instance and the new one destroys its own
// object.
MenuScript& BuildMenuScene(Engine& engine) {
  engine.CreateObject("LocalizationManager").AddComponent<LocalizationManager>();

  SceneObject& controller = engine.CreateObject("MenuScript");
  // TranslateObject::Started finds the menu by this tag. Without it the texts would still get
  // their first value, but would not be registered for a change of language.
  controller.SetTag(kMenuSceneTag);
  MenuScript& menu = controller.AddComponent<MenuScript>();
  menu.soundClick = MakeSource(engine, controller, "soundClick", "soundClick", false);
  menu.alarmStart = MakeSource(engine, controller, "alarmStart", "notificationFindSound", false);
  // The one looping source; it stays silent until SetBlackFaderOut starts it at the end of the
  // opening fade.
  menu.musicTribal = MakeSource(engine, controller, "musicTribal", "music_1", true);

  // The play scene hides the pointer while the view is dragged; the menu is all pointer.
  engine.screen().cursorVisible = true;
  // The canvas is created without a parent on purpose: ApplyCanvasScale looks for canvases on root
  // objects only.
  SceneObject& canvasObject = engine.CreateObject("Canvas");
  canvasObject.AddComponent<Canvas>().sortingOrder = 100;
  // Build calls this binder as it makes the parts, which fills the menu's fields. Code that reads
  // those fields, like the settings step below, has to come after Build.
  const ActionBinder bind = [&menu](const Part& part, SceneObject& made) { BindMenuPart(menu, part, made); };
  Build(engine, canvasObject, kMenu, bind);

  // The settings panel's pages are the options both scenes share, with the menu as their host.
  if (menu.SettingsPanel != nullptr) {
    // The component sits on the settings panel itself, so it exists only if that panel was made
    // and kept. Otherwise menu.options is not set here.
    OptionsPanel& options = menu.SettingsPanel->AddComponent<OptionsPanel>();
    // Builds a shared_ptr that shares ownership with an empty one: it points at the menu but owns
    // nothing, so dropping the host never deletes the menu, whose lifetime belongs to its scene
    // object. The pointer also does not keep the menu alive.
    options.host = std::shared_ptr<OptionsHost>(std::shared_ptr<void>(), &menu);
    // Options and menu use the same settings file, so a choice saved by the panel is what
    // SceneStarted reads the next time.
    options.settingsFile = menu.settingsFile;
    BuildOptionsPages(engine, *menu.SettingsPanel, options);
    menu.options = &options;
  }
  return menu;
}

// Each lambda builds its scene's objects in the engine it is given; the menu's one drops the
// controller reference that BuildMenuScene returns. The loading scene has to stay first, because
// TranslateObject compares the active scene's build index with 1 to decide which controller its
// text belongs to.
void RegisterFrontScenes(Engine& engine) {
  engine.RegisterScene(std::string(kLoadingSceneName), [](Engine& game) { BuildLoadingScene(game); });
  engine.RegisterScene(std::string(kMenuSceneName), [](Engine& game) { BuildMenuScene(game); });
}

}  // namespace fern
