/*
 * Stretches a rectangle over its parent and pulls the chosen edges in to the screen's safe area.
 * Awake caches the rectangle and the canvas scaler and makes the first fit; Update compares the
 * safe area on each call and refits when it differs. ScreenRatio converts the pixel insets to
 * canvas units.
 */
#include "JQ/UI/SafeArea.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace JQ {

void SafeArea::Awake() {
    m_RectTransform = engine::GetRectTransform(GetSceneObject());
    // Inactive parents count too: the fitter may wake under a hidden panel.
    if (auto* canvas = GetSceneObject()->GetComponentInParent<engine::Canvas>())
        m_CanvasScaler = canvas->GetSceneObject()->GetComponent<engine::CanvasScaler>();
    ApplySafeArea(engine::Screen::SafeArea());
}

void SafeArea::Update() {
    const engine::Rect area = engine::Screen::SafeArea();
    if (area != m_LastSafeArea) ApplySafeArea(area);
}

// Blends the width and height ratios into screen pixels per canvas unit, which is why the insets
// are divided by it. With a width ratio of 2, a height ratio of 2.5 and a match of 0.5 it gives
// 2.25, so a 90 pixel inset becomes 40 units.
float SafeArea::ScreenRatio() const {
    const engine::CanvasScaler* scaler = m_CanvasScaler.Get();
    if (!scaler) return 1;
    const engine::Vector2 ref = scaler->referenceResolution;
    // A scaler without a reference size cannot scale anything; treat it as absent.
    if (ref.x <= 0 || ref.y <= 0) return 1;
    const float wr = static_cast<float>(engine::Screen::Width()) / ref.x;
    const float hr = static_cast<float>(engine::Screen::Height()) / ref.y;
    const float ratio = wr + scaler->matchWidthOrHeight * (hr - wr);
    return ratio > 0 ? ratio : 1;
}

void SafeArea::ApplySafeArea(engine::Rect area) {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    engine::RectTransform* rect = m_RectTransform.Get();
    // Leaving before m_LastSafeArea is stored lets Update try again while the area still differs
    // from it.
    if (width < 1 || height < 1 || !rect) return;
    m_LastSafeArea = area;

    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});

    const float ratio = ScreenRatio();
    const float left = HasEdge(edge, SafeAreaEdge::Left) ? area.x / ratio : 0;
    const float right = HasEdge(edge, SafeAreaEdge::Right) ? (width - (area.x + area.width)) / ratio : 0;
    const float bottom = HasEdge(edge, SafeAreaEdge::Bottom) ? area.y / ratio : 0;
    const float top = HasEdge(edge, SafeAreaEdge::Top) ? (height - (area.y + area.height)) / ratio : 0;
    rect->SetOffsetMin({left, bottom});
    // Offsets count from the stretched corners, so the right and top insets are negated to move
    // inward.
    rect->SetOffsetMax({-right, -top});
}

}  // namespace JQ
