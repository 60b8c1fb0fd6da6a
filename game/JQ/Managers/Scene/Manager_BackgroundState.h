#pragma once

#include "JQ/Managers/IManager.h"
#include "engine/scene/Component.h"

namespace JQ {

// Turns the application's pause and focus events into signals, plus Signal_AppBackground once
// per change between background and foreground, whichever event reports it.
class Manager_BackgroundState : public engine::Component, public IManager {
public:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    bool PotentialBackground() const { return _potentialBackground; }
    bool PotentialForeground() const { return _potentialForeground; }

private:
    void GoBackground();
    void GoForeground();

    bool _potentialBackground = false;
    bool _potentialForeground = false;
};

}  // namespace JQ
