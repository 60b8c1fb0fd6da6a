#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Animator;
struct AnimationClip;
class Camera;
class Canvas;
class Graphic;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace JQ {

// Layout presets of SetAnchors: vertical placement first, then horizontal.
enum class AnchorsType : int32_t {
    Top_Left = 0,
    Top_Center = 1,
    Top_Right = 2,
    Top_Stretch = 3,
    Center_Left = 4,
    Center_Center = 5,
    Center_Right = 6,
    Center_Stretch = 7,
    Bottom_Left = 8,
    Bottom_Center = 9,
    Bottom_Right = 10,
    Bottom_Stretch = 11,
    Stretch_Left = 12,
    Stretch_Center = 13,
    Stretch_Right = 14,
    Stretch_Stretch = 15,
};

namespace Expansion {

// Lays a rectangle out by a preset. In a stretched direction the numbers are margins: x left,
// width right, height bottom, y top. A value outside the presets changes nothing.
void SetAnchors(engine::RectTransform* rect, AnchorsType type, float x, float y, float width, float height);

// Local position and rotation zero, scale one.
void ResetTransform(engine::Transform& transform);
void ResetTransform(engine::Transform* transform);

// The scene object of the component's parent; null for a component on a root object.
template <class T>
engine::SceneObject* GetParent(T* component) {
    if (!component) throw engine::MissingReferenceError("GetParent of a missing component");
    return component->GetSceneObject()->Parent();
}

// The object's component of kind T, added when it has none.
template <class T>
T* TryGetCompontent(engine::SceneObject* object) {
    if (!object) throw engine::MissingReferenceError("TryGetCompontent on a missing object");
    if (T* t = object->GetComponent<T>()) return t;
    return object->AddComponent<T>();
}

// Click wiring. An absent or destroyed button is left alone. ClearAndAddListener drops every
// listener added at run time first; RemoveAndAddListener drops only the same listener (same
// owner and method, or the same key), so repeating it leaves one registration.
void ClearAndAddListener(engine::Button* button, std::function<void()> handler);
void ClearAndAddListener(engine::Button* button, engine::ListenerKey key, std::function<void()> handler);
template <class O, class C>
void ClearAndAddListener(engine::Button* button, O* owner, void (C::*method)()) {
    if (!button || button->IsDestroyRequested()) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(owner, method);
}
void RemoveAndAddListener(engine::Button* button, engine::ListenerKey key, std::function<void()> handler);
template <class O, class C>
void RemoveAndAddListener(engine::Button* button, O* owner, void (C::*method)()) {
    if (!button || button->IsDestroyRequested()) return;
    button->onClick.RemoveListener(owner, method);
    button->onClick.AddListener(owner, method);
}

// The graphic's colour keeps red, green and blue and takes the alpha.
void SetAlpha(engine::Graphic* image, float alpha);

// Brings a list entry into view: after this frame's layout, v = min(|target| - offset,
// total - viewLength), at least 0; the content moves to anchored x = -v (isX) or y = v at
// `speed` units per second on unscaled time, then `completed` runs. A new move of the same
// content stops the one before without completing it.
void Move(engine::ScrollRect* scrollView, std::function<float()> target, std::function<float()> total,
          std::function<float()> viewLength, bool isX = true, float offset = 100, float speed = 2000,
          std::function<void()> completed = {});
// The same, placed at once.
void Move_NoTween(engine::ScrollRect* scrollView, std::function<float()> target, std::function<float()> total,
                  std::function<float()> viewLength, bool isX = true, float offset = 100, float speed = 2000,
                  std::function<void()> completed = {});
// Both axes: anchored position (-vx, vy); a zero offset means (100, 100).
void Move(engine::ScrollRect* scrollView, std::function<engine::Vector2()> target,
          std::function<engine::Vector2()> total, std::function<engine::Vector2()> viewLength,
          engine::Vector2 offset = {}, float speed = 2000, std::function<void()> completed = {});
// Stops every running content move (tests).
void StopAllScrollMoves();

// Runs action once, one frame after the next hide (or show) of the popup named popupKey, or of
// any popup when the name is empty.
void WaitPopupHide(std::function<void()> action, std::string popupKey = "");
void WaitPopupShow(std::function<void()> action, std::string popupKey = "");

// Plays a state from its start and completes after |speed| x length of the state current then
// (a state that does not show at once is read again at the end of the frame), on unscaled time
// when ignoreTimeScale; cancellation ends it early as cancelled.
engine::Task<void> PlayAnimator(engine::Animator* controller, std::string stateName,
                                bool ignoreTimeScale = false, engine::CancellationToken token = {});
// Plays a clip (the first one when none is given) with the controller enabled, waits its length,
// checks it played through and disables the controller again.
engine::Task<void> PlayAnimator(engine::Animator* controller, const engine::AnimationClip* clip = nullptr,
                                bool ignoreTimeScale = true, engine::CancellationToken token = {});
// The first clip for an empty name (an error when there is none), else the first of that name or null.
const engine::AnimationClip* GetClip(engine::Animator* controller, const std::string& name = "");
// Whether the current state is `name` and has reached its end; logs when not.
bool IsFullyPlayed(engine::Animator* controller, const std::string& name);
// Puts the clip's state (the first clip's when none is given) at the normalised progress.
void SetProgress(engine::Animator* controller, float progress, const engine::AnimationClip* clip = nullptr);

// One coordinate of the world position (or the local one) replaced.
void SetPositionX(engine::Transform& transform, float value, bool isLocal = false);
void SetPositionY(engine::Transform& transform, float value, bool isLocal = false);
void SetPositionZ(engine::Transform& transform, float value, bool isLocal = false);
void SetSizeDeltaWidth(engine::RectTransform* rect, float value);
void SetSizeDeltaHeight(engine::RectTransform* rect, float value);
void SetAnchoredPositionX(engine::RectTransform* rect, float value);
void SetAnchoredPositionY(engine::RectTransform* rect, float value);
void SetAnchoredPositionZ(engine::RectTransform* rect, float value);

// Gives an object a drawing layer of its own with a sorting order (show), or hands the sorting
// back to its parent canvas (not show). The canvas argument is not used.
engine::Canvas* AddCanvas(engine::SceneObject* object, bool show, int32_t order = 0,
                          engine::Canvas* canvas = nullptr, const std::string& layer = "Default",
                          bool canClick = true);
void RemoveCanvas(engine::SceneObject* object);

// Destroys the children (only the active ones when includeNoShown is false), at once or at the
// end of the frame.
void DestoryChild(engine::Transform& parent, bool includeNoShown = true, bool isImmediate = false);
// "Root/Panel/Button": the path of names from the hierarchy's root.
std::string GetFullName(engine::SceneObject* object, std::string cur = "");

// The world point of camera b that shows at the same screen spot as p does in camera a.
engine::Vector3 GetOrthogonalCameraTransform(engine::Camera* a, engine::Camera* b, engine::Vector3 p);
// The point of an overlay canvas under the screen spot where camera shows p.
engine::Vector3 ConvertToOverlayWorldPos(engine::Camera* camera, engine::Canvas* overlay, engine::Vector3 p);

// "jar:file:" + the data path + "!/assets/", where the assets lie inside the Android package.
// A sprite of the whole texture, pivot at its bottom-left corner.
engine::Sprite ToSprite(std::shared_ptr<const engine::Texture2D> texture);
// A new texture holding the pixels of the sprite's rectangle. Throws std::invalid_argument for a
// sprite that is not cut from a picture in memory.
std::shared_ptr<engine::Texture2D> ToTexture(const engine::Sprite& sprite);

// The colour modes of a rich-text gradient.
enum class ColorMode { Single = 0, HorizontalGradient = 1, VerticalGradient = 2, FourCornersGradient = 3 };
struct VertexGradient {
    engine::Color topLeft = engine::Color::White();
    engine::Color topRight = engine::Color::White();
    engine::Color bottomLeft = engine::Color::White();
    engine::Color bottomRight = engine::Color::White();
};
struct ColorGradient {
    ColorMode colorMode = ColorMode::FourCornersGradient;
    VertexGradient colors;
};
// A gradient of colour texts; modes 1 and 2 take their other two corners from topLeft and
// bottomRight; mode 0 keeps the default corners.
ColorGradient GetGradient(int mode, std::string_view topLeft, std::string_view bottomRight,
                          std::string_view topRight = {}, std::string_view bottomLeft = {});

std::string DataPath();
std::string StreamingAssetsPath();

}  // namespace Expansion
}  // namespace JQ

template <>
struct engine::EnumTraits<JQ::AnchorsType> {
    static constexpr std::array<std::string_view, 16> names{
        "Top_Left",     "Top_Center",     "Top_Right",     "Top_Stretch",    "Center_Left",  "Center_Center",
        "Center_Right", "Center_Stretch", "Bottom_Left",   "Bottom_Center",  "Bottom_Right", "Bottom_Stretch",
        "Stretch_Left", "Stretch_Center", "Stretch_Right", "Stretch_Stretch"};
};
