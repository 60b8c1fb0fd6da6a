/*
 * Passes pause and focus events on as signals and folds both into one background or foreground
 * state. Each event fires its own signal first, then calls GoBackground or GoForeground, which
 * announce only a real change.
 */
#include "JQ/Managers/Scene/Manager_BackgroundState.h"

#include "JQ/Constants/Signals.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "engine/core/Log.h"

namespace JQ {
namespace {

// The bus is looked up at every event; without one (start-up failed) the state still moves.
template <class T>
void FireSignal(T signal) {
    if (auto* bus = Managers::Get<Manager_Signal>()) bus->Fire<T>(std::move(signal));
}

}  // namespace

void Manager_BackgroundState::OnApplicationPause(bool paused) {
    FireSignal(Signal_AppPause(paused));
    if (paused) {
        GoBackground();
        engine::Log::Info("[JQ]应用进入后台 (AppPauseEvent)");
    } else {
        GoForeground();
        engine::Log::Info("[JQ]应用返回前台 (AppPauseEvent)");
    }
}

void Manager_BackgroundState::OnApplicationFocus(bool focused) {
    FireSignal(Signal_AppFocus(focused));
    if (focused) {
        GoForeground();
        engine::Log::Info("[JQ]应用获得焦点 (AppFocusEvent)");
    } else {
        GoBackground();
        engine::Log::Info("[JQ]应用失去焦点 (AppFocusEvent)");
    }
}

// Losing focus and then being paused calls this twice; the second call returns early. The flags
// change before the signal fires, so listeners already see the new state.
void Manager_BackgroundState::GoBackground() {
    if (_potentialBackground) return;
    _potentialForeground = false;
    _potentialBackground = true;
    FireSignal(Signal_AppBackground(true));
}

void Manager_BackgroundState::GoForeground() {
    // Both flags start false, so the first foreground event is announced too.
    if (_potentialForeground) return;
    _potentialBackground = false;
    _potentialForeground = true;
    FireSignal(Signal_AppBackground(false));
}

}  // namespace JQ
