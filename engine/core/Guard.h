#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// The message an error carries; "Unknown error in <where>" when it carries none.
std::string ErrorMessage(const std::exception_ptr& error, std::string_view where);
// Logs an error at error level: prefix + its message.
void LogError(const std::exception_ptr& error, std::string_view where, std::string_view prefix = {});

// Runs a callback that must not take its caller down with it (a hook, a listener, a handler):
// an error it throws is logged and swallowed. False when it threw.
template <class F>
bool GuardedCall(std::string_view where, F&& fn, std::string_view prefix = {}) {
    try {
        std::forward<F>(fn)();
        return true;
    } catch (...) {
        LogError(std::current_exception(), where, prefix);
        return false;
    }
}

}  // namespace engine
