#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasScaler;
class RectTransform;
}  // namespace engine

namespace JQ {

enum class SafeAreaEdge : int32_t { None = 0, Top = 1, Bottom = 2, Left = 4, Right = 8, All = 15 };

constexpr SafeAreaEdge operator|(SafeAreaEdge a, SafeAreaEdge b) {
    return static_cast<SafeAreaEdge>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasEdge(SafeAreaEdge set, SafeAreaEdge e) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(e)) != 0;
}

// Fits its rectangle over its parent, inset on the chosen edges by what the screen's safe area
// leaves out (notches, rounded corners, system bars), and refits when the safe area changes.
class SafeArea : public engine::Component {
public:
    SafeAreaEdge edge = SafeAreaEdge::None;

    void Awake() override;
    void Update() override;

    // Design units per screen pixel of the canvas scaler, 1 without one.
    float ScreenRatio() const;
    engine::Rect LastSafeArea() const { return m_LastSafeArea; }

private:
    void ApplySafeArea(engine::Rect area);

    engine::Ref<engine::CanvasScaler> m_CanvasScaler;
    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Rect m_LastSafeArea{};
};

}  // namespace JQ
