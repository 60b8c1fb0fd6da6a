/*
 * Turns a captured exception into text by rethrowing it inside a try block, since an exception_ptr
 * gives no direct access to its object, and passes that text to the log.
 */
#include "engine/core/Guard.h"

#include "engine/core/Log.h"

namespace engine {

std::string ErrorMessage(const std::exception_ptr& error, std::string_view where) {
    // Rethrowing a null exception_ptr is undefined, so null is answered first.
    if (!error) return "Unknown error in " + std::string(where);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error in " + std::string(where);
    }
}

void LogError(const std::exception_ptr& error, std::string_view where, std::string_view prefix) {
    Log::Error(std::string(prefix) + ErrorMessage(error, where));
}

}  // namespace engine
