/*
 * Hands the action a callback that leads to Complete, which empties _onCompleted before running
 * it, so a nested completion does nothing.
 */
#include "JQ/Expansion/Command/Command_Void.h"

namespace JQ {

void Command_Void::Execute(std::function<void()> callback) {
    _onCompleted = [this, callback = std::move(callback)] {
        _isCompleted = true;
        if (callback) callback();
    };
    if (_action) _action([this] { Complete(); });
}

void Command_Void::Complete() {
    if (!_onCompleted) return;
    auto step = std::move(_onCompleted);
    _onCompleted = nullptr;
    step();
}

}  // namespace JQ
