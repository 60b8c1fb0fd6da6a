#pragma once
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"

namespace engine {
class Animator;
class ScrollRect;
}  // namespace engine
namespace JQ {
class UIPopup;
}

// The building blocks every screen, popup and HUD is authored with, at the 1334x750 design size.
// Each element is a placement plus a definition struct whose defaults are the house look, so a
// screen states only what differs:
//
//   using namespace Content::Ui;
//   PopupShell shell = BuildPopupShell(root, *popup, {.panelSize = {800, 480},
//                                                     .titleTerm = "Popup_Name_Shop"});
//   Row* goods = AddRow(shell.body, "Goods", At({0, 10}, {720, 200}), {.spacing = 16});
//   ButtonParts buy = AddButton(shell.body, "Btn_Buy", At({0, -170}, {240, 88}),
//                               {.term = "Button_Name_Buy"});
//   AddImage(goods->GetSceneObject(), "Icon", At({0, 0}, {96, 96}), {.sprite = "Gold"});
//   // A HUD label whose upper-left corner sits 16 in from the screen's:
//   AddText(hud, "Wave", Pin({0, 1}, {16, -16}, {240, 48}), {.size = 32, .outline = true});
//
// AddX makes a placed child; MakeX puts the same onto an object that is already placed (a
// template's root). Buttons are found by their object name (ScriptedInput::PressButton), so
// name them for what they do ("Btn_Buy"). Sprites come from the common atlas by name.
namespace Content::Ui {

using engine::Color;
using engine::Placement;
using engine::SceneObject;
using engine::Vector2;
using Row = engine::HorizontalOrVerticalLayoutGroup;

inline constexpr Vector2 DesignSize{1334, 750};

// The house colours.
inline constexpr Color Ink{0.18f, 0.16f, 0.2f, 1};
inline constexpr Color Paper{1, 1, 1, 1};

// Placement shorthands (see engine::Placement).
inline Placement At(Vector2 position, Vector2 size, Vector2 anchor = {0.5f, 0.5f}) {
    return Placement::At(position, size, anchor);
}
inline Placement Pin(Vector2 corner, Vector2 offset, Vector2 size) {
    return Placement::Pin(corner, offset, size);
}
inline Placement Fill(float left = 0, float bottom = 0, float right = 0, float top = 0) {
    return Placement::Fill(left, bottom, right, top);
}
inline Placement Band(float anchorY, float height, float inset = 0) {
    return Placement::Band(anchorY, height, inset);
}

// A sprite of the common atlas; none for an empty name (the atlas warns of a missing one).
const engine::Sprite* AtlasSprite(const std::string& name);

struct ImageDef {
    std::string sprite;  // atlas name; empty draws a plain block of the colour
    Color color = Paper;
    engine::Image::Type type = engine::Image::Type::Simple;  // Sliced for frames, Filled for bars
    engine::Image::FillMethod fillMethod = engine::Image::FillMethod::Horizontal;
    int fillOrigin = 0;
    bool preserveAspect = false;
    // Takes touches, so what lies under it gets none. Backdrops, panels and button faces do;
    // decoration does not.
    bool touchable = false;
};

struct TextDef {
    // A term key: the text follows the language. A text the screen replaces later takes
    // text = TermText(key) instead, so a language change does not write over it.
    std::string term;
    std::string text;  // a literal text, used when term is empty
    int size = 28;
    Color color = Paper;
    engine::TextAnchor align = engine::TextAnchor::MiddleCenter;
    bool bold = false;
    bool outline = false;  // the ink outline of titles and button labels
    int bestFitMin = 0;    // above 0: shrinks from size down to this to fit its rectangle
    bool wrap = true;      // false: one line that may run past its width
    bool touchable = false;
    bool Empty() const { return term.empty() && text.empty(); }
};

// A button: its face image and a label ("Text") filling it.
struct ButtonDef {
    std::string sprite = "Ui_btn_green";
    Color color = Paper;
    engine::Image::Type type = engine::Image::Type::Simple;
    std::string term;  // the label's term key (follows the language) or
    std::string text;  // its literal text; both empty leave it for the screen to fill
    int labelSize = 34;
    Color labelColor = Paper;
    bool outline = true;
    bool withLabel = true;
};

struct ButtonParts {
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    engine::Text* label = nullptr;  // null when withLabel is off
};

// A row (or column) that places its children one after another.
struct RowDef {
    bool vertical = false;
    float spacing = 0;
    engine::LayoutGroup::Padding padding{};
    engine::TextAnchor childAlignment = engine::TextAnchor::MiddleCenter;
    bool sizeChildren = false;    // false: the children keep their own sizes
    bool expandChildren = false;  // share spare room among the children
};

// An empty placed element, the parent of others.
SceneObject* AddElement(SceneObject* parent, const std::string& name, const Placement& at);

engine::Image* AddImage(SceneObject* parent, const std::string& name, const Placement& at,
                        const ImageDef& def);
engine::Text* AddText(SceneObject* parent, const std::string& name, const Placement& at, const TextDef& def);
ButtonParts AddButton(SceneObject* parent, const std::string& name, const Placement& at,
                      const ButtonDef& def);
Row* AddRow(SceneObject* parent, const std::string& name, const Placement& at, const RowDef& def);

// The same, onto an object that already has its placement (a template's root).
engine::Image* MakeImage(SceneObject* object, const ImageDef& def);
engine::Text* MakeText(SceneObject* object, const TextDef& def);
ButtonParts MakeButton(SceneObject* object, const ButtonDef& def);
Row* MakeRow(SceneObject* object, const RowDef& def);

// The standard popup frame on a popup template's root: a dimmed backdrop ("Mask") over the
// screen, the panel in the middle with its body, title and close button, the slot of the
// currency counters and the "Show"/"Hide" animator on unscaled time.
struct PopupShellDef {
    Vector2 panelSize{720, 440};
    Vector2 panelOffset{};  // of the panel's centre from the screen's
    std::string panelSprite = "CommonBg";
    engine::Image::Type panelType = engine::Image::Type::Simple;
    float dim = 0.6f;  // backdrop darkness; the backdrop takes touches even at 0
    // "Title" on the panel: bold outlined text, on a plate when titlePlate is not clear.
    bool withTitle = true;
    std::string titleTerm;  // the title's term key, or
    std::string titleText;  // its literal text; both empty leave it for the popup to fill
    int titleSize = 42;
    Color titleColor = Paper;
    bool titleBold = true;
    Color titlePlate = Color::Clear();
    Placement titleAt = Placement::At({0, -55}, {600, 70}, {0.5f, 1});
    // The close button on the panel's corner. Stacked popups each name theirs, so a test can
    // press the right one.
    bool close = true;
    std::string closeName = "Btn_Close";
    std::string closeSprite = "Ui_btn_red_small";
    Placement closeAt = Placement::At({-15, -15}, {72, 72}, {1, 1});
    // The close button hides the popup; off when the popup wires it itself.
    bool closeHides = true;
    // The currency bar (AddCurrencyBar) holds the popup's counters.
    bool currencyBar = false;
    bool animated = true;
};

struct PopupShell {
    SceneObject* root = nullptr;
    SceneObject* panel = nullptr;
    // Fills the panel under its title and close button: the parent of the popup's own content.
    SceneObject* body = nullptr;
    engine::Image* backdrop = nullptr;
    engine::Text* title = nullptr;
    ButtonParts close;
    SceneObject* currencyBar = nullptr;
    engine::Animator* animator = nullptr;
};

PopupShell BuildPopupShell(SceneObject& root, JQ::UIPopup& popup, const PopupShellDef& def);

// The dimmed backdrop ("Mask") over the whole of root that keeps touches off the screen under a
// popup; it takes touches even when dim is 0.
engine::Image* AddBackdrop(SceneObject* root, float dim);

// A close button ("X" on a small red face) for panels that are not the popup's own frame.
ButtonParts AddCloseButton(SceneObject* parent, const std::string& name, const Placement& at,
                           const std::string& sprite = "Ui_btn_red_small");

// "Currencies": the row of currency counters at the screen's top right, right-aligned, the
// same on every screen and popup.
inline const Placement CurrencyBarAt = Placement::At({-250, -45}, {460, 60}, {1, 1});
Row* AddCurrencyBar(SceneObject* parent, const Placement& at = CurrencyBarAt);

// A scrolling list: a masked viewport over a row of items ("Content", the parent of the
// items) that grows with them. Dragging moves it along its axis and stops at the ends.
struct ScrollListDef {
    bool vertical = false;
    float spacing = 0;
    float padding = 12;  // before the first and after the last item
    Color background{0, 0, 0, 0.12f};
};
engine::ScrollRect* AddScrollList(SceneObject* parent, const std::string& name, const Placement& at,
                                  const ScrollListDef& def);

// The show/hide states every popup plays: scale on the transform, fade on a canvas group, on
// unscaled time so a paused battle still opens its popups.
engine::Animator* AddPopupAnimator(SceneObject& root, JQ::UIPopup& popup);

}  // namespace Content::Ui
