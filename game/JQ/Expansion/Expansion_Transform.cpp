/*
 * Helpers for scene objects and UI: rectangle placement, button listeners, scroll moves, popup
 * waits, animators, canvases, hierarchy, cameras and pictures. The scroll moves, popup waits and
 * animator tasks outlive the call. A move waits for the end of the frame in Glide, with its
 * cancellation source kept in Moves() until then; a popup wait lives in its signal subscription
 * until a matching signal arrives. The animator tasks hold the animator through a weak Ref and
 * test it before touching it again after a wait.
 */
#include "JQ/Expansion/Expansion_Transform.h"

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "JQ/Constants/Signals.h"
#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Expansion/Expansion_Signal.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/task/Task.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITweens.h"

namespace JQ {
namespace Expansion {

using engine::RectAxis;
using engine::RectEdge;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

RectTransform* Need(RectTransform* rect) {
    if (!rect) throw engine::MissingReferenceError("The rectangle is missing");
    return rect;
}

void Frame(RectTransform* r, Vector2 min, Vector2 max, Vector2 pivot) {
    r->SetAnchorMin(min);
    r->SetAnchorMax(max);
    r->SetPivot(pivot);
}
void SizeH(RectTransform* r, float w) {
    r->SetSizeWithCurrentAnchors(RectAxis::Horizontal, w);
}
void SizeV(RectTransform* r, float h) {
    r->SetSizeWithCurrentAnchors(RectAxis::Vertical, h);
}
void OffMinX(RectTransform* r, float v) {
    r->SetOffsetMin({v, r->OffsetMin().y});
}
void OffMaxX(RectTransform* r, float v) {
    r->SetOffsetMax({v, r->OffsetMax().y});
}
void OffMinY(RectTransform* r, float v) {
    r->SetOffsetMin({r->OffsetMin().x, v});
}
void OffMaxY(RectTransform* r, float v) {
    r->SetOffsetMax({r->OffsetMax().x, v});
}

}  // namespace

// The meaning of the four numbers depends on the axis. On an axis that is not stretched, x or y is
// the position and width or height the size. On a stretched axis they are distances from the
// parent's sides: x left, width right, y top, height bottom. Stretch_Stretch with x = 10, y = 20,
// width = 30, height = 40 gives offsetMin (10, 40) and offsetMax (-30, -20). A type without a case
// leaves the rectangle as it is.
void SetAnchors(RectTransform* rect, AnchorsType type, float x, float y, float width, float height) {
    RectTransform* r = Need(rect);
    switch (type) {
        case AnchorsType::Top_Left:
            Frame(r, {0, 1}, {0, 1}, {0, 1});
            SizeH(r, width), SizeV(r, height), r->SetAnchoredPosition({x, y});
            break;
        case AnchorsType::Top_Center:
            Frame(r, {0.5f, 1}, {0.5f, 1}, {0.5f, 1});
            // The inset supplies the height; the anchored position set afterwards decides where
            // the rectangle ends up.
            r->SetInsetAndSizeFromParentEdge(RectEdge::Top, 0, height);
            SizeH(r, width), r->SetAnchoredPosition({x, y});
            break;
        case AnchorsType::Top_Right:
            Frame(r, {1, 1}, {1, 1}, {1, 1});
            SizeH(r, width), SizeV(r, height), r->SetAnchoredPosition({x, y});
            break;
        case AnchorsType::Top_Stretch:
            Frame(r, {0, 1}, {1, 1}, {0.5f, 1});
            // The inset counts down from the top while y counts up, so y = -20 places the
            // rectangle 20 below the edge.
            r->SetInsetAndSizeFromParentEdge(RectEdge::Top, -y, height);
            OffMinX(r, x), OffMaxX(r, -width);
            break;
        case AnchorsType::Center_Left:
            Frame(r, {0, 0.5f}, {0, 0.5f}, {0, 0.5f});
            SizeH(r, width), SizeV(r, height), r->SetAnchoredPosition({x, y});
            break;
        case AnchorsType::Center_Center:
            Frame(r, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
            r->SetSizeDelta({width, height});
            r->SetAnchoredPosition({x, y});
            break;
        case AnchorsType::Center_Right:
            Frame(r, {1, 0.5f}, {1, 0.5f}, {1, 0.5f});
            SizeH(r, width), SizeV(r, height), r->SetAnchoredPosition({x, y});
            break;
        case AnchorsType::Center_Stretch:
            Frame(r, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f});
            SizeV(r, height), OffMinX(r, x), OffMaxX(r, -width);
            // x is read back because the offsets have just determined it; only y may change here.
            r->SetAnchoredPosition({r->AnchoredPosition().x, y});
            break;
        case AnchorsType::Bottom_Left:
            Frame(r, {0, 0}, {0, 0}, {0, 0});
            SizeH(r, width), SizeV(r, height), r->SetAnchoredPosition({x, y});
            break;
        case AnchorsType::Bottom_Center:
            Frame(r, {0.5f, 0}, {0.5f, 0}, {0.5f, 0});
            r->SetInsetAndSizeFromParentEdge(RectEdge::Bottom, 0, height);
            SizeH(r, width), r->SetAnchoredPosition({x, y});
            break;
        case AnchorsType::Bottom_Right:
            Frame(r, {1, 0}, {1, 0}, {1, 0});
            SizeH(r, width), SizeV(r, height), r->SetAnchoredPosition({x, y});
            break;
        case AnchorsType::Bottom_Stretch:
            Frame(r, {0, 0}, {1, 0}, {0.5f, 0});
            r->SetInsetAndSizeFromParentEdge(RectEdge::Bottom, y, height);
            OffMinX(r, x), OffMaxX(r, -width);
            break;
        case AnchorsType::Stretch_Left:
            Frame(r, {0, 0}, {0, 1}, {0, 0.5f});
            r->SetInsetAndSizeFromParentEdge(RectEdge::Left, x, width);
            OffMinY(r, height), OffMaxY(r, -y);
            break;
        case AnchorsType::Stretch_Center:
            Frame(r, {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f});
            OffMinY(r, height), OffMaxY(r, -y), SizeH(r, width);
            r->SetAnchoredPosition({x, r->AnchoredPosition().y});
            break;
        case AnchorsType::Stretch_Right:
            Frame(r, {1, 0}, {1, 1}, {1, 0.5f});
            r->SetInsetAndSizeFromParentEdge(RectEdge::Right, -x, width);
            OffMinY(r, height), OffMaxY(r, -y);
            break;
        case AnchorsType::Stretch_Stretch:
            Frame(r, {0, 0}, {1, 1}, {0.5f, 0.5f});
            r->SetOffsetMin({x, height});
            r->SetOffsetMax({-width, -y});
            break;
        default:
            break;
    }
}

void ResetTransform(engine::Transform& t) {
    t.localPosition = {0, 0, 0};
    t.localRotationZ = 0;
    t.localScale = {1, 1, 1};
}

void ResetTransform(engine::Transform* t) {
    if (!t) throw engine::MissingReferenceError("ResetTransform of a missing transform");
    ResetTransform(*t);
}

// Drops the listeners that other code put on this button too. A missing button, or one already
// marked for destruction, is passed over without an error.
void ClearAndAddListener(engine::Button* button, std::function<void()> handler) {
    if (!button || button->IsDestroyRequested()) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(handler));
}

void ClearAndAddListener(engine::Button* button, engine::ListenerKey key, std::function<void()> handler) {
    if (!button || button->IsDestroyRequested()) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(key), std::move(handler));
}

// Replaces only the listener under this key, so repeated calls do not pile up handlers and those
// under other keys stay. The removal must come first, because adding moves the key away.
void RemoveAndAddListener(engine::Button* button, engine::ListenerKey key, std::function<void()> handler) {
    if (!button || button->IsDestroyRequested()) return;
    button->onClick.RemoveListener(key);
    button->onClick.AddListener(std::move(key), std::move(handler));
}

void SetAlpha(engine::Graphic* image, float alpha) {
    if (!image) throw engine::MissingReferenceError("SetAlpha of a missing image");
    image->color.a = alpha;
}

// ---- scroll moves ----------------------------------------------------------------------------

namespace {

// The running move of each content, so a new one can stop it.
std::map<uint64_t, std::shared_ptr<engine::CancellationTokenSource>>& Moves() {
    // An entry lasts from StartMove until the wait for the end of the frame is over. After that
    // the move is a tween, which this map does not know and Tweens::Kill stops.
    static std::map<uint64_t, std::shared_ptr<engine::CancellationTokenSource>> m;
    return m;
}
uint64_t KeyOf(RectTransform* r) {
    // Index 5 with generation 2 gives 0x0000000500000002. The generation keeps a new object in a
    // reused slot from matching the entry of the old one.
    return (static_cast<uint64_t>(r->HandleIndex()) << 32) | r->HandleGeneration();
}
std::shared_ptr<engine::CancellationTokenSource> StartMove(RectTransform* content) {
    auto& m = Moves();
    uint64_t key = KeyOf(content);
    // The older Glide wakes with OperationCanceledError and returns without moving or calling its
    // completion.
    if (auto it = m.find(key); it != m.end()) it->second->Cancel();
    auto cts = std::make_shared<engine::CancellationTokenSource>();
    m[key] = cts;
    return cts;
}
void EndMove(uint64_t key, const engine::CancellationTokenSource* cts) {
    auto& m = Moves();
    // A newer move may own the key by now; the pointer comparison leaves its entry alone.
    if (auto it = m.find(key); it != m.end() && it->second.get() == cts) m.erase(it);
}

// The scroll distance that brings the target near the start of the view, kept between 0 and the
// last scrollable point. With offset 100, total 2000 and view 600, a target at -500 gives min(400,
// 1400) = 400 and one at -1900 gives 1400. Content shorter than the view makes the limit negative,
// and the result 0.
float Reach(float target, float offset, float total, float view) {
    float v = std::min(std::abs(target) - offset, total - view);
    return v < 0 ? 0 : v;
}

// After this frame's layout, moves the anchored position to the destination (only the axes in
// mask: 1 x, 2 y) as a speed-based tween of the content, or at once.
engine::Task<void> Glide(engine::Ref<RectTransform> content, int mask, std::function<Vector2()> destination,
                         float speed, bool instant, std::function<void()> completed,
                         std::shared_ptr<engine::CancellationTokenSource> cts) {
    // Taken before the wait, since the content may be gone afterwards and the entry must still be
    // found.
    uint64_t key = content ? KeyOf(content.Get()) : 0;
    try {
        co_await engine::EndOfFrame(cts->Token());
    } catch (const engine::OperationCanceledError&) {
        // StartMove and StopAllScrollMoves replace or clear the entry themselves when they cancel,
        // so EndMove is not called.
        co_return;
    }
    EndMove(key, cts.get());
    if (!content) co_return;
    // Evaluated only now, so the callbacks see the sizes after layout. What they refer to must
    // therefore still exist at the end of the frame; if the content is gone, they are not called.
    Vector2 to = destination();
    Vector2 from = content->AnchoredPosition();
    if (!(mask & 1)) to.x = from.x;
    if (!(mask & 2)) to.y = from.y;
    // A speed-based tween needs a positive speed and some distance; without them the move
    // completes here, and the callback still runs.
    if (instant || speed <= 0 || (to - from).Magnitude() <= 0) {
        content->SetAnchoredPosition(to);
        if (completed) completed();
        co_return;
    }
    // UI moves run on unscaled time, so a list scrolls the same in a paused game.
    engine::Tween t = engine::UITweens::AnchorPos(*content, to, speed).SetSpeedBased().SetUnscaled();
    if (completed) t.OnComplete(std::move(completed));
}

RectTransform* ContentOf(engine::ScrollRect* scrollView) {
    if (!scrollView) throw engine::MissingReferenceError("The scroll view is missing");
    RectTransform* c = scrollView->content.Get();
    if (!c) throw engine::MissingReferenceError("The scroll view has no content");
    return c;
}

void StartAxisMove(engine::ScrollRect* scrollView, std::function<float()> target,
                   std::function<float()> total, std::function<float()> viewLength, bool isX, float offset,
                   float speed, bool instant, std::function<void()> completed) {
    RectTransform* content = ContentOf(scrollView);
    // Stops the tween of an earlier move, while StartMove below cancels one that is still waiting.
    // Both are needed, since an earlier move can be in either state.
    engine::Tweens::Kill(content->GetSceneObject());
    auto cts = StartMove(content);
    auto destination = [=]() {
        float v = Reach(target(), offset, total(), viewLength());
        // Content moves left to show what lies to the right and up to show what lies below: a
        // distance of 400 becomes (-400, 0) or (0, 400).
        return isX ? Vector2{-v, 0} : Vector2{0, v};
    };
    Glide(engine::Ref<RectTransform>(content), isX ? 1 : 2, destination, speed, instant, std::move(completed),
          cts)
        .Forget();
}

}  // namespace

void Move(engine::ScrollRect* scrollView, std::function<float()> target, std::function<float()> total,
          std::function<float()> viewLength, bool isX, float offset, float speed,
          std::function<void()> completed) {
    StartAxisMove(scrollView, std::move(target), std::move(total), std::move(viewLength), isX, offset, speed,
                  false, std::move(completed));
}

// Still waits for the layout at the end of the frame before it sets the position. The instant flag
// is tested before the speed, which therefore has no effect.
void Move_NoTween(engine::ScrollRect* scrollView, std::function<float()> target, std::function<float()> total,
                  std::function<float()> viewLength, bool isX, float offset, float speed,
                  std::function<void()> completed) {
    StartAxisMove(scrollView, std::move(target), std::move(total), std::move(viewLength), isX, offset, speed,
                  true, std::move(completed));
}

void Move(engine::ScrollRect* scrollView, std::function<Vector2()> target, std::function<Vector2()> total,
          std::function<Vector2()> viewLength, Vector2 offset, float speed, std::function<void()> completed) {
    RectTransform* content = ContentOf(scrollView);
    engine::Tweens::Kill(content->GetSceneObject());
    auto cts = StartMove(content);
    // A near-zero offset counts as not given and becomes 100 on both axes, unlike in the one-axis
    // form, which takes 0 as it is. Target (-500, -700) with ample content then ends at (-400,
    // 600).
    if (offset.SqrMagnitude() < 1e-10f) offset = {100, 100};
    auto destination = [=]() {
        Vector2 t = target(), s = total(), v = viewLength();
        return Vector2{-Reach(t.x, offset.x, s.x, v.x), Reach(t.y, offset.y, s.y, v.y)};
    };
    Glide(engine::Ref<RectTransform>(content), 3, destination, speed, false, std::move(completed), cts)
        .Forget();
}

void StopAllScrollMoves() {
    // A cancelled Glide does not touch the map, so the loop stays valid even if Cancel resumes one
    // at once. Moves that are already tweens are not listed here.
    for (auto& [k, cts] : Moves()) cts->Cancel();
    Moves().clear();
}

// ---- popup waits -------------------------------------------------------------------------------

namespace {

// Shared by the subscription and the delayed run. Its address also serves as the listener key, so
// it must stay alive until Unsubscribe has used it. An empty name accepts any popup.
struct PopupWait {
    std::function<void()> action;
    std::string name;
    bool fired = false;
};

template <class S>
engine::Task<void> RunNextFrame(std::shared_ptr<PopupWait> wait) {
    // The wait of one frame takes the unsubscribing out of the signal's own dispatch. The
    // parameter keeps the record alive once the subscription drops its copy.
    co_await engine::NextFrame();
    if (Manager_Signal* bus = Managers::Get<Manager_Signal>())
        bus->Unsubscribe<S>(engine::ListenerKey::Named(wait.get(), "PopupWait"));
    if (wait->action) wait->action();
}

template <class S>
void WaitPopup(std::function<void()> action, std::string name) {
    Manager_Signal* bus = _signal ? _signal.Get() : Managers::Get<Manager_Signal>();
    if (!bus) {
        engine::Log::Warning("[Expansion] No signal bus to wait for a popup on");
        return;
    }
    auto wait = std::make_shared<PopupWait>(PopupWait{std::move(action), std::move(name)});
    bus->Subscribe<S>(engine::ListenerKey::Named(wait.get(), "PopupWait"), [wait](const S& s) {
        // Two signals in one frame still run the action once.
        if (wait->fired || !(wait->name.empty() || s.value == wait->name)) return;
        // Set before the task starts, so it already blocks a second signal that comes before the
        // unsubscribing a frame later.
        wait->fired = true;
        RunNextFrame<S>(wait).Forget();
    });
}

}  // namespace

void WaitPopupHide(std::function<void()> action, std::string popupKey) {
    WaitPopup<Signal_PopupHide>(std::move(action), std::move(popupKey));
}

void WaitPopupShow(std::function<void()> action, std::string popupKey) {
    WaitPopup<Signal_PopupShow>(std::move(action), std::move(popupKey));
}

// ---- animators ---------------------------------------------------------------------------------

namespace {
engine::Animator* NeedAnimator(engine::Animator* a) {
    if (!a) throw engine::MissingReferenceError("The animator is missing");
    return a;
}
engine::TimeKind Kind(bool ignoreTimeScale) {
    return ignoreTimeScale ? engine::TimeKind::Unscaled : engine::TimeKind::Scaled;
}
}  // namespace

engine::Task<void> PlayAnimator(engine::Animator* controller, std::string stateName, bool ignoreTimeScale,
                                engine::CancellationToken token) {
    engine::Ref<engine::Animator> ref(NeedAnimator(controller));
    controller->Play(stateName, 0, 0);
    // Advancing by 0 passes no time but lets the animator process the Play, so that the info below
    // can already describe the new state.
    controller->Advance(0);
    engine::AnimatorStateInfo info = controller->GetCurrentAnimatorStateInfo(0);
    if (!info.IsName(stateName)) {
        // The state was not entered at once: the rest of this frame is allowed for it, then the
        // wait uses whichever state is current.
        co_await engine::EndOfFrame(token);
        if (!ref) co_return;
        info = ref->GetCurrentAnimatorStateInfo(0);
    }
    // The speed multiplies the length.
    co_await engine::Delay(std::abs(info.speed) * info.length, Kind(ignoreTimeScale), token);
}

engine::Task<void> PlayAnimator(engine::Animator* controller, const engine::AnimationClip* clip,
                                bool ignoreTimeScale, engine::CancellationToken token) {
    engine::Ref<engine::Animator> ref(NeedAnimator(controller));
    bool given = clip != nullptr;
    if (!given) clip = GetClip(controller, "");
    std::string clipName = clip->name;
    float length = clip->length;
    controller->SetEnabled(true);
    // Only a clip passed in is started from the beginning; otherwise the current state keeps
    // playing, and the first clip supplies the length and the name to check.
    if (given) SetProgress(controller, 0, clip);
    float speed = controller->GetCurrentAnimatorStateInfo(0).speed;
    co_await engine::Delay(std::abs(speed) * length, Kind(ignoreTimeScale), token);
    try {
        if (!ref)
            throw engine::MissingReferenceError("The animator was destroyed while it played " + clipName);
        // Called for the line it logs when the clip is unfinished; the animator is disabled
        // whatever it returns. The delay lies outside the try, so a cancellation reaches the
        // caller and leaves the animator enabled.
        IsFullyPlayed(ref.Get(), clipName);
        ref->SetEnabled(false);
    } catch (const std::exception& e) {
        engine::Log::Info(e.what());
    }
}

// An empty name means the first clip and throws when there is none, while an unknown name gives
// null, which the caller must check.
const engine::AnimationClip* GetClip(engine::Animator* controller, const std::string& name) {
    auto clips = NeedAnimator(controller)->Clips();
    if (name.empty()) {
        if (clips.empty()) throw std::out_of_range("The animator has no clips");
        return clips.front();
    }
    for (const engine::AnimationClip* c : clips)
        if (c->name == name) return c;
    return nullptr;
}

bool IsFullyPlayed(engine::Animator* controller, const std::string& name) {
    engine::AnimatorStateInfo info = NeedAnimator(controller)->GetCurrentAnimatorStateInfo(0);
    // The state must carry the name and have reached its end: a normalizedTime of 0.98 is logged
    // as unfinished. PlayAnimator passes a clip's name here, so clip and state need the same name
    // for a match.
    bool isName = info.IsName(name);
    if (isName && info.normalizedTime >= 1) return true;
    engine::Log::Info("[jq]" + GetFullName(controller->GetSceneObject()) + ":动画" + name + "  " +
                      (isName ? "True" : "False") + "未完整播放完毕");
    return false;
}

void SetProgress(engine::Animator* controller, float progress, const engine::AnimationClip* clip) {
    NeedAnimator(controller);
    if (!clip) clip = GetClip(controller, "");
    // Entering at the progress is the whole step: advancing by length x progress on top of it
    // would land at twice the progress.
    controller->Play(clip->name, 0, progress);
    controller->Advance(0);
}

// ---- placement setters -------------------------------------------------------------------------

namespace {
void SetPositionAxis(engine::Transform& t, int axis, float value, bool isLocal) {
    Vector3 p = isLocal ? t.localPosition : t.Position();
    (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
    if (isLocal)
        t.localPosition = p;
    else
        t.SetPosition(p);
}
}  // namespace

void SetPositionX(engine::Transform& t, float v, bool isLocal) {
    SetPositionAxis(t, 0, v, isLocal);
}
void SetPositionY(engine::Transform& t, float v, bool isLocal) {
    SetPositionAxis(t, 1, v, isLocal);
}
void SetPositionZ(engine::Transform& t, float v, bool isLocal) {
    SetPositionAxis(t, 2, v, isLocal);
}

void SetSizeDeltaWidth(RectTransform* rect, float v) {
    Vector2 s = Need(rect)->SizeDelta();
    rect->SetSizeDelta({v, s.y});
}
void SetSizeDeltaHeight(RectTransform* rect, float v) {
    Vector2 s = Need(rect)->SizeDelta();
    rect->SetSizeDelta({s.x, v});
}
void SetAnchoredPositionX(RectTransform* rect, float v) {
    Vector3 p = Need(rect)->AnchoredPosition3D();
    rect->SetAnchoredPosition3D({v, p.y, p.z});
}
void SetAnchoredPositionY(RectTransform* rect, float v) {
    Vector3 p = Need(rect)->AnchoredPosition3D();
    rect->SetAnchoredPosition3D({p.x, v, p.z});
}
void SetAnchoredPositionZ(RectTransform* rect, float v) {
    Vector3 p = Need(rect)->AnchoredPosition3D();
    rect->SetAnchoredPosition3D({p.x, p.y, v});
}

// ---- drawing layers ----------------------------------------------------------------------------

engine::Canvas* AddCanvas(engine::SceneObject* object, bool show, int32_t order, engine::Canvas*,
                          const std::string& layer, bool canClick) {
    if (!object || object->IsDestroyRequested()) return nullptr;
    auto* c = object->GetComponent<engine::Canvas>();
    if (!object->ActiveInHierarchy())
        engine::Log::Error("[Expansion]改变 " + object->name + " overrideSorting 失败");
    if (!show) {
        // Hiding only turns the override off: an existing canvas stays, and an object without one
        // gets none and the call returns null.
        if (c) c->overrideSorting = false;
        return c;
    }
    if (!c) c = object->AddComponent<engine::Canvas>();
    c->SetEnabled(true);
    c->overrideSorting = true;
    if (layer != "Default" && !object->ActiveInHierarchy())
        engine::Log::Error("改变 " + object->name + " Canvas Layer 失败");
    c->sortingOrder = order;
    c->sortingLayerName = layer;
    TryGetCompontent<engine::GraphicRaycaster>(object)->SetEnabled(canClick);
    return c;
}

void RemoveCanvas(engine::SceneObject* object) {
    if (!object || object->IsDestroyRequested()) return;
    engine::Runtime* rt = object->GetRuntime();
    if (auto* r = object->GetComponent<engine::GraphicRaycaster>()) rt->Destroy(r);
    if (auto* c = object->GetComponent<engine::Canvas>()) rt->Destroy(c);
}

// ---- hierarchy ---------------------------------------------------------------------------------

void DestoryChild(engine::Transform& parent, bool includeNoShown, bool isImmediate) {
    engine::SceneObject* p = parent.Owner();
    // Weak references, because destroying one child may take another on the list with it; such an
    // entry reads as empty and is skipped.
    std::vector<engine::Ref<engine::SceneObject>> children;
    for (auto& c : p->Children())
        if (includeNoShown || c->ActiveSelf()) children.emplace_back(c.get());
    // Walk a copy: immediate destruction shortens the live list as it goes.
    for (auto& c : children) {
        engine::SceneObject* o = c.Get();
        if (!o) continue;
        if (isImmediate)
            o->GetRuntime()->DestroyImmediate(o);
        else
            o->GetRuntime()->Destroy(o);
    }
}

std::string GetFullName(engine::SceneObject* object, std::string cur) {
    if (!object) throw engine::MissingReferenceError("GetFullName of a missing object");
    const std::string rootName = object->Root()->name;
    // Climbs from the object and puts each name in front: C under B under the root A gives
    // "A/B/C", and a starting cur of "x" gives "A/B/C/x". The walk ends at the first object
    // bearing the root's name.
    for (engine::SceneObject* o = object; o; o = o->Parent()) {
        cur = cur.empty() ? o->name : o->name + "/" + cur;
        if (o->name == rootName) break;
    }
    return cur;
}

// ---- cameras -----------------------------------------------------------------------------------

Vector3 GetOrthogonalCameraTransform(engine::Camera* a, engine::Camera* b, Vector3 p) {
    if (!a || !b) throw engine::MissingReferenceError("A camera is missing");
    // The viewport position is the common ground: a point in the middle of a's view comes out in
    // the middle of b's, wherever the cameras stand.
    return b->ViewportToWorldPoint(a->WorldToViewportPoint(p));
}

Vector3 ConvertToOverlayWorldPos(engine::Camera* camera, engine::Canvas* overlay, Vector3 p) {
    if (!camera || !overlay) throw engine::MissingReferenceError("The camera or the overlay is missing");
    Vector3 s = camera->WorldToScreenPoint(p);
    // An overlay canvas lies in screen pixels.
    return {s.x, s.y, overlay->GetTransform().Position().z};
}

engine::Sprite ToSprite(std::shared_ptr<const engine::Texture2D> texture) {
    if (!texture) throw engine::MissingReferenceError("ToSprite needs a texture");
    engine::Sprite sprite;
    sprite.width = texture->Width();
    sprite.height = texture->Height();
    sprite.rectWidth = static_cast<float>(texture->Width());
    sprite.rectHeight = static_cast<float>(texture->Height());
    sprite.pivot = {0, 0};
    sprite.texture = std::move(texture);
    return sprite;
}

std::shared_ptr<engine::Texture2D> ToTexture(const engine::Sprite& sprite) {
    if (!sprite.texture)
        throw std::invalid_argument("The sprite " + sprite.name + " has no picture in memory");
    // The size truncates; the corner and size of the block read round to nearest, halves to even.
    auto roundEven = [](float v) { return static_cast<int>(std::nearbyint(v)); };
    auto texture = std::make_shared<engine::Texture2D>(static_cast<int>(sprite.rectWidth),
                                                       static_cast<int>(sprite.rectHeight));
    std::vector<engine::Color32> pixels =
        sprite.texture->GetPixels(roundEven(sprite.rectX), roundEven(sprite.rectY),
                                  roundEven(sprite.rectWidth), roundEven(sprite.rectHeight));
    // Rounding can make the block one pixel wider than the truncated size: keep what fits.
    if (pixels.size() != static_cast<size_t>(texture->Width()) * static_cast<size_t>(texture->Height())) {
        // Rows are spaced by the width read, not the width kept. A rectWidth of 10.6 reads 11 and
        // keeps 10, so row 1 starts at index 11 and each row loses its last pixel. For sizes of 0
        // or more, rounding does not fall below truncation, so the index stays inside the block.
        const int readWidth = roundEven(sprite.rectWidth);
        std::vector<engine::Color32> fitted;
        for (int y = 0; y < texture->Height(); ++y)
            for (int x = 0; x < texture->Width(); ++x)
                fitted.push_back(
                    pixels[static_cast<size_t>(y) * static_cast<size_t>(readWidth) + static_cast<size_t>(x)]);
        pixels = std::move(fitted);
    }
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

ColorGradient GetGradient(int mode, std::string_view topLeft, std::string_view bottomRight,
                          std::string_view topRight, std::string_view bottomLeft) {
    ColorGradient g;
    g.colorMode = static_cast<ColorMode>(mode);
    if (mode == 1 || mode == 2) {
        // Modes 1 and 2 use two colours, the first across the top and the second across the
        // bottom; the other two arguments are ignored. Mode 3 uses all four, and other modes keep
        // the default colours.
        topRight = topLeft;
        bottomLeft = bottomRight;
    }
    if (mode >= 1 && mode <= 3) {
        g.colors.topLeft = HexToColor(topLeft);
        g.colors.topRight = HexToColor(topRight);
        g.colors.bottomLeft = HexToColor(bottomLeft);
        g.colors.bottomRight = HexToColor(bottomRight);
    }
    return g;
}

std::string DataPath() {
    // Android's form for files inside the package: a data dir of /d/a.apk gives
    // jar:file:/d/a.apk!/assets/. The closing slash lets a relative name be appended directly.
    return "jar:file:" + engine::Application::DataDir() + "!/assets/";
}
std::string StreamingAssetsPath() {
    return DataPath();
}

}  // namespace Expansion
}  // namespace JQ

namespace JQ {
namespace {
// Clears without cancelling. A Glide still waiting owns its source through its own shared_ptr, and
// its later EndMove simply finds nothing.
[[maybe_unused]] const bool kResetRegistered = engine::World::OnReset(
    "JQ::Expansion scroll moves", engine::World::Layer::Game, [] { Expansion::Moves().clear(); });
}  // namespace
}  // namespace JQ
