/*
 * Keeps the surface size and safe area in one function-local static, which is built on first use
 * and so is ready even during static initialisation. Reset puts the defaults back and is
 * registered with World as a reset hook.
 */
#include "engine/platform/Screen.h"

#include <optional>

#include "engine/core/World.h"

namespace engine {
namespace {
struct State {
    int width = Screen::DesignWidth;
    int height = Screen::DesignHeight;
    std::optional<Rect> safeArea;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

int Screen::Width() {
    return S().width;
}
int Screen::Height() {
    return S().height;
}
void Screen::SetSize(int width, int height) {
    S().width = width;
    S().height = height;
}
Rect Screen::SafeArea() {
    // A set area does not follow later SetSize calls; it stays until it is replaced or Reset.
    if (S().safeArea) return *S().safeArea;
    return {0, 0, static_cast<float>(S().width), static_cast<float>(S().height)};
}
void Screen::SetSafeArea(Rect area) {
    S().safeArea = area;
}
void Screen::Reset() {
    S() = State{};
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::Screen::Reset", World::Layer::Engine, [] { Screen::Reset(); });
}  // namespace
}  // namespace engine
